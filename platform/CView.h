#pragma once

#include "CWnd.h"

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
    virtual bool OnPreparePrinting(CPrintInfo* info);
    // Shows the print dialog (or takes the default printer for a direct print); false when
    // cancelled.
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
};
