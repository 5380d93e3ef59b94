/*
 * Draws a strip of tabs along the top or bottom edge and shows one page window at a time in the
 * area beside it. AddPage appends pages, and CalcTabRects lays out the tab rectangles and moves
 * every page window onto the page area. SetActivePage hides the old page and shows the new one,
 * either at once or, with TCS_ANIMATE, step by step through the slide timer in OnTimer. OnSize and
 * OnSizing recompute the tabs, OnPaint draws the frame and each tab with the pens made here, and
 * notifications from the pages are passed on to the parent.
 */
#include "CCoolTabCtrl.h"

#include "CDC.h"
#include "CDialog.h"
#include "CPaintDC.h"
#include "CPen.h"
#include "Icons.h"
#include "SysColors.h"

#include <algorithm>

namespace {

// The tab strip's height, and the timer that slides a page in.
constexpr int kTabStripHeight = 23;
// The timer ticks every 15 ms, and a slide takes ten steps after its first tick, plus a final tick
// that puts the page in place.
constexpr UINT_PTR kSlideTimer = 100;
constexpr UINT kSlidePeriod = 15;
constexpr int kSlideSteps = 10;

// The pens every tab control draws with, made when the program starts, in this order.
const CPen g_penWhite(PS_SOLID, 1, RGB(255, 255, 255));
const CPen g_penBlack(PS_SOLID, 1, RGB(0, 0, 0));
const CPen g_penFace(PS_SOLID, 1, GetSysColor(COLOR_3DFACE));
const CPen g_penLight(PS_SOLID, 1, GetSysColor(COLOR_3DLIGHT));
const CPen g_penShadow(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
const CPen g_penDarkShadow(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));

// One slide at a time: every control shares the step counter and the step width.
int g_slideCounter = kSlideSteps;
int g_slideStep = 0;

// Selects the pen only for this one line and then puts the previous pen back, so the device
// context keeps its pen between calls.
void DrawLine(CDC& dc, const CPen& pen, CPoint from, CPoint to)
{
    const CPen old = dc.SelectObject(pen);
    dc.MoveTo(from);
    dc.LineTo(to);
    dc.SelectObject(old);
}

} // namespace

IMPLEMENT_DYNCREATE(CCoolTabCtrl, CWnd)

CCoolTabCtrl::CCoolTabCtrl() = default;

// Only pages the control made itself are destroyed here; windows passed to the first AddPage stay
// with the caller.
CCoolTabCtrl::~CCoolTabCtrl()
{
    for (const auto& page : m_pages) {
        if (!page->m_bCreatedHere) continue;
        page->m_pWnd->DestroyWindow();
        delete page->m_pWnd;
    }
}

// The low four bits are kept as the tab style and stripped from the window style. For example, a
// style with none of them set gets TCS_UP.
bool CCoolTabCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    m_dwStyle = (style & 0xF) ? (style & 0xF) : TCS_UP;
    SetBackgroundColor(RGB(192, 192, 192));
    return CWnd::Create(QStringLiteral("CoolTabCtrl"), QString(), (style & ~DWORD(0xF)) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
        rect, parent, id);
}

// Fails creation when the base class fails; otherwise it builds the font that both the tab
// measurement and the tab painting select.
int CCoolTabCtrl::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1) return -1;
    LOGFONTW font;
    font.lfHeight = -12;
    font.lfWeight = 400;
    font.lfCharSet = 134;
    font.lfOutPrecision = 3;
    font.lfClipPrecision = 2;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 2;
    font.SetFaceName(QStringLiteral("宋体"));
    m_font.CreateFontIndirectW(&font);
    return 0;
}

// The page window is hidden and placed on the page area right away, so it is already in position
// when its tab is chosen. A zero icon id leaves the tab without an icon.
CCoolTabCtrl::CPageItem* CCoolTabCtrl::AddPage(CWnd* wnd, const QString& title, UINT iconId)
{
    auto page = std::make_unique<CPageItem>();
    page->m_pWnd = wnd;
    page->m_sText = title;
    page->m_hIcon = iconId ? LoadIconResource(iconId) : nullptr;
    if (IsWindow(wnd)) {
        wnd->MoveWindow(PageWindowRect());
        wnd->ShowWindow(SW_HIDE);
    }
    m_pages.push_back(std::move(page));
    return m_pages.back().get();
}

