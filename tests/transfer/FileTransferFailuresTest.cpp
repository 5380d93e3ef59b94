#include "FileTransferFixture.h"
#include "FailingDrive.h"
#include "HeldFolder.h"
#include "MessageFolder.h"
#include "Pipes.h"
#include "ScriptedPrompts.h"

#include <QFile>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// While this lives, the thread reaches files as an unprivileged user does, so permissions hold for
// a test run as root.
constexpr uid_t kNobody = 65534;

class UnprivilegedFiles
{
public:
    UnprivilegedFiles() { ::setfsuid(kNobody); }
    ~UnprivilegedFiles() { ::setfsuid(0); }
    UnprivilegedFiles(const UnprivilegedFiles&) = delete;
    UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;
};

// Makes everything under the folder the unprivileged user's, so only the modes a test sets keep it out.
void GiveToNobody(const QString& folder)
{
    const std::filesystem::path top(folder.toStdString());
    ASSERT_EQ(::lchown(top.c_str(), kNobody, kNobody), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
}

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
    EXPECT_TRUE(prompts.messages[0].text.contains("\"" + work + "/alpha/zz.bmp\" could not be read"))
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
        { "the deletion of a file set aside", NthCall(Step::Remove, 1), nullptr,
            "could not be cleared away: Read-only file system. The folder holds the new message", true },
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
        EXPECT_EQ(HeldFolder(slot + u'/', MessageFileName()).GetState(), HeldFolder::State::Ready);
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

// A file the operator let go that cannot be deleted once the message is in stays, and is named:
// the copy is not told as if everything asked of it was done.
TEST_F(FileTransferTest, ALetGoFileThatCannotBeDeletedIsNamed)
{
    WriteTextFile(drive + "/MSG1/101/notes.txt", "notes");
    Open(0);
    ScriptedPrompts prompts;
    prompts.messageAnswers.push_back(IDYES);
    {
        const FailureHookGuard failing(FileSystem::FailureHook(), [](FileSystem::Step step, const QString& path) {
            return step == FileSystem::Step::Remove && path.endsWith(QStringLiteral("/notes.txt")) ? EACCES : 0;
        });
        StartDrag(dialog.WorkList(), "alpha");
        SimulateMouse(&dialog.SlotList(), WM_MOUSEMOVE, Centre(dialog.SlotList(), "101"));
        SimulateMouse(&dialog.SlotList(), WM_LBUTTONUP, Centre(dialog.SlotList(), "101"));
    }
    ASSERT_EQ(prompts.messages.size(), 2u);
    const QString& told = prompts.messages[1].text;
    EXPECT_TRUE(told.contains("could not be deleted: Permission denied")) << told.toStdString();
    EXPECT_TRUE(told.contains("notes.txt")) << told.toStdString();
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX", "notes.txt" }));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), ReadBytes(work + "/alpha/1.VRX"));
}

// A copy that fails on the drive it writes to names that drive's state and the slot, never a work
// file as if it could not be read: a small tmpfs standing in for the drive, filled or made
// read-only. Mounting needs root; elsewhere the test is skipped.
TEST_F(FileTransferTest, ACopyOntoAFullOrWriteProtectedDriveNamesTheDrive)
{
    const QString second = root.filePath("second drive");
    ASSERT_TRUE(QDir().mkpath(second));
    const QByteArray mountPoint = second.toUtf8();
    if (::geteuid() != 0 || ::mount("dravix-test", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "a tmpfs volume cannot be mounted here";
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> unmount(
        &mountPoint, [](const QByteArray* mounted) { ::umount2(mounted->constData(), MNT_DETACH); });
    WriteTextFile(work + "/alpha/logo.bmp", QByteArray(8192, 'p'));
    WriteMessageFile(second + "/MSG1/101", "1.VRX", { RootLine(1, "Slot") });
    const QByteArray old = ReadBytes(second + "/MSG1/101/1.VRX");
    Open(1);
    ASSERT_EQ(dialog.Drive(), second);
    const struct
    {
        const char* what;
        std::function<void()> provoke;
        const char* told;
        const char* remedy;
    } cases[] = {
        { "full",
            [&] {
                struct statvfs info {};
                ASSERT_EQ(::statvfs(mountPoint.constData(), &info), 0);
                std::ofstream filler(mountPoint.toStdString() + "/filler", std::ios::binary);
                filler << std::string(std::size_t { info.f_bavail } * info.f_frsize, 'x');
            },
            ", as its drive is full: No space left on device", "Make room on the drive, then copy again." },
        { "write-protected",
            [&] {
                ASSERT_TRUE(QFile::remove(second + "/filler"));
                ASSERT_EQ(::mount("dravix-test", mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
            },
            ", as its drive is write-protected: Read-only file system",
            "Let the drive be written (its write-protect switch, or how it is mounted), then copy again." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.provoke();
        for (const char* slot : { "101", "103" }) {
            SCOPED_TRACE(slot);
            ScriptedPrompts prompts;
            Drop(dialog.WorkList(), "alpha", dialog.SlotList(), slot);
            ASSERT_EQ(prompts.messages.size(), 1u);
            const QString& told = prompts.messages[0].text;
            EXPECT_TRUE(told.startsWith("The message could not be copied into \"" + second + "/MSG1/" + slot + "\""
                            + c.told))
                << told.toStdString();
            EXPECT_FALSE(told.contains(work)) << told.toStdString();
            EXPECT_TRUE(told.endsWith(QString::fromUtf8(c.remedy))) << told.toStdString();
        }
        EXPECT_EQ(ReadBytes(second + "/MSG1/101/1.VRX"), old);
        EXPECT_EQ(Entries(second + "/MSG1"), QStringList({ "101" }));
    }
}

// A slot that stands but cannot be reached ("MSG1" may not be searched) is not taken for a missing
// one: the operator hears it cannot be reached and why, and nothing is made or changed.
TEST_F(FileTransferTest, ASlotThatCannotBeReachedIsToldSoNotAsMissing)
{
    GiveToNobody(root.path());
    const QByteArray old = ReadBytes(drive + "/MSG1/101/1.VRX");
    Open(0);
    ASSERT_EQ(::chmod((drive + "/MSG1").toUtf8().constData(), 0644), 0);
    ScriptedPrompts prompts;
    {
        const UnprivilegedFiles unprivileged;
        Drop(dialog.WorkList(), "alpha", dialog.SlotList(), "101");
    }
    ASSERT_EQ(::chmod((drive + "/MSG1").toUtf8().constData(), 0755), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString& told = prompts.messages[0].text;
    EXPECT_TRUE(told.startsWith("\"" + drive + "/MSG1/101\" could not be reached or read: Permission denied"))
        << told.toStdString();
    EXPECT_FALSE(told.contains("not made")) << told.toStdString();
    EXPECT_TRUE(told.endsWith("Make sure this user may open the folders on its way, then copy again."))
        << told.toStdString();
    EXPECT_EQ(Entries(drive + "/MSG1"), QStringList({ "101", "102" }));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), old);
}

// A slot that this user may not write in is named with the reason and what to do about it, and
// keeps its message.
TEST_F(FileTransferTest, ASlotThatMayNotBeWrittenInSaysWhatToDo)
{
    GiveToNobody(root.path());
    ASSERT_EQ(::lchown((drive + "/MSG1/101").toUtf8().constData(), 0, 0), 0);
    const QByteArray old = ReadBytes(drive + "/MSG1/101/1.VRX");
    Open(0);
    ScriptedPrompts prompts;
    {
        const UnprivilegedFiles unprivileged;
        Drop(dialog.WorkList(), "alpha", dialog.SlotList(), "101");
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.toStdString(),
        ("The message could not be copied into \"" + drive
            + "/MSG1/101\": Permission denied. The files already there were left as they were. Make sure this user "
              "may write in the folder, then copy again.")
            .toStdString());
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), old);
}

// Two files of the source that would arrive under one name are both named.
TEST_F(FileTransferTest, TwoFilesArrivingUnderOneNameAreBothNamed)
{
    WriteTextFile(work + "/beta/Beta.bin", "the message's printer file");
    WriteTextFile(work + "/beta/1.bin", "a stale one");
    ScriptedPrompts prompts;
    Open(0);
    Drop(dialog.WorkList(), "beta", dialog.SlotList(), "101");
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString& told = prompts.messages[0].text;
    EXPECT_TRUE(told.startsWith("Two files of \"" + work + "/beta\", \"Beta.bin\" and \"1.bin\", would arrive in \""
                    + drive + "/MSG1/101\" under one name"))
        << told.toStdString();
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
}

} // namespace
