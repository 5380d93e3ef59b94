/*
 * Drives the File Transfer dialog CFileManageDlg from end to end. The fixture lays a work folder
 * of message folders and a drive holding slots 101 and 102 under "MSG1", replaces the volume list,
 * and makes the work folder current. Open answers the drive picker from a queued timer while
 * Create shows it; the tests then press, move and release the mouse over the work list and the
 * slot list. ScriptedPrompts records every message and supplies answers, FailureHookGuard makes
 * chosen file-system steps fail, and the outcome is read on disk and in the path lines, info lines
 * and previews. The file ends with tests of the drive picker alone.
 */
#include "CFileManageDlg.h"
#include "Drives.h"
#include "FailingDrive.h"
#include "FileSystem.h"
#include "MessageFolders.h"
#include "MsgObjectType.h"
#include "Pipes.h"
#include "HeldFolder.h"
#include "ScriptedPrompts.h"
#include "SystemParameters.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// A work folder of message folders and a drive whose slotList 101 and 102 hold messages.
class FileTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registered before any dialog of the test is created.
        CFileManageDlg::RegisterResources();
        work = root.filePath("work");
        drive = root.filePath("drive");
        // The two work messages differ in the name of their message file ("1.VRX" against
        // "Beta.VRX") and in the counter's current value, 7 against 8, so a preview's counter
        // shows which one it holds.
        WriteMessageFile(work + "/alpha", "1.VRX", { RootLine(1, "Alpha"), CounterLine(2, CRect(0, 0, 155, 150), 5, 7) });
        WriteMessageFile(work + "/beta", "Beta.VRX", { RootLine(1, "Beta"), CounterLine(2, CRect(0, 0, 155, 150), 5, 8) });
        // A folder with no message file and a hidden folder; with notes.txt, a plain file, they
        // test what the work list leaves out.
        ASSERT_TRUE(QDir().mkpath(work + "/plain folder"));
        ASSERT_TRUE(QDir().mkpath(work + "/.hidden"));
        WriteTextFile(work + "/notes.txt", "not a folder");
        // Slot 101 holds a line and slot 102 a counter at 9, so each source can be told from the
        // others after a copy.
        WriteMessageFile(drive + "/MSG1/101", "1.VRX", { RootLine(1, "Slot"), ShapeLine(2, OBJ_LINE, CRect(0, 0, 40, 150), 0) });
        WriteMessageFile(drive + "/MSG1/102", "1.VRX", { RootLine(1, "Other"), CounterLine(2, CRect(0, 0, 155, 150), 5, 9) });
        // "second drive" is listed but never made; the cancel test checks it still does not exist
        // afterwards.
        Drives::SetVolumeSource([this] {
            return std::vector<Drives::Volume> { { drive, false }, { root.filePath("second drive"), false } };
        });
        // The current folder belongs to the whole process, so it is put back in TearDown.
        previousFolder = FileSystem::CurrentFolder();
        // Without a main frame the work folder is the current folder.
        ASSERT_TRUE(FileSystem::SetCurrentFolder(work));
    }

    void TearDown() override
    {
        // Only a dialog that was created is destroyed; GetSafeHwnd is null in tests that never
        // called Open or whose Create failed.
        if (dialog.GetSafeHwnd()) dialog.DestroyWindow();
        FileSystem::SetCurrentFolder(previousFolder);
        Drives::SetVolumeSource(nullptr);
    }

    // Opens the dialog; in the drive picker the operator selects drive number pick and presses
    // Enter.
    void Open(int pick)
    {
        // Queued with no delay, so it runs once events are handled, which happens while Create is
        // showing the picker; without it the picker would wait for an operator.
        QTimer::singleShot(0, [this, pick] {
            DiskListDlg& picker = dialog.DrivePicker();
            HTREEITEM item = picker.DriveTree().GetRootItem();
            // pick counts sibling items from the first; the drives sort by path, so 0 is the test
            // drive and 1 is "second drive".
            for (int i = 0; i < pick; ++i)
                item = picker.DriveTree().GetNextSiblingItem(item);
            picker.DriveTree().SelectItem(item);
            SimulateKey(VK_RETURN);
        });
        ASSERT_TRUE(dialog.Create(IDD_FILE_TRANSFER));
        // Lets the dialog finish showing and filling its lists before the test reads them.
        PumpMessages();
    }

    // Gives -1 when no item has that text, so Centre's check then fails and reports the text.
    int Index(CListCtrl& list, const QString& text)
    {
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemText(i) == text) return i;
        return -1;
    }

    CPoint Centre(CListCtrl& list, const QString& text)
    {
        CRect rect;
        // The expectation carries the text, so a missing entry is named in the failure.
        EXPECT_TRUE(list.GetItemRect(Index(list, text), &rect)) << text.toStdString();
        return rect.CenterPoint();
    }

    // Press and release at one point with no move in between, so a click never starts a drag.
    void Click(CListCtrl& list, CPoint point)
    {
        SimulateMouse(&list, WM_LBUTTONDOWN, point);
        SimulateMouse(&list, WM_LBUTTONUP, point);
    }

    // Presses on an entry and moves the mouse until the drag begins.
    void StartDrag(CListCtrl& list, const QString& text)
    {
        const CPoint from = Centre(list, text);
        SimulateMouse(&list, WM_LBUTTONDOWN, from);
        // A move of 12 pixels after the press; the assertion proves it was enough for the dialog
        // to begin dragging.
        SimulateMouse(&list, WM_MOUSEMOVE, from + CPoint(12, 0));
        ASSERT_TRUE(dialog.IsDragging());
    }

    // Reads the text of the dialog's control with that identifier, such as a path or info line.
    QString Line(UINT id) { return dialog.GetDlgItem(id)->GetWindowText(); }

    QTemporaryDir root;
    QString work;
    QString drive;
    QString previousFolder;
    CFileManageDlg dialog;
};

