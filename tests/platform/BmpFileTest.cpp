#include "BmpFile.h"
#include "CDC.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

void Put16(QByteArray& bytes, int at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void Put32(QByteArray& bytes, int at, std::uint32_t value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A 3 x 2, 24-bit bottom-up bitmap: top row red, green, blue; bottom row black, white, grey.
QByteArray SmallBitmap()
{
    const int stride = 12;
    QByteArray bytes(54 + stride * 2, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, 3);
    Put32(bytes, 22, 2);
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 24);
    const unsigned char bottom[] = { 0, 0, 0, 255, 255, 255, 128, 128, 128 };
    const unsigned char top[] = { 0, 0, 255, 0, 255, 0, 255, 0, 0 };
    for (int i = 0; i < 9; ++i) {
        bytes[54 + i] = static_cast<char>(bottom[i]);
        bytes[54 + stride + i] = static_cast<char>(top[i]);
    }
    return bytes;
}

// A 4 x 1, 8-bit run-length bitmap with a two-colour palette: two black pixels, two white.
QByteArray RunLengthBitmap(bool withEndMark)
{
    QByteArray bytes(54 + 8, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 10, 62);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, 4);
    Put32(bytes, 22, 1);
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 8);
    Put32(bytes, 30, 1);
    Put32(bytes, 46, 2);
    Put32(bytes, 58, 0x00FFFFFF);
    const char stream[] = { 2, 0, 2, 1, 0, 0, 0, 1 };
    bytes.append(stream, withEndMark ? 8 : 4);
    return bytes;
}

TEST(BmpFile, LoadsPixelsAsBlueGreenRed)
{
    const auto image = DecodeBmp(SmallBitmap());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(3, 2));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("small.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SmallBitmap());
    file.close();
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(path));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(bitmap);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(2, 1), RGB(128, 128, 128));
}

TEST(BmpFile, RefusesDamagedFiles)
{
    struct Case
    {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        { "truncated by one byte", [](QByteArray& b) { b.chop(1); } },
        { "header only", [](QByteArray& b) { b.truncate(54); } },
        { "cut inside the info header", [](QByteArray& b) { b.truncate(30); } },
        { "not a bitmap", [](QByteArray& b) { b[0] = 'P'; } },
        { "absurd width", [](QByteArray& b) { Put32(b, 18, 1000000); } },
        { "absurd height", [](QByteArray& b) { Put32(b, 22, 0x7FFFFFFF); } },
        { "zero width", [](QByteArray& b) { Put32(b, 18, 0); } },
        { "negative width", [](QByteArray& b) { Put32(b, 18, 0xFFFFFFFD); } },
        { "two planes", [](QByteArray& b) { Put16(b, 26, 2); } },
        { "seven bits per pixel", [](QByteArray& b) { Put16(b, 28, 7); } },
        { "unknown compression", [](QByteArray& b) { Put32(b, 30, 9); } },
        { "unknown header size", [](QByteArray& b) { Put32(b, 14, 20); } },
        { "pixel data past the end", [](QByteArray& b) { Put32(b, 10, 60); } },
        { "pixel data inside the header", [](QByteArray& b) { Put32(b, 10, 20); } },
    };
    for (const Case& c : cases) {
        QByteArray bytes = SmallBitmap();
        c.damage(bytes);
        EXPECT_FALSE(DecodeBmp(bytes)) << c.what;
    }
}

TEST(BmpFile, RunLengthStreamMustBeComplete)
{
    const auto image = DecodeBmp(RunLengthBitmap(true));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(1, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(image->pixel(2, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_FALSE(DecodeBmp(RunLengthBitmap(false)));
}

TEST(BmpFile, MissingFileIsRefused)
{
    EXPECT_FALSE(LoadBmpFile(QDir::temp().filePath(QStringLiteral("no-such-dravix-bitmap.bmp"))));
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadFromFile(QString()));
    EXPECT_TRUE(bitmap.IsNull());
}

} // namespace
