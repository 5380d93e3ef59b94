#include "BmpFile.h"
#include "Pipes.h"
#include "ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The bitmap and profile readers read through the file layer: a pipe, reached directly or through
// a link, is refused at once, and so is a device.
TEST(LayerReads, RefuseAPipeAtOnce)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(MakePipe(pipe));
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(pipe, link));

    const struct
    {
        const char* read;
        std::function<bool(const QString&)> refuses;
    } reads[] = {
        { "LoadBmpFile", [](const QString& path) { return !LoadBmpFile(path); } },
        { "ProfileFile::ReadValue",
            [](const QString& path) { return !ProfileFile::ReadValue(path, QStringLiteral("s"), QStringLiteral("k")); } },
    };
    for (const QString& path : { pipe, link, QStringLiteral("/dev/zero") }) {
        for (const auto& read : reads) {
            SCOPED_TRACE(path.toStdString() + ": " + read.read);
            bool refused = false;
            ASSERT_TRUE(ReturnsInTime([&] { refused = read.refuses(path); }));
            EXPECT_TRUE(refused);
        }
    }
}

} // namespace