TEST_F(FileTransferTest, OpensWithTheFourHundredSlotsOfTheDrivesMsg1AndTheWorkFoldersFolders)
{
    // "MSG1" is removed first: opening the drive must make it again.
    QDir(drive + "/MSG1").removeRecursively();
    Open(0);
    EXPECT_EQ(dialog.Drive(), drive);
    EXPECT_TRUE(QFileInfo(drive + "/MSG1").isDir());
    CListCtrl& slotList = dialog.SlotList();
    // 400 slots, 100 to 499: the index plus 100 is the slot's name, so index 23 is folder "123".
    ASSERT_EQ(slotList.GetItemCount(), 400);
    EXPECT_EQ(slotList.GetItemText(0), "100");
    EXPECT_EQ(slotList.GetItemText(399), "499");
    EXPECT_EQ(dialog.SlotFolder(23), drive + "/MSG1/123");
    QStringList listed;
    for (int i = 0; i < dialog.WorkList().GetItemCount(); ++i)
        listed.append(dialog.WorkList().GetItemText(i));
    // Only folders, sorted, without the hidden one and without notes.txt.
    EXPECT_EQ(listed, QStringList({ "alpha", "beta", "plain folder" }));
    EXPECT_EQ(dialog.GetWindowText(), "File Transfer");
    EXPECT_EQ(dialog.GetDlgItem(IDC_WORK_PREVIEW_BOX)->GetWindowText(), "Preview");
}

// Escape, the Cancel button and the close box end the picker with no drive: the transfer then
// closes before it shows and makes nothing, whether or not a drive was selected first.
TEST_F(FileTransferTest, CancellingTheDrivePickerClosesTheTransferBeforeItShows)
{
    // Escape, a click on Cancel, and WM_CLOSE as the close box sends it.
    const std::function<void(DiskListDlg&)> closings[] = {
        [](DiskListDlg&) { SimulateKey(VK_ESCAPE); },
        [](DiskListDlg& picker) {
            CWnd* cancel = picker.GetDlgItem(IDCANCEL);
            SimulateMouse(cancel, WM_LBUTTONDOWN, CPoint(5, 5));
            SimulateMouse(cancel, WM_LBUTTONUP, CPoint(5, 5));
        },
        [](DiskListDlg& picker) { picker.SendMessage(WM_CLOSE); },
    };
    // Each way of closing runs with and without a selection, six transfers in all.
    for (const bool selectFirst : { false, true }) {
        for (const auto& close : closings) {
            CFileManageDlg transfer;
            bool pickerShown = false;
            QTimer::singleShot(0, [&] {
                DiskListDlg& picker = transfer.DrivePicker();
                pickerShown = picker.IsWindowVisible();
                if (selectFirst) picker.DriveTree().SelectItem(picker.DriveTree().GetRootItem());
                close(picker);
            });
            ASSERT_TRUE(transfer.Create(IDD_FILE_TRANSFER));
            PumpMessages();
            EXPECT_TRUE(pickerShown);
            // The transfer never shows, takes no drive and lists no slots.
            EXPECT_FALSE(transfer.IsWindowVisible());
            EXPECT_EQ(transfer.Drive(), QString());
            EXPECT_EQ(transfer.SlotList().GetItemCount(), 0);
            transfer.DestroyWindow();
        }
    }
    // Nothing was made on either drive, whichever way the picker closed.
    EXPECT_EQ(Entries(drive + "/MSG1"), QStringList({ "101", "102" }));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("second drive")));
}

TEST_F(FileTransferTest, EachSideShowsThePathNameAndPreviewOfTheEntryClickedLast)
{
    Open(0);
    // Clicking beta shows its message file's path, the name of its root record, and a preview of
    // two records, root and counter.
    Click(dialog.WorkList(), Centre(dialog.WorkList(), "beta"));
    EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/Beta.VRX");
    EXPECT_EQ(Line(IDC_WORK_INFO), "Beta");
    ASSERT_EQ(dialog.UpperPreview().Objects().size(), 2u);
    // Record 1 is the counter; 8 is beta's.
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
        // beta is clicked first each round so the preview is full before the click under test.
        Click(dialog.WorkList(), Centre(dialog.WorkList(), "beta"));
        Click(dialog.WorkList(), point);
        EXPECT_TRUE(dialog.UpperPreview().Objects().empty());
        EXPECT_EQ(Line(IDC_WORK_INFO), "Beta");
    }
}

TEST_F(FileTransferTest, DraggingAWorkEntryOntoASlotCopiesItAndBothSidesShowTheCopy)
{
    Open(0);
    // Both sides showed other messages before.
    Click(dialog.WorkList(), Centre(dialog.WorkList(), "alpha"));
    Click(dialog.SlotList(), Centre(dialog.SlotList(), "102"));
    StartDrag(dialog.WorkList(), "beta");
    CListCtrl& slotList = dialog.SlotList();
    // Over a slot the cursor is the arrow and that slot is the drop item, highlighted.
    SimulateMouse(&slotList, WM_MOUSEMOVE, Centre(slotList, "103"));
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
    EXPECT_EQ(dialog.DropItem(), Index(slotList, "103"));
    EXPECT_EQ(slotList.GetItemState(dialog.DropItem(), LVIS_DROPHILITED), LVIS_DROPHILITED);
    // Moving on moves the highlight; leaving the list takes it away.
    SimulateMouse(&slotList, WM_MOUSEMOVE, CPoint(-40, -40));
    // Outside the lists the cursor says no drop, and the highlight is taken off slot 103.
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_NO));
    EXPECT_EQ(dialog.DropItem(), -1);
    EXPECT_EQ(slotList.GetItemState(Index(slotList, "103"), LVIS_DROPHILITED), 0u);
    // Back over 103 before the release, so the drop lands there.
    SimulateMouse(&slotList, WM_MOUSEMOVE, Centre(slotList, "103"));
    SimulateMouse(&slotList, WM_LBUTTONUP, Centre(slotList, "103"));

    EXPECT_FALSE(dialog.IsDragging());
    // The new slot holds only "1.VRX": beta's "Beta.VRX" arrives under the slot's file name, with
    // the same bytes.
    EXPECT_EQ(Entries(drive + "/MSG1/103"), QStringList({ "1.VRX" }));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/103/1.VRX"), ReadBytes(work + "/beta/Beta.VRX"));
    EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/103/1.VRX");
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Beta");
    // The lower side now shows the new slot, while the upper side still shows beta.
    EXPECT_EQ(dialog.LowerPreview().MessageFilePath(), drive + "/MSG1/103/1.VRX");
    EXPECT_EQ(dialog.LowerPreview().GetCounterInfo(1).cur, 8);
    EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/Beta.VRX");
    EXPECT_EQ(Line(IDC_WORK_INFO), "Beta");
    EXPECT_EQ(dialog.UpperPreview().GetCounterInfo(1).cur, 8);
    // The highlight stays on the slot dropped onto, and no drag image is left behind.
    EXPECT_EQ(slotList.GetItemState(Index(slotList, "103"), LVIS_DROPHILITED), LVIS_DROPHILITED);
    EXPECT_FALSE(CImageList::GetDragImage(nullptr, nullptr));
}

