#include "PrinterBitmap.h"

#include "AtomicFile.h"
#include "BarcodeModules.h"
#include "CDC.h"
#include "FileSystem.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"

#include <algorithm>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// White as the bitmap's bits hold it.
constexpr DWORD kWhitePixel = 0x00FFFFFF;
// The printer's pictures are always rendered at 2 units per pixel: the strip's 304 units make
// its 152 dots.
constexpr double kPrinterScale = 2.0;
// "1.bin" keeps every second of those pixel columns, so a printer column is 4 units wide, as the
// barcode boxes are sized.
static_assert(kPrinterScale * 2 == kUnitsPerPrinterColumn);
constexpr int kDigitCells = 10;

// Draws what an object other than a shape contributes to "1.bin". Variable objects print from
// their digit strips and the message root carries no picture, so they add nothing.
void DrawFixedContent(const ObjectDrawing& drawing, CDC& picture, const MsgObject& object)
{
    switch (object.type) {
    case OBJ_TEXT:
        drawing.DrawTextObject(&picture, object);
        break;
    case OBJ_DATETIME_GROUP:
        for (const MsgObject& member : object.members)
            if (member.type == OBJ_TEXT) drawing.DrawTextObject(&picture, member);
        break;
    case OBJ_IMAGE:
        drawing.DrawImageObject(&picture, object);
        break;
    case OBJ_BARCODE:
        drawing.DrawBarcodeObject(&picture, object);
        break;
    default:
        break;
    }
}

// The rightmost pixel column of a picture that holds anything but white, -1 when it is all white.
int RightmostInk(const CBitmap& picture)
{
    const CSize size = picture.GetSize();
    const auto width = static_cast<std::size_t>(size.cx);
    std::vector<DWORD> pixels(width * static_cast<std::size_t>(size.cy));
    picture.GetBitmapBits(static_cast<DWORD>(pixels.size() * sizeof(DWORD)), pixels.data());
    int rightmost = -1;
    for (std::size_t row = 0; row < static_cast<std::size_t>(size.cy); ++row)
        for (int x = size.cx - 1; x > rightmost; --x)
            if (pixels[row * width + static_cast<std::size_t>(x)] != kWhitePixel) {
                rightmost = x;
                break;
            }
    return rightmost;
}

// A line, rectangle or ellipse drawn so that the printer keeps all of it. "1.bin" keeps only the
// first of the two pixel columns of each printer column, so a one-pixel stroke on the second is
// lost: a rectangle's side, every other step of an arc or of a slanted line. The stroke is drawn
// once more on its own and laid over the picture one pixel further left, so that every printer
// column it crosses gets its ink; what this darkens in second columns is dropped anyway.
// Widens `rightmostStroke` to the rightmost pixel column the stroke inks; false when the
// stroke's own picture cannot be made.
bool DrawPrintedShape(
    const ObjectDrawing& drawing, CDC& picture, int pictureWidth, const MsgObject& object, int& rightmostStroke)
{
    drawing.DrawShapeObject(&picture, object);
    CRect area;
    if (!area.IntersectRect(drawing.ShapeReach(object), CRect(0, 0, pictureWidth, kPrinterDots))) return true;
    CDC stroke;
    CBitmap strokePicture;
    if (!stroke.CreateCompatibleDC(&picture)
        || !strokePicture.CreateCompatibleBitmap(&stroke, area.Width(), area.Height()))
        return false;
    stroke.SelectObject(strokePicture);
    stroke.SetWindowOrg(area.left, area.top);
    stroke.FillSolidRect(area, kWhite);
    CBrush hollow;
    hollow.CreateStockObject(NULL_BRUSH);
    stroke.SelectObject(hollow);
    drawing.DrawShapeObject(&stroke, object);
    picture.BitBlt(area.left - 1, area.top, area.Width(), area.Height(), &stroke, area.left, area.top, SRCAND);
    const int rightmost = RightmostInk(strokePicture);
    if (rightmost >= 0) rightmostStroke = std::max(rightmostStroke, area.left + rightmost);
    return true;
}

