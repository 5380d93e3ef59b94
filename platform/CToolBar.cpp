/*
 * Keeps the buttons in order, with id 0 marking a separator, and derives every button's place from
 * that list through ItemRects. Layout, sizing, painting and hit testing all share it.
 * CalcDynamicLayout stores the column length for a bar docked on a side, and the parameterless
 * ItemRects reads it back, so painting and hit testing follow the last layout. A left press
 * captures the mouse and sets m_pressed and m_pressedInside; moves update them, and a release over
 * the same button sends its command to the owner.
 */
#include "CToolBar.h"

#include "CDockBar.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "Resources.h"

namespace {

// The button face colour of the bars.
constexpr COLORREF kFace = RGB(212, 208, 200);
constexpr COLORREF kLight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);

// Passes each Enable and SetCheck on to CCmdUI and also writes the result through references into
// the caller's two locals, so those locals must outlive the object.
class ButtonCmdUI final : public CCmdUI
{
public:
    ButtonCmdUI(UINT id, bool& enabled, bool& checked) : CCmdUI(id), m_enabled(enabled), m_checked(checked) { }
    void Enable(bool on) override
    {
        CCmdUI::Enable(on);
        m_enabled = on;
    }
    void SetCheck(int check) override
    {
        CCmdUI::SetCheck(check);
        m_checked = check != 0;
    }

private:
    bool& m_enabled;
    bool& m_checked;
};

// Draws a one-pixel frame, top and left in the first colour and bottom and right in the second;
// light then shadow looks raised, shadow then light looks sunk.
void Edge(CDC& dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    dc.FillSolidRect(r.left, r.top, r.Width(), 1, topLeft);
    dc.FillSolidRect(r.left, r.top, 1, r.Height(), topLeft);
    dc.FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
    dc.FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
}

} // namespace