TEST_F(FileTransferTest, DraggingASlotOntoAWorkEntryReplacesThatFoldersFilesAndBothSidesShowTheCopy)
{
    Open(0);
    Click(dialog.WorkList(), Centre(dialog.WorkList(), "alpha"));
    StartDrag(dialog.SlotList(), "101");
    CListCtrl& entries = dialog.WorkList();
    SimulateMouse(&entries, WM_MOUSEMOVE, Centre(entries, "beta"));
    SimulateMouse(&entries, WM_LBUTTONUP, Centre(entries, "beta"));
    // Beta's old "Beta.VRX" is gone; the folder holds only the slot's "1.VRX".
    EXPECT_EQ(Entries(work + "/beta"), QStringList({ "1.VRX" }));
    EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/1.VRX");
    EXPECT_EQ(Line(IDC_WORK_INFO), "Slot");
    EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/101/1.VRX");
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Slot");
    // Both previews now hold the slot's message: a root and a line.
    for (const MessagePreview* preview : { &dialog.UpperPreview(), &dialog.LowerPreview() }) {
        ASSERT_EQ(preview->Objects().size(), 2u);
        EXPECT_EQ(preview->Objects()[1].type, OBJ_LINE);
    }
}

// The mouse pressed on an entry, moved at once onto a slot and released there, with no move
// in between for the dialog to see: the copy is made all the same, and shown, every time.
TEST_F(FileTransferTest, AQuickDragCopiesOntoTheEntryWhereItIsReleased)
{
    Open(0);
    CListCtrl& entries = dialog.WorkList();
    CListCtrl& slotList = dialog.SlotList();
    for (const char* slot : { "105", "106" }) {
        // The slot's centre is carried through screen coordinates into the work list's, so the
        // only move is reported to the work list while pointing at the slot.
        CPoint target = Centre(slotList, slot);
        slotList.ClientToScreen(&target);
        entries.ScreenToClient(&target);
        SimulateMouse(&entries, WM_LBUTTONDOWN, Centre(entries, "beta"));
        SimulateMouse(&entries, WM_MOUSEMOVE, target);
        ASSERT_TRUE(dialog.IsDragging());
        // The release is sent to the slot list itself; the copy must land on that slot although no
        // move over the slot list was seen.
        SimulateMouse(&slotList, WM_LBUTTONUP, Centre(slotList, slot));
        EXPECT_EQ(Entries(drive + "/MSG1/" + slot), QStringList({ "1.VRX" }));
        EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/" + slot + "/1.VRX");
        EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/Beta.VRX");
        EXPECT_EQ(dialog.UpperPreview().GetCounterInfo(1).cur, 8);
        // Both previews show beta's counter, 8, each round.
        EXPECT_EQ(dialog.LowerPreview().GetCounterInfo(1).cur, 8);
    }
}

TEST_F(FileTransferTest, ReleasingAnywhereButOnAnEntryOfTheOtherListCopiesNothing)
{
    Open(0);
    CListCtrl& slotList = dialog.SlotList();
    CRect slotClient;
    slotList.GetClientRect(&slotClient);
    struct Release
    {
        CWnd* over;
        CPoint point;
    };
    // A release on the list the drag started from, on the slot list away from any entry, on the
    // dialog, and far outside it.
    const Release releases[] = {
        { &dialog.WorkList(), Centre(dialog.WorkList(), "alpha") },
        { &slotList, CPoint(slotClient.right - 5, 5) },
        { &dialog, CPoint(5, 495) },
        { &dialog, CPoint(-500, -500) },
    };
    for (const Release& release : releases) {
        StartDrag(dialog.WorkList(), "beta");
        SimulateMouse(release.over, WM_MOUSEMOVE, release.point);
        // Over either list the cursor stays the arrow even where nothing can be dropped; over the
        // dialog it says no.
        if (release.over != &dialog) {
            EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
        } else {
            EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_NO));
        }
        // None of these points makes a drop item.
        EXPECT_EQ(dialog.DropItem(), -1);
        SimulateMouse(release.over, WM_LBUTTONUP, release.point);
        EXPECT_FALSE(dialog.IsDragging());
    }
    // No slot was made, alpha kept its file, and no slot path was shown.
    EXPECT_EQ(Entries(drive + "/MSG1"), QStringList({ "101", "102" }));
    EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX" }));
    EXPECT_EQ(Line(IDC_SLOT_PATH), QString());
}

// A link among the work message's files is named before anything is asked, and nothing is copied.
TEST_F(FileTransferTest, ALinkAmongTheWorkMessagesFilesIsNamedAndNothingIsCopied)
{
    ScriptedPrompts prompts;
    Open(0);
    const QString link = work + "/alpha/logo.bmp";
    // A link named like a picture among alpha's files, pointing at beta's message.
    ASSERT_TRUE(QFile::link(work + "/beta/Beta.VRX", link));
    const QByteArray old = ReadBytes(drive + "/MSG1/101/1.VRX");
    StartDrag(dialog.WorkList(), "alpha");
    SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "101"));
    SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "101"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The one message opens with the link's quoted path, before any question about the slot; the
    // slot keeps its old bytes.
    EXPECT_TRUE(prompts.messages[0].text.startsWith("\"" + link + "\" is a link."))
        << prompts.messages[0].text.toStdString();
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), old);
}

