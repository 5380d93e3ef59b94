/*
 * Ties a window to a document and runs printing and preview for it. Commands go to the view's own
 * handlers, then to the document's. Painting and each printed page both run OnPrepareDC and then
 * OnDraw, so screen, printer and preview share one drawing path. A print starts with
 * OnPreparePrinting filling a CPrintInfo with a printer, and RunPrintJob then drives the begin,
 * per-page and end hooks.
 */
#include "CView.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "CPrintDC.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "CWinApp.h"
#include "FrameworkIds.h"
#include "PrintFailure.h"
#include "PrintPreviewWindow.h"
#include "Prompts.h"

// The preview calls back into this view, so it is deleted first; leaving the document then takes
// this view off its list.
CView::~CView()
{
    delete m_preview.data();
    SetDocument(nullptr);
}

void CView::SetDocument(CDocument* document)
{
    // An unchanged pointer returns here, so reattaching to the same document neither removes nor
    // re-adds the view.
    if (m_pDocument == document) return;
    if (m_pDocument) m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (m_pDocument) m_pDocument->AddView(this);
}

CFrameWnd* CView::GetParentFrame() const
{
    // The nearest CFrameWnd among the ancestors wins; the answer is null when there is none.
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
    return nullptr;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, long)
{
    Invalidate();
}

bool CView::OnCmdMsg(UINT id)
{
    // Short-circuit: the document sees only commands the view did not handle, and none while the
    // view is detached.
    return CWnd::OnCmdMsg(id) || (m_pDocument && m_pDocument->OnCmdMsg(id));
}

bool CView::OnUpdateCmdMsg(CCmdUI& ui)
{
    return CWnd::OnUpdateCmdMsg(ui) || (m_pDocument && m_pDocument->OnUpdateCmdMsg(ui));
}

bool CView::IsCommandHandled(UINT id)
{
    return CWnd::IsCommandHandled(id) || (m_pDocument && m_pDocument->IsCommandHandled(id));
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnDestroy()
{
    // Otherwise the frame would keep pointing at a view that is being destroyed.
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, false);
    CWnd::OnDestroy();
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click on a view makes it the frame's active view, which takes the focus; a click on the
    // active view takes the focus back from whichever other pane holds it.
    if (message == WM_MOUSEACTIVATE) {
        if (CFrameWnd* frame = GetParentFrame()) {
            const CWnd* focus = GetFocus();
            if (frame->GetActiveView() != this) frame->SetActiveView(this);
            else if (focus != this && !IsChild(focus)) SetFocus();
        }
        // This is answered even without a frame, so a click always activates.
        return MA_ACTIVATE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CView::OnFilePrint()
{
    Print(false);
}

void CView::OnFilePrintDirect()
{
    Print(true);
}

void CView::OnFilePrintPreview()
{
    auto job = std::make_unique<CPrintInfo>();
    job->m_bPreview = true;
    // The preview owns the job; a refused setup or a missing printer opens nothing.
    if (!OnPreparePrinting(job.get()) || !job->m_printer) return;
    // Any open preview is replaced, so at most one exists.
    delete m_preview.data();
    auto* preview = new PrintPreviewWindow(
        ClientWidget(), std::move(job), [this](CPrintInfo& info) { RunPrintJob(info); },
        [this] { OnCmdMsg(ID_FILE_PRINT); });
    m_preview = preview;
    preview->Open();
}

void CView::Print(bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct;
    if (!OnPreparePrinting(&info) || !info.m_printer) return;
    RunPrintJob(info);
}

void CView::RunPrintJob(CPrintInfo& info)
{
    CPrintDC dc(info.m_printer.get());
    // A document that fails to start runs none of the begin, page or end hooks.
    if (dc.StartDoc(m_pDocument ? m_pDocument->GetTitle() : QString()) <= 0) {
        ReportPrintFailure(PrintFailure::NotStarted);
        return;
    }
    info.m_rectDraw = dc.PageRect();
    OnBeginPrinting(&dc, &info);
    bool printed = true;
    // Pages run from m_nMinPage to m_nMaxPage inclusive, e.g. 1 to 3 prints pages 1, 2 and 3. A
    // failed StartPage breaks with m_nCurPage still on that page. A failed EndPage ends the loop
    // after the increment.
    for (info.m_nCurPage = info.m_nMinPage; printed && info.m_nCurPage <= info.m_nMaxPage; ++info.m_nCurPage) {
        printed = dc.StartPage() > 0;
        if (!printed) break;
        OnPrepareDC(&dc);
        OnPrint(&dc, &info);
        printed = dc.EndPage() > 0;
    }
    // This runs even after a page failed, pairing with OnBeginPrinting.
    OnEndPrinting(&dc, &info);
    if (dc.EndDoc() <= 0 || !printed)
        ReportPrintFailure(PrintFailure::Incomplete);
}

bool CView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

bool CView::DoPreparePrinting(CPrintInfo* info)
{
    CWinApp* app = AfxGetApp();
    // Preview and direct printing build a printer from the application's setup, or from a default
    // PrinterSetup without an application. A direct print still hands it to the prompts' print
    // dialog, whose refusal cancels.
    if (info->m_bPreview || info->m_bDirect) {
        std::unique_ptr<QPrinter> printer = (app ? app->GetPrinterSetup() : PrinterSetup()).MakePrinter();
        if (info->m_bDirect && !ActivePrompts().PrintDialog(*printer, true)) return false;
        info->m_printer = std::move(printer);
        return true;
    }
    CPrintDialog dialog(false);
    // Through the application, a confirmed choice also becomes its printer setup; only IDOK
    // counts.
    if ((app ? app->DoPrintDialog(&dialog) : dialog.DoModal()) != IDOK) return false;
    info->m_printer = dialog.TakePrinter();
    return true;
}

void CView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}
