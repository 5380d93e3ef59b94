/*
 * Tests the drive picker DiskListDlg on its own. Each test replaces the volume list with
 * Drives::SetVolumeSource, creates the picker from its IDD_DISK_LIST template, drives it with
 * synthetic keys, and reads the choice back through GetPath; ScriptedPrompts records the messages
 * it shows instead of letting them block. Every test that sets a source hands nullptr back at its
 * end, so later tests see the real drives again. Covered are the order of the drives, which one is
 * kept, the run-time class, OK without a choice, and the picker's width.
 */
#include "CFileManageDlg.h"
#include "Drives.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"
#include "SystemParameters.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

TEST(DrivePicker, OffersTheDrivesSortedAndKeepsTheOneSelectedLast)
{
    QTemporaryDir b;
    QTemporaryDir a;
    // The volumes are handed over b first; the picker must still list them in case-insensitive
    // order of their paths.
    Drives::SetVolumeSource([&] { return std::vector<Drives::Volume> { { b.path(), false }, { a.path(), false } }; });
    CFileManageDlg::RegisterResources();
    DiskListDlg picker;
    ASSERT_TRUE(picker.Create(IDD_DISK_LIST));
    CTreeCtrl& tree = picker.DriveTree();
    const HTREEITEM first = tree.GetRootItem();
    const HTREEITEM second = tree.GetNextSiblingItem(first);
    ASSERT_NE(second, nullptr);
    // Exactly two top-level items, one per volume.
    EXPECT_EQ(tree.GetNextSiblingItem(second), nullptr);
    EXPECT_LT(QString::compare(tree.GetItemText(first), tree.GetItemText(second), Qt::CaseInsensitive), 0);
    // A drive is a leaf: nothing under it can be expanded.
    EXPECT_FALSE(tree.ItemHasChildren(first));
    // Seeded with a non-empty value so the check below proves GetPath writes an empty path when
    // nothing was selected, not that it left the string alone.
    QString path = "unchanged";
    picker.GetPath(path);
    EXPECT_EQ(path, QString());
    // Two selections in turn: only the last one counts.
    tree.SelectItem(second);
    tree.SelectItem(first);
    tree.SetFocus();
    // Escape hides the picker, yet GetPath below still gives the drive selected last; it is the
    // caller that must treat Escape as no drive.
    SimulateKey(VK_ESCAPE);
    EXPECT_FALSE(picker.IsWindowVisible());
    picker.GetPath(path);
    EXPECT_EQ(path, tree.GetItemText(first));
    picker.DestroyWindow();
    Drives::SetVolumeSource(nullptr);
}

TEST(DrivePicker, SaysAtRunTimeThatItIsADialogButIsNotMadeFromItsClass)
{
    const DiskListDlg picker;
    // The class carries run-time information and a name, and counts as a CDialog, but CreateObject
    // gives nullptr: it cannot be made from its class information.
    EXPECT_EQ(picker.GetRuntimeClass(), RUNTIME_CLASS(DiskListDlg));
    EXPECT_STREQ(picker.GetRuntimeClass()->m_lpszClassName, "DiskListDlg");
    EXPECT_TRUE(picker.IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_EQ(RUNTIME_CLASS(DiskListDlg)->CreateObject(), nullptr);
}

// OK with no drive chosen tells the operator and keeps the picker open; once a drive is chosen
// OK closes it with that drive.
TEST(DrivePicker, OkWithNoDriveChosenSaysSoAndKeepsThePickerOpen)
{
    QTemporaryDir a;
    CFileManageDlg::RegisterResources();
    // Run once with no drive at all and once with one drive that is not yet selected; the two get
    // different messages.
    for (const bool anyDrive : { false, true }) {
        Drives::SetVolumeSource([&] {
            return anyDrive ? std::vector<Drives::Volume> { { a.path(), false } } : std::vector<Drives::Volume> {};
        });
        ScriptedPrompts prompts;
        DiskListDlg picker;
        ASSERT_TRUE(picker.Create(IDD_DISK_LIST));
        picker.DriveTree().SetFocus();
        SimulateKey(VK_RETURN);
        // Enter without a choice shows one message and leaves the picker up.
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.startsWith(anyDrive ? "No drive is chosen" : "No drive is there"))
            << prompts.messages[0].text.toStdString();
        EXPECT_EQ(prompts.messages[0].caption, "Select Disk");
        EXPECT_TRUE(picker.IsWindowVisible());
        if (anyDrive) {
            // Once the only drive is selected, Enter closes the picker without another message and
            // GetPath gives that drive's path.
            picker.DriveTree().SelectItem(picker.DriveTree().GetRootItem());
            SimulateKey(VK_RETURN);
            EXPECT_EQ(prompts.messages.size(), 1u);
            EXPECT_FALSE(picker.IsWindowVisible());
            QString path;
            picker.GetPath(path);
            EXPECT_EQ(path, a.path());
        }
        picker.DestroyWindow();
    }
    Drives::SetVolumeSource(nullptr);
}