TEST_F(FileTransferTest, FailedCopyTellsTheOperatorAndLeavesTheSlotAndTheLowerSide)
{
    ScriptedPrompts prompts;
    Open(0);
    // A named pipe among alpha's files, which the copy cannot bring as a file.
    ASSERT_TRUE(MakePipe(work + "/alpha/zz.bmp"));
    // Slot 102 is shown first, so the lower side can be checked to stay on it after the failure.
    Click(dialog.SlotList(), Centre(dialog.SlotList(), "102"));
    const QByteArray old = ReadBytes(drive + "/MSG1/101/1.VRX");
    StartDrag(dialog.WorkList(), "alpha");
    SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "101"));
    SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "101"));
    // The operator hears which file the copy could not bring, not only the slot's name.
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The message names both the slot and the file that could not be copied.
    EXPECT_TRUE(prompts.messages[0].text.contains(drive + "/MSG1/101"));
    EXPECT_TRUE(prompts.messages[0].text.contains("\"" + work + "/alpha/zz.bmp\" could not be copied"))
        << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(prompts.messages[0].text.contains("The files already there were left as they were."));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), old);
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
    // The lower side still shows slot 102, info and counter alike.
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Other");
    EXPECT_EQ(dialog.LowerPreview().GetCounterInfo(1).cur, 9);

    // A slot that did not stand has no files to keep: the operator hears that none was made.
    StartDrag(dialog.WorkList(), "alpha");
    SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "103"));
    SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "103"));
    ASSERT_EQ(prompts.messages.size(), 2u);
    const QString& told = prompts.messages[1].text;
    EXPECT_TRUE(told.contains(drive + "/MSG1/103")) << told.toStdString();
    // For a slot that was not there the message ends by saying so, and "MSG1" still holds only 101
    // and 102.
    EXPECT_TRUE(told.endsWith("The folder was not made.")) << told.toStdString();
    EXPECT_EQ(Entries(drive + "/MSG1"), QStringList({ "101", "102" }));
}

// What the operator is told of a copy cut off on a failing drive is what the next holder of the
// slot does with it.
TEST_F(FileTransferTest, ACopyCutOffIsToldAsWhatTheNextOpenOfTheSlotDoes)
{
    using FileSystem::Step;
    const struct
    {
        const char* what;
        // Which numbered calls of which step fail; the call number counts from 1 for each step.
        PickedCalls fails;
        // From this call on the drive is read-only.
        PickedCalls breaks;
        // A piece of the message the operator must be shown.
        const char* told;
        // Whether the slot ends up holding alpha's message once it is next opened.
        bool completedByTheNextOpen;
    } cases[] = {
        { "the move in, and the flush after putting back",
            [](Step step, int call) {
                // The first rename fails, so nothing moves in, and the third flush fails as well.
                return (step == Step::Rename && call == 1) || (step == Step::Flush && call == 3);
            },
            nullptr, "The files already there were left as they were.", false },
        { "the flush of the record, and the drive read-only from then", nullptr, NthCall(Step::Flush, 2),
            "; the next open of the folder, or save or copy into it, completes the copy.", true },
        { "the flush after the move", NthCall(Step::Flush, 3), nullptr,
            "but the drive could not be made sure of it: Read-only file system", true },
    };
    ScriptedPrompts prompts;
    Open(0);
    const QString slot = drive + "/MSG1/101";
    const QByteArray old = ReadBytes(slot + "/1.VRX");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no messages and the slot's old message put back, since an earlier
        // case may have replaced it.
        prompts.messages.clear();
        WriteBytes(slot + "/1.VRX", old);
        {
            // Scoped so the failures stop before the checks read the drive.
            const FailureHookGuard failing = ReadOnly(c.fails, c.breaks);
            StartDrag(dialog.WorkList(), "alpha");
            SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "101"));
            SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "101"));
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& told = prompts.messages[0].text;
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        EXPECT_TRUE(told.contains(slot)) << told.toStdString();
        // The slot is opened through HeldFolder before its files are read, so a copy left for the
        // next open is completed by then; every case expects it to come out Ready.
        EXPECT_EQ(HeldFolder(slot + u'/').GetState(), HeldFolder::State::Ready);
        EXPECT_EQ(Entries(slot), QStringList({ "1.VRX" }));
        // The slot holds alpha's message where the next open completes the copy, and its old
        // message otherwise.
        EXPECT_EQ(ReadBytes(slot + "/1.VRX"), c.completedByTheNextOpen ? ReadBytes(work + "/alpha/1.VRX") : old);
    }
}

// A copy into a slot that did not exist leaves no record behind: when the flush that makes the new
// slot durable fails, only another copy into it makes sure of it, and the operator is told that.
TEST_F(FileTransferTest, ANewSlotTheDriveCannotMakeSureOfIsToldToBeCopiedAgain)
{
    using FileSystem::Step;
    ScriptedPrompts prompts;
    Open(0);
    const QString slot = drive + "/MSG1/103";
    {
        // The flush of the slot's files, then the flush of "MSG1" that makes the new slot durable.
        const FailureHookGuard failing = ReadOnly(NthCall(Step::Flush, 2));
        StartDrag(dialog.WorkList(), "alpha");
        SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "103"));
        SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "103"));
    }
    // The message names the slot and the flush that failed, asks for the copy to be made again,
    // and does not promise that the next open completes it.
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString& told = prompts.messages[0].text;
    EXPECT_TRUE(told.contains(slot)) << told.toStdString();
    EXPECT_TRUE(told.contains("could not be made sure of it: Read-only file system")) << told.toStdString();
    EXPECT_TRUE(told.contains("Copy the message into it again")) << told.toStdString();
    EXPECT_FALSE(told.contains("next open")) << told.toStdString();
    // The files are in place all the same; only their durability is in doubt.
    EXPECT_EQ(ReadBytes(slot + "/1.VRX"), ReadBytes(work + "/alpha/1.VRX"));
}

// No copy follows a link out of the drive's "MSG1": not into or out of a slot holding a link,
// not into a slot of a "MSG1" that is itself a link. The operator is told which link it was.
TEST_F(FileTransferTest, ACopyToOrFromASlotFollowsNoLinkOutOfMsg1)
{
    ScriptedPrompts prompts;
    const QString linkInSlot = drive + "/MSG1/101/zz.bmp";
    // A link inside slot 101, pointing into the work folder.
    ASSERT_TRUE(QFile::link(work + "/alpha/1.VRX", linkInSlot));
    Open(0);
    const auto drag = [this](CListCtrl& from, const QString& item, CListCtrl& to, const QString& onto) {
        StartDrag(from, item);
        SimulateMouse(&to, WM_MOUSEMOVE, Centre(to, onto));
        SimulateMouse(&to, WM_LBUTTONUP, Centre(to, onto));
    };
    // Refused both ways: the slot keeps its message and link, and beta keeps "Beta.VRX".
    drag(dialog.WorkList(), "beta", dialog.SlotList(), "101");
    drag(dialog.SlotList(), "101", dialog.WorkList(), "beta");
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX", "zz.bmp" }));
    EXPECT_EQ(Entries(work + "/beta"), QStringList({ "Beta.VRX" }));

    // "MSG1" made a link to a folder elsewhere, after the dialog opened.
    const QString elsewhere = root.filePath("elsewhere");
    const QByteArray old = ReadBytes(drive + "/MSG1/102/1.VRX");
    // The dialog still names the drive's "MSG1", which now leads elsewhere.
    ASSERT_TRUE(QDir().rename(drive + "/MSG1", elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, drive + "/MSG1"));
    // A copy into slot 102 must not write through the link, and one into 103 must make nothing.
    drag(dialog.WorkList(), "beta", dialog.SlotList(), "102");
    drag(dialog.WorkList(), "beta", dialog.SlotList(), "103");
    EXPECT_EQ(ReadBytes(elsewhere + "/102/1.VRX"), old);
    EXPECT_EQ(Entries(elsewhere), QStringList({ "101", "102" }));

    // One message per refused copy: two name the link in slot 101, the third names the linked
    // "MSG1" in quotes.
    ASSERT_EQ(prompts.messages.size(), 4u);
    EXPECT_TRUE(prompts.messages[0].text.contains(linkInSlot));
    EXPECT_TRUE(prompts.messages[1].text.contains(linkInSlot));
    EXPECT_TRUE(prompts.messages[2].text.contains("\"" + drive + "/MSG1\""));
    // No refused copy changed what the lower side shows.
    EXPECT_EQ(Line(IDC_SLOT_PATH), QString());
}

