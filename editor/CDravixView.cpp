/*
 * Presents the message as a scrollable canvas beside two rulers, redrawing the visible part from
 * the document on every paint. RegisterCommands routes tool, zoom, size, nudge and print commands
 * to this view and ties the check marks of the tool buttons to the tool mask. OnInitialUpdate
 * looks up the document, main frame and object view, creates the rulers and starts a one-second
 * clock. The m_initialised flag is set last, so OnUpdate, OnPaint and OnSize do their work only
 * after that setup. The clock updates the time that date objects show, and it selects the first
 * object once the object view is ready.
 */
#include "CDravixView.h"

#include "CDravixDoc.h"
#include "CMainFrame.h"
#include "CObjectView.h"
#include "CPaintDC.h"
#include "CanvasGeometry.h"
#include "CanvasPainting.h"
#include "CWinApp.h"
#include "Clock.h"
#include "CommandIds.h"
#include "FontFamilies.h"

std::set<QString> g_fontNames;

namespace {

constexpr COLORREF kRulerColor = RGB(215, 215, 215);
// The scroll arrows move the canvas by this many pixels.
constexpr int kLineStep = 100;

// The tool commands whose check mark shows one bit of the tool mask.
struct ToolBit
{
    UINT command;
    int bit;
};
// Each entry pairs a tool command with its bit in m_toolMask; lines, rectangles and ellipses use
// the high bits 28 to 30.
constexpr ToolBit kToolBits[] = {
    { ID_TOOL_SELECT, 0 },
    { ID_TOOL_LINE, 28 },
    { ID_TOOL_RECTANGLE, 29 },
    { ID_TOOL_ELLIPSE, 30 },
    { ID_TOOL_TEXT, 1 },
    { ID_TOOL_DATETIME, 3 },
    { ID_TOOL_MONTH, 4 },
    { ID_TOOL_DAY, 5 },
    { ID_TOOL_HOUR, 6 },
    { ID_TOOL_MINUTE, 7 },
    { ID_TOOL_EXPIRY_YEAR, 13 },
    { ID_TOOL_EXPIRY_MONTH, 14 },
    { ID_TOOL_EXPIRY_DAY, 15 },
    { ID_TOOL_DAY_OF_YEAR, 25 },
    { ID_TOOL_COUNTER, 2 },
    { ID_TOOL_IMAGE, 26 },
    { ID_TOOL_BARCODE, 27 },
};

} // namespace

IMPLEMENT_DYNCREATE(CDravixView, CScrollView)

CDravixView::CDravixView() : m_now(QDateTime::fromSecsSinceEpoch(0))
{
    RegisterCommands();
}

CDravixView::~CDravixView() = default;

void CDravixView::RegisterCommands()
{
    // The canvas's own map: when it is the active view these come here before the document.
    OnCommand(ID_TOOL_SELECT, [this] { OnToolSelect(); });
    OnCommand(ID_TOOL_LINE, [this] { OnToolLine(); });
    OnCommand(ID_TOOL_RECTANGLE, [this] { OnToolRectangle(); });
    OnCommand(ID_TOOL_ELLIPSE, [this] { OnToolEllipse(); });
    OnCommand(ID_TOOL_COUNTER, [this] { OnToolCounter(); });
    OnCommand(ID_ZOOM_IN, [this] { OnZoomIn(); });
    OnCommand(ID_ZOOM_OUT, [this] { OnZoomOut(); });
    OnCommand(ID_HEIGHT_INCREASE, [this] { OnHeightIncrease(); });
    OnCommand(ID_HEIGHT_DECREASE, [this] { OnHeightDecrease(); });
    OnCommand(ID_WIDTH_INCREASE, [this] { OnWidthIncrease(); });
    OnCommand(ID_WIDTH_DECREASE, [this] { OnWidthDecrease(); });
    OnCommand(ID_MOVE_UP, [this] { OnMoveUp(); });
    OnCommand(ID_MOVE_DOWN, [this] { OnMoveDown(); });
    OnCommand(ID_MOVE_LEFT, [this] { OnMoveLeft(); });
    OnCommand(ID_MOVE_RIGHT, [this] { OnMoveRight(); });
    // The framework prints and previews the canvas; its OnDraw puts nothing on the page.
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    // The tool value is copied into each lambda, so the check-mark handlers do not depend on the
    // table's lifetime.
    for (const ToolBit& tool : kToolBits)
        OnUpdateCommand(tool.command, [this, tool](CCmdUI* ui) { ui->SetCheck(HasTool(tool.bit) ? 1 : 0); });
}

CDravixDoc* CDravixView::GetDocument() const
{
    return static_cast<CDravixDoc*>(m_pDocument);
}

// Adds only a horizontal scroll bar; OnHScroll below handles its positions itself.
bool CDravixView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_HSCROLL;
    return CView::PreCreateWindow(cs);
}

