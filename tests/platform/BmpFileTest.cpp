/*
 * Checks the BMP decoder on files built byte by byte in memory. Put16 and Put32 write
 * little-endian fields at fixed offsets of the 14-byte file header and the 40-byte info header.
 * SmallBitmap and RunLengthBitmap are fixed files, Encode turns a BitmapSpec picture into a file
 * of any depth it supports, and RunLength wraps a given run-length stream. The tests decode
 * through DecodeBmp, BmpImageSize, DecodeBmpInto, LoadBmpFile or CBitmap::LoadFromFile and compare
 * the result, read back with Pixels, against the picture that was encoded. Damaged, oversized or
 * inconsistent files must be refused.
 */
#include "BmpFile.h"
#include "CDC.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Low byte first, as BMP fields are stored; only the low 16 bits of value are written.
void Put16(QByteArray& bytes, int at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void Put32(QByteArray& bytes, int at, std::uint32_t value)
{
    // Writing the low half first keeps all four bytes little-endian.
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A 3 x 2, 24-bit bottom-up bitmap: top row red, green, blue; bottom row black, white, grey.
QByteArray SmallBitmap()
{
    // Three pixels of three bytes make 9 bytes, padded to the next multiple of four.
    const int stride = 12;
    QByteArray bytes(54 + stride * 2, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // BMP header offsets: 2 file size, 10 start of pixels, 14 info header size, 18 width, 22
    // height (positive, so bottom-up), 26 planes, 28 bits per pixel.
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, 3);
    Put32(bytes, 22, 2);
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 24);
    // Each pixel is stored blue, green, red, and the bottom row comes first in the file.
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
    // Pixels start at 62: 54 header bytes plus two 4-byte palette entries.
    Put32(bytes, 10, 62);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, 4);
    Put32(bytes, 22, 1);
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 8);
    // Compression 1 is 8-bit run-length; offset 46 holds the number of palette colours.
    Put32(bytes, 30, 1);
    Put32(bytes, 46, 2);
    // The second palette entry is white; the first stays all zero, which is black.
    Put32(bytes, 58, 0x00FFFFFF);
    const char stream[] = { 2, 0, 2, 1, 0, 0, 0, 1 };
    // Without the end mark only the first four bytes are appended, so the stream is left
    // unfinished.
    bytes.append(stream, withEndMark ? 8 : 4);
    return bytes;
}

// A bitmap made from a picture given top row first: palette indices for 1, 4 and 8 bits,
// 0xRRGGBB colours for 24 and 32 bits, raw 16-bit values for 16 bits. Optional bit masks make it
// a BI_BITFIELDS file.
struct BitmapSpec
{
    int bitCount = 24;
    bool topDown = false;
    // Written as the colour table; its length is also written as the colours-used count.
    std::vector<QRgb> palette;
    std::vector<std::vector<std::uint32_t>> rows;
    // When present, the masks are written before the palette and the compression is set to bit
    // fields.
    std::vector<std::uint32_t> masks;
};