// The created object is deleted when it is not a CDialog or when its dialog cannot be made, so a
// failed call leaves no page and no object behind.
bool CCoolTabCtrl::AddPage(const CRuntimeClass* dialogClass, UINT templateId, const QString& title, UINT iconId)
{
    if (!dialogClass) return false;
    CObject* object = dialogClass->CreateObject();
    auto* dialog = dynamic_cast<CDialog*>(object);
    if (!dialog) {
        delete object;
        return false;
    }
    if (!dialog->Create(templateId, this)) {
        delete dialog;
        return false;
    }
    // Marks the page so that the destructor destroys and deletes this dialog.
    AddPage(dialog, title, iconId)->m_bCreatedHere = true;
    return true;
}

// Negative or too-large indices give null rather than touching the vector.
CCoolTabCtrl::CPageItem* CCoolTabCtrl::GetPageItem(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)].get() : nullptr;
}

// The shown page is hidden before the new index is checked. With TCS_ANIMATE the new page stays
// hidden here, and the timer shows it and slides it in.
void CCoolTabCtrl::SetActivePage(int index)
{
    if (index == m_nActivePage) return;
    if (CPageItem* active = GetPageItem(m_nActivePage); active && IsWindow(active->m_pWnd))
        active->m_pWnd->ShowWindow(SW_HIDE);
    CPageItem* page = GetPageItem(index);
    if (!page) return;
    m_nActivePage = index;
    if (m_dwStyle & TCS_ANIMATE)
        SetTimer(kSlideTimer, kSlidePeriod);
    else if (IsWindow(page->m_pWnd))
        page->m_pWnd->ShowWindow(SW_SHOW);
}

void CCoolTabCtrl::UpdateLayout()
{
    CalcTabRects();
    const int active = m_nActivePage >= 0 ? m_nActivePage : 0;
    // Re-activating needs the page to count as inactive first.
    m_nActivePage = -1;
    SetActivePage(active);
    Invalidate();
}

void CCoolTabCtrl::SetStyleAnimate(bool animate)
{
    m_dwStyle = animate ? (m_dwStyle | TCS_ANIMATE) : (m_dwStyle & ~TCS_ANIMATE);
}

void CCoolTabCtrl::SetStyleDirection(DWORD direction)
{
    m_dwStyle = (m_dwStyle & ~(TCS_UP | TCS_DOWN)) | (direction == TCS_DOWN ? TCS_DOWN : TCS_UP);
    UpdateLayout();
}

void CCoolTabCtrl::SetStyleMonoSpace(bool monoSpace)
{
    m_dwStyle = monoSpace ? (m_dwStyle | TCS_MONOSPACE) : (m_dwStyle & ~TCS_MONOSPACE);
    UpdateLayout();
}

// Takes a 2-pixel margin on the left, the right and the edge away from the tabs, and the full
// strip height on the tab side. For example, a 400×300 client with tabs up gives (2, 23, 398,
// 298).
void CCoolTabCtrl::GetPageRect(CRect* rect) const
{
    GetClientRect(rect);
    rect->left += 2;
    rect->right -= 2;
    if (m_dwStyle & TCS_DOWN) {
        rect->top += 2;
        rect->bottom -= kTabStripHeight;
    } else {
        rect->top += kTabStripHeight;
        rect->bottom -= 2;
    }
}

// Sits inside the frame: with one border it is deflated by 2 on each side, with two borders by 3.
CRect CCoolTabCtrl::PageWindowRect() const
{
    CRect rect;
    GetPageRect(&rect);
    rect.DeflateRect(m_nBorder + 1, m_nBorder + 1);
    return rect;
}

// Text width plus 9 pixels of padding, plus 18 when there is an icon. For example, a 30-pixel
// title with an icon gives 57.
int CCoolTabCtrl::GetTabWidth(const CPageItem& page, CDC& dc) const
{
    return dc.GetTextExtent(page.m_sText).cx + 9 + (page.m_hIcon ? 18 : 0);
}

