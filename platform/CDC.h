#pragma once

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "COLORREF.h"
#include "CPen.h"
#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "GdiConstants.h"
#include "TextPictureCache.h"

#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class QImage;
class QPainter;

// A device context with GDI's pixel rules, not the toolkit's: fills and filled shapes leave out
// their right and bottom edge, LineTo leaves out its end point, StretchBlt shrinks in
// black-on-white mode (all source pixels that land on one destination pixel are ANDed, so thin
// dark strokes survive) and SRCAND is a bitwise AND.
//
// A memory context (CreateCompatibleDC) draws into the bitmap selected into it and is the only
// kind that reads pixels back. A context that paints through another painter, such as a window
// while it paints, derives from this class and calls AttachPainter.
//
// Pen, brush, font and bitmap are values; SelectObject installs one and returns the one it
// replaces, so callers restore state the GDI way.
class CDC
{
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context holding a 1 x 1 white bitmap. All memory contexts share one
    // pixel format, so the context to be compatible with may be null.
    bool CreateCompatibleDC(CDC* dc);
    void DeleteDC();

    CBitmap SelectObject(const CBitmap& bitmap);
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);

    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    // TRANSPARENT or OPAQUE; OPAQUE fills behind text and the gaps of styled lines.
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    bool LineTo(int x, int y);
    bool LineTo(CPoint point) { return LineTo(point.x, point.y); }
    // Outline with the pen, inside with the brush; the shape covers left to right - 1 and
    // top to bottom - 1.
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const CRect& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }

    // Like the framework's: also makes the colour the background colour.
    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(const CRect& rect, const CBrush* brush);
    // Inverts every pixel of the rectangle, so doing it twice restores them.
    void InvertRect(const CRect& rect);

    // Text with the cell's top left corner at (x, y).
    bool TextOutW(int x, int y, const QString& text);
    bool GetTextExtentPoint32W(const QString& text, int count, CSize* size) const;
    CSize GetTextExtent(const QString& text) const;

    // Colours as 0x00BBGGRR. GetPixel answers CLR_INVALID outside the bitmap or on a context
    // that has no bitmap.
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    // rop is SRCCOPY or SRCAND; the source must be a memory context.
    bool BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    // Sizes must be positive; source pixels outside the source bitmap count as white.
    bool StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
        int sourceHeight, DWORD rop);

    // Saves pen, brush, font, colours, modes, position and window origin; answers the level.
    int SaveDC();
    // A positive level restores that save; -1 the most recent one.
    bool RestoreDC(int savedDC);
    // Logical coordinates (x, y) map to device (0, 0); memory contexts only.
    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const { return m_origin; }
    // With MM_ANISOTROPIC the window extent maps onto the viewport extent, so that drawing in
    // layout units scales onto the device (a printer's page); pixels are read and copied
    // unscaled, in MM_TEXT terms.
    int SetMapMode(int mode);
    CSize SetWindowExt(CSize extent);
    CSize SetViewportExt(CSize extent);
    // The device's size and resolution: HORZRES, VERTRES (pixels), LOGPIXELSX, LOGPIXELSY,
    // NUMCOLORS (-1 for more than 256 colours). A screen context has 96 pixels per inch.
    virtual int GetDeviceCaps(int index) const;
    // Set on the context of a print job; cells then draw with the printer's font choices.
    bool m_bPrinting = false;
    bool IsPrinting() const { return m_bPrinting; }
    // The area that drawing can reach, in logical coordinates: NULLREGION or SIMPLEREGION.
    int GetClipBox(CRect* rect) const;

    // Text in a rectangle by the DT_ format flags; with DT_CALCRECT only the rectangle is
    // computed. Answers the height of the text.
    int DrawText(const QString& text, CRect* rect, UINT format);
    // The 3-D edges of BDR_ and BF_ flags, in the system colours.
    bool DrawEdge(CRect* rect, UINT edge, UINT flags);
    // A standard control part: DFC_SCROLL with DFCS_SCROLLDOWN is a drop-down button, DFC_BUTTON
    // with DFCS_BUTTONCHECK a check box (DFCS_CHECKED ticked).
    bool DrawFrameControl(CRect* rect, UINT type, UINT state);
    // A one-pixel frame just inside the rectangle.
    void FrameRect(const CRect* rect, const CBrush* brush);
    // A one-pixel frame just inside the rectangle, its top and left edges in one colour and its
    // bottom and right edges in the other.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

protected:
    // The painter must stay active while this context uses it; bounds are the device pixels
    // it may draw on.
    void AttachPainter(QPainter* painter, const CRect& bounds);

private:
    QPainter* Painter();
    QImage* Pixels() const;
    CRect Bounds() const;
    // Logical coordinates to device pixels: the window origin, then the extents' scale.
    QTransform Mapping() const;
    // A check box of DFC_BUTTON filling the rectangle, ticked or not.
    void DrawCheckBox(const CRect& rect, bool checked);
    void StrokePolyline(QPainter& painter, const CPoint* points, int count);
    // What a text drawn now would be kept under, when this is a blank memory picture it can be kept for.
    std::optional<TextPictureCache::Key> TextPictureKey(
        const MappedFont& mapped, int x, int y, const QString& text) const;
    void PlotThinLine(QPainter& painter, CPoint from, CPoint to);

    CBitmap m_bitmap;
    mutable std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_externalPainter = nullptr;
    CRect m_externalBounds;

    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    COLORREF m_textColor = RGB(0, 0, 0);
    CPoint m_position;
    CPoint m_origin;
    int m_mapMode = MM_TEXT;
    CSize m_windowExt { 1, 1 };
    CSize m_viewportExt { 1, 1 };
    // The transform the painter of a window or printer had when it was attached.
    QTransform m_baseTransform;
    struct SavedState
    {
        CPen pen;
        CBrush brush;
        CFont font;
        COLORREF bkColor;
        int bkMode;
        COLORREF textColor;
        CPoint position;
        CPoint origin;
    };
    std::vector<SavedState> m_saved;
    // Where in its dash pattern a styled pen stands; MoveTo starts the pattern afresh.
    int m_stylePhase = 0;
};