QByteArray Encode(const BitmapSpec& spec)
{
    // rows must not be empty, and every row is taken to be as long as the first.
    const int width = static_cast<int>(spec.rows.front().size());
    const int height = static_cast<int>(spec.rows.size());
    // Rows are padded to whole 32-bit words: 9 pixels at 1 bit give (9 + 31) / 32 * 4 = 4 bytes,
    // and 5 pixels at 24 bits give (120 + 31) / 32 * 4 = 16.
    const int stride = (width * spec.bitCount + 31) / 32 * 4;
    const int tableBytes = static_cast<int>(spec.palette.size() + spec.masks.size()) * 4;
    const int offset = 54 + tableBytes;
    QByteArray bytes(offset + stride * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<std::uint32_t>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    // A negative height marks a top-down file.
    Put32(bytes, 22, static_cast<std::uint32_t>(spec.topDown ? -height : height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, static_cast<std::uint32_t>(spec.bitCount));
    // 3 is BI_BITFIELDS and 0 is plain BI_RGB.
    Put32(bytes, 30, spec.masks.empty() ? 0 : 3);
    Put32(bytes, 46, static_cast<std::uint32_t>(spec.palette.size()));
    int at = 54;
    for (std::uint32_t mask : spec.masks) {
        Put32(bytes, at, mask);
        at += 4;
    }
    for (QRgb color : spec.palette) {
        // 0xRRGGBB written little-endian gives the file's blue, green, red, reserved order; any
        // alpha byte is dropped.
        Put32(bytes, at, color & 0xFFFFFF);
        at += 4;
    }
    for (int y = 0; y < height; ++y) {
        // A bottom-up file stores the picture's last row first.
        const int row = offset + stride * (spec.topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = spec.rows[y][x];
            if (spec.bitCount <= 8) {
                const int bit = x * spec.bitCount;
                // Pixels pack from the high bits of each byte. At 4 bits, x = 0 shifts by 8 - 4 -
                // 0 = 4 into the high nibble, and x = 1 shifts by 8 - 4 - 4 = 0 into the low
                // nibble.
                bytes[row + bit / 8] = static_cast<char>(
                    static_cast<std::uint8_t>(bytes[row + bit / 8]) | (value << (8 - spec.bitCount - bit % 8)));
            } else if (spec.bitCount == 16) {
                Put16(bytes, row + x * 2, value);
            } else if (spec.bitCount == 24) {
                // The low 16 bits give blue and green, and the third byte gives red.
                Put16(bytes, row + x * 3, value & 0xFFFF);
                bytes[row + x * 3 + 2] = static_cast<char>((value >> 16) & 0xFF);
            } else {
                Put32(bytes, row + x * 4, value);
            }
        }
    }
    return bytes;
}

// The decoded picture as 0xRRGGBB values, top row first.
std::vector<std::vector<std::uint32_t>> Pixels(const QImage& image)
{
    // One entry per image row; the loops append the columns in order.
    std::vector<std::vector<std::uint32_t>> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rows[y].push_back(image.pixel(x, y) & 0xFFFFFF);
    return rows;
}

TEST(BmpFile, ReadsEveryDepthBothWaysUp)
{
    const std::vector<QRgb> six = { 0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x808080 };
    const std::vector<std::vector<std::uint32_t>> colours = { { 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0x000000 },
        { 0xFFFFFF, 0x808080, 0x000000, 0xFEDCBA, 0x010203 } };
    struct Case
    {
        int bitCount;
        std::vector<QRgb> palette;
        std::vector<std::vector<std::uint32_t>> rows;
    };
    // The direct-colour rows mix primaries with uneven values, so any swap of channels or bytes
    // changes the result.
    const Case cases[] = {
        // Nine pixels a row, so the single-bit rows spill into a second byte.
        { 1, { 0x204060, 0xF0E0D0 }, { { 1, 0, 0, 1, 1, 1, 0, 1, 1 }, { 0, 1, 1, 0, 0, 0, 1, 0, 0 } } },
        { 4, six, { { 0, 1, 2, 3, 4 }, { 5, 4, 3, 2, 1 } } },
        { 8, six, { { 5, 0, 1, 2, 3 }, { 4, 5, 0, 1, 2 } } },
        { 24, {}, colours },
        { 32, {}, colours },
    };
    for (const Case& c : cases) {
        for (bool topDown : { false, true }) {
            SCOPED_TRACE(testing::Message() << c.bitCount << " bits, " << (topDown ? "top-down" : "bottom-up"));
            // Each case is encoded bottom-up and top-down, and both must decode to the same
            // picture.
            const auto image = DecodeBmp(Encode({ c.bitCount, topDown, c.palette, c.rows, {} }));
            ASSERT_TRUE(image);
            // For indexed depths, the expected colour is the palette entry the index names.
            auto expected = c.rows;
            if (!c.palette.empty())
                for (auto& row : expected)
                    for (auto& pixel : row)
                        pixel = c.palette[pixel] & 0xFFFFFF;
            EXPECT_EQ(Pixels(*image), expected);
        }
    }
}

TEST(BmpFile, SixteenBitChannelsReachFullIntensity)
{
    // 5-5-5 by default; 5-6-5 with bit masks. Narrow channels repeat their top bits.
    const auto plain = DecodeBmp(Encode({ 16, false, {}, { { 0x7FFF, 0x4210, 0x0000, 0x7C00 } }, {} }));
    ASSERT_TRUE(plain);
    // In 5-5-5, 0x4210 holds 16 in each channel, and 16 << 3 | 16 >> 2 = 132 = 0x84. 0x7FFF has
    // every channel at 31, which repeats out to 255.
    EXPECT_EQ(Pixels(*plain), (std::vector<std::vector<std::uint32_t>> { { 0xFFFFFF, 0x848484, 0x000000, 0xFF0000 } }));

    // The masks are given in red, green, blue order, and this file is top-down.
    const auto masked = DecodeBmp(Encode({ 16, true, {}, { { 0xFFFF, 0x8410, 0x07E0 } }, { 0xF800, 0x07E0, 0x001F } }));
    ASSERT_TRUE(masked);
    // In 5-6-5, 0x8410 gives 16 for red and blue (0x84) and 32 for green, and 32 << 2 | 32 >> 4 =
    // 130 = 0x82. 0x07E0 is green alone.
    EXPECT_EQ(Pixels(*masked), (std::vector<std::vector<std::uint32_t>> { { 0xFFFFFF, 0x848284, 0x00FF00 } }));

    // Masks whose bits are not side by side are refused.
    EXPECT_FALSE(DecodeBmp(Encode({ 16, false, {}, { { 0 } }, { 0xF801, 0x07E0, 0x001E } })));
}

// A run-length bitmap of the given size and stream, with a palette of green (the first colour)
// and black, bottom-up as the format requires unless told otherwise.
QByteArray RunLength(int bitCount, int width, int height, const std::vector<std::uint8_t>& stream, bool topDown = false)
{
    // The stream follows straight after the headers and the two palette entries.
    const int offset = 54 + 8;
    QByteArray bytes(offset, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 10, offset);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, static_cast<std::uint32_t>(bitCount));
    // 1 is BI_RLE8 and 2 is BI_RLE4.
    Put32(bytes, 30, bitCount == 8 ? 1 : 2);
    Put32(bytes, 46, 2);
    // Index 0 is green, so any pixel the stream never writes shows green.
    Put32(bytes, 54, 0x00FF00);
    Put32(bytes, 58, 0x000000);
    for (std::uint8_t byte : stream)
        bytes.append(static_cast<char>(byte));
    return bytes;
}

TEST(BmpFile, PixelsNoRunWritesAreTheFirstColour)
{
    constexpr std::uint32_t G = 0x00FF00;
    constexpr std::uint32_t K = 0x000000;
    // Bottom row: two black pixels, then the end of the line. The middle row is skipped by a delta
    // that also moves one pixel right; the top row gets a literal run of three, then the bitmap ends.
    const auto rle8 = DecodeBmp(RunLength(8, 5, 3, { 2, 1, 0, 0, 0, 2, 1, 1, 0, 3, 1, 0, 1, 0, 0, 1 }));
    ASSERT_TRUE(rle8);
    EXPECT_EQ(Pixels(*rle8),
        (std::vector<std::vector<std::uint32_t>> { { G, K, G, K, G }, { G, G, G, G, G }, { K, K, G, G, G } }));

    // Four bits: a run alternates its two nibbles; a literal of three nibbles; an early end.
    const auto rle4 = DecodeBmp(RunLength(4, 6, 2, { 3, 0x10, 0, 0, 0, 3, 0x01, 0x10, 0, 1 }));
    ASSERT_TRUE(rle4);
    EXPECT_EQ(Pixels(*rle4), (std::vector<std::vector<std::uint32_t>> { { G, K, K, G, G, G }, { K, G, K, G, G, G } }));

    // A run past the end of its row is cut there; top-down run-length files do not exist.
    const auto wide = DecodeBmp(RunLength(8, 2, 1, { 5, 1, 0, 1 }));
    ASSERT_TRUE(wide);
    EXPECT_EQ(Pixels(*wide), (std::vector<std::vector<std::uint32_t>> { { K, K } }));
    EXPECT_FALSE(DecodeBmp(RunLength(8, 2, 1, { 2, 1, 0, 1 }, true)));
}

TEST(BmpFile, PixelOffsetInsideTheTablesIsRefusedAndMissingColoursAreBlack)
{
    const std::vector<QRgb> two = { 0xFFFFFF, 0xFF0000 };
    // Index 7 lies past the two-entry palette.
    const auto indexed = DecodeBmp(Encode({ 8, false, two, { { 0, 1, 7 } }, {} }));
    ASSERT_TRUE(indexed);
    EXPECT_EQ(Pixels(*indexed), (std::vector<std::vector<std::uint32_t>> { { 0xFFFFFF, 0xFF0000, 0x000000 } }));

    QByteArray intoPalette = Encode({ 8, false, two, { { 0, 1, 1 } }, {} });
    // 54 + 4 points at the second palette entry, inside the table that spans 54 to 62.
    Put32(intoPalette, 10, 54 + 4);
    EXPECT_FALSE(DecodeBmp(intoPalette));
    QByteArray intoMasks = Encode({ 16, false, {}, { { 0 } }, { 0xF800, 0x07E0, 0x001F } });
    // 54 + 8 points inside the three masks, which span 54 to 66.
    Put32(intoMasks, 10, 54 + 8);
    EXPECT_FALSE(DecodeBmp(intoMasks));
}

TEST(BmpFile, EveryPixelIsWrittenWhateverTheImageHeld)
{
    // Each file leaves some pixels undescribed by its data; the 1-bit file uses index 1 beyond its
    // one-entry palette.
    const QByteArray files[] = {
        RunLength(8, 5, 3, { 2, 1, 0, 0, 0, 2, 1, 1, 0, 1 }),
        RunLength(4, 7, 2, { 0, 1 }),
        Encode({ 1, true, { 0x123456 }, { { 1, 0, 1 } }, {} }),
    };
    for (const QByteArray& bytes : files) {
        // BmpImageSize reads only the headers, so each target can be made at the right size before
        // decoding.
        const auto size = BmpImageSize(bytes);
        ASSERT_TRUE(size);
        QImage zeros(*size, QImage::Format_RGB32);
        QImage ones(*size, QImage::Format_RGB32);
        zeros.fill(0u);
        ones.fill(0xFFFFFFFFu);
        ASSERT_TRUE(DecodeBmpInto(bytes, zeros));
        ASSERT_TRUE(DecodeBmpInto(bytes, ones));
        // Equal results from an all-zero start and an all-one start mean every pixel was written,
        // with none left over from before.
        EXPECT_EQ(zeros, ones);
    }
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
    // The same bytes, loaded from disk into a CBitmap and read through a memory context.
    ASSERT_TRUE(bitmap.LoadFromFile(path));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(bitmap);
    // GetPixel answers in COLORREF, so the first pixel compares as RGB(255, 0, 0) even though the
    // file's bytes are blue first.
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
    // In 'pixel data past the end', 60 plus 24 row bytes runs beyond the 78-byte file; 'inside the
    // header' points before byte 54.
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
        // Each case damages a fresh copy of SmallBitmap, which decodes when untouched.
        QByteArray bytes = SmallBitmap();
        c.damage(bytes);
        EXPECT_FALSE(DecodeBmp(bytes)) << c.what;
    }
}

