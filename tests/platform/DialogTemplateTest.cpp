/*
 * Builds dialogs from registered templates and checks what comes out: each control kind gets the
 * template's style and font, controls bound by DDX_Control live in their member objects, a sorted
 * tree reports selections through OnNotify, and Tab, Shift+Tab and Enter move focus and issue
 * commands. Each test registers its template under its number before Create and destroys the
 * window at the end.
 */
#include "CButton.h"
#include "CDialog.h"
#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "SyntheticInput.h"
#include "WindowImage.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

constexpr UINT kTemplate = 4711;

// A dialog whose tree is bound to a member and which keeps the selections it is told.
class PickerDialog : public CDialog
{
public:
    PickerDialog() : CDialog(kTemplate) { }
    CTreeCtrl tree;
    CListCtrl list;
    std::vector<QString> selected;

    // Binds IDs 10 and 11 to the members, so the created controls are these objects.
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Control(exchange, 10, tree);
        DDX_Control(exchange, 11, list);
    }
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const auto* header = reinterpret_cast<const NMTREEVIEW*>(lParam);
        // Only the tree's selection change is kept, as the new item's text; every other
        // notification goes to the base.
        if (header->hdr.idFrom != 10 || header->hdr.code != TVN_SELCHANGED) return CDialog::OnNotify(wParam, lParam, result);
        selected.push_back(tree.GetItemText(header->itemNew.hItem));
        return true;
    }
};

void RegisterPicker()
{
    DialogTemplate dialog;
    dialog.caption = "Pick";
    dialog.size = CSize(120, 100);
    dialog.style = WS_POPUP | WS_CAPTION;
    dialog.fontName = "DejaVu Sans";
    dialog.fontPointSize = 8;
    // Positions and sizes are in dialog units; the list is the one entry with an extra trailing
    // field, and the test expects it to start hidden.
    dialog.controls = {
        { DialogControlTemplate::TreeView, 10, QString(), 4, 4, 60, 60, WS_BORDER },
        { DialogControlTemplate::ListView, 11, QString(), 70, 4, 40, 40, LVS_SMALLICON, false },
        { DialogControlTemplate::GroupBox, 12, "Preview", 0, 66, 120, 30, 0 },
        { DialogControlTemplate::BlackFrame, 13, QString(), 4, 76, 40, 16, 0 },
    };
    RegisterDialogResource(kTemplate, dialog);
}

