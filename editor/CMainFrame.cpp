/*
 * Builds and runs the main window: two toolbars, the status bar, two nested static splitters
 * holding the canvas, property grid and object tree, the work folder and the menu texts.
 * OnCreateClient hands this frame to the document as its view hub, and OnDestroy takes it back. In
 * between, the pane accessors find each view by its fixed pane position, and each returns null
 * until the splitters exist. Commands routed here are forwarded to those views, and the file
 * transfer command calls a dialog runner kept in one function-local static shared by every frame.
 */
#include "CMainFrame.h"

#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CGridCtrl.h"
#include "CIni.h"
#include "CObjectView.h"
#include "CPropertyView.h"
#include "EditorResources.h"
#include "EditorCommandIds.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "WorkFolder.h"

namespace {

constexpr DWORD kStandardBarStyle = 0x50602864;
constexpr DWORD kObjectBarStyle = 0x50202864;
// Width of each of the first four status panes.
constexpr int kPaneWidth = 150;
// The first four status panes get consecutive ids from here, 2025 to 2028.
constexpr UINT kFirstPaneId = 2025;
// The program's name in the window title.
const char* const kAppTitle = "KORVANE";
// The title of the work-folder picker.
const char16_t* const kPickerTitle = u"请选择工作路径";

// The runner is empty until SetFileTransferDialog sets it. Every frame shares this one runner.
std::function<void()>& FileTransferDialog()
{
    static std::function<void()> runDialog;
    return runDialog;
}

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

CMainFrame::CMainFrame()
{
    // The handlers are registered in the constructor, before the window exists, and each captures
    // this frame.
    OnCommand(ID_SET_WORK_PATH, [this] { OnSetWorkPath(); });
    OnCommand(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    OnCommand(ID_FILE_TRANSFER, [this] { OnFileTransfer(); });
    // F6 and Shift+F6 land where the pane's keys work at once: in the property pane, a grid
    // with a focus cell.
    for (const bool forward : { true, false }) {
        // forward true registers ID_NEXT_PANE, and false registers ID_PREV_PANE.
        OnCommand(forward ? ID_NEXT_PANE : ID_PREV_PANE, [this, forward] {
            ActivateNextPane(forward);
            if (CPropertyView* properties = PropertyView(); properties && GetActiveView() == properties)
                properties->ShowFocusCell();
        });
    }
}

CMainFrame::~CMainFrame() = default;

// The document stops reaching views through this frame. m_folderWait, built on the status bar in
// OnCreate, is dropped before the base class destroys the child windows.
void CMainFrame::OnDestroy()
{
    if (m_pDoc) m_pDoc->SetDocumentViews(nullptr);
    m_pDoc = nullptr;
    m_folderWait.reset();
    CFrameWnd::OnDestroy();
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (!CreateToolBars() || !CreateStatusBar()) return -1;
    // Built only after the status bar exists, since it is given that bar.
    m_folderWait.emplace(m_wndStatusBar);

    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndObjectBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    DockControlBar(&m_wndObjectBar);

    m_workFolder = WorkFolder::StartFolder(ProgramFolder());
    WorkFolder::Enter(m_workFolder);
    m_ready = 1;

    // The texts ship beside the program, which need not be the work folder.
    SetMenuTexts(CIni(ProgramFolder() + QStringLiteral("Language.ini")));
    return 0;
}

bool CMainFrame::CreateToolBars()
{
    // Both bars use the toolbar id. The && chain stops at the first bar that fails to be created
    // or loaded.
    return m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kStandardBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)
        && m_wndToolBar.LoadToolBar(IDR_MAINFRAME)
        && m_wndObjectBar.CreateEx(this, TBSTYLE_FLAT, kObjectBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)
        && m_wndObjectBar.LoadToolBar(IDR_OBJECTBAR);
}

bool CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return false;
    // Five panes: two separators, then the Caps, Num and Scroll indicators. The loop then gives
    // panes 0 to 3 ids 2025 to 2028 and a width of 150; pane 4 keeps its settings.
    static const UINT indicators[] = { ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL };
    if (!m_wndStatusBar.SetIndicators(indicators, 5)) return false;
    for (int i = 0; i < 4; ++i)
        m_wndStatusBar.SetPaneInfo(i, kFirstPaneId + static_cast<UINT>(i), SBPS_NORMAL, kPaneWidth);
    return true;
}

void CMainFrame::SetMenuTexts(const CIni& texts)
{
    CMenu* menu = GetMenu();
    if (!menu) return;
    // The File, Edit, View and Help popups read their texts from these sections.
    for (int p = 0; p < 4; ++p) {
        // Popups 0 to 3 read sections Item13 to Item16. A popup's title comes from key menu00, and
        // item i from menu01, menu02 and so on; the third item reads "menu03".
        const QString section = QStringLiteral("Item%1").arg(13 + p);
        CMenu* sub = menu->GetSubMenu(p);
        menu->ModifyMenu(p, MF_BYPOSITION | MF_STRING | MF_POPUP, 0, texts.GetString(section, QStringLiteral("menu00")));
        if (!sub) continue;
        for (int i = 0; i < sub->GetMenuItemCount(); ++i) {
            const UINT id = sub->GetMenuItemID(i);
            const QString key = QStringLiteral("menu%1").arg(i + 1, 2, 10, QChar(u'0'));
            sub->ModifyMenu(id, MF_BYCOMMAND | MF_STRING, id, texts.GetString(section, key));
        }
    }
}