// A link put on the slot's way while the operator answers the question about the destination is
// refused as one found before: nothing is written or read through it, and the message names it.
TEST_F(FileTransferTest, ALinkPutOnTheSlotsWayWhileTheOperatorIsAskedIsRefused)
{
    // A file beside the message on either side makes the copy ask a question first, and the swap
    // below happens while it is shown.
    WriteTextFile(drive + "/MSG1/101/notes.txt", "notes");
    WriteTextFile(work + "/alpha/notes.txt", "notes");
    const QString elsewhere = root.filePath("elsewhere");
    const struct
    {
        const char* what;
        bool toSlot;
        // What becomes a link to a copy of itself elsewhere.
        QString swapped;
    } cases[] = {
        { "\"MSG1\", copying into a slot", true, drive + "/MSG1" },
        { "the slot, copying out of it", false, drive + "/MSG1/101" },
    };
    Open(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompts prompts;
        // Runs while a message is up; the link check makes it swap only once, at the question, and
        // leave the refusal that follows alone.
        prompts.whileShown = [&] {
            if (QFileInfo(c.swapped).isSymLink()) return;
            // The real folder goes elsewhere and a link to it takes its place, so its files can
            // still be reached through the old path.
            ASSERT_TRUE(QDir().rename(c.swapped, elsewhere));
            ASSERT_TRUE(QFile::link(elsewhere, c.swapped));
        };
        const QStringList before = Entries(c.toSlot ? drive + "/MSG1/101" : work + "/alpha");
        const QByteArray old = ReadBytes(c.toSlot ? drive + "/MSG1/101/1.VRX" : work + "/alpha/1.VRX");
        CListCtrl& from = c.toSlot ? dialog.WorkList() : dialog.SlotList();
        CListCtrl& to = c.toSlot ? dialog.SlotList() : dialog.WorkList();
        const QString onto = c.toSlot ? "101" : "alpha";
        StartDrag(from, c.toSlot ? "beta" : "101");
        SimulateMouse(&to, WM_MOUSEMOVE, Centre(to, onto));
        SimulateMouse(&to, WM_LBUTTONUP, Centre(to, onto));
        // The question, then the refusal naming the swapped path.
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_TRUE(prompts.messages[1].text.contains("\"" + c.swapped + "\" is a link")) << prompts.messages[1].text.toStdString();
        // Where the files the copy would have replaced now really are: the moved slot, or alpha,
        // which was not moved.
        const QString written = c.toSlot ? elsewhere + "/101" : work + "/alpha";
        EXPECT_EQ(Entries(written), before);
        EXPECT_EQ(ReadBytes(written + "/1.VRX"), old);
        // The swap is undone so the next case starts from real folders.
        ASSERT_TRUE(QFile::remove(c.swapped));
        ASSERT_TRUE(QDir().rename(elsewhere, c.swapped));
    }
}

// The copy goes by the slot as it stands once the operator answered, not as it stood when asked:
// a strip of the old message that another program put there meanwhile goes with the old message,
// and a file let go that went meanwhile is no failure.
TEST_F(FileTransferTest, ACopyGoesByTheSlotAsItStandsOnceTheOperatorAnswered)
{
    // A file beside the slot's message makes the copy ask.
    WriteTextFile(drive + "/MSG1/101/notes.txt", "notes");
    Open(0);
    ScriptedPrompts prompts;
    // Yes lets notes.txt go.
    prompts.messageAnswers.push_back(IDYES);
    // While the question is up, a strip of the old message appears and the file let go disappears.
    prompts.whileShown = [&] {
        WriteTextFile(drive + "/MSG1/101/v3.bin", "old strip");
        ASSERT_TRUE(QFile::remove(drive + "/MSG1/101/notes.txt"));
    };
    StartDrag(dialog.WorkList(), "alpha");
    CListCtrl& slotList = dialog.SlotList();
    SimulateMouse(&slotList, WM_MOUSEMOVE, Centre(slotList, "101"));
    SimulateMouse(&slotList, WM_LBUTTONUP, Centre(slotList, "101"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("notes.txt"));
    // The strip went with the old message, and the missing notes.txt stopped nothing: only the new
    // message is left.
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), ReadBytes(work + "/alpha/1.VRX"));
}

