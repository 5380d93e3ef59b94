/*
 * Draws each toolbar button's picture into a bitmap at run time. ToolbarPicture makes a memory
 * context and a bitmap of the button's size, fills it with the button-face grey, and passes a
 * Painter over that context to Draw, which picks the picture by command id. Each Painter call
 * selects its own pen, brush or font and restores the old one before returning, so calls do not
 * affect one another. The picture functions compose these calls at fixed pixel coordinates inside
 * the 38 by 32 picture.
 */
#include "ToolbarPictures.h"

#include "CDC.h"
#include "CommandIds.h"
#include "EditorCommandIds.h"

#include <cstdlib>

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kFolder = RGB(230, 190, 60);
constexpr COLORREF kBlue = RGB(30, 70, 200);
constexpr COLORREF kGreen = RGB(20, 140, 40);
constexpr COLORREF kRed = RGB(200, 30, 30);
constexpr COLORREF kGlass = RGB(200, 230, 255);

enum class Direction { Up, Down, Left, Right };

// Pictures are drawn with 2-pixel lines so they stay legible at the button's size.
class Painter
{
public:
    explicit Painter(CDC& dc) : m_dc(dc) { }

    void Line(int x1, int y1, int x2, int y2, COLORREF color, int width = 2)
    {
        const CPen old = m_dc.SelectObject(CPen(PS_SOLID, width, color));
        m_dc.MoveTo(x1, y1);
        m_dc.LineTo(x2, y2);
        m_dc.SelectObject(old);
    }

    void Box(const CRect& rect, COLORREF outline, COLORREF fill, int width = 1)
    {
        const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, width, outline));
        const CBrush oldBrush = m_dc.SelectObject(CBrush(fill));
        m_dc.Rectangle(rect);
        m_dc.SelectObject(oldBrush);
        m_dc.SelectObject(oldPen);
    }

    void Oval(const CRect& rect, COLORREF outline, COLORREF fill, int width = 2)
    {
        const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, width, outline));
        const CBrush oldBrush = m_dc.SelectObject(CBrush(fill));
        m_dc.Ellipse(rect);
        m_dc.SelectObject(oldBrush);
        m_dc.SelectObject(oldPen);
    }

    void Fill(const CRect& rect, COLORREF color) { m_dc.FillSolidRect(rect, color); }

    // A solid arrow head whose tip is at (x, y), `size` pixels long.
    void Head(int x, int y, Direction direction, int size, COLORREF color)
    {
        // Step i fills a strip 2i + 1 pixels across, i pixels back from the tip, so a size of 6
        // gives a triangle with an 11-pixel base.
        for (int i = 0; i < size; ++i) {
            switch (direction) {
            case Direction::Up:
                Fill(CRect(x - i, y + i, x + i + 1, y + i + 1), color);
                break;
            case Direction::Down:
                Fill(CRect(x - i, y - i, x + i + 1, y - i + 1), color);
                break;
            case Direction::Left:
                Fill(CRect(x + i, y - i, x + i + 1, y + i + 1), color);
                break;
            case Direction::Right:
                Fill(CRect(x - i, y - i, x - i + 1, y + i + 1), color);
                break;
            }
        }
    }

    // An arrow from (x1, y1) to its tip at (x2, y2), along one axis.
    void Arrow(int x1, int y1, int x2, int y2, COLORREF color, int head = 6)
    {
        // Equal x values make a vertical arrow; otherwise the direction is decided by x alone.
        Direction direction = Direction::Right;
        if (x1 == x2) direction = y2 < y1 ? Direction::Up : Direction::Down;
        else direction = x2 < x1 ? Direction::Left : Direction::Right;
        // The shaft stops head − 1 pixels short of the tip, at the head's widest strip: for head 6
        // and a rightward tip at x 32, it ends at x 27.
        const int back = head - 1;
        const int stopX = direction == Direction::Left ? x2 + back : direction == Direction::Right ? x2 - back : x2;
        const int stopY = direction == Direction::Up ? y2 + back : direction == Direction::Down ? y2 - back : y2;
        // Along the axis the shaft takes one extra pixel before it: a horizontal shaft at y 16
        // gets a rectangle from y 15 to 17.
        Fill(CRect(std::min(x1, stopX) - (x1 == x2 ? 1 : 0), std::min(y1, stopY) - (y1 == y2 ? 1 : 0),
                 std::max(x1, stopX) + 1, std::max(y1, stopY) + 1),
            color);
        Head(x2, y2, direction, head, color);
    }

    void Text(int x, int y, const QString& text, int height, COLORREF color, bool bold = true)
    {
        LOGFONTW logFont;
        // A negative height asks for the character height in pixels rather than the cell height.
        logFont.lfHeight = -height;
        logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        logFont.SetFaceName(QStringLiteral("Arial"));
        CFont font;
        font.CreateFontIndirectW(&logFont);
        const CFont old = m_dc.SelectObject(font);
        m_dc.SetBkMode(TRANSPARENT);
        m_dc.SetTextColor(color);
        // The extent is used only for centring: a text 30 pixels wide starts at (38 − 30) / 2 = 4.
        const CSize extent = m_dc.GetTextExtent(text);
        // x < 0 centres the text across the picture.
        m_dc.TextOutW(x < 0 ? (kButtonPictureWidth - extent.cx) / 2 : x, y, text);
        m_dc.SelectObject(old);
    }

