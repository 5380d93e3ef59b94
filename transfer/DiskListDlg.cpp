#include "DiskListDlg.h"

#include "ControlStyles.h"
#include "Drives.h"

IMPLEMENT_DYNAMIC(DiskListDlg, CDialog)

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
    return true;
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
    picker.size = CSize(67, 164);
    // A modal frame with a caption but no system menu, so no close box.
    picker.style = WS_POPUP | WS_CAPTION;
    picker.fontName = QStringLiteral("MS Shell Dlg");
    picker.fontPointSize = 8;
    // A drive's root is often wider than the tree: it scrolls sideways to show it whole.
    picker.controls.push_back({ DialogControlTemplate::TreeView, IDC_DRIVE_TREE, QString(), 7, 3, 53, 143,
        WS_BORDER | WS_HSCROLL | WS_TABSTOP });
    picker.controls.push_back(
        { DialogControlTemplate::DefaultButton, static_cast<UINT>(IDOK), QStringLiteral("OK"), 7, 148, 53, 14, WS_TABSTOP });
    RegisterDialogResource(IDD_DISK_LIST, picker);
}