// A copy replaces a message without asking, and only a message: a folder that holds none is
// copied into only when the operator says so, and files beside a message that are no part of one
// stay unless the operator lets them go. Enter (the default, No) keeps them.
TEST_F(FileTransferTest, ACopyAsksBeforeItTouchesWhatIsNoPartOfAMessage)
{
    WriteTextFile(work + "/plain folder/thesis.txt", "thesis");
    WriteTextFile(work + "/plain folder/budget.ods", "budget");
    WriteTextFile(drive + "/MSG1/101/notes.txt", "notes");
    // Beside the message: notes, a picture the message does not name, and an old strip, which
    // counts as part of the message.
    WriteTextFile(drive + "/MSG1/101/holiday.bmp", "a picture the message does not name");
    WriteTextFile(drive + "/MSG1/101/v3.bin", "old strip");
    Open(0);
    const auto drop = [this](CListCtrl& from, const QString& item, CListCtrl& to, const QString& onto) {
        StartDrag(from, item);
        SimulateMouse(&to, WM_MOUSEMOVE, Centre(to, onto));
        SimulateMouse(&to, WM_LBUTTONUP, Centre(to, onto));
    };
    const QStringList plainBefore { "budget.ods", "thesis.txt" };
    {
        SCOPED_TRACE("a folder without a message, the question answered with its default");
        ScriptedPrompts prompts;
        // No copy into a folder that holds no message.
        prompts.messageAnswers.push_back(IDNO);
        drop(dialog.SlotList(), "102", dialog.WorkList(), "plain folder");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(work + "/plain folder"));
        // The question offers Yes and No with the second button, No, as the default.
        EXPECT_EQ(prompts.messages[0].style & (MB_YESNO | MB_DEFBUTTON2), MB_YESNO | MB_DEFBUTTON2);
        EXPECT_EQ(Entries(work + "/plain folder"), plainBefore);
    }
    {
        SCOPED_TRACE("a folder without a message, copied into when the operator says so");
        ScriptedPrompts prompts;
        prompts.messageAnswers.push_back(IDYES);
        drop(dialog.SlotList(), "102", dialog.WorkList(), "plain folder");
        EXPECT_EQ(prompts.messages.size(), 1u);
        // Yes adds the slot's message beside the operator's files, which stay as they were.
        EXPECT_EQ(Entries(work + "/plain folder"), QStringList({ "1.VRX", "budget.ods", "thesis.txt" }));
        EXPECT_EQ(ReadBytes(work + "/plain folder/thesis.txt"), "thesis");
        EXPECT_EQ(ReadBytes(work + "/plain folder/1.VRX"), ReadBytes(drive + "/MSG1/102/1.VRX"));
    }
    {
        // No answer is queued; the test expects the question's default, No, to be taken.
        SCOPED_TRACE("a slot with a file beside its message: kept by default");
        ScriptedPrompts prompts;
        drop(dialog.WorkList(), "alpha", dialog.SlotList(), "101");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains("notes.txt"));
        // The question lists the files that are no part of a message, but not the strip.
        EXPECT_TRUE(prompts.messages[0].text.contains("holiday.bmp"));
        EXPECT_FALSE(prompts.messages[0].text.contains("v3.bin"));
        // The strip went with the old message, the two files were kept, and the new message still
        // came in.
        EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX", "holiday.bmp", "notes.txt" }));
        EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), ReadBytes(work + "/alpha/1.VRX"));
    }
    {
        SCOPED_TRACE("a slot with a file beside its message: removed when the operator says so");
        ScriptedPrompts prompts;
        prompts.messageAnswers.push_back(IDYES);
        // Yes lets the remaining files go.
        drop(dialog.WorkList(), "beta", dialog.SlotList(), "101");
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
        // Beta's "Beta.VRX" arrives under the slot's file name.
        EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), ReadBytes(work + "/beta/Beta.VRX"));
    }
}

// A file that stays where a file of the copy must go stops the copy, and the operator hears which
// and only what can be done about it: a folder holding no message never offers to remove a file.
TEST_F(FileTransferTest, AKeptFileInTheWayStopsTheCopyAndIsNamed)
{
    // A zz.txt on each side, so the copy must put a file where one already stands.
    WriteTextFile(drive + "/MSG1/102/zz.txt", "other");
    WriteTextFile(work + "/alpha/zz.txt", "alpha's");
    WriteTextFile(work + "/plain folder/zz.txt", "plain");
    const struct
    {
        const char* what;
        bool toSlot;
        QString folder;
        QStringList entries;
        // Whether the second message offers to let the copy remove the file.
        bool removalOffered;
    } cases[] = {
        { "a slot holding a message", true, drive + "/MSG1/102", { "1.VRX", "zz.txt" }, true },
        { "a folder holding no message", false, work + "/plain folder", { "zz.txt" }, false },
    };
    Open(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompts prompts;
        // No keeps the file beside the message; Yes copies into the folder holding none.
        prompts.messageAnswers.push_back(c.toSlot ? IDNO : IDYES);
        CListCtrl& from = c.toSlot ? dialog.WorkList() : dialog.SlotList();
        CListCtrl& to = c.toSlot ? dialog.SlotList() : dialog.WorkList();
        const QString onto = c.toSlot ? "102" : "plain folder";
        StartDrag(from, c.toSlot ? "alpha" : "102");
        SimulateMouse(&to, WM_MOUSEMOVE, Centre(to, onto));
        SimulateMouse(&to, WM_LBUTTONUP, Centre(to, onto));
        // The question, then the message naming the file in the way.
        ASSERT_EQ(prompts.messages.size(), 2u);
        const QString& told = prompts.messages[1].text;
        EXPECT_TRUE(told.contains("zz.txt"));
        EXPECT_EQ(told.contains("let the copy remove them"), c.removalOffered) << told.toStdString();
        EXPECT_TRUE(told.contains("Move them elsewhere"));
        // The copy stopped: the destination holds what it held.
        EXPECT_EQ(Entries(c.folder), c.entries);
    }
    // Both files in the way kept their contents.
    EXPECT_EQ(ReadBytes(drive + "/MSG1/102/zz.txt"), "other");
    EXPECT_EQ(ReadBytes(work + "/plain folder/zz.txt"), "plain");
}

