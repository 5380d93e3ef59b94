#include "FileTransferFixture.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A link among the work message's files is named before anything is asked, and nothing is copied.
TEST_F(FileTransferTest, ALinkAmongTheWorkMessagesFilesIsNamedAndNothingIsCopied)
{
    ScriptedPrompts prompts;
    Open(0);
    const QString link = work + "/alpha/logo.bmp";
    ASSERT_TRUE(QFile::link(work + "/beta/Beta.VRX", link));
    const QByteArray old = ReadBytes(drive + "/MSG1/101/1.VRX");
    StartDrag(dialog.WorkList(), "alpha");
    SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "101"));
    SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "101"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("\"" + link + "\" is a link."))
        << prompts.messages[0].text.toStdString();
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), old);
}

// No copy follows a link out of the drive's "MSG1": not into or out of a slot holding a link,
// not into a slot of a "MSG1" that is itself a link. The operator is told which link it was.
TEST_F(FileTransferTest, ACopyToOrFromASlotFollowsNoLinkOutOfMsg1)
{
    ScriptedPrompts prompts;
    const QString linkInSlot = drive + "/MSG1/101/zz.bmp";
    ASSERT_TRUE(QFile::link(work + "/alpha/1.VRX", linkInSlot));
    Open(0);
    const auto drag = [this](CListCtrl& from, const QString& item, CListCtrl& to, const QString& onto) {
        StartDrag(from, item);
        SimulateMouse(&to, WM_MOUSEMOVE, Centre(to, onto));
        SimulateMouse(&to, WM_LBUTTONUP, Centre(to, onto));
    };
    drag(dialog.WorkList(), "beta", dialog.SlotList(), "101");
    drag(dialog.SlotList(), "101", dialog.WorkList(), "beta");
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX", "zz.bmp" }));
    EXPECT_EQ(Entries(work + "/beta"), QStringList({ "Beta.VRX" }));

    // "MSG1" made a link to a folder elsewhere, after the dialog opened.
    const QString elsewhere = root.filePath("elsewhere");
    const QByteArray old = ReadBytes(drive + "/MSG1/102/1.VRX");
    ASSERT_TRUE(QDir().rename(drive + "/MSG1", elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, drive + "/MSG1"));
    drag(dialog.WorkList(), "beta", dialog.SlotList(), "102");
    drag(dialog.WorkList(), "beta", dialog.SlotList(), "103");
    EXPECT_EQ(ReadBytes(elsewhere + "/102/1.VRX"), old);
    EXPECT_EQ(Entries(elsewhere), QStringList({ "101", "102" }));

    ASSERT_EQ(prompts.messages.size(), 4u);
    EXPECT_TRUE(prompts.messages[0].text.contains(linkInSlot));
    EXPECT_TRUE(prompts.messages[1].text.contains(linkInSlot));
    EXPECT_TRUE(prompts.messages[2].text.contains("\"" + drive + "/MSG1\""));
    for (const auto& told : prompts.messages)
        EXPECT_TRUE(told.text.endsWith("Move the link out of the way, then copy again.")) << told.text.toStdString();
    EXPECT_EQ(Line(IDC_SLOT_PATH), QString());
}

// A link put on the slot's way while the operator answers the question about the destination is
// refused as one found before: nothing is written or read through it, and the message names it.
TEST_F(FileTransferTest, ALinkPutOnTheSlotsWayWhileTheOperatorIsAskedIsRefused)
{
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
        prompts.whileShown = [&] {
            if (QFileInfo(c.swapped).isSymLink()) return;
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
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_TRUE(prompts.messages[1].text.contains("\"" + c.swapped + "\" is a link")) << prompts.messages[1].text.toStdString();
        const QString written = c.toSlot ? elsewhere + "/101" : work + "/alpha";
        EXPECT_EQ(Entries(written), before);
        EXPECT_EQ(ReadBytes(written + "/1.VRX"), old);
        ASSERT_TRUE(QFile::remove(c.swapped));
        ASSERT_TRUE(QDir().rename(elsewhere, c.swapped));
    }
}

} // namespace