// Does nothing before the window exists or while there are no pages, which also keeps the division
// by the page count from meeting zero.
void CCoolTabCtrl::CalcTabRects()
{
    if (m_pages.empty() || !m_hWnd) return;
    CRect strip;
    GetClientRect(&strip);
    if (m_dwStyle & TCS_DOWN) {
        strip.left += 6;
        strip.right -= 6;
        strip.bottom -= 1;
        strip.top = strip.bottom - (kTabStripHeight - 1);
    } else {
        strip.left += 2;
        strip.right -= 6;
        strip.bottom = strip.top + kTabStripHeight;
    }
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    measure.SelectObject(m_font);
    const int count = GetPageCount();
    // The equal share each tab gets in monospace mode, and the fallback width in the second pass.
    const int share = strip.Width() / count;
    const bool equal = (m_dwStyle & TCS_MONOSPACE) != 0;
    const CRect pageRect = PageWindowRect();

    int total = 0;
    int x = strip.left;
    for (const auto& page : m_pages) {
        const int width = equal ? share : GetTabWidth(*page, measure);
        total += width;
        // Each tab ends one pixel before the next begins, so neighbouring tabs touch without
        // overlapping.
        page->m_rect = CRect(x, strip.top, x + width - 1, strip.bottom);
        x = page->m_rect.right + 1;
        if (IsWindow(page->m_pWnd)) page->m_pWnd->MoveWindow(pageRect);
    }
    // The second pass moves no windows; the first pass has already placed all of them.
    if (equal || total <= strip.Width()) return;

    // Too wide together: a tab keeps its width only while the tab before it got at least as much.
    x = strip.left;
    // For example, with a strip 300 wide, a share of 100 and natural widths 80, 120 and 150 (350
    // in total), the tabs get 80, then 100 (since 80 < 120), then 100 (since 100 < 150).
    int given = share;
    for (const auto& page : m_pages) {
        const int natural = GetTabWidth(*page, measure);
        given = given >= natural ? natural : share;
        page->m_rect = CRect(x, strip.top, x + given - 1, strip.bottom);
        x = page->m_rect.right + 1;
    }
}

// Draws the outer frame with a white top-left and a black bottom-right, adds an inner frame when
// the border is 2, and then draws every tab with the active one marked.
void CCoolTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    dc.SelectObject(m_font);
    dc.SetBkMode(TRANSPARENT);
    CRect frame;
    GetPageRect(&frame);
    dc.Draw3dRect(frame, RGB(255, 255, 255), RGB(0, 0, 0));
    if (m_nBorder == 2) {
        frame.DeflateRect(1, 1);
        dc.Draw3dRect(frame, GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DSHADOW));
    }
    for (int i = 0; i < GetPageCount(); ++i) DrawItem(dc, *m_pages[static_cast<size_t>(i)], m_dwStyle, i == m_nActivePage);
}