// No copy removes a link: one beside a message is not offered for removal with the files there,
// stays when they go, and one where a file of the copy must go stops the copy with its name, and
// no offer to remove it.
TEST_F(FileTransferTest, ALinkBesideAMessageIsNeitherOfferedForRemovalNorRemoved)
{
    WriteTextFile(work + "/alpha/notes.txt", "notes");
    const QString link = work + "/alpha/zz.lnk";
    // A link beside alpha's message, pointing at beta's message.
    ASSERT_TRUE(QFile::link(work + "/beta/Beta.VRX", link));
    Open(0);
    // Slot 102 is dropped onto alpha in both parts.
    const auto drop = [this] {
        StartDrag(dialog.SlotList(), "102");
        SimulateMouse(&dialog.WorkList(), WM_MOUSEMOVE, Centre(dialog.WorkList(), "alpha"));
        SimulateMouse(&dialog.WorkList(), WM_LBUTTONUP, Centre(dialog.WorkList(), "alpha"));
    };
    {
        SCOPED_TRACE("the files beside the message let go");
        ScriptedPrompts prompts;
        prompts.messageAnswers.push_back(IDYES);
        drop();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains("notes.txt"));
        // notes.txt is offered for removal, the link is not, and the link is still there after
        // Yes.
        EXPECT_FALSE(prompts.messages[0].text.contains("zz.lnk"));
        EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX", "zz.lnk" }));
        EXPECT_EQ(ReadBytes(work + "/alpha/1.VRX"), ReadBytes(drive + "/MSG1/102/1.VRX"));
    }
    {
        SCOPED_TRACE("a file of the copy under the link's name");
        // The slot now brings a file named like the link, so the link stands where a file of the
        // copy must go; no answer is queued.
        WriteTextFile(drive + "/MSG1/102/zz.lnk", "the slot's file");
        ScriptedPrompts prompts;
        drop();
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& told = prompts.messages[0].text;
        EXPECT_TRUE(told.contains("zz.lnk")) << told.toStdString();
        EXPECT_FALSE(told.contains("let the copy remove them")) << told.toStdString();
    }
    // Throughout, the link stays a link to beta's message.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), work + "/beta/Beta.VRX");
}

// A folder and a picture named in GBK bytes (as archives made on Windows unpack) are listed and
// copied under the very bytes they have.
TEST_F(FileTransferTest, NamesThatAreNoUtf8AreListedAndCopiedAsTheyAre)
{
    const QString folderName = FileSystem::NameFromNative("\xb1\xea\xd6\xbe");
    const QString pictureName = FileSystem::NameFromNative("\xc2\xbc.bmp");
    // Made through the file layer: Qt's own file classes cannot reach such names.
    ASSERT_TRUE(FileSystem::CreateFolder(work + u'/' + folderName));
    const std::string message = (RootLine(1, "Gbk") + "\r\n").toStdString();
    ASSERT_TRUE(FileSystem::WriteFile(work + u'/' + folderName + "/1.VRX", message));
    ASSERT_TRUE(FileSystem::WriteFile(work + u'/' + folderName + u'/' + pictureName, "picture"));
    Open(0);
    StartDrag(dialog.WorkList(), folderName);
    SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "103"));
    SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "103"));
    // The picture arrives under the same native name, with its contents.
    EXPECT_EQ(FileSystem::ReadFile(drive + "/MSG1/103/" + pictureName, 100), std::optional<std::string>("picture"));
    // The message was read from the copied file.
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Gbk");
}

// The message file is found in any case, the same way everywhere; a folder that holds none says so.
TEST_F(FileTransferTest, ASlotWhoseMessageFileIsLowerCaseIsShownAndCopied)
{
    // The slot's message file is spelt in lower case.
    ASSERT_TRUE(QFile::rename(drive + "/MSG1/101/1.VRX", drive + "/MSG1/101/1.vrx"));
    ScriptedPrompts prompts;
    Open(0);
    Click(dialog.SlotList(), Centre(dialog.SlotList(), "101"));
    // The path line shows the file as it is spelt on the drive.
    EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/101/1.vrx");
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Slot");

    StartDrag(dialog.SlotList(), "101");
    SimulateMouse(&dialog.WorkList(), WM_MOUSEMOVE, Centre(dialog.WorkList(), "alpha"));
    SimulateMouse(&dialog.WorkList(), WM_LBUTTONUP, Centre(dialog.WorkList(), "alpha"));
    // No question is asked, and alpha gets the slot's message as "1.VRX".
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX" }));
    EXPECT_EQ(ReadBytes(work + "/alpha/1.VRX"), ReadBytes(drive + "/MSG1/101/1.vrx"));

    // Slot 103 has no folder; dragging it onto beta tells the operator there is no message file
    // and leaves beta alone.
    StartDrag(dialog.SlotList(), "103");
    SimulateMouse(&dialog.WorkList(), WM_MOUSEMOVE, Centre(dialog.WorkList(), "beta"));
    SimulateMouse(&dialog.WorkList(), WM_LBUTTONUP, Centre(dialog.WorkList(), "beta"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(drive + "/MSG1/103"));
    EXPECT_TRUE(prompts.messages[0].text.contains("no message file"));
    EXPECT_EQ(Entries(work + "/beta"), QStringList({ "Beta.VRX" }));
}

TEST_F(FileTransferTest, TheClockOfThePreviewsRunsFromTheStart)
{
    Open(0);
    // The clock is set when the dialog opens, and its day of the year matches its own date.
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
    // Lists only the files directly in the folder: not the subfolder's file and not the one whose
    // name starts with a dot.
    dialog.ListFolderFiles(folder);
    CListCtrl& hidden = dialog.HiddenList();
    ASSERT_EQ(hidden.GetItemCount(), 2);
    EXPECT_EQ(hidden.GetItemText(0), "a.VRX");
    EXPECT_EQ(hidden.GetItemText(1), "b.bin");
    // The list is filled in name order but is never shown.
    EXPECT_FALSE(hidden.IsWindowVisible());
}

TEST_F(FileTransferTest, FolderExistsOnlyForAFolder)
{
    // A link to a folder does not count as a folder.
    ASSERT_TRUE(QFile::link(work + "/alpha", work + "/link to alpha"));
    const struct
    {
        QString path;
        bool folder;
    } cases[] = {
        { work + "/alpha", true },
        { work + "/alpha/", true },
        { work + "/notes.txt", false },
        { work + "/missing", false },
        { work + "/link to alpha", false },
        { QString(), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileManageDlg::FolderExists(c.path), c.folder) << c.path.toStdString();
}

TEST_F(FileTransferTest, EmptyFolderDeletesTheFilesInTheFolderAndKeepsItsSubFolders)
{
    const QString folder = drive + "/MSG1/101";
    ASSERT_TRUE(QDir().mkpath(folder + "/sub"));
    WriteTextFile(folder + "/.hidden", "hidden");
    WriteTextFile(folder + "/sub/inner.txt", "inner");
    ASSERT_TRUE(QFile::link(work + "/alpha/1.VRX", folder + "/link.VRX"));
    // Removes the files, the hidden one and the link among them, but keeps the subfolder and what
    // it holds.
    EXPECT_TRUE(CFileManageDlg::EmptyFolder(folder));
    EXPECT_EQ(Entries(folder), QStringList({ "sub" }));
    EXPECT_EQ(Entries(folder + "/sub"), QStringList({ "inner.txt" }));
    // Removing the link left its target in alpha.
    EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX" }));
    // A folder that is not there gives false.
    EXPECT_FALSE(CFileManageDlg::EmptyFolder(drive + "/MSG1/missing"));
}

TEST_F(FileTransferTest, CopyOneFileCopiesOverAFileAndLeavesItWhenTheCopyCannotBeMade)
{
    const QString copy = drive + "/copy.VRX";
    EXPECT_TRUE(CFileManageDlg::CopyOneFile(work + "/alpha/1.VRX", copy));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(work + "/alpha/1.VRX"));
    // A second copy overwrites the first.
    EXPECT_TRUE(CFileManageDlg::CopyOneFile(work + "/beta/Beta.VRX", copy));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(work + "/beta/Beta.VRX"));
    // A missing source, and a file onto itself under another name.
    ASSERT_TRUE(QFile::link(copy, drive + "/same.VRX"));
    EXPECT_FALSE(CFileManageDlg::CopyOneFile(work + "/missing.VRX", copy));
    EXPECT_FALSE(CFileManageDlg::CopyOneFile(drive + "/same.VRX", copy));
    // After both failed calls the copy still holds beta's bytes.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(work + "/beta/Beta.VRX"));
}

