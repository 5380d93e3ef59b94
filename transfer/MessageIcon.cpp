/*
 * Paints a folder with a printed label into a new square bitmap: the clear colour first, then tab,
 * body and label, each filled and framed, then three bars of print; later shapes cover earlier
 * ones.
 */
#include "MessageIcon.h"

#include "CBrush.h"
#include "CDC.h"

namespace {

constexpr COLORREF kTab = RGB(226, 172, 36);
constexpr COLORREF kFolder = RGB(250, 206, 72);
constexpr COLORREF kOutline = RGB(140, 100, 16);
constexpr COLORREF kLabel = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);

} // namespace

CBitmap MessageIcon(int size)
{
    CBitmap icon;
    CDC dc;
    // A size of zero or less, or a failed DC or bitmap, returns the bitmap unpainted.
    if (size <= 0 || !dc.CreateCompatibleDC(nullptr) || !icon.CreateCompatibleBitmap(&dc, size, size)) return icon;
    dc.SelectObject(icon);
    // Drawn on a 32 x 32 grid and scaled to the size asked for.
    const auto box = [size](int left, int top, int right, int bottom) {
        // Integer division rounds down: at size 16, box(2, 5, 14, 10) gives (1, 2, 7, 5).
        return CRect(left * size / 32, top * size / 32, right * size / 32, bottom * size / 32);
    };
    const CBrush outline(kOutline);
    dc.FillSolidRect(0, 0, size, size, kMessageIconClear);
    const CRect tab = box(2, 5, 14, 10);
    dc.FillSolidRect(tab, kTab);
    dc.FrameRect(&tab, &outline);
    const CRect body = box(2, 8, 30, 28);
    dc.FillSolidRect(body, kFolder);
    dc.FrameRect(&body, &outline);
    const CRect label = box(7, 12, 25, 25);
    dc.FillSolidRect(label, kLabel);
    dc.FrameRect(&label, &outline);
    // Three lines of print on the label.
    for (const int top : { 15, 18, 21 }) {
        const CRect line = box(9, top, 23, top + 2);
        dc.FillSolidRect(line, kInk);
    }
    return icon;
}
