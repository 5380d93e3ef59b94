/*
 * Drives the transfer dialog's drag between its work list and its slot list with simulated mouse
 * messages, then checks the files on disk, the path and info lines and both previews. Each test
 * calls Open, may select an entry with Click, starts a drag with StartDrag or a raw button-down
 * and move, and ends it with WM_MOUSEMOVE and then WM_LBUTTONUP over a target. The drive and work
 * folders hold the fixture's message folders that the copies are compared against.
 */
#include "FileTransferFixture.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"

#include <QFile>

namespace {

TEST_F(FileTransferTest, DraggingAWorkEntryOntoASlotCopiesItAndBothSidesShowTheCopy)
{
    Open(0);
    // Both sides showed other messages before.
    Click(dialog.WorkList(), Centre(dialog.WorkList(), "alpha"));
    // With slot 102 and entry alpha selected, a drop onto 103 must replace what each side shows.
    Click(dialog.SlotList(), Centre(dialog.SlotList(), "102"));
    StartDrag(dialog.WorkList(), "beta");
    CListCtrl& slotList = dialog.SlotList();
    // Hovering over slot 103 gives the arrow cursor and makes 103 the drop item, marked with the
    // drop highlight.
    SimulateMouse(&slotList, WM_MOUSEMOVE, Centre(slotList, "103"));
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
    EXPECT_EQ(dialog.DropItem(), Index(slotList, "103"));
    EXPECT_EQ(slotList.GetItemState(dialog.DropItem(), LVIS_DROPHILITED), LVIS_DROPHILITED);
    // Moving on moves the highlight; leaving the list takes it away.
    SimulateMouse(&slotList, WM_MOUSEMOVE, CPoint(-40, -40));
    // At (-40, -40), outside the list, the cursor becomes IDC_NO, DropItem falls to -1 and 103
    // loses its highlight.
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_NO));
    EXPECT_EQ(dialog.DropItem(), -1);
    EXPECT_EQ(slotList.GetItemState(Index(slotList, "103"), LVIS_DROPHILITED), 0u);
    // The drag comes back over 103 so the button-up lands on an entry again.
    SimulateMouse(&slotList, WM_MOUSEMOVE, Centre(slotList, "103"));
    SimulateMouse(&slotList, WM_LBUTTONUP, Centre(slotList, "103"));

    EXPECT_FALSE(dialog.IsDragging());
    // The copy is stored as 1.VRX in slot 103, byte for byte the same as Beta.VRX.
    EXPECT_EQ(Entries(drive + "/MSG1/103"), QStringList({ "1.VRX" }));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/103/1.VRX"), ReadBytes(work + "/beta/Beta.VRX"));
    EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/103/1.VRX");
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Beta");
    EXPECT_EQ(dialog.LowerPreview().MessageFilePath(), drive + "/MSG1/103/1.VRX");
    // Counter 1 reading 8 in both previews shows that each side loaded beta's message in place of
    // what it showed before.
    EXPECT_EQ(dialog.LowerPreview().GetCounterInfo(1).cur, 8);
    EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/Beta.VRX");
    EXPECT_EQ(Line(IDC_WORK_INFO), "Beta");
    EXPECT_EQ(dialog.UpperPreview().GetCounterInfo(1).cur, 8);
    // After the drop, 103 stays highlighted and no drag image is left behind.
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
    // Beta.VRX is gone and only the copied 1.VRX remains, so a drop replaces the folder's files
    // rather than adding to them.
    EXPECT_EQ(Entries(work + "/beta"), QStringList({ "1.VRX" }));
    EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/1.VRX");
    EXPECT_EQ(Line(IDC_WORK_INFO), "Slot");
    EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/101/1.VRX");
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Slot");
    // Both previews show the slot's message: two objects, the second a line.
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
        // The slot's centre is turned from slot-list coordinates into work-list coordinates,
        // because the move is sent to the work list where the button went down.
        CPoint target = Centre(slotList, slot);
        slotList.ClientToScreen(&target);
        entries.ScreenToClient(&target);
        SimulateMouse(&entries, WM_LBUTTONDOWN, Centre(entries, "beta"));
        SimulateMouse(&entries, WM_MOUSEMOVE, target);
        ASSERT_TRUE(dialog.IsDragging());
        // The release goes straight to the slot list, which never saw a move; looping over 105 and
        // 106 shows the quick drop works every time, not just the first.
        SimulateMouse(&slotList, WM_LBUTTONUP, Centre(slotList, slot));
        EXPECT_EQ(Entries(drive + "/MSG1/" + slot), QStringList({ "1.VRX" }));
        EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/" + slot + "/1.VRX");
        EXPECT_EQ(Line(IDC_WORK_PATH), work + "/beta/Beta.VRX");
        EXPECT_EQ(dialog.UpperPreview().GetCounterInfo(1).cur, 8);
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
    // Targets: an entry of the same list, blank space at the slot list's right edge, a point on
    // the dialog itself, and a point far off the dialog.
    const Release releases[] = {
        { &dialog.WorkList(), Centre(dialog.WorkList(), "alpha") },
        { &slotList, CPoint(slotClient.right - 5, 5) },
        { &dialog, CPoint(5, 495) },
        { &dialog, CPoint(-500, -500) },
    };
    for (const Release& release : releases) {
        StartDrag(dialog.WorkList(), "beta");
        SimulateMouse(release.over, WM_MOUSEMOVE, release.point);
        // Over either list the cursor stays an arrow even with no drop item; over the dialog it is
        // IDC_NO.
        if (release.over != &dialog) {
            EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
        } else {
            EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_NO));
        }
        EXPECT_EQ(dialog.DropItem(), -1);
        SimulateMouse(release.over, WM_LBUTTONUP, release.point);
        EXPECT_FALSE(dialog.IsDragging());
    }
    // MSG1 still holds only 101 and 102, alpha keeps its one file, and the slot path line stays
    // empty because no slot was ever shown.
    EXPECT_EQ(Entries(drive + "/MSG1"), QStringList({ "101", "102" }));
    EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX" }));
    EXPECT_EQ(Line(IDC_SLOT_PATH), QString());
}

