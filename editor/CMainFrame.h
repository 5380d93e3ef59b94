#pragma once

#include "CExSplitterWnd.h"
#include "CFrameWnd.h"
#include "CCoolBar.h"
#include "CCoolTabCtrl.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "DocumentViews.h"
#include "FolderWaitDisplay.h"

class CIni;

#include <QString>

#include <functional>
#include <optional>

class CDravixDoc;
class CDravixView;
class CObjectView;
class CPropertyView;

// The editor's main window: the canvas on top, the property view and the object tree below,
// two toolbars, a status bar of five panes, the menu texts of "Language.ini" and the work folder.
class CMainFrame : public CFrameWnd, public DocumentViews
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CMainFrame();
    ~CMainFrame() override;

    // The panes, null before they exist.
    CDravixView* CanvasView() const;
    CPropertyView* PropertyView() const;
    CObjectView* ObjectView() const;

    const QString& WorkFolder() const { return m_workFolder; }
    bool IsReady() const override { return m_ready != 0; }
    CStatusBar& StatusBar() { return m_wndStatusBar; }
    CToolBar& StandardToolBar() { return m_wndToolBar; }
    CToolBar& ObjectToolBar() { return m_wndObjectBar; }
    CExSplitterWnd& OuterSplitter() { return m_wndSplitter; }
    CExSplitterWnd& InnerSplitter() { return m_wndSplitter2; }

    // "KORVANE", after the document's title when it has one.
    void UpdateTitle();
    void OnUpdateFrameTitle() override { UpdateTitle(); }

    void OnSetWorkPath();
    void OnEditUndo();
    // Runs the file-transfer dialog, which the application hands over with SetFileTransferDialog
    // (it lives in a library above this one).
    void OnFileTransfer();
    static void SetFileTransferDialog(std::function<void()> runDialog);
    // Puts the texts of sections [Item13] to [Item16] on the main menu.
    void SetMenuTexts(const CIni& texts);

    // DocumentViews: the document reaches the panes through here.
    void SelectFirstObject() override;
    CanvasOperations* Canvas() override;
    void InitGrid() override;
    void FillRootProperties() override;
    void EndPropertyEdit() override;
    void AddObjectItem() override;
    void RebuildFromDocument() override;
    void DeleteSelectedItem() override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    bool OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    bool CreateToolBars();
    bool CreateStatusBar();

    CDravixDoc* m_pDoc = nullptr;
    CExSplitterWnd m_wndSplitter2;
    CExSplitterWnd m_wndSplitter;
    // Made and destroyed with the frame; their windows are never created.
    CCoolBar m_wndCoolBar;
    CCoolTabCtrl m_wndTabCtrl;
    int m_ready = 1;
    QString m_workFolder;
    int m_splittersReady = 0;
    CStatusBar m_wndStatusBar;
    // Lives while the status bar does.
    std::optional<FolderWaitDisplay> m_folderWait;
    CToolBar m_wndToolBar;
    CToolBar m_wndObjectBar;
    CToolBar m_wndSpareBar1;
    CToolBar m_wndSpareBar2;
};
