#include "FileTransferFixture.h"
#include "FailingDrive.h"
#include "HeldFolder.h"
#include "Pipes.h"
#include "ScriptedPrompts.h"

namespace {

TEST_F(FileTransferTest, FailedCopyTellsTheOperatorAndLeavesTheSlotAndTheLowerSide)
{
    ScriptedPrompts prompts;
    Open(0);
    ASSERT_TRUE(MakePipe(work + "/alpha/zz.bmp"));
    Click(dialog.SlotList(), Centre(dialog.SlotList(), "102"));
    const QByteArray old = ReadBytes(drive + "/MSG1/101/1.VRX");
    StartDrag(dialog.WorkList(), "alpha");
    SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "101"));
    SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "101"));
    // The operator hears which file the copy could not bring, not only the slot's name.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(drive + "/MSG1/101"));
    EXPECT_TRUE(prompts.messages[0].text.contains("\"" + work + "/alpha/zz.bmp\" could not be copied"))
        << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(prompts.messages[0].text.contains("The files already there were left as they were."));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), old);
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
    EXPECT_EQ(Line(IDC_SLOT_INFO), "Other");
    EXPECT_EQ(dialog.LowerPreview().GetCounterInfo(1).cur, 9);

    // A slot that did not stand has no files to keep: the operator hears that none was made.
    StartDrag(dialog.WorkList(), "alpha");
    SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "103"));
    SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "103"));
    ASSERT_EQ(prompts.messages.size(), 2u);
    const QString& told = prompts.messages[1].text;
    EXPECT_TRUE(told.contains(drive + "/MSG1/103")) << told.toStdString();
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
        PickedCalls fails;
        // From this call on the drive is read-only.
        PickedCalls breaks;
        const char* told;
        bool completedByTheNextOpen;
    } cases[] = {
        { "the move in, and the flush after putting back",
            [](Step step, int call) {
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
        prompts.messages.clear();
        WriteBytes(slot + "/1.VRX", old);
        {
            const FailureHookGuard failing = ReadOnly(c.fails, c.breaks);
            StartDrag(dialog.WorkList(), "alpha");
            SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "101"));
            SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "101"));
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& told = prompts.messages[0].text;
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        EXPECT_TRUE(told.contains(slot)) << told.toStdString();
        EXPECT_EQ(HeldFolder(slot + u'/').GetState(), HeldFolder::State::Ready);
        EXPECT_EQ(Entries(slot), QStringList({ "1.VRX" }));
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
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString& told = prompts.messages[0].text;
    EXPECT_TRUE(told.contains(slot)) << told.toStdString();
    EXPECT_TRUE(told.contains("could not be made sure of it: Read-only file system")) << told.toStdString();
    EXPECT_TRUE(told.contains("Copy the message into it again")) << told.toStdString();
    EXPECT_FALSE(told.contains("next open")) << told.toStdString();
    EXPECT_EQ(ReadBytes(slot + "/1.VRX"), ReadBytes(work + "/alpha/1.VRX"));
}

} // namespace