// A white picture of `columns` x 152 pixels selected into `dc` to render into; false when it
// cannot be made.
bool MakePicture(CDC& dc, CBitmap& picture, int columns)
{
    if (!dc.CreateCompatibleDC(nullptr) || !picture.CreateCompatibleBitmap(&dc, columns, kPrinterDots)) return false;
    dc.SelectObject(picture);
    dc.FillSolidRect(0, 0, columns, kPrinterDots, kWhite);
    dc.SetBkMode(TRANSPARENT);
    return true;
}

constexpr std::size_t kMaxFileBytes = kPrinterHeaderBytes + std::size_t { kPrinterColumnBytes } * kMaxPrinterColumns;

int RewriteFile(const QString& path, PrinterColumns (*transform)(const PrinterColumns&))
{
    const auto bytes = FileSystem::ReadFile(path, kMaxFileBytes);
    if (!bytes) return 0;
    const auto columns = ParsePrinterBitmap(QByteArray::fromStdString(*bytes));
    if (!columns) return 0;
    return WritePrinterBitmap(path, transform(*columns)) ? 1 : 0;
}

// The writers put their files into a save's staging folder, which the save flushes as a whole.
bool WriteStagedPrinterBitmap(const QString& path, const PrinterColumns& columns)
{
    const QByteArray bytes = PrinterBitmapBytes(columns);
    return !bytes.isEmpty() && FileSystem::WriteFile(path, bytes.toStdString());
}

} // namespace

PrinterColumns ColumnsFromPicture(const CBitmap& picture, int count)
{
    PrinterColumns columns(static_cast<std::size_t>(std::max(count, 0)), PrinterColumn {});
    const CSize size = picture.GetSize();
    const auto width = static_cast<std::size_t>(size.cx);
    std::vector<DWORD> pixels(width * static_cast<std::size_t>(size.cy));
    picture.GetBitmapBits(static_cast<DWORD>(pixels.size() * sizeof(DWORD)), pixels.data());
    // Row by row, as the picture lies in memory; each row sets one bit in every column.
    const std::size_t used = std::min(columns.size(), width);
    for (int dot = 0; dot < std::min(kPrinterDots, size.cy); ++dot) {
        const DWORD* row = pixels.data() + static_cast<std::size_t>(dot) * width;
        const auto bit = static_cast<std::uint8_t>(1u << (dot % 8));
        for (std::size_t x = 0; x < used; ++x)
            if (row[x] != kWhitePixel) columns[x][dot / 8] |= bit;
    }
    return columns;
}

PrinterColumns HalveColumns(const PrinterColumns& columns)
{
    PrinterColumns kept;
    kept.reserve(columns.size() / 2);
    for (std::size_t i = 0; i + 1 < columns.size(); i += 2)
        kept.push_back(columns[i]);
    return kept;
}

PrinterColumns ShrinkDigitColumns(const PrinterColumns& columns)
{
    const std::size_t cell = columns.size() / kDigitCells;
    if (cell % 2 == 0) return HalveColumns(columns);
    // With an odd cell width the cells start alternately on even and odd columns; dropping the
    // last column of each cell that starts on an even one leaves every cell the same width.
    PrinterColumns kept;
    kept.reserve(cell / 2 * kDigitCells);
    for (std::size_t i = 0; i < columns.size(); i += 2)
        if ((i + 1) % cell != 0) kept.push_back(columns[i]);
    return kept;
}

QByteArray PrinterBitmapBytes(const PrinterColumns& columns)
{
    if (columns.size() > static_cast<std::size_t>(kMaxPrinterColumns)) return QByteArray();
    const auto count = static_cast<std::uint32_t>(columns.size());
    QByteArray bytes(kPrinterHeaderBytes, '\0');
    bytes[0] = static_cast<char>((count >> 16) & 0xFF);
    bytes[1] = static_cast<char>((count >> 8) & 0xFF);
    bytes[2] = static_cast<char>(count & 0xFF);
    bytes.reserve(kPrinterHeaderBytes + static_cast<qsizetype>(columns.size()) * kPrinterColumnBytes);
    for (const PrinterColumn& column : columns)
        bytes.append(reinterpret_cast<const char*>(column.data()), kPrinterColumnBytes);
    return bytes;
}