private:
    CDC& m_dc;
};

void Page(Painter& p)
{
    p.Box(CRect(11, 4, 27, 28), kInk, kPaper);
    p.Line(22, 4, 26, 8, kInk, 1);
}

void Folder(Painter& p, bool open)
{
    p.Box(CRect(6, 9, 16, 13), kInk, kFolder);
    p.Box(CRect(6, 12, 30, 27), kInk, kFolder);
    // The open folder adds a lighter front flap, shifted right and down over the back.
    if (open) p.Box(CRect(10, 16, 34, 27), kInk, RGB(250, 220, 110));
}

void Diskette(Painter& p)
{
    p.Box(CRect(8, 4, 31, 28), kInk, kBlue);
    p.Box(CRect(12, 4, 26, 13), kInk, RGB(220, 220, 220));
    p.Fill(CRect(21, 6, 24, 11), kBlue);
    p.Box(CRect(12, 17, 27, 28), kInk, kPaper);
}

void Magnifier(Painter& p, bool plus)
{
    p.Oval(CRect(6, 4, 24, 22), kInk, kGlass);
    // A 4-pixel handle runs from the lens's lower right; the bar across the lens always shows, and
    // plus adds a vertical stroke through its middle.
    p.Line(21, 19, 31, 29, kInk, 4);
    p.Line(10, 13, 20, 13, kInk);
    if (plus) p.Line(15, 8, 15, 18, kInk);
}

void Pointer(Painter& p)
{
    // Row i of 16 is 1 + i × 10 / 16 pixels wide, so row 15 is 10 pixels; the widening rows make
    // the pointer's slanted edge.
    for (int i = 0; i < 16; ++i)
        p.Fill(CRect(13, 6 + i, 14 + i * 10 / 16, 7 + i), kInk);
    p.Line(17, 18, 22, 27, kInk, 3);
}

void Clock(Painter& p)
{
    p.Oval(CRect(7, 3, 32, 28), kInk, kPaper);
    // i takes 0, 3, 6 and 9, and i / 3 picks an offset 10 pixels from the centre (19, 15), giving
    // a 2 by 2 mark above, right, below and left.
    for (int i = 0; i < 12; i += 3) {
        const int dx[] = { 0, 10, 0, -10 };
        const int dy[] = { -10, 0, 10, 0 };
        p.Fill(CRect(19 + dx[i / 3] - 1, 15 + dy[i / 3] - 1, 19 + dx[i / 3] + 1, 15 + dy[i / 3] + 1), kInk);
    }
    p.Line(19, 15, 19, 8, kInk);
    p.Line(19, 15, 25, 19, kRed);
}

void Landscape(Painter& p)
{
    p.Box(CRect(5, 5, 34, 27), kInk, RGB(170, 210, 255));
    p.Oval(CRect(24, 8, 30, 14), RGB(230, 160, 0), RGB(255, 210, 0), 1);
    // Row i spans x from 8 + i to 26 − i at y 24 − i, narrowing as it rises.
    for (int i = 0; i < 10; ++i)
        p.Fill(CRect(8 + i, 24 - i, 26 - i, 25 - i), kGreen);
    p.Fill(CRect(6, 24, 33, 26), kGreen);
}

void Bars(Painter& p)
{
    // Even entries are bars and odd ones gaps, and each advance adds one pixel. The first bar
    // covers x 7 to 9, the gap moves x from 10 to 12, and the second bar starts at 12.
    const int widths[] = { 2, 1, 3, 1, 2, 2, 1, 3, 1, 2 };
    int x = 7;
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0) p.Fill(CRect(x, 5, x + widths[i], 27), kInk);
        x += widths[i] + 1;
    }
}

