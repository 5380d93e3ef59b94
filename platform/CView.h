#pragma once

#include "CWnd.h"

#include <QPointer>
#include <QWidget>

class CDC;
class CDocument;
class CFrameWnd;
struct CPrintInfo;

// A window showing a document. Commands reach the view first and then its document; the view
// refreshes itself from the document when told to (by default by repainting).
class CView : public CWnd
{
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Attaches the view to a document (or detaches it with null).
    void SetDocument(CDocument* document);
    CFrameWnd* GetParentFrame() const;

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, long hint);
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnPrepareDC(CDC*) { }

    // Printing, as the framework runs it: OnPreparePrinting (which normally asks through
    // DoPreparePrinting), OnBeginPrinting, then per page OnPrepareDC and OnPrint (by default
    // OnDraw), then OnEndPrinting.
    void OnFilePrint();
    void OnFilePrintDirect();
    // Opens the print preview, whose pages the same run draws; its Print button sends
    // ID_FILE_PRINT to this view.
    void OnFilePrintPreview();
    virtual bool OnPreparePrinting(CPrintInfo* info);
    // Shows the print dialog on the application's printer setup; a direct print or a preview
    // takes the printer as set up without asking. False when cancelled.
    bool DoPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) { }
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC*, CPrintInfo*) { }

    bool OnCmdMsg(UINT id) override;
    bool OnUpdateCmdMsg(CCmdUI& ui) override;
    bool IsCommandHandled(UINT id) override;

    // Paints through OnPrepareDC and OnDraw.
    void OnPaint() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    CDocument* m_pDocument = nullptr;

private:
    void Print(bool direct);
    // One job's pages onto its printer, from OnBeginPrinting to OnEndPrinting; a job that
    // fails is reported.
    void RunPrintJob(CPrintInfo& info);

    // The open print preview, which draws through this view: it goes with the view.
    QPointer<QWidget> m_preview;
};