std::optional<PrinterColumns> ParsePrinterBitmap(const QByteArray& bytes)
{
    if (bytes.size() < kPrinterHeaderBytes) return std::nullopt;
    const auto byte = [&bytes](qsizetype at) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])); };
    const std::uint32_t count = (byte(0) << 16) | (byte(1) << 8) | byte(2);
    if (bytes.size() != kPrinterHeaderBytes + qsizetype { count } * kPrinterColumnBytes) return std::nullopt;
    PrinterColumns columns(count);
    for (std::uint32_t x = 0; x < count; ++x)
        std::copy_n(bytes.constData() + kPrinterHeaderBytes + qsizetype { x } * kPrinterColumnBytes,
            kPrinterColumnBytes, reinterpret_cast<char*>(columns[x].data()));
    return columns;
}

bool WritePrinterBitmap(const QString& path, const PrinterColumns& columns)
{
    const QByteArray bytes = PrinterBitmapBytes(columns);
    return !bytes.isEmpty() && WriteFileAtomically(path, bytes);
}

int HalveBinFile(const QString& path)
{
    return RewriteFile(path, HalveColumns);
}

int ShrinkVarBinFile(const QString& path)
{
    return RewriteFile(path, ShrinkDigitColumns);
}

bool ExportMessageBin(
    const QString& path, const std::vector<MsgObject>& objects, int messageLength, const ObjectRecords& records)
{
    const ObjectDrawing drawing(records, kPrinterScale);
    const int rendered = std::max(messageLength, 0) / 2;
    // The message's length counts right edges, but a stroke may reach past it: a wide pen, or a
    // shape dragged leftwards, whose right edge holds its left end. The picture takes them all.
    int width = rendered;
    for (const MsgObject& object : objects)
        if (IsShape(object.type))
            width = std::max(width, std::min(drawing.ShapeReach(object).right, CBitmap::kMaxSide));
    PrinterColumns columns;
    if (width > 0) {
        CDC dc;
        CBitmap picture;
        if (!MakePicture(dc, picture, width)) return false;
        int rightmostStroke = -1;
        for (const MsgObject& object : objects) {
            if (!IsShape(object.type))
                DrawFixedContent(drawing, dc, object);
            else if (!DrawPrintedShape(drawing, dc, width, object, rightmostStroke))
                return false;
        }
        // As many columns as the length gives, or enough to keep the printer column of the
        // rightmost stroke once every second column goes.
        const int strokeColumns = rightmostStroke < 0 ? 0 : (rightmostStroke / 2 + 1) * 2;
        columns = ColumnsFromPicture(picture, std::max(rendered, strokeColumns));
    }
    return WriteStagedPrinterBitmap(path, HalveColumns(columns));
}

QString DigitStripPath(const QString& folder, int line)
{
    return FileSystem::PathInFolder(folder, QStringLiteral("v%1.bin").arg(line));
}

bool ExportVarBin(const QString& folder, MsgObject object, int line, const ObjectRecords& records)
{
    // The cell of one digit, in units, made even so that it covers whole rendered columns. An
    // object without characters has no cell and gets a strip of no columns.
    std::int64_t cell = 0;
    if (object.charCount > 0) {
        const std::int64_t width = std::int64_t { object.tracker.m_rect.right } - object.tracker.m_rect.left;
        cell = width / std::int64_t { object.charCount };
        if (cell % 2 != 0) ++cell;
    }
    const std::int64_t rendered = std::max<std::int64_t>(cell * kDigitCells / 2, 0);
    if (rendered > kMaxPrinterColumns) return false;

    PrinterColumns columns;
    if (rendered > 0) {
        MsgObject strip = object;
        strip.type = OBJ_TEXT;
        strip.text = QStringLiteral("0123456789");
        strip.charCount = kDigitCells;
        strip.tracker.m_rect.left = 0;
        strip.tracker.m_rect.right = static_cast<int>(cell * kDigitCells);
        CDC dc;
        CBitmap picture;
        if (!MakePicture(dc, picture, static_cast<int>(rendered))) return false;
        const ObjectDrawing drawing(records, kPrinterScale);
        drawing.DrawTextObject(&dc, strip);
        columns = ColumnsFromPicture(picture, static_cast<int>(rendered));
    }
    return WriteStagedPrinterBitmap(DigitStripPath(folder, line), ShrinkDigitColumns(columns));
}
