/*
 * Checks what the dialog shows once it opens, and what it does when the drive picker is cancelled.
 * It also covers the file-name and preview lines on each side, the preview clock, the hidden list
 * of a folder's files, one command that must change nothing, and the refusal to offer a removable
 * drive. Most tests use the fixture's dialog through Open(0), so the first volume is picked. The
 * picker test builds six dialogs of its own instead.
 */
#include "FileTransferFixture.h"
#include "ScriptedPrompts.h"

#include <QFileInfo>
#include <functional>

namespace {

TEST_F(FileTransferTest, OpensWithTheFourHundredSlotsOfTheDrivesMsg1AndTheWorkFoldersFolders)
{
    // "MSG1" is removed so that opening must make it again (checked next) and still list every
    // slot.
    QDir(drive + "/MSG1").removeRecursively();
    Open(0);
    EXPECT_EQ(dialog.Drive(), drive);
    EXPECT_TRUE(QFileInfo(drive + "/MSG1").isDir());
    CListCtrl& slotList = dialog.SlotList();
    ASSERT_EQ(slotList.GetItemCount(), 400);
    EXPECT_EQ(slotList.GetItemText(0), "100");
    EXPECT_EQ(slotList.GetItemText(399), "499");
    // Slot index 23 maps to folder 123, since the list starts at 100.
    EXPECT_EQ(dialog.SlotFolder(23), drive + "/MSG1/123");
    QStringList listed;
    for (int i = 0; i < dialog.WorkList().GetItemCount(); ++i)
        listed.append(dialog.WorkList().GetItemText(i));
    // Only visible folders are listed, in name order: ".hidden" and the loose notes.txt are left
    // out.
    EXPECT_EQ(listed, QStringList({ "alpha", "beta", "plain folder" }));
    EXPECT_EQ(dialog.GetWindowText(), "File Transfer");
    EXPECT_EQ(dialog.GetDlgItem(IDC_WORK_PREVIEW_BOX)->GetWindowText(), "Preview");
}

// Escape, the Cancel button and the close box end the picker with no drive: the transfer then
// closes before it shows and makes nothing, whether or not a drive was selected first.
TEST_F(FileTransferTest, CancellingTheDrivePickerClosesTheTransferBeforeItShows)
{
    // Escape, the Cancel button and WM_CLOSE are the three ways tried of ending the picker without
    // a drive.
    const std::function<void(DiskListDlg&)> closings[] = {
        [](DiskListDlg&) { SimulateKey(VK_ESCAPE); },
        [](DiskListDlg& picker) {
            CWnd* cancel = picker.GetDlgItem(IDCANCEL);
            SimulateMouse(cancel, WM_LBUTTONDOWN, CPoint(5, 5));
            SimulateMouse(cancel, WM_LBUTTONUP, CPoint(5, 5));
        },
        [](DiskListDlg& picker) { picker.SendMessage(WM_CLOSE); },
    };
    // Two selection states times three closings gives six runs, each with a fresh dialog, not the
    // fixture's.
    for (const bool selectFirst : { false, true }) {
        for (const auto& close : closings) {
            CFileManageDlg transfer;
            bool pickerShown = false;
            // Runs while the picker waits. It records whether the picker was visible before
            // closing it, because afterwards only the transfer dialog can be checked.
            QTimer::singleShot(0, [&] {
                DiskListDlg& picker = transfer.DrivePicker();
                pickerShown = picker.IsWindowVisible();
                if (selectFirst) picker.DriveTree().SelectItem(picker.DriveTree().GetRootItem());
                close(picker);
            });
            ASSERT_TRUE(transfer.Create(IDD_FILE_TRANSFER));
            PumpMessages();
            EXPECT_TRUE(pickerShown);
            EXPECT_FALSE(transfer.IsWindowVisible());
            EXPECT_EQ(transfer.Drive(), QString());
            EXPECT_EQ(transfer.SlotList().GetItemCount(), 0);
            transfer.DestroyWindow();
        }
    }
    // Nothing was made: "MSG1" still holds just its two slots, and "second drive" was never
    // created.
    EXPECT_EQ(Entries(drive + "/MSG1"), QStringList({ "101", "102" }));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("second drive")));
}