// Inactive tabs are drawn smaller. The active tab with tabs down is also filled two pixels above
// its top, and with tabs up it reaches one pixel lower, over the frame line at the strip's edge,
// so it joins its page.
void CCoolTabCtrl::DrawItem(CDC& dc, const CPageItem& page, DWORD style, bool active) const
{
    CRect tab = page.m_rect;
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    if (style & TCS_DOWN) {
        if (!active) tab.bottom -= 1;
        else dc.FillSolidRect(CRect(tab.left, tab.top - 2, tab.right, tab.bottom), face);
        dc.FillSolidRect(tab, face);
        DrawLine(dc, g_penWhite, CPoint(tab.left, tab.top), CPoint(tab.left, tab.bottom - 2));
        DrawLine(dc, g_penShadow, CPoint(tab.left + 1, tab.bottom - 2), CPoint(tab.right - 2, tab.bottom - 2));
        DrawLine(dc, g_penShadow, CPoint(tab.right - 2, tab.bottom - 2), CPoint(tab.right - 2, tab.top - 1));
        DrawLine(dc, g_penBlack, CPoint(tab.left + 1, tab.bottom - 1), CPoint(tab.left + 2, tab.bottom));
        DrawLine(dc, g_penBlack, CPoint(tab.left + 2, tab.bottom - 1), CPoint(tab.right - 2, tab.bottom - 1));
        DrawLine(dc, g_penBlack, CPoint(tab.right - 2, tab.bottom - 1), CPoint(tab.right, tab.bottom - 3));
        DrawLine(dc, g_penBlack, CPoint(tab.right - 1, tab.bottom - 3), CPoint(tab.right - 1, tab.top - 1));
    } else {
        if (!active) tab.top += 2;
        else tab.bottom += 1;
        dc.FillSolidRect(tab, face);
        DrawLine(dc, g_penWhite, CPoint(tab.left, tab.bottom), CPoint(tab.left, tab.top + 2));
        DrawLine(dc, g_penWhite, CPoint(tab.left, tab.top + 2), CPoint(tab.left + 2, tab.top));
        DrawLine(dc, g_penWhite, CPoint(tab.left + 2, tab.top), CPoint(tab.right - 2, tab.top));
        DrawLine(dc, g_penShadow, CPoint(tab.right - 2, tab.top + 1), CPoint(tab.right - 2, tab.bottom));
        DrawLine(dc, g_penBlack, CPoint(tab.right - 1, tab.top + 2), CPoint(tab.right - 1, tab.bottom));
    }

    CRect text(tab.left + 5, tab.top, tab.right - 2, tab.bottom);
    // The icon is drawn only when the text area is wider than 16 pixels; the text then starts 18
    // pixels further right.
    if (page.m_hIcon && text.Width() > 16) {
        DrawIcon(&dc, text.left, tab.top + 3, page.m_hIcon);
        text.left += 18;
    }
    text.top = tab.top + 5;
    dc.DrawText(FitTitle(dc, page.m_sText, text.Width()), &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

// The loop cuts up to 20 characters. Once anything has been cut, two more characters go to make
// room for the "...". An empty string stops the loop.
QString CCoolTabCtrl::FitTitle(CDC& dc, const QString& title, int width)
{
    QString fitted = title;
    bool shortened = false;
    for (int tries = 0; tries < 10 && !fitted.isEmpty() && dc.GetTextExtent(fitted).cx > width; ++tries) {
        fitted.chop(2);
        shortened = true;
    }
    if (!shortened) return fitted;
    fitted.chop(2);
    return fitted + QStringLiteral("...");
}

// Returns true even when it skips the fill, so nothing is erased during a resize drag or a slide.
bool CCoolTabCtrl::OnEraseBkgnd(CDC* dc)
{
    if (!m_bEraseBkgnd) return true;
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    return true;
}

// The first tab containing the point wins; a click outside every tab only reaches the base
// handler.
void CCoolTabCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (!m_pages[static_cast<size_t>(i)]->m_rect.PtInRect(point)) continue;
        SetActivePage(i);
        Invalidate();
        break;
    }
    CWnd::OnLButtonDown(flags, point);
}

// While the window is being dragged to a new size, erasing stays off; OnSize turns it back on and
// repaints.
void CCoolTabCtrl::OnSizing(UINT side, CRect* rect)
{
    CWnd::OnSizing(side, rect);
    m_bEraseBkgnd = false;
    CalcTabRects();
}

void CCoolTabCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    m_bEraseBkgnd = true;
    CalcTabRects();
    Invalidate();
}

// With a page 200 wide the step is 20: the first tick shows the page with its right edge at 10,
// the next nine ticks move it to 20, 40, …, 180, and the final tick resets the counter and puts
// the page at its final place.
void CCoolTabCtrl::OnTimer(UINT_PTR idEvent)
{
    if (idEvent != kSlideTimer) return CWnd::OnTimer(idEvent);
    CPageItem* page = GetPageItem(m_nActivePage);
    if (!page || !IsWindow(page->m_pWnd)) {
        KillTimer(kSlideTimer);
        return;
    }
    const CRect final = PageWindowRect();
    const auto placeRightEdgeAt = [&](int right) {
        page->m_pWnd->MoveWindow(right - final.Width(), final.top, final.Width(), final.Height());
    };
    if (g_slideCounter == kSlideSteps) {
        g_slideStep = final.Width() / kSlideSteps;
        g_slideCounter = kSlideSteps - 1;
        m_bEraseBkgnd = false;
        page->m_pWnd->ShowWindow(SW_SHOW);
        placeRightEdgeAt(10);
    } else if (g_slideCounter > 0) {
        placeRightEdgeAt(final.Width() - g_slideCounter * g_slideStep);
        --g_slideCounter;
    } else {
        g_slideCounter = kSlideSteps;
        KillTimer(kSlideTimer);
        m_bEraseBkgnd = true;
        page->m_pWnd->MoveWindow(final);
    }
}

// Sends every notification from a page to the parent and reports it handled with a result of 0.
bool CCoolTabCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, wParam, lParam);
    *result = 0;
    return true;
}
