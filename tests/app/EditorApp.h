#pragma once

#include "CDravixApp.h"
#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CMainFrame.h"
#include "CObjectView.h"
#include "CPropertyView.h"

// A file of tests/fixtures.
inline QString FixturePath(const char* name)
{
    return QStringLiteral(DRAVIX_FIXTURES "/") + QString::fromLatin1(name);
}

// The editor started as main() starts it, with its panes at hand.
class EditorApp
{
public:
    EditorApp() { started = app.InitInstance(); }

    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(app.m_pMainWnd); }
    CDravixView* Canvas() const { return Frame()->CanvasView(); }
    CPropertyView* Properties() const { return Frame()->PropertyView(); }
    CObjectView* Tree() const { return Frame()->ObjectView(); }
    CDravixDoc* Doc() const { return Canvas()->GetDocument(); }
    // One tick of the canvas's clock, as the timer would give it.
    void Tick() const { Canvas()->SendMessage(WM_TIMER, CDravixView::kClockTimer); }

    CDravixApp app;
    bool started = false;
};
