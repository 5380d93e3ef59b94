#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reads a .bmp file as Format_RGB32 after checking it: the headers must be complete and sane,
// the file must hold every byte of the pixel data (or a complete run-length stream), and the
// dimensions must be reasonable. The image reader alone would accept a truncated file and fill
// the missing part with whatever memory held, so nothing reaches it unchecked.
std::optional<QImage> LoadBmpFile(const QString& path);

// The same check on bytes already in memory.
std::optional<QImage> DecodeBmp(const QByteArray& bytes);
