#include "DiskListDlg.h"

#include "ControlStyles.h"
#include "CWinApp.h"
#include "Drives.h"
#include "SystemParameters.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(DiskListDlg, CDialog)

namespace {

// Room beside the longest root, so that it does not touch the tree's border.
constexpr int kRootMargin = 6;

} // namespace

DiskListDlg::DiskListDlg(CWnd* parent) : CDialog(IDD_DISK_LIST, parent) { }

DiskListDlg::~DiskListDlg() = default;

void DiskListDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_DRIVE_TREE, m_tree);
}

bool DiskListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tree.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    for (const QString& root : Drives::LogicalDrives())
        m_tree.InsertItem(root, TVI_ROOT, TVI_SORT);
    FitToLongestDrive();
    return true;
}

void DiskListDlg::FitToLongestDrive()
{
    CRect client;
    m_tree.GetClientRect(&client);
    int widest = 0;
    bool allShown = true;
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item)) {
        CRect rect;
        if (!m_tree.GetItemRect(item, &rect)) continue;
        widest = std::max(widest, rect.right);
        allShown = allShown && rect.bottom <= client.bottom;
    }
    // A tree too short for its drives gives a strip of its width to the vertical scroll bar.
    const int needed = widest + kRootMargin + (allShown ? 0 : GetSystemMetrics(SM_CXVSCROLL));
    CRect window;
    GetWindowRect(&window);
    CRect workArea;
    const int room = SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0) ? workArea.Width() - window.Width() : 0;
    const int grow = std::min(needed - client.Width(), room);
    if (grow <= 0) return;
    CRect tree;
    m_tree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    m_tree.MoveWindow(tree.left, tree.top, tree.Width() + grow, tree.Height());
    // The buttons keep their place at the right edge.
    for (const int id : { IDOK, IDCANCEL }) {
        CWnd* button = GetDlgItem(static_cast<UINT>(id));
        if (!button) continue;
        CRect rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        button->MoveWindow(rect.left + grow, rect.top, rect.Width(), rect.Height());
    }
    // Centred again at its new width, over its owner as a modal dialog opens.
    MoveWindow(window.left, window.top, window.Width() + grow, window.Height());
    CenterWindow(GetParent() ? GetParent() : AfxGetMainWnd());
}

void DiskListDlg::OnOK()
{
    if (m_drive.isEmpty()) {
        const QString text = m_tree.GetCount() == 0
            ? QStringLiteral("No drive is there to choose. Connect one and open the transfer again, or Cancel.")
            : QStringLiteral("No drive is chosen. Choose one in the list and press OK, or Cancel to close without "
                             "a transfer.");
        MessageBox(text, GetWindowText(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    CDialog::OnOK();
}

bool DiskListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == IDC_DRIVE_TREE && header->code == TVN_SELCHANGED) {
        OnTvnSelchangedTree(header, result);
        return true;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void DiskListDlg::OnTvnSelchangedTree(NMHDR* header, LRESULT* result)
{
    const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    m_drive = m_tree.GetItemText(change->itemNew.hItem);
    if (result) *result = 0;
}

void DiskListDlg::RegisterTemplate()
{
    DialogTemplate picker;
    picker.caption = QStringLiteral("Select Disk");
    picker.size = CSize(118, 164);
    // A modal frame with a caption but no system menu, so no close box.
    picker.style = WS_POPUP | WS_CAPTION;
    picker.fontName = QStringLiteral("MS Shell Dlg");
    picker.fontPointSize = 8;
    // A root wider than the screen allows scrolls sideways to show it whole.
    picker.controls.push_back({ DialogControlTemplate::TreeView, IDC_DRIVE_TREE, QString(), 7, 3, 104, 143,
        WS_BORDER | WS_HSCROLL | WS_TABSTOP });
    picker.controls.push_back({ DialogControlTemplate::DefaultButton, static_cast<UINT>(IDOK), QStringLiteral("OK"), 7,
        148, 50, 14, WS_TABSTOP });
    picker.controls.push_back({ DialogControlTemplate::Button, static_cast<UINT>(IDCANCEL), QStringLiteral("Cancel"),
        61, 148, 50, 14, WS_TABSTOP });
    RegisterDialogResource(IDD_DISK_LIST, picker);
}