// The picker widens to show its longest drive whole, its buttons at its right edge, but never
// past the screen's work area: a drive longer than that scrolls sideways.
TEST(DrivePicker, IsAsWideAsItsLongestDriveUpToTheWorkArea)
{
    CRect workArea;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0));
    const QString fits = QStringLiteral("/media/operator/A VOLUME LABEL FAR WIDER THAN THE TREE");
    // The fitting label plus Ws making up a quarter of the work area's width, for example 480 of
    // them on a 1920-pixel work area, so the label cannot fit inside the work area.
    const QString tooLong = fits + QString(workArea.Width() / 4, u'W');
    CFileManageDlg::RegisterResources();
    for (const QString& longest : { fits, tooLong }) {
        // "/" sorts first, so the long label is always the second item.
        Drives::SetVolumeSource([&] { return std::vector<Drives::Volume> { { "/", false }, { longest, true } }; });
        DiskListDlg picker;
        ASSERT_TRUE(picker.Create(IDD_DISK_LIST));
        CTreeCtrl& tree = picker.DriveTree();
        const HTREEITEM item = tree.GetNextSiblingItem(tree.GetRootItem());
        ASSERT_EQ(tree.GetItemText(item), longest);
        CRect client;
        tree.GetClientRect(&client);
        CRect shown;
        ASSERT_TRUE(tree.GetItemRect(item, &shown));
        const auto* scrolled = qobject_cast<QAbstractScrollArea*>(tree.ClientWidget());
        ASSERT_NE(scrolled, nullptr);
        CRect window;
        picker.GetWindowRect(&window);
        // A label that fits shows whole, with no sideways scroll range, and the picker has grown
        // past 300 pixels; one too long runs past the tree and gives the scroll bar a range.
        if (longest == fits) {
            EXPECT_LE(shown.right, client.right);
            EXPECT_EQ(scrolled->horizontalScrollBar()->maximum(), 0);
            EXPECT_GT(window.Width(), 300);
        } else {
            EXPECT_GT(shown.right, client.right);
            EXPECT_GT(scrolled->horizontalScrollBar()->maximum(), 0);
        }
        // In both cases the window stays inside the work area.
        EXPECT_LE(window.Width(), workArea.Width());
        // OK then Cancel, side by side under the tree and inside the picker's right edge.
        CRect treeRect;
        CRect ok;
        CRect cancel;
        CRect inside;
        picker.GetClientRect(&inside);
        tree.GetWindowRect(&treeRect);
        picker.GetDlgItem(IDOK)->GetWindowRect(&ok);
        picker.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
        // All three rectangles are brought into the picker's client coordinates so they can be
        // compared with its client area.
        picker.ScreenToClient(&treeRect);
        picker.ScreenToClient(&ok);
        picker.ScreenToClient(&cancel);
        EXPECT_LT(ok.right, cancel.left);
        EXPECT_EQ(cancel.right, treeRect.right);
        EXPECT_LE(cancel.right, inside.right);
        EXPECT_GE(ok.top, treeRect.bottom);
        picker.DestroyWindow();
    }
    Drives::SetVolumeSource(nullptr);
}

} // namespace