// A folder and a picture named in GBK bytes (as archives made on Windows unpack) are listed and
// copied under the very bytes they have.
TEST_F(FileTransferTest, NamesThatAreNoUtf8AreListedAndCopiedAsTheyAre)
{
    // The names come from raw native bytes through FileSystem, so no conversion to UTF-8 takes
    // place on the way.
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
    // The picture is found in slot 103 under the same name it had in the work folder.
    EXPECT_EQ(FileSystem::ReadFile(drive + "/MSG1/103/" + pictureName, 100), std::optional<std::string>("picture"));
    // The info line shows "Gbk", taken from the root line written into the message.
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Gbk");
}

// The message file is found in any case, the same way everywhere; a folder that holds none says so.
TEST_F(FileTransferTest, ASlotWhoseMessageFileIsLowerCaseIsShownAndCopied)
{
    ASSERT_TRUE(QFile::rename(drive + "/MSG1/101/1.VRX", drive + "/MSG1/101/1.vrx"));
    // ScriptedPrompts collects the messages the dialog would show, so each one can be checked.
    ScriptedPrompts prompts;
    Open(0);
    Click(dialog.SlotList(), Centre(dialog.SlotList(), "101"));
    EXPECT_EQ(Line(IDC_SLOT_PATH), drive + "/MSG1/101/1.vrx");
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Slot");

    StartDrag(dialog.SlotList(), "101");
    SimulateMouse(&dialog.WorkList(), WM_MOUSEMOVE, Centre(dialog.WorkList(), "alpha"));
    SimulateMouse(&dialog.WorkList(), WM_LBUTTONUP, Centre(dialog.WorkList(), "alpha"));
    // The copy raises no prompt and lands as 1.VRX in upper case, with the same bytes as the
    // lower-case source.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX" }));
    EXPECT_EQ(ReadBytes(work + "/alpha/1.VRX"), ReadBytes(drive + "/MSG1/101/1.vrx"));

    // Slot 103 holds no message file in this fixture.
    StartDrag(dialog.SlotList(), "103");
    SimulateMouse(&dialog.WorkList(), WM_MOUSEMOVE, Centre(dialog.WorkList(), "beta"));
    SimulateMouse(&dialog.WorkList(), WM_LBUTTONUP, Centre(dialog.WorkList(), "beta"));
    // Exactly one prompt names the folder and says it has no message file, and beta keeps its
    // files unchanged.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(drive + "/MSG1/103"));
    EXPECT_TRUE(prompts.messages[0].text.contains("no message file"));
    EXPECT_EQ(Entries(work + "/beta"), QStringList({ "Beta.VRX" }));
}

} // namespace