TEST(BmpFile, RunLengthStreamMustBeComplete)
{
    // Pixel 1 ends the black run and pixel 2 starts the white one.
    const auto image = DecodeBmp(RunLengthBitmap(true));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(1, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(image->pixel(2, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_FALSE(DecodeBmp(RunLengthBitmap(false)));
}

// A few bytes of run-length data may claim a picture of any size; beyond 16 Mi pixels the file
// counts as damaged before anything is allocated.
TEST(BmpFile, RunLengthFileClaimingAHugePictureIsRefused)
{
    const struct
    {
        std::uint32_t width;
        std::uint32_t height;
        bool accepted;
    } cases[] = { { 4096, 4096, true }, { 4096, 4097, false }, { 8192, 8192, false } };
    // 4096 x 4096 = 16,777,216 pixels, exactly 16 Mi, is the largest size accepted; one more row
    // goes beyond it.
    for (const auto& c : cases) {
        QByteArray bytes = RunLengthBitmap(true);
        Put32(bytes, 18, c.width);
        Put32(bytes, 22, c.height);
        // Only the header fields change, so the stream still describes four pixels whatever size
        // the header claims.
        EXPECT_EQ(BmpImageSize(bytes).has_value(), c.accepted) << c.width << " x " << c.height;
        if (!c.accepted) {
            EXPECT_FALSE(DecodeBmp(bytes));
        }
    }
}

TEST(BmpFile, MissingFileIsRefused)
{
    EXPECT_FALSE(LoadBmpFile(QDir::temp().filePath(QStringLiteral("no-such-dravix-bitmap.bmp"))));
    CBitmap bitmap;
    // An empty path fails and leaves the bitmap empty.
    EXPECT_FALSE(bitmap.LoadFromFile(QString()));
    EXPECT_TRUE(bitmap.IsNull());
}

} // namespace
