/*
 * Emulates a GDI device context on the toolkit's painter. A context either draws into its own
 * bitmap through a painter it owns, or draws through a painter attached from outside, as during a
 * window's paint. The selected pen, brush, font, colours and background mode are plain state that
 * each drawing call reads. Painter() reapplies the mapping transform on every call, and Pixels()
 * ends the owned painter so that direct pixel reads and writes see everything drawn so far.
 * One-pixel pens are plotted pixel by pixel with a dash phase carried across segments, opaque text
 * pictures may come from a cache, and blits combine source pixels by AND.
 */
#include "CDC.h"

#include "FontMapping.h"
#include "TextPictureCache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QRgb ToQRgb(COLORREF color)
{
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The alpha byte of the pixel is dropped.
COLORREF FromQRgb(QRgb pixel)
{
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The dash patterns of one-pixel styled pens, in pixels: on, off, on, off...
const std::vector<int>& ThinPattern(int style)
{
    static const std::vector<int> solid;
    static const std::vector<int> dash { 18, 6 };
    static const std::vector<int> dot { 3, 3 };
    static const std::vector<int> dashDot { 9, 6, 3, 6 };
    static const std::vector<int> dashDotDot { 9, 3, 3, 3, 3, 3 };
    // Every other style, PS_SOLID included, gets the empty pattern, which later code treats as
    // solid.
    switch (style) {
    case PS_DASH:
        return dash;
    case PS_DOT:
        return dot;
    case PS_DASHDOT:
        return dashDot;
    case PS_DASHDOTDOT:
        return dashDotDot;
    default:
        return solid;
    }
}

// The phase is reduced modulo the pattern's period, then the entries are walked: even entries are
// ink and odd entries gap. For example, with dot {3,3} phase 7 gives 1, inside entry 0, so ink;
// phase 10 gives 4, inside entry 1, so gap. An empty pattern is always ink.
bool PatternIsOn(const std::vector<int>& pattern, int phase)
{
    if (pattern.empty()) return true;
    int period = 0;
    for (int length : pattern)
        period += length;
    int at = phase % period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

// Wide pens are always solid (see CPen::CreatePen).
QPen WidePen(const CPen& pen)
{
    // Caps and joins are round, so wide segments meet without notches.
    return QPen(ToQColor(pen.Color()), pen.Width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen ThinStyledPen(const CPen& pen)
{
    QPen qpen(ToQColor(pen.Color()), 1);
    const std::vector<int>& pattern = ThinPattern(pen.Style());
    // The toolkit measures dashes in pen widths; at width 1 these are pixels.
    if (!pattern.empty()) qpen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    return qpen;
}

// Which source pixels land on each destination pixel along one axis. Shrinking gathers every
// source pixel whose scaled position falls in the destination pixel; stretching repeats one.
struct SourceSpan
{
    int begin = 0;
    int end = 0;
};

// Destination pixel j maps to source pixels k with j*s/d <= k < (j+1)*s/d, rounded up at both ends
// when shrinking. Example: with s = 10 and d = 4, the spans are 0-2, 3-4, 5-7 and 8-9. When
// stretching, for example with s = 2 and d = 5, pixels 0 to 4 take source 0, 0, 0, 1, 1. Only
// destinationCount pixels from destinationFirst are mapped, and 64-bit products keep j*s from
// overflowing.
std::vector<SourceSpan> MapAxis(int destinationFirst, int destinationCount, int destinationSize, int sourceSize)
{
    std::vector<SourceSpan> spans(static_cast<std::size_t>(destinationCount));
    const std::int64_t d = destinationSize;
    const std::int64_t s = sourceSize;
    for (int i = 0; i < destinationCount; ++i) {
        const std::int64_t j = destinationFirst + i;
        if (s > d) {
            spans[i].begin = static_cast<int>((j * s + d - 1) / d);
            spans[i].end = static_cast<int>(((j + 1) * s + d - 1) / d);
        } else {
            spans[i].begin = static_cast<int>(j * s / d);
            spans[i].end = spans[i].begin + 1;
        }
    }
    return spans;
}

// Saves the painter's state and restores it on scope exit, so the pen, brush, hints and transform
// set by one call do not leak into the next or back to an attached painter's owner.
class PainterState
{
public:
    explicit PainterState(QPainter& painter) : m_painter(painter) { m_painter.save(); }
    ~PainterState() { m_painter.restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter& m_painter;
};

} // namespace

CDC::CDC() = default;

CDC::~CDC()
{
    DeleteDC();
}

// The argument is ignored: the context starts on a one-pixel bitmap with all bits set, which reads
// as white, just as a new memory context starts on a one-pixel stock bitmap.
bool CDC::CreateCompatibleDC(CDC*)
{
    DeleteDC();
    CBitmap stock;
    if (!stock.CreateCompatibleBitmap(nullptr, 1, 1)) return false;
    stock.m_image->fill(0xFFFFFFFFu);
    m_bitmap = stock;
    return true;
}

void CDC::DeleteDC()
{
    // The owned painter is ended before the bitmap it paints on is released.
    m_ownPainter.reset();
    m_bitmap = CBitmap();
    m_externalPainter = nullptr;
}

void CDC::AttachPainter(QPainter* painter, const CRect& bounds)
{
    DeleteDC();
    m_externalPainter = painter;
    m_externalBounds = bounds;
    // The attached painter's own transform is kept, so Painter() composes the mapping on top of it
    // instead of compounding changes.
    m_baseTransform = painter ? painter->transform() : QTransform();
}

QPainter* CDC::Painter()
{
    if (m_externalPainter) {
        // The mapping applies first, then the window's transform.
        m_externalPainter->setTransform(Mapping() * m_baseTransform);
        return m_externalPainter;
    }
    if (m_bitmap.IsNull()) return nullptr;
    if (!m_ownPainter) m_ownPainter = std::make_unique<QPainter>(m_bitmap.m_image.get());
    // A painter that could not begin on the image yields null, so the drawing calls return without
    // drawing.
    if (!m_ownPainter->isActive()) return nullptr;
    m_ownPainter->setTransform(Mapping());
    return m_ownPainter.get();
}

QImage* CDC::Pixels() const
{
    // Pixels are read and written directly, so whatever the painter holds must be in the image.
    m_ownPainter.reset();
    return m_bitmap.IsNull() ? nullptr : m_bitmap.m_image.get();
}

CRect CDC::Bounds() const
{
    if (m_externalPainter) return m_externalBounds;
    const CSize size = m_bitmap.GetSize();
    // A memory context spans its bitmap, placed at its origin.
    return CRect(m_origin.x, m_origin.y, m_origin.x + size.cx, m_origin.y + size.cy);
}

CBitmap CDC::SelectObject(const CBitmap& bitmap)
{
    CBitmap previous = m_bitmap;
    // While a painter is attached, or when the bitmap is null, nothing changes and the current
    // bitmap is returned.
    if (m_externalPainter || bitmap.IsNull()) return previous;
    // The painter on the old image ends; the next Painter() begins one on the new bitmap.
    m_ownPainter.reset();
    m_bitmap = bitmap;
    return previous;
}

CPen CDC::SelectObject(const CPen& pen)
{
    return std::exchange(m_pen, pen);
}

CBrush CDC::SelectObject(const CBrush& brush)
{
    return std::exchange(m_brush, brush);
}

CFont CDC::SelectObject(const CFont& font)
{
    return std::exchange(m_font, font);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    // The top byte is masked off, so only the RGB part is stored.
    return std::exchange(m_bkColor, color & 0x00FFFFFF);
}

int CDC::SetBkMode(int mode)
{
    // Any other mode returns 0 and leaves the current mode.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_bkMode, mode);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return std::exchange(m_textColor, color & 0x00FFFFFF);
}

CPoint CDC::MoveTo(int x, int y)
{
    // A move restarts the dash pattern; consecutive LineTo calls continue it.
    m_stylePhase = 0;
    return std::exchange(m_position, CPoint(x, y));
}

void CDC::PlotThinLine(QPainter& painter, CPoint from, CPoint to)
{
    const std::vector<int>& pattern = ThinPattern(m_pen.Style());
    // A solid line along a row or a column is the run of pixels up to the end point: one fill,
    // where logical pixels are device pixels.
    if (pattern.empty() && (from.x == to.x || from.y == to.y) && from != to
        && painter.transform().type() <= QTransform::TxTranslate) {
        // The fast path needs an empty pattern, an axis-aligned line of nonzero length and a
        // transform that at most translates. Example: from (2,5) to (6,5) gives last (5,5) and the
        // run 2..5, a rect of (2,5,6,6) with length 4. Reversed, from (6,5) to (2,5) gives last
        // (3,5) and the run 3..6.
        const bool across = from.y == to.y;
        const int length = across ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
        // The run starts at `from` and stops one pixel short of `to`, whichever way it goes.
        const CPoint last = across ? CPoint(to.x + (to.x > from.x ? -1 : 1), to.y)
                                   : CPoint(to.x, to.y + (to.y > from.y ? -1 : 1));
        CRect run(std::min(from.x, last.x), std::min(from.y, last.y), std::max(from.x, last.x) + 1,
            std::max(from.y, last.y) + 1);
        m_stylePhase += length;
        // The phase advances by the full length even where clipping removes the whole run.
        if (run.IntersectRect(run, Bounds()))
            painter.fillRect(QRect(run.left, run.top, run.Width(), run.Height()), ToQColor(m_pen.Color()));
        return;
    }
    // Bresenham's line: dx is kept positive and dy negative, and error decides per step whether x,
    // y or both advance.
    std::vector<QPoint> ink;
    std::vector<QPoint> gaps;
    const CRect bounds = Bounds();
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    CPoint at = from;
    // The end point is never set, so joined lines meet without setting a pixel twice.
    while (at != to) {
        // Pixels outside the bounds are skipped but still advance the phase, so the dashes stay
        // where they would be unclipped.
        if (bounds.PtInRect(at)) (PatternIsOn(pattern, m_stylePhase) ? ink : gaps).emplace_back(at.x, at.y);
        ++m_stylePhase;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // In opaque mode the gaps of a dashed line are painted in the background colour, as GDI does.
    if (m_bkMode == OPAQUE && !gaps.empty()) {
        painter.setPen(QPen(ToQColor(m_bkColor), 1));
        painter.drawPoints(gaps.data(), static_cast<int>(gaps.size()));
    }
    if (!ink.empty()) {
        painter.setPen(QPen(ToQColor(m_pen.Color()), 1));
        painter.drawPoints(ink.data(), static_cast<int>(ink.size()));
    }
}

void CDC::StrokePolyline(QPainter& painter, const CPoint* points, int count)
{
    // A null pen draws nothing, and so does a polyline of fewer than two points.
    if (m_pen.IsNull() || count < 2) return;
    if (m_pen.Width() == 1) {
        // Segments share m_stylePhase, so dashes run on across corners.
        for (int i = 1; i < count; ++i)
            PlotThinLine(painter, points[i - 1], points[i]);
        return;
    }
    QPolygonF line;
    for (int i = 0; i < count; ++i)
        line << QPointF(points[i].x, points[i].y);
    // Antialiasing off keeps wide strokes on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(WidePen(m_pen));
    painter.drawPolyline(line);
}

bool CDC::LineTo(int x, int y)
{
    QPainter* painter = Painter();
    const CPoint line[2] = { m_position, CPoint(x, y) };
    m_position = line[1];
    if (!painter) return false;
    PainterState state(*painter);
    StrokePolyline(*painter, line, 2);
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    CRect rect(left, top, right, bottom);
    rect.NormalizeRect();
    QPainter* painter = Painter();
    if (!painter) return false;
    PainterState state(*painter);
    // Without a pen GDI fills one pixel less on the right and at the bottom.
    const int shrink = m_pen.IsNull() ? 1 : 0;
    // The fill comes first and the outline is drawn over it. Example: (0,0,10,10) with no pen
    // fills 9 by 9; with a pen it fills 10 by 10 and the outline covers the border pixels.
    if (!m_brush.IsHollow() && rect.Width() > shrink && rect.Height() > shrink)
        painter->fillRect(
            QRect(rect.left, rect.top, rect.Width() - shrink, rect.Height() - shrink), ToQColor(m_brush.Color()));
    // A rectangle empty after normalizing has no outline.
    if (rect.IsRectEmpty()) return true;
    // The corners are inclusive pixels at right - 1 and bottom - 1. The path closes on its start,
    // and since no segment sets its end point, each corner is set once.
    const CPoint outline[5] = { { rect.left, rect.top }, { rect.right - 1, rect.top },
        { rect.right - 1, rect.bottom - 1 }, { rect.left, rect.bottom - 1 }, { rect.left, rect.top } };
    m_stylePhase = 0;
    // A null pen also takes this branch; StrokePolyline then returns at once.
    if (m_pen.Width() == 1 || m_pen.IsNull()) {
        StrokePolyline(*painter, outline, 5);
        return true;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(WidePen(m_pen));
    painter->drawRect(QRectF(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    return true;
}

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    CRect rect(left, top, right, bottom);
    rect.NormalizeRect();
    QPainter* painter = Painter();
    if (!painter) return false;
    if (rect.IsRectEmpty()) return true;
    PainterState state(*painter);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(m_brush.IsHollow() ? QBrush(Qt::NoBrush) : QBrush(ToQColor(m_brush.Color())));
    if (m_pen.IsNull())
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(m_pen.Width() == 1 ? ThinStyledPen(m_pen) : WidePen(m_pen));
    // Shrinking by one makes the right and bottom edges inclusive, as with Rectangle.
    painter->drawEllipse(QRectF(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    return true;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    // The background colour stays set to color afterwards, so later opaque text and dash gaps use
    // it.
    SetBkColor(color);
    CRect area = rect;
    area.NormalizeRect();
    QPainter* painter = Painter();
    if (!painter || area.IsRectEmpty()) return;
    painter->fillRect(QRect(area.left, area.top, area.Width(), area.Height()), ToQColor(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    const int x = rect.left;
    const int y = rect.top;
    const int cx = rect.Width();
    const int cy = rect.Height();
    // Example: (0,0,4,3) gives a top row x 0..2, a left column y 0..1, a right column x 3 over y
    // 0..2 and a bottom row y 2 over x 0..3, so the top-right and bottom-left corners take
    // bottomRight.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::FillRect(const CRect& rect, const CBrush* brush)
{
    QPainter* painter = Painter();
    // A hollow or missing brush, or an empty rectangle, paints nothing; the rectangle is used
    // without normalizing.
    if (!painter || !brush || brush->IsHollow() || rect.IsRectEmpty()) return;
    painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(brush->Color()));
}

void CDC::InvertRect(const CRect& rect)
{
    CRect area = rect;
    area.NormalizeRect();
    QPainter* painter = Painter();
    if (!painter || area.IsRectEmpty()) return;
    const QPainter::CompositionMode mode = painter->compositionMode();
    // XOR with white flips every colour bit, so inverting twice restores the area. The mode is
    // restored by hand, as no PainterState is used here.
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->fillRect(QRect(area.left, area.top, area.Width(), area.Height()), Qt::white);
    painter->setCompositionMode(mode);
}

bool CDC::TextOutW(int x, int y, const QString& text)
{
    QPainter* painter = Painter();
    if (!painter) return false;
    if (text.isEmpty()) return true;
    const MappedFont mapped = MapLogFont(m_font.LogFont());
    // A key exists only when the whole picture is still one blank colour and the text may be
    // cached.
    const std::optional<TextPictureCache::Key> key = TextPictureKey(mapped, x, y, text);
    if (key) {
        if (const QImage* picture = TextPictureCache::Find(*key)) {
            *Pixels() = *picture;
            return true;
        }
    }
    // Looking at the pixels ended the painter's run; drawing starts a new one.
    painter = Painter();
    if (!painter) return false;
    {
        PainterState state(*painter);
        // The opaque background is a box of the text extent at the drawing point.
        if (m_bkMode == OPAQUE) {
            const CSize extent = GetTextExtent(text);
            painter->fillRect(QRect(x, y, extent.cx, extent.cy), ToQColor(m_bkColor));
        }
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        painter->setFont(mapped.font);
        painter->setPen(ToQColor(m_textColor));
        // drawText takes a baseline, so adding the ascent puts the top of the text cell at y.
        painter->drawText(QPointF(x, y + mapped.ascent), text);
    }
    // The finished picture is kept for the next identical draw onto the same blank start.
    if (key) TextPictureCache::Keep(*key, *Pixels());
    return true;
}

std::optional<TextPictureCache::Key> CDC::TextPictureKey(
    const MappedFont& mapped, int x, int y, const QString& text) const
{
    // Only an unscaled memory context's picture of one colour is the blank start that a kept
    // picture began from.
    if (m_externalPainter || m_mapMode != MM_TEXT || !TextPictureCache::Keeps(mapped)) return std::nullopt;
    const QImage* image = Pixels();
    if (!image || image->isNull()) return std::nullopt;
    // Every pixel must equal the top-left one; one differing pixel leaves the text uncached.
    const QRgb blank = image->pixel(0, 0);
    for (int row = 0; row < image->height(); ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image->constScanLine(row));
        if (std::any_of(line, line + image->width(), [blank](QRgb pixel) { return pixel != blank; }))
            return std::nullopt;
    }
    TextPictureCache::Key key;
    // The ascent joins the font key because it changes where the baseline falls.
    key.font = mapped.font.key() + u'/' + QString::number(mapped.ascent);
    key.text = text;
    key.textColor = m_textColor;
    // A transparent draw leaves the background field unset, so opaque and transparent pictures do
    // not match.
    if (m_bkMode == OPAQUE) key.background = m_bkColor;
    // Kept relative to the origin, so the same picture serves a context at a different origin.
    key.x = x - m_origin.x;
    key.y = y - m_origin.y;
    key.width = image->width();
    key.height = image->height();
    key.blank = blank;
    return key;
}

bool CDC::GetTextExtentPoint32W(const QString& text, int count, CSize* size) const
{
    if (!size || count < 0) return false;
    const MappedFont mapped = MapLogFont(m_font.LogFont());
    const QFontMetricsF metrics(mapped.font);
    // A count beyond the string's length measures the whole string. The width is rounded to the
    // nearest pixel; the height is the font's cell height, not the ink.
    const double width = metrics.horizontalAdvance(text.left(count));
    *size = CSize(static_cast<int>(std::lround(width)), mapped.CellHeight());
    return true;
}

CSize CDC::GetTextExtent(const QString& text) const
{
    CSize size;
    GetTextExtentPoint32W(text, static_cast<int>(text.size()), &size);
    return size;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (m_externalPainter) {
        // Points outside the attached painter's bounds report CLR_INVALID and draw nothing.
        if (!m_externalBounds.PtInRect(CPoint(x, y))) return CLR_INVALID;
        PainterState state(*m_externalPainter);
        m_externalPainter->setPen(QPen(ToQColor(color), 1));
        m_externalPainter->drawPoint(x, y);
        // The colour asked for is returned with its top byte masked, not a colour read back from
        // the device.
        return color & 0x00FFFFFF;
    }
    QImage* image = Pixels();
    // Logical coordinates become bitmap coordinates by subtracting the origin.
    x -= m_origin.x;
    y -= m_origin.y;
    if (!image || x < 0 || y < 0 || x >= image->width() || y >= image->height()) return CLR_INVALID;
    reinterpret_cast<QRgb*>(image->scanLine(y))[x] = ToQRgb(color);
    return color & 0x00FFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // Pixels cannot be read through an attached painter, so it answers CLR_INVALID.
    const QImage* image = m_externalPainter ? nullptr : Pixels();
    x -= m_origin.x;
    y -= m_origin.y;
    if (!image || x < 0 || y < 0 || x >= image->width() || y >= image->height()) return CLR_INVALID;
    return FromQRgb(reinterpret_cast<const QRgb*>(image->constScanLine(y))[x]);
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    return StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
    int sourceHeight, DWORD rop)
{
    // Only SRCCOPY and SRCAND are done; any other operation fails without drawing.
    if (rop != SRCCOPY && rop != SRCAND) return false;
    if (!source || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return false;
    const QImage* from = source->Pixels();
    if (!from) return false;
    // The source rectangle moves into the source bitmap's own pixel coordinates.
    sourceX -= source->m_origin.x;
    sourceY -= source->m_origin.y;

    // Only the part of the destination that the device holds is computed.
    CRect visible;
    // A destination wholly outside the bounds is done once nothing is drawn.
    if (!visible.IntersectRect(CRect(x, y, x + width, y + height), Bounds())) return true;
    const std::vector<SourceSpan> columns = MapAxis(visible.left - x, visible.Width(), width, sourceWidth);
    const std::vector<SourceSpan> rows = MapAxis(visible.top - y, visible.Height(), height, sourceHeight);

    // Source pixels outside the source bitmap are white, which leaves an AND unchanged, so only
    // the part of the source inside the bitmap is read.
    const std::int64_t insideLeft = std::max<std::int64_t>(0, -std::int64_t { sourceX });
    const std::int64_t insideRight = std::min<std::int64_t>(sourceWidth, std::int64_t { from->width() } - sourceX);
    const std::int64_t insideTop = std::max<std::int64_t>(0, -std::int64_t { sourceY });
    const std::int64_t insideBottom = std::min<std::int64_t>(sourceHeight, std::int64_t { from->height() } - sourceY);
    const std::int64_t gatherFirst = std::max<std::int64_t>(columns.front().begin, insideLeft);
    const std::int64_t gatherEnd = std::min<std::int64_t>(columns.back().end, insideRight);

    // A memory context without scaling takes the rows straight into its bitmap; any other
    // context, or a copy within one picture, goes through the painter once every row is made.
    QImage* pixels = m_externalPainter || m_mapMode != MM_TEXT ? nullptr : Pixels();
    // Copying within one picture would overwrite rows before they are read, so it is assembled in
    // result first.
    if (pixels == from) pixels = nullptr;
    QImage result;
    if (!pixels) {
        result = QImage(visible.Width(), visible.Height(), QImage::Format_RGB32);
        // If result cannot be allocated, the blit fails.
        if (result.isNull()) return false;
    }
    std::vector<QRgb> line(static_cast<std::size_t>(visible.Width()));
    if (pixels && width == sourceWidth && height == sourceHeight) {
        // One source pixel to each destination pixel: the rows are taken as they stand.
        const int left = visible.left - m_origin.x;
        const std::int64_t firstColumn = sourceX + std::int64_t { visible.left } - x;
        for (int row = 0; row < visible.Height(); ++row) {
            const std::int64_t sy = sourceY + std::int64_t { visible.top } - y + row;
            // Each row starts all white, so source pixels outside the bitmap come out white.
            std::fill(line.begin(), line.end(), 0xFFFFFFFFu);
            if (sy >= 0 && sy < from->height()) {
                const QRgb* in = reinterpret_cast<const QRgb*>(from->constScanLine(static_cast<int>(sy)));
                const std::int64_t begin = std::max<std::int64_t>(0, -firstColumn);
                const std::int64_t end = std::min<std::int64_t>(visible.Width(), from->width() - firstColumn);
                // Example: firstColumn = -2 leaves destination columns 0 and 1 white and copies
                // from column 2 onward.
                if (begin < end) std::copy(in + firstColumn + begin, in + firstColumn + end, line.begin() + begin);
            }
            QRgb* out = reinterpret_cast<QRgb*>(pixels->scanLine(visible.top - m_origin.y + row)) + left;
            if (rop == SRCAND)
                for (int column = 0; column < visible.Width(); ++column)
                    out[column] &= line[column];
            else
                std::copy(line.begin(), line.end(), out);
        }
        return true;
    }
    // Each row of the general path ANDs all the source rows of its span into gathered, then each
    // destination column ANDs its span of gathered. When shrinking, any dark pixel in a span
    // therefore darkens the result; for example, white and black in one span give black.
    std::vector<QRgb> gathered(static_cast<std::size_t>(std::max<std::int64_t>(gatherEnd - gatherFirst, 0)));
    for (int row = 0; row < visible.Height(); ++row) {
        std::fill(gathered.begin(), gathered.end(), 0xFFFFFFFFu);
        const std::int64_t rowFirst = std::max<std::int64_t>(rows[row].begin, insideTop);
        const std::int64_t rowEnd = std::min<std::int64_t>(rows[row].end, insideBottom);
        // Rows outside the bitmap are skipped, leaving their contribution white.
        for (std::int64_t sy = rowFirst; sy < rowEnd; ++sy) {
            const QRgb* in = reinterpret_cast<const QRgb*>(from->constScanLine(static_cast<int>(sourceY + sy)));
            for (std::int64_t sx = gatherFirst; sx < gatherEnd; ++sx)
                gathered[sx - gatherFirst] &= in[sourceX + sx];
        }
        for (int column = 0; column < visible.Width(); ++column) {
            QRgb pixel = 0xFFFFFFFFu;
            const std::int64_t first = std::max<std::int64_t>(columns[column].begin, gatherFirst);
            const std::int64_t end = std::min<std::int64_t>(columns[column].end, gatherEnd);
            for (std::int64_t sx = first; sx < end; ++sx)
                pixel &= gathered[sx - gatherFirst];
            line[column] = pixel;
        }
        if (!pixels) {
            // Rows are collected in result and handed to the painter after the loop.
            std::copy(line.begin(), line.end(), reinterpret_cast<QRgb*>(result.scanLine(row)));
            continue;
        }
        QRgb* out
            = reinterpret_cast<QRgb*>(pixels->scanLine(visible.top - m_origin.y + row)) + (visible.left - m_origin.x);
        if (rop == SRCAND)
            for (int column = 0; column < visible.Width(); ++column)
                out[column] &= line[column];
        else
            std::copy(line.begin(), line.end(), out);
    }
    if (pixels) return true;

    QPainter* painter = Painter();
    if (!painter) return false;
    PainterState state(*painter);
    // SRCAND uses the toolkit's AND raster operation; SRCCOPY replaces the destination pixels
    // outright.
    painter->setCompositionMode(
        rop == SRCAND ? QPainter::RasterOp_SourceAndDestination : QPainter::CompositionMode_Source);
    painter->drawImage(QPoint(visible.left, visible.top), result);
    return true;
}