// The outer splitter has two rows: the canvas on top at a third of the height, and below it an
// inner splitter holding the property grid, two thirds wide, and the object tree. m_splittersReady
// is set last, so OnSize and the accessors never touch panes that are not there yet.
bool CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    // The document reaches its views through this frame.
    m_pDoc = context ? dynamic_cast<CDravixDoc*>(context->m_pCurrentDoc) : nullptr;
    if (m_pDoc) m_pDoc->SetDocumentViews(this);

    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST);
    m_wndSplitter.CreateView(0, 0, CDravixView::GetThisClass(), CSize(w, h / 3), context);
    m_wndSplitter2.CreateStatic(&m_wndSplitter, 1, 2, WS_CHILD | WS_VISIBLE, m_wndSplitter.IdFromRowCol(1, 0));
    m_wndSplitter2.CreateView(0, 0, CPropertyView::GetThisClass(), CSize(w * 2 / 3, h * 2 / 3), context);
    m_wndSplitter2.CreateView(0, 1, CObjectView::GetThisClass(), CSize(w / 3, h * 2 / 3), context);
    m_splittersReady = 1;
    return true;
}

void CMainFrame::OnSize(UINT type, int cx, int cy)
{
    CFrameWnd::OnSize(type, cx, cy);
    if (!m_splittersReady) return;
    CRect client;
    GetClientRect(&client);
    // A 900×600 client gives a top row 200 high and columns 600 and 300 wide.
    int row = client.Height() / 3;
    int left = client.Width() * 2 / 3;
    int right = client.Width() / 3;
    // A frame made tiny gives negative sizes; the panes then keep a usable size.
    for (int* size : { &row, &left, &right })
        if (*size < 0) *size = 200;
    m_wndSplitter.SetRowInfo(0, row, 10);
    m_wndSplitter.RecalcLayout();
    m_wndSplitter2.SetColumnInfo(0, left, 20);
    m_wndSplitter2.SetColumnInfo(1, right, 20);
    m_wndSplitter2.RecalcLayout();
}

void CMainFrame::UpdateTitle()
{
    const QString app = QString::fromLatin1(kAppTitle);
    const QString document = m_pDoc ? m_pDoc->GetTitle() : QString();
    // With no document title the window shows the program name alone; otherwise "title - program
    // name".
    const QString title = document.isEmpty() ? app : document + QStringLiteral(" - ") + app;
    // An unchanged title is not set again.
    if (GetWindowText() != title) SetWindowText(title);
}

void CMainFrame::OnSetWorkPath()
{
    // The picker starts at the current work folder. A cancelled or empty pick changes nothing.
    const auto picked = ActivePrompts().FolderName(QString::fromUtf16(kPickerTitle), m_workFolder);
    if (!picked || picked->isEmpty()) return;
    const QString folder = WorkFolder::FromPicked(*picked);
    // When the folder cannot be entered, the old work folder stays, and the warning names both
    // folders.
    if (!WorkFolder::Enter(folder)) {
        AfxMessageBox(QStringLiteral("The folder \"%1\" cannot be used as the work folder; the work folder stays \"%2\".")
                          .arg(folder, m_workFolder),
            MB_OK | MB_ICONWARNING);
        return;
    }
    m_workFolder = folder;
    m_ready = 1;
}

void CMainFrame::OnEditUndo()
{
    // The command reaches the document through the canvas view and runs its delete-selected
    // action.
    if (CDravixView* canvas = CanvasView())
        if (CDravixDoc* doc = canvas->GetDocument()) doc->OnDeleteSelected();
}

CDravixView* CMainFrame::CanvasView() const
{
    return m_splittersReady ? dynamic_cast<CDravixView*>(m_wndSplitter.GetPane(0, 0)) : nullptr;
}

CPropertyView* CMainFrame::PropertyView() const
{
    return m_splittersReady ? dynamic_cast<CPropertyView*>(m_wndSplitter2.GetPane(0, 0)) : nullptr;
}

CObjectView* CMainFrame::ObjectView() const
{
    return m_splittersReady ? dynamic_cast<CObjectView*>(m_wndSplitter2.GetPane(0, 1)) : nullptr;
}

void CMainFrame::SelectFirstObject()
{
    if (CDravixView* canvas = CanvasView()) canvas->SelectFirstObject();
}

CanvasOperations* CMainFrame::Canvas()
{
    // The canvas as its operations interface. Null before the splitters exist.
    return CanvasView();
}

void CMainFrame::InitGrid()
{
    if (CPropertyView* properties = PropertyView()) properties->InitGrid();
}

void CMainFrame::FillRootProperties()
{
    if (CPropertyView* properties = PropertyView()) properties->FillRootProperties();
}

void CMainFrame::EndPropertyEdit()
{
    if (CPropertyView* properties = PropertyView(); properties && properties->Grid()) properties->Grid()->EndEditing();
}

void CMainFrame::AddObjectItem()
{
    if (CObjectView* tree = ObjectView()) tree->AddObjectItem();
}

void CMainFrame::RebuildFromDocument()
{
    // The canvas scrolls back to the origin and forgets the selection it last showed, then the
    // tree is rebuilt from the document.
    if (CDravixView* canvas = CanvasView()) canvas->ShowMessageStart();
    if (CObjectView* tree = ObjectView()) tree->RebuildFromDocument();
}

void CMainFrame::DeleteSelectedItem()
{
    if (CObjectView* tree = ObjectView()) tree->DeleteSelectedItem();
}

void CMainFrame::OnFileTransfer()
{
    if (FileTransferDialog()) FileTransferDialog()();
}

void CMainFrame::SetFileTransferDialog(std::function<void()> runDialog)
{
    // Replaces the runner for every frame, since the runner is shared.
    FileTransferDialog() = std::move(runDialog);
}