bool CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, const CRect&, UINT id)
{
    // CBRS_GRIPPER is kept even if it lies outside the low word that the mask keeps.
    m_barStyle = style & 0xFFFF;
    m_barStyle |= style & CBRS_GRIPPER;
    SetBackgroundColor(kFace);
    // The bar is always a child window; of the given style, only WS_VISIBLE carries over, and the
    // control style and borders are ignored.
    return Create(QString(), QString(), (style & (WS_VISIBLE | WS_CHILD)) | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

bool CToolBar::LoadToolBar(UINT resourceId)
{
    const ToolBarResource* resource = FindToolBarResource(resourceId);
    if (!resource) return false;
    SetButtons(resource->buttons);
    // Only buttons with a command get a picture, looked up by that command.
    if (resource->picture)
        for (Button& button : m_buttons)
            if (button.id != 0) button.picture = resource->picture(button.id);
    Invalidate();
    return true;
}

bool CToolBar::SetButtons(const std::vector<UINT>& ids)
{
    // Replaces every button; each new one starts enabled and unchecked, with no picture.
    m_buttons.clear();
    for (UINT id : ids)
        m_buttons.push_back(Button { id, {}, true, false });
    Invalidate();
    return true;
}

void CToolBar::SetButtonPicture(UINT command, const CBitmap& picture)
{
    for (Button& button : m_buttons)
        if (button.id == command) button.picture = picture;
    Invalidate();
}

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

int CToolBar::LeadingMargin() const
{
    return kBorder + ((m_barStyle & CBRS_GRIPPER) ? kGripperWidth : 0);
}

std::vector<CRect> CToolBar::ItemRects(bool horz, int columnLength) const
{
    // Down the side, a column ends where the next button would pass the length and the buttons go
    // on in the next column; a separator that would start a column takes no room.
    std::vector<CRect> rects;
    // Down a side with columnLength 100 and no gripper, buttons fill along 2..34, 34..66 and
    // 66..98; the fourth would need 98+32+2 = 132 > 100, so it starts column 1 at along 2 and left
    // 40.
    int along = LeadingMargin();
    int column = 0;
    for (const Button& button : m_buttons) {
        const bool separator = button.id == 0;
        const int length = separator ? kSeparatorWidth : horz ? kButtonWidth : kButtonHeight;
        if (!horz && along > LeadingMargin() && along + length + kBorder > columnLength) {
            ++column;
            along = LeadingMargin();
        }
        // This leaves an empty rectangle, which OnPaint skips and HitTest never reaches, since its
        // id is 0; a separator at the head of the first column still takes room.
        if (separator && column > 0 && along == LeadingMargin()) {
            rects.emplace_back();
            continue;
        }
        const int left = kBorder + column * kButtonWidth;
        rects.push_back(horz ? CRect(along, kBorder, along + length, kBorder + kButtonHeight)
                             : CRect(left, along, left + kButtonWidth, along + length));
        along += length;
    }
    return rects;
}

std::vector<CRect> CToolBar::ItemRects() const
{
    // Uses the column length that CalcDynamicLayout stored, so these places match the bar's
    // current size.
    return ItemRects(IsHorz(), m_columnLength);
}

void CToolBar::GetItemRect(int index, CRect* rect) const
{
    if (!rect) return;
    const std::vector<CRect> rects = ItemRects();
    *rect = index >= 0 && index < GetCount() ? rects[static_cast<size_t>(index)] : CRect();
}

bool CToolBar::IsButtonEnabled(int index) const
{
    return index >= 0 && index < GetCount() && m_buttons[static_cast<size_t>(index)].enabled;
}

bool CToolBar::IsButtonChecked(int index) const
{
    return index >= 0 && index < GetCount() && m_buttons[static_cast<size_t>(index)].checked;
}

CSize CToolBar::CalcFixedLayout(bool, bool horz)
{
    // With kUnwrapped the buttons lie in one row or in a single column.
    return LayoutSize(horz, kUnwrapped);
}

CSize CToolBar::CalcDynamicLayout(int length, DWORD mode)
{
    // Docked on a side, the buttons wrap into columns as long as the side leaves room for.
    if (mode & LM_VERTDOCK) {
        // Without a dock bar the column never wraps; a changed length means the buttons move, so
        // the bar is repainted.
        const int columnLength = m_pDockBar ? m_pDockBar->AvailableLength() : kUnwrapped;
        if (columnLength != m_columnLength) Invalidate();
        m_columnLength = columnLength;
        return LayoutSize(false, m_columnLength);
    }
    return CControlBar::CalcDynamicLayout(length, mode);
}

CSize CToolBar::LayoutSize(bool horz, int columnLength) const
{
    // Starts from the margins of an empty bar; each button reaches kBorder past its far edge. Two
    // buttons across with no gripper end at 78, giving 80 by 36.
    CSize size = horz ? CSize(LeadingMargin() + kBorder, kButtonHeight + 2 * kBorder)
                      : CSize(kButtonWidth + 2 * kBorder, LeadingMargin() + kBorder);
    for (const CRect& r : ItemRects(horz, columnLength)) {
        size.cx = std::max<int>(size.cx, r.right + kBorder);
        size.cy = std::max<int>(size.cy, r.bottom + kBorder);
    }
    return size;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler)
{
    bool changed = false;
    for (Button& button : m_buttons) {
        if (button.id == 0) continue;
        // The locals start from the current state; anything the update handler sets through
        // ButtonCmdUI overwrites them, and only a real change repaints.
        bool enabled = button.enabled;
        bool checked = button.checked;
        ButtonCmdUI ui(button.id, enabled, checked);
        ui.DoUpdate(target, disableIfNoHandler);
        changed = changed || enabled != button.enabled || checked != button.checked;
        button.enabled = enabled;
        button.checked = checked;
    }
    if (changed) Invalidate();
}

int CToolBar::HitTest(CPoint point) const
{
    const std::vector<CRect> rects = ItemRects();
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)].id != 0 && rects[static_cast<size_t>(i)].PtInRect(point)) return i;
    return -1;
}

bool CToolBar::OnEraseBkgnd(CDC*)
{
    // Background erasing is skipped, because OnPaint fills the whole client area itself.
    return true;
}

void CToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, kFace);
    if (m_barStyle & CBRS_GRIPPER) {
        // A strip three pixels thick that runs the length of the bar inside the border, across for
        // a horizontal bar and down for a vertical one.
        const CRect gripper = IsHorz() ? CRect(kBorder + 2, kBorder + 1, kBorder + 5, client.bottom - kBorder - 1)
                                       : CRect(kBorder + 1, kBorder + 2, client.right - kBorder - 1, kBorder + 5);
        Edge(dc, gripper, kLight, kShadow);
    }
    CDC memory;
    // One memory context holds each picture in turn for BitBlt, and its old selection is restored
    // after each picture.
    memory.CreateCompatibleDC(&dc);
    const std::vector<CRect> rects = ItemRects();
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = m_buttons[static_cast<size_t>(i)];
        const CRect& r = rects[static_cast<size_t>(i)];
        if (r.IsRectEmpty()) continue;
        if (button.id == 0) {
            if (IsHorz()) {
                // A separator is a shadow line beside a light line at its middle, inset two pixels
                // at each end.
                const int x = r.left + r.Width() / 2 - 1;
                dc.FillSolidRect(x, r.top + 2, 1, r.Height() - 4, kShadow);
                dc.FillSolidRect(x + 1, r.top + 2, 1, r.Height() - 4, kLight);
            } else {
                const int y = r.top + r.Height() / 2 - 1;
                dc.FillSolidRect(r.left + 2, y, r.Width() - 4, 1, kShadow);
                dc.FillSolidRect(r.left + 2, y + 1, r.Width() - 4, 1, kLight);
            }
            continue;
        }
        const bool pressed = i == m_pressed && m_pressedInside;
        if (button.checked) dc.FillSolidRect(r, RGB(232, 232, 232));
        if (!button.picture.IsNull()) {
            const CBitmap old = memory.SelectObject(button.picture);
            const CSize size = button.picture.GetSize();
            // A pressed or checked picture shifts one pixel down and to the right, and is clipped
            // to the button.
            const int offset = pressed || button.checked ? 1 : 0;
            dc.BitBlt(r.left + offset, r.top + offset, std::min(size.cx, r.Width() - offset), std::min(size.cy, r.Height() - offset),
                &memory, 0, 0, SRCCOPY);
            memory.SelectObject(old);
        }
        if (!button.enabled) {
            // A disabled button shows its picture washed out to the face colour.
            for (int y = r.top; y < r.bottom; y += 2)
                for (int x = r.left + (y % 4 == 0 ? 0 : 1); x < r.right; x += 2)
                    dc.SetPixel(x, y, kFace);
        }
        // The sunk edge goes on last, over the picture.
        if (pressed || button.checked) Edge(dc, r, kShadow, kLight);
    }
}

void CToolBar::OnLButtonDown(UINT flags, CPoint point)
{
    const int hit = HitTest(point);
    // Outside the buttons (the gripper, the gaps) the press drags the bar.
    if (hit < 0) return CControlBar::OnLButtonDown(flags, point);
    // A press on a disabled button does nothing, and does not drag the bar either.
    if (!m_buttons[static_cast<size_t>(hit)].enabled) return;
    m_pressed = hit;
    m_pressedInside = true;
    // The capture makes moves and the release arrive even outside the bar.
    SetCapture();
    Invalidate();
}

void CToolBar::OnLButtonDblClk(UINT flags, CPoint point)
{
    // On a button a double click counts as a fresh press.
    if (HitTest(point) >= 0) return OnLButtonDown(flags, point);
    CControlBar::OnLButtonDblClk(flags, point);
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    if (m_pressed < 0) return;
    // The button looks pressed only while the mouse is over it; leaving raises it and returning
    // presses it again.
    const bool inside = HitTest(point) == m_pressed;
    if (inside != m_pressedInside) {
        m_pressedInside = inside;
        Invalidate();
    }
}

void CToolBar::OnLButtonUp(UINT, CPoint point)
{
    if (m_pressed < 0) return;
    const int pressed = m_pressed;
    // The press ends and the capture is released before the command goes out, so the bar paints
    // raised whatever the handler does.
    m_pressed = -1;
    m_pressedInside = false;
    if (GetCapture() == this) ReleaseCapture();
    Invalidate();
    // A release off the pressed button cancels it.
    if (HitTest(point) != pressed) return;
    CWnd* owner = GetOwner();
    // The low word holds the command and the high word BN_CLICKED, with no control handle.
    if (IsWindow(owner)) owner->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(m_buttons[static_cast<size_t>(pressed)].id), BN_CLICKED), 0);
}
