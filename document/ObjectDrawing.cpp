/*
 * Turns message objects into pixels for a device context, and bitmap files into dot rows. Each
 * drawing method renders the object at its own source size into a memory bitmap, then stretches
 * that into the object's rectangle after UnitsToScreen has divided it by m_scale. Image, barcode
 * and shape records are fetched from m_records by object id on every call. m_records is held by
 * reference, so the records object must outlive this instance. LoadImageDots is the reverse path:
 * it reads a bitmap file and thresholds each pixel into the record's DotRows.
 */
#include "ObjectDrawing.h"

#include "FolderPicture.h"
#include "MsgObjectType.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// The same two colours as a bitmap's bits hold them.
constexpr DWORD kWhitePixel = 0x00FFFFFF;
constexpr DWORD kBlackPixel = 0;

int TruncatedDivide(int value, double scale)
{
    // Truncates toward zero, for example 305 / 2.0 gives 152 and -5 / 2.0 gives -2.
    return static_cast<int>(value / scale);
}

// The largest unsigned colour value that still counts as a dot. Thresholds outside 0..100,
// which only a hand-edited file carries, act as the nearest end of the range.
std::uint32_t DotLimit(int threshold)
{
    const std::uint32_t percent = static_cast<std::uint32_t>(std::clamp(threshold, 0, 100));
    // 100 x 0xFFFFFF is 1677721500, which still fits in 32 bits. Threshold 50 gives a limit of
    // 8388607.
    return percent * 0xFFFFFFu / 100u;
}

// The colour value 0x00BBGGRR of a pixel as the bitmap's bits hold it, 0x00RRGGBB.
std::uint32_t ColorOfPixel(DWORD pixel)
{
    // Swaps the low and high bytes, for example 0x00112233 becomes 0x00332211.
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

} // namespace

ObjectDrawing::ObjectDrawing(const ObjectRecords& records, double scale) : m_records(records), m_scale(scale) { }

void ObjectDrawing::UnitsToScreen(CRect& rect) const
{
    // Keeps a zero or tiny scale from blowing the coordinates up or dividing by zero.
    if (m_scale < 0.01) return;
    rect.SetRect(TruncatedDivide(rect.left, m_scale), TruncatedDivide(rect.top, m_scale),
        TruncatedDivide(rect.right, m_scale), TruncatedDivide(rect.bottom, m_scale));
}

CSize ObjectDrawing::GetTextSize(const QString& text, const MsgObject* object) const
{
    if (!object) return CSize();
    // The font is selected into a screen-compatible memory DC so the extent is measured in that
    // font without touching any target.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    font.CreateFontIndirectW(&object->font);
    dc.SelectObject(font);
    return dc.GetTextExtent(text);
}

void ObjectDrawing::DrawTextObject(CDC* dc, MsgObject object) const
{
    if (!dc) return;
    // Computed in 64 bits so a large charCount times 62 cannot overflow. For example, 3 characters
    // give a width of 186.
    const std::int64_t width = object.type == OBJ_TEXT ? GetTextSize(object.text, &object).cx
                                                       : std::int64_t { kVariableCharWidth } * object.charCount;
    const std::int64_t height = object.font.lfHeight;
    // A zero or negative lfHeight, or a width too wide for an int, draws nothing.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max()) return;
    CRect target = object.tracker.m_rect;
    UnitsToScreen(target);

    CDC source;
    CBitmap bitmap;
    if (!source.CreateCompatibleDC(dc)
        || !bitmap.CreateCompatibleBitmap(dc, static_cast<int>(width), static_cast<int>(height)))
        return;
    source.SelectObject(bitmap);
    source.SetBkMode(TRANSPARENT);
    // Where no text lands, the pixels take the target's background colour. With a white background
    // these leave the target unchanged under SRCAND.
    source.FillSolidRect(0, 0, static_cast<int>(width), static_cast<int>(height), dc->GetBkColor());
    // Texts inside a group are drawn in kVariableTextColor like variable objects; only texts
    // outside a group are black.
    const bool topLevelText = object.type == OBJ_TEXT && object.memberFlag != kGroupMember;
    source.SetTextColor(topLevelText ? kBlack : kVariableTextColor);
    CFont font;
    font.CreateFontIndirectW(&object.font);
    source.SelectObject(font);
    source.TextOutW(0, 0, object.text);
    // The whole source area is stretched into the target, so a target of another size scales the
    // text with it.
    dc->StretchBlt(target.left, target.top, target.Width(), target.Height(), &source, 0, 0, static_cast<int>(width),
        static_cast<int>(height), SRCAND);
}