void CDravixView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_pDoc = GetDocument();
    UpdateScrollSizes();

    m_pMainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    m_pObjectView = m_pMainFrame ? m_pMainFrame->ObjectView() : nullptr;

    CRect client;
    GetClientRect(&client);
    // Rulers sit m_rulerSize pixels thick along the top and the left, with one tick per pixel of
    // the client size.
    m_hRuler.Create(WS_CHILD | WS_VISIBLE, CRect(m_rulerSize, 0, client.Width(), m_rulerSize), this, kHorizontalRulerId);
    m_hRuler.SetTickCount(client.Width());
    m_hRuler.SetBackColor(kRulerColor);
    m_hRuler.SetStyle(RWS_HORIZONTAL | RWS_TICKS_BOTTOM_RIGHT);
    m_vRuler.Create(WS_CHILD | WS_VISIBLE, CRect(0, m_rulerSize, m_rulerSize, client.Height()), this, kVerticalRulerId);
    m_vRuler.SetTickCount(client.Height());
    m_vRuler.SetBackColor(kRulerColor);
    m_vRuler.SetStyle(RWS_VERTICAL | RWS_TICKS_BOTTOM_RIGHT);

    if (m_pMainFrame) m_pMainFrame->UpdateTitle();
    FillFontNames();
    SetTimer(kClockTimer, 1000);
    m_initialised = 1;
}

void CDravixView::FillFontNames()
{
    for (const QString& face : InstalledFontFaces())
        if (!face.isEmpty()) g_fontNames.insert(face);
}

void CDravixView::OnUpdate(CView* sender, long hint)
{
    // Every change of the document passes here, its title's included.
    if (m_pMainFrame) m_pMainFrame->UpdateTitle();
    if (m_initialised) {
        UpdateScrollSizes();
        if (m_pDoc && m_pDoc->IsBusy()) ShowMessageStart();
        ShowChangedSelection();
    }
    CScrollView::OnUpdate(sender, hint);
}

void CDravixView::OnDraw(CDC*) { }

// Nothing is erased: OnPaint covers the area beside the rulers, and the rulers are their own
// windows.
bool CDravixView::OnEraseBkgnd(CDC*)
{
    return true;
}

void CDravixView::OnPaint()
{
    CPaintDC dc(this);
    if (!m_initialised) return;
    CRect client;
    GetClientRect(&client);

    // PaintCanvasPart draws into the memory DC in canvas coordinates, which is why the copy reads
    // from the scroll position and writes just past the rulers.
    const CPoint scroll = GetScrollPosition();
    CDC mem;
    PaintCanvasPart(mem, CRect(scroll, CSize(client.Width(), client.Height())), dc.GetBkColor(), *m_pDoc, m_scale,
        { m_now, m_dayOfYear }, m_handleSize);
    LayoutRulers();

    dc.BitBlt(client.left + m_rulerSize, client.top + m_rulerSize, client.Width(), client.Height(), &mem, scroll.x,
        scroll.y, SRCCOPY);
}

void CDravixView::LayoutRulers()
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    // The ticks move with the canvas, as far as it scrolls.
    const CPoint scroll = GetScrollPosition();
    m_hRuler.MoveWindow(0, 0, w, m_rulerSize, true);
    m_hRuler.SetTickCount(w + scroll.x);
    m_hRuler.SetTickShift(scroll.x);
    // The vertical ruler starts 2 pixels up, inside the horizontal one, so the corner is closed.
    m_vRuler.MoveWindow(0, m_rulerSize - 2, m_rulerSize, h - (m_rulerSize - 2), true);
    m_vRuler.SetTickCount(h + scroll.y);
    m_vRuler.SetTickShift(scroll.y);
}

void CDravixView::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    if (!m_initialised) return;
    LayoutRulers();
    if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout(true);
    // The frame keeps its own one third / two thirds layout, so the canvas never asks it to
    // shrink to the scroll size.
}

void CDravixView::OnHScroll(UINT code, UINT, CScrollBar*)
{
    SCROLLINFO info;
    GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    const int old = info.nPos;
    int pos = old;
    const int page = static_cast<int>(info.nPage);
    switch (code) {
    case SB_LINEUP:
        pos -= kLineStep;
        break;
    case SB_LINEDOWN:
        pos += kLineStep;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
        pos = info.nTrackPos;
        break;
    case SB_TOP:
        pos = info.nMin;
        break;
    case SB_BOTTOM:
        pos = info.nMax;
        break;
    default:
        break;
    }
    // The highest position leaves one page visible at the end. For example, with range 0..999 and
    // a page of 400, the position stops at 600.
    if (pos > info.nMax + 1 - page) pos = info.nMax + 1 - page;
    else if (pos < info.nMin) pos = info.nMin;
    SCROLLINFO next;
    next.fMask = SIF_POS;
    next.nPos = pos;
    SetScrollInfo(SB_HORZ, &next, true);
    // Moves the existing pixels by the difference, so only the newly uncovered strip needs
    // painting before UpdateWindow.
    if (pos != old) ScrollWindow(old - pos, 0);
    UpdateWindow();
}

// Ignores the timer id. Each tick refreshes the time and day of year that OnPaint passes to the
// painter, and it tries the first selection until it has been done.
void CDravixView::OnTimer(UINT_PTR)
{
    if (!m_firstSelectionDone && m_pObjectView && m_pObjectView->IsInitialised()) SelectFirstObject();
    m_now = Clock::Now();
    m_dayOfYear = DayOfYearOf(m_now);
    Default();
}
