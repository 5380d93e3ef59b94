#pragma once

#include "ProfileText.h"

#include <QString>

#include <memory>

// The parsed text of the profile files last read, kept while each file stays as it was read, so
// that reading many keys reads and parses a file once. A file counts as changed when its stamp
// (which file, size, times to the nanosecond) differs; while its times are too recent to tell
// a later change within the same clock tick, its bytes are read again and compared as well.
namespace ProfileCache {

// The file's text as it stands on disk now; nothing when it is missing or cannot be read.
std::shared_ptr<const ProfileText> Text(const QString& path);
// Drops what is kept of the file: a write through the layer has changed it.
void Forget(const QString& path);

} // namespace ProfileCache