void ObjectDrawing::DrawDots(CDC* dc, const CRect& rect, int width, int height, const DotRows* rows) const
{
    if (!dc || width <= 0 || height <= 0) return;
    CRect target = rect;
    UnitsToScreen(target);
    CDC source;
    CBitmap bitmap;
    if (!source.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, width, height)) return;
    // A record whose rows do not cover its stated size shows white where rows are missing.
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhitePixel);
    if (rows) {
        // Clips to the smaller of the stated size and the rows' size, so no row is read past its
        // end.
        const int columns = std::min(width, rows->Width());
        const int lines = std::min(height, rows->Height());
        for (int y = 0; y < lines; ++y) {
            const std::uint8_t* dots = rows->Row(y);
            DWORD* line = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < columns; ++x)
                if (dots[x] != 0) line[x] = kBlackPixel;
        }
    }
    // Every pixel is written before the bitmap is selected, so stale bits never reach the target.
    bitmap.SetBitmapBits(static_cast<DWORD>(pixels.size() * sizeof(DWORD)), pixels.data());
    source.SelectObject(bitmap);
    dc->StretchBlt(target.left, target.top, target.Width(), target.Height(), &source, 0, 0, width, height, SRCAND);
}

void ObjectDrawing::DrawImageObject(CDC* dc, MsgObject object) const
{
    // A record without rows reaches DrawDots with a null pointer and draws all white.
    const ImgContent image = m_records.GetImgContent(object.id);
    DrawDots(dc, object.tracker.m_rect, image.width, image.height, image.rows.get());
}

void ObjectDrawing::DrawBarcodeObject(CDC* dc, MsgObject object) const
{
    const _VRX_BARCODE_INFO barcode = m_records.GetBarcodeInfo(object.id);
    DrawDots(dc, object.tracker.m_rect, barcode.width, barcode.height, barcode.rows.get());
}

void ObjectDrawing::DrawShapeObject(CDC* dc, MsgObject object) const
{
    if (!dc || !IsShape(object.type)) return;
    const _VRX_DRAW_INFO shape = m_records.GetDrawInfo(object.id);
    CRect rect = object.tracker.m_rect;
    UnitsToScreen(rect);
    // The old pen is kept so it can be put back after drawing, leaving the caller's context as it
    // was.
    const CPen previous = dc->SelectObject(CPen(shape.penStyle, shape.penWidth, kBlack));
    switch (object.type) {
    case OBJ_LINE:
        // Not normalised: the line runs from where the drag started to where it ended.
        dc->MoveTo(rect.left, rect.top);
        dc->LineTo(rect.right, rect.bottom);
        break;
    case OBJ_RECTANGLE:
        dc->Rectangle(rect);
        break;
    // Every shape type other than a line or a rectangle is drawn as an ellipse.
    default:
        dc->Ellipse(rect);
        break;
    }
    dc->SelectObject(previous);
}

CRect ObjectDrawing::ShapeReach(const MsgObject& object) const
{
    CRect rect = object.tracker.m_rect;
    UnitsToScreen(rect);
    // Puts the edges in order so a shape dragged leftwards or upwards still gives left <= right.
    rect.NormalizeRect();
    // A hand-edited file may put the edges and the pen anywhere; the sums must not overflow.
    const std::int64_t pen = std::max(m_records.GetDrawInfo(object.id).penWidth, 1);
    const auto widened = [pen](int edge, std::int64_t by) {
        return static_cast<int>(
            std::clamp<std::int64_t>(edge + by, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return CRect(
        widened(rect.left, -pen), widened(rect.top, -pen), widened(rect.right, pen), widened(rect.bottom, pen));
}

QString ObjectDrawing::MessageFolder() const
{
    const QString messageFile = m_records.MessageFilePath();
    if (messageFile.isEmpty()) return QString();
    const qsizetype slash = messageFile.lastIndexOf(u'/');
    // For example "/a/b/1.VRX" gives "/a/b", "/1.VRX" gives "/" and "1.VRX" gives ".".
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : messageFile.left(slash);
}

bool ObjectDrawing::LoadImageDots(ImgContent* image) const
{
    if (!image) return false;
    // A picked picture is read where it was picked until a save has copied it into the folder.
    QString path = image->sourcePath;
    if (path.isEmpty()) {
        const QString folder = MessageFolder();
        if (folder.isEmpty()) return false;
        path = PictureFileInFolder(folder, image->fileName);
    }

    CBitmap bitmap;
    if (!bitmap.LoadFromFile(path)) return false;
    const CSize size = bitmap.GetSize();
    // The buffer is sized in size_t from the loaded bitmap's own dimensions.
    std::vector<DWORD> pixels(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    bitmap.GetBitmapBits(static_cast<DWORD>(pixels.size() * sizeof(DWORD)), pixels.data());
    const std::uint32_t limit = DotLimit(image->threshold);
    auto rows = std::make_shared<DotRows>(size.cx, size.cy);
    for (int y = 0; y < size.cy; ++y) {
        std::uint8_t* row = rows->Row(y);
        const DWORD* line = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx);
        for (int x = 0; x < size.cx; ++x)
            row[x] = ColorOfPixel(line[x]) <= limit ? 1 : 0;
    }
    // Nothing in the record changes until the whole file has been read, so a failed load leaves it
    // untouched.
    image->sourcePath = path;
    image->width = size.cx;
    image->height = size.cy;
    image->rows = std::move(rows);
    return true;
}