TEST_F(FileTransferTest, Command1004IsTakenAndChangesNothing)
{
    Open(0);
    // The command is handled, yet the dialog stays shown, both lists keep their items, and the
    // drive is unchanged.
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
    // Only a removable drive is listed, and the dialog was never opened.
    Drives::SetVolumeSource([this] { return std::vector<Drives::Volume> { { drive, true } }; });
    // No drive is offered: the call gives false, shows no message, and leaves the drive empty.
    EXPECT_FALSE(dialog.AskRemovableDisk());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(dialog.Drive(), QString());
}

TEST(DrivePicker, OffersTheDrivesSortedAndKeepsTheOneSelectedLast)
{
    QTemporaryDir b;
    QTemporaryDir a;
    // Handed over in reverse of creation; the tree must sort them by path, ignoring case.
    Drives::SetVolumeSource([&] { return std::vector<Drives::Volume> { { b.path(), false }, { a.path(), false } }; });
    CFileManageDlg::RegisterResources();
    DiskListDlg picker;
    ASSERT_TRUE(picker.Create(IDD_DISK_LIST));
    CTreeCtrl& tree = picker.DriveTree();
    const HTREEITEM first = tree.GetRootItem();
    const HTREEITEM second = tree.GetNextSiblingItem(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tree.GetNextSiblingItem(second), nullptr);
    EXPECT_LT(QString::compare(tree.GetItemText(first), tree.GetItemText(second), Qt::CaseInsensitive), 0);
    EXPECT_FALSE(tree.ItemHasChildren(first));
    QString path = "unchanged";
    // No selection yet, so GetPath empties the string it was given.
    picker.GetPath(path);
    EXPECT_EQ(path, QString());
    tree.SelectItem(second);
    tree.SelectItem(first);
    tree.SetFocus();
    // The picker closes on Escape, yet GetPath still reports the item selected last.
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
    EXPECT_EQ(picker.GetRuntimeClass(), RUNTIME_CLASS(DiskListDlg));
    EXPECT_STREQ(picker.GetRuntimeClass()->m_lpszClassName, "DiskListDlg");
    EXPECT_TRUE(picker.IsKindOf(RUNTIME_CLASS(CDialog)));
    // The class is described at run time but cannot be made from that description.
    EXPECT_EQ(RUNTIME_CLASS(DiskListDlg)->CreateObject(), nullptr);
}

// OK with no drive chosen tells the operator and keeps the picker open; once a drive is chosen
// OK closes it with that drive.
TEST(DrivePicker, OkWithNoDriveChosenSaysSoAndKeepsThePickerOpen)
{
    QTemporaryDir a;
    CFileManageDlg::RegisterResources();
    for (const bool anyDrive : { false, true }) {
        Drives::SetVolumeSource([&] {
            // First no drive at all, then one drive that is not yet selected.
            return anyDrive ? std::vector<Drives::Volume> { { a.path(), false } } : std::vector<Drives::Volume> {};
        });
        ScriptedPrompts prompts;
        DiskListDlg picker;
        ASSERT_TRUE(picker.Create(IDD_DISK_LIST));
        picker.DriveTree().SetFocus();
        SimulateKey(VK_RETURN);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.startsWith(anyDrive ? "No drive is chosen" : "No drive is there"))
            << prompts.messages[0].text.toStdString();
        EXPECT_EQ(prompts.messages[0].caption, "Select Disk");
        // The message is shown and the picker stays open.
        EXPECT_TRUE(picker.IsWindowVisible());
        if (anyDrive) {
            picker.DriveTree().SelectItem(picker.DriveTree().GetRootItem());
            SimulateKey(VK_RETURN);
            EXPECT_EQ(prompts.messages.size(), 1u);
            EXPECT_FALSE(picker.IsWindowVisible());
            QString path;
            picker.GetPath(path);
            // With the drive selected, Enter closes the picker and reports that drive's path.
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
    // A quarter of the work area's width in Ws is added, which no window inside the work area can
    // show whole.
    const QString tooLong = fits + QString(workArea.Width() / 4, u'W');
    CFileManageDlg::RegisterResources();
    for (const QString& longest : { fits, tooLong }) {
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
        // A label that fits needs no sideways scroll and widens the picker past 300 pixels; a
        // longer one scrolls.
        if (longest == fits) {
            EXPECT_LE(shown.right, client.right);
            EXPECT_EQ(scrolled->horizontalScrollBar()->maximum(), 0);
            EXPECT_GT(window.Width(), 300);
        } else {
            EXPECT_GT(shown.right, client.right);
            EXPECT_GT(scrolled->horizontalScrollBar()->maximum(), 0);
        }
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
        picker.ScreenToClient(&treeRect);
        picker.ScreenToClient(&ok);
        picker.ScreenToClient(&cancel);
        EXPECT_LT(ok.right, cancel.left);
        // Cancel's right edge lines up with the tree's, inside the client area, and OK sits left
        // of Cancel, below the tree.
        EXPECT_EQ(cancel.right, treeRect.right);
        EXPECT_LE(cancel.right, inside.right);
        EXPECT_GE(ok.top, treeRect.bottom);
        picker.DestroyWindow();
    }
    Drives::SetVolumeSource(nullptr);
}

} // namespace