TEST(DialogTemplate, ControlsOfEveryKindAreMadeWithTheTemplatesStyleAndFont)
{
    RegisterPicker();
    PickerDialog dialog;
    ASSERT_TRUE(dialog.Create(kTemplate));
    // The caption stays but the system menu bit is absent, which is why the top window has no
    // close button.
    EXPECT_EQ(dialog.GetStyle() & (WS_CAPTION | WS_SYSMENU), WS_CAPTION);
    const QWidget* top = dialog.ClientWidget()->window();
    EXPECT_FALSE(top->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(top->font().pointSize(), 8);

    // The handle is the member itself, showing the binding reused dialog.tree instead of making
    // another control.
    EXPECT_EQ(dialog.tree.GetSafeHwnd(), &dialog.tree);
    EXPECT_FALSE(dialog.list.IsWindowVisible());
    // LVS_TYPEMASK keeps only the view bits, so other list styles cannot affect the comparison.
    EXPECT_EQ(dialog.list.GetStyle() & LVS_TYPEMASK, LVS_SMALLICON);
    ASSERT_NE(dialog.GetDlgItem(12), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(12)->GetWindowText(), "Preview");
    // The frame is a black line around an area left to its owner.
    CWnd* frame = dialog.GetDlgItem(13);
    ASSERT_NE(frame, nullptr);
    const WindowImage image(*frame);
    // Both corners black and an inner pixel not black show an outline with its inside left
    // undrawn.
    EXPECT_EQ(image.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(image.GetPixel(image.GetSize().cx - 1, image.GetSize().cy - 1), RGB(0, 0, 0));
    EXPECT_NE(image.GetPixel(5, 5), RGB(0, 0, 0));
    dialog.DestroyWindow();
}

TEST(DialogTemplate, TreeInADialogSortsItsItemsAndTellsTheDialogOfSelections)
{
    RegisterPicker();
    PickerDialog dialog;
    ASSERT_TRUE(dialog.Create(kTemplate));
    for (const char* name : { "/media/usb", "/", "/Media/a" })
        dialog.tree.InsertItem(name, TVI_ROOT, TVI_SORT);
    HTREEITEM item = dialog.tree.GetRootItem();
    QStringList order;
    for (; item; item = dialog.tree.GetNextSiblingItem(item))
        order.append(dialog.tree.GetItemText(item));
    EXPECT_EQ(order, QStringList({ "/", "/Media/a", "/media/usb" }));
    // Each SelectItem yields one TVN_SELCHANGED, which OnNotify records.
    dialog.tree.SelectItem(dialog.tree.GetRootItem());
    dialog.tree.SelectItem(dialog.tree.GetNextSiblingItem(dialog.tree.GetRootItem()));
    EXPECT_EQ(dialog.selected, std::vector<QString>({ "/", "/Media/a" }));
    dialog.DestroyWindow();
}

} // namespace

namespace {

constexpr UINT kTabTemplate = 4712;

// A dialog that keeps the commands its buttons and keys give it.
class TabbedDialog : public CDialog
{
public:
    TabbedDialog() : CDialog(kTabTemplate) { }
    std::vector<UINT> commands;
    // Recording instead of calling the base keeps the dialog open, so both commands can be seen.
    void OnOK() override { commands.push_back(IDOK); }
    void OnCancel() override { commands.push_back(IDCANCEL); }
};

} // namespace

// Tab and Shift+Tab go round the visible, enabled tab stops in the template's order, passing
// over a label and a disabled button; Enter presses the push button that has the keys, and the
// default one from elsewhere.
TEST(DialogTemplate, TabGoesRoundTheTabStopsAndEnterPressesTheButtonThatHasTheKeys)
{
    DialogTemplate dialog;
    dialog.caption = "Tabs";
    dialog.size = CSize(120, 100);
    dialog.style = WS_POPUP | WS_CAPTION;
    // The tab stops are the tree, OK and Cancel; the label has no WS_TABSTOP and Off is disabled.
    dialog.controls = {
        { DialogControlTemplate::TreeView, 10, QString(), 4, 4, 60, 60, WS_BORDER | WS_TABSTOP },
        { DialogControlTemplate::Static, 20, "Label", 70, 4, 40, 14, 0 },
        { DialogControlTemplate::Button, 21, "Off", 70, 24, 40, 14, WS_TABSTOP | WS_DISABLED },
        { DialogControlTemplate::DefaultButton, static_cast<UINT>(IDOK), "OK", 4, 80, 40, 14, WS_TABSTOP },
        { DialogControlTemplate::Button, static_cast<UINT>(IDCANCEL), "Cancel", 50, 80, 40, 14, WS_TABSTOP },
    };
    RegisterDialogResource(kTabTemplate, dialog);
    TabbedDialog tabbed;
    ASSERT_TRUE(tabbed.Create(kTabTemplate));
    tabbed.ShowWindow(SW_SHOW);
    CWnd* tree = tabbed.GetDlgItem(10);
    tree->SetFocus();

    const struct
    {
        UINT modifiers;
        UINT lands;
    } steps[] = { { 0, IDOK }, { 0, IDCANCEL }, { 0, 10 }, { kModShift, IDCANCEL }, { kModShift, IDOK } };
    for (const auto& step : steps) {
        SimulateKey(VK_TAB, step.modifiers);
        EXPECT_EQ(CWnd::GetFocus(), tabbed.GetDlgItem(step.lands)) << "to " << step.lands;
    }
    // From OK, two Shift+Tabs pass the tree and wrap to Cancel.
    SimulateKey(VK_TAB, kModShift);
    SimulateKey(VK_TAB, kModShift);
    ASSERT_EQ(CWnd::GetFocus(), tabbed.GetDlgItem(IDCANCEL));
    // Cancel has the keys, so Enter presses it; with the focus back on the tree, the next Enter
    // falls to the default OK.
    SimulateKey(VK_RETURN);
    tree->SetFocus();
    SimulateKey(VK_RETURN);
    EXPECT_EQ(tabbed.commands, (std::vector<UINT> { IDCANCEL, IDOK }));
    tabbed.DestroyWindow();
}