// Apart draws two arrows pointing away from the middle, and together draws two pointing at it. The
// vertical together picture adds a line at y 16, and every horizontal picture stands between
// uprights at x 4 and 34.
void ApartOrTogether(Painter& p, bool vertical, bool apart)
{
    if (vertical) {
        if (apart) {
            p.Arrow(19, 15, 19, 3, kBlue);
            p.Arrow(19, 17, 19, 29, kBlue);
        } else {
            p.Line(8, 16, 31, 16, kInk);
            p.Arrow(19, 2, 19, 13, kBlue);
            p.Arrow(19, 30, 19, 19, kBlue);
        }
        return;
    }
    p.Line(4, 6, 4, 26, kInk);
    p.Line(34, 6, 34, 26, kInk);
    if (apart) {
        p.Arrow(18, 16, 7, 16, kBlue);
        p.Arrow(20, 16, 31, 16, kBlue);
    } else {
        p.Arrow(6, 16, 16, 16, kBlue);
        p.Arrow(32, 16, 22, 16, kBlue);
    }
}

void Draw(Painter& p, UINT command)
{
    switch (command) {
    case ID_SET_WORK_PATH:
        Folder(p, false);
        p.Arrow(19, 26, 19, 15, kRed, 5);
        break;
    case ID_FILE_NEW:
        Page(p);
        break;
    case ID_FILE_OPEN:
        Folder(p, true);
        break;
    case ID_FILE_SAVE:
        Diskette(p);
        break;
    case ID_FILE_TRANSFER:
        p.Arrow(6, 11, 32, 11, kGreen);
        p.Arrow(32, 21, 6, 21, kBlue);
        break;
    case ID_TOOL_SELECT:
        Pointer(p);
        break;
    case ID_DELETE_SELECTED:
        p.Text(-1, 7, QStringLiteral("Del"), 15, kRed);
        break;
    case ID_ZOOM_OUT:
        Magnifier(p, false);
        break;
    case ID_ZOOM_IN:
        Magnifier(p, true);
        break;
    case ID_HEIGHT_INCREASE:
        ApartOrTogether(p, true, true);
        break;
    case ID_HEIGHT_DECREASE:
        ApartOrTogether(p, true, false);
        break;
    case ID_WIDTH_INCREASE:
        ApartOrTogether(p, false, true);
        break;
    case ID_WIDTH_DECREASE:
        ApartOrTogether(p, false, false);
        break;
    case ID_MOVE_UP:
        p.Arrow(19, 28, 19, 4, kInk, 9);
        break;
    case ID_MOVE_DOWN:
        p.Arrow(19, 4, 19, 28, kInk, 9);
        break;
    case ID_MOVE_LEFT:
        p.Arrow(32, 16, 6, 16, kInk, 9);
        break;
    case ID_MOVE_RIGHT:
        p.Arrow(6, 16, 32, 16, kInk, 9);
        break;
    case ID_TOOL_LINE:
        p.Line(7, 27, 31, 5, kInk);
        break;
    case ID_TOOL_RECTANGLE:
        p.Box(CRect(6, 7, 33, 26), kInk, kPaper, 2);
        break;
    case ID_TOOL_ELLIPSE:
        p.Oval(CRect(5, 6, 34, 27), kInk, kPaper);
        break;
    case ID_TOOL_TEXT:
        p.Text(-1, 8, QStringLiteral("ABC"), 14, kInk);
        break;
    case ID_TOOL_DATETIME:
        Clock(p);
        break;
    case ID_TOOL_DAY_OF_YEAR:
        p.Text(-1, 8, QStringLiteral("day"), 15, kBlue);
        break;
    case ID_TOOL_COUNTER:
        p.Text(-1, 8, QStringLiteral("1234"), 13, kInk);
        break;
    case ID_TOOL_IMAGE:
        Landscape(p);
        break;
    case ID_TOOL_BARCODE:
        Bars(p);
        break;
    // A command without a picture keeps only the grey background, which is returned as a blank
    // button.
    default:
        break;
    }
}

} // namespace

CBitmap ToolbarPicture(UINT command)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kButtonPictureWidth, kButtonPictureHeight);
    const CBitmap old = dc.SelectObject(bitmap);
    dc.FillSolidRect(CRect(0, 0, kButtonPictureWidth, kButtonPictureHeight), kButtonPictureBackground);
    Painter painter(dc);
    Draw(painter, command);
    // The old bitmap goes back into the context before returning, so the returned bitmap is no
    // longer selected in it.
    dc.SelectObject(old);
    return bitmap;
}
