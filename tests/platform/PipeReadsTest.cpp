#include "BmpFile.h"
#include "Pipes.h"
#include "ProfileFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The bitmap and profile readers read through the file layer: a pipe, reached directly or through
// a link, is refused at once, and so is a device.
TEST(LayerReads, RefuseAPipeAtOnce)
{
    QTemporaryDir folder;
    ExpectEachRefusesAPipeAtOnce(folder.path(),
        {
            { "LoadBmpFile", [](const QString& path) { return !LoadBmpFile(path); } },
            { "ProfileFile::ReadValue",
                [](const QString& path) {
                    return !ProfileFile::ReadValue(path, QStringLiteral("s"), QStringLiteral("k"));
                } },
        });
}

} // namespace