TEST_F(FileTransferTest, EachSideShowsThePathNameAndPreviewOfTheEntryClickedLast)
{
    Open(0);
    Click(dialog.WorkList(), Centre(dialog.WorkList(), "beta"));
    EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/Beta.VRX");
    EXPECT_EQ(Line(IDC_WORK_INFO), "Beta");
    ASSERT_EQ(dialog.UpperPreview().Objects().size(), 2u);
    EXPECT_EQ(dialog.UpperPreview().GetCounterInfo(1).cur, 8);

    Click(dialog.SlotList(), Centre(dialog.SlotList(), "102"));
    EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/102/1.VRX");
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Other");
    EXPECT_EQ(dialog.LowerPreview().GetCounterInfo(1).cur, 9);
    // Each preview keeps its own records.
    EXPECT_EQ(dialog.UpperPreview().GetCounterInfo(1).cur, 8);

    // An entry without a message file, then a click beside the entries: the preview empties,
    // the lines stay.
    for (const CPoint point : { Centre(dialog.WorkList(), "plain folder"), CPoint(560, 5) }) {
        // Beta is clicked again each round, so the preview is full before the click that should
        // empty it.
        Click(dialog.WorkList(), Centre(dialog.WorkList(), "beta"));
        Click(dialog.WorkList(), point);
        EXPECT_TRUE(dialog.UpperPreview().Objects().empty());
        EXPECT_EQ(Line(IDC_WORK_INFO), "Beta");
    }
}

TEST_F(FileTransferTest, TheClockOfThePreviewsRunsFromTheStart)
{
    Open(0);
    // The clock must be set at open time, and its day of the year must agree with its own time.
    EXPECT_TRUE(dialog.PreviewClock().now.isValid());
    EXPECT_EQ(dialog.PreviewClock().dayOfYear, dialog.PreviewClock().now.date().dayOfYear());
}

TEST_F(FileTransferTest, ListFolderFilesAddsTheFolderFilesButNotItsSubFoldersOrHiddenFilesToTheHiddenList)
{
    Open(0);
    const QString folder = work + "/mixed";
    ASSERT_TRUE(QDir().mkpath(folder + "/sub"));
    WriteTextFile(folder + "/b.bin", "b");
    WriteTextFile(folder + "/a.VRX", "a");
    WriteTextFile(folder + "/.hidden.VRX", "hidden");
    WriteTextFile(folder + "/sub/inner.txt", "inner");
    // Expected: the files of "mixed" in name order, leaving out the "sub" folder and its file as
    // well as the dot-named file; the list itself stays invisible.
    dialog.ListFolderFiles(folder);
    CListCtrl& hidden = dialog.HiddenList();
    ASSERT_EQ(hidden.GetItemCount(), 2);
    EXPECT_EQ(hidden.GetItemText(0), "a.VRX");
    EXPECT_EQ(hidden.GetItemText(1), "b.bin");
    EXPECT_FALSE(hidden.IsWindowVisible());
}

TEST_F(FileTransferTest, Command1004IsTakenAndChangesNothing)
{
    Open(0);
    // The command is taken, yet the checks below find the slot list, the work list and the drive
    // exactly as Open left them.
    EXPECT_TRUE(dialog.HandlesCommand(IDC_NO_CONTROL));
    dialog.SendMessage(WM_COMMAND, IDC_NO_CONTROL);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.SlotList().GetItemCount(), 400);
    EXPECT_EQ(dialog.WorkList().GetItemCount(), 3);
    EXPECT_EQ(dialog.Drive(), drive);
}

TEST_F(FileTransferTest, WithoutAMainWindowNoRemovableDriveIsOffered)
{
    ScriptedPrompts prompts;
    // Only a removable volume is offered, and the dialog is never created. AskRemovableDisk
    // returns false without any prompt, and no drive is set.
    Drives::SetVolumeSource([this] { return std::vector<Drives::Volume> { { drive, true } }; });
    EXPECT_FALSE(dialog.AskRemovableDisk());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(dialog.Drive(), QString());
}

} // namespace
