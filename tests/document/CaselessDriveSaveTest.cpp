#include "CDravixDoc.h"
#include "CommitStaging.h"
#include "ExfatVolume.h"
#include "FolderFiles.h"
#include "HookGuard.h"
#include "MessageFolder.h"
#include "ScriptedPrompts.h"
#include "StagedSave.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

std::string Fixture(const char* name)
{
    return Get(fs::path(DRAVIX_FIXTURES) / name);
}

// A message (root "msg") as other tools leave it on an exFAT drive, its saved files spelt in
// other cases than a save spells them, beside a file of the operator's.
Files OldMessage()
{
    return { { "1.vrx", Fixture("default_message.VRX") }, { "1.BIN", "old picture" }, { "V4.BIN", "old strip 4" },
        { "notes.txt", "notes" } };
}

// What the save writes: another message (root "demo"), "v4.bin" among its strips.
Files NewFiles()
{
    return { { "1.VRX", Fixture("golden_message.VRX") }, { "1.bin", "new picture" }, { "v1.bin", "new strip 1" },
        { "v4.bin", "new strip 4" } };
}

Files NewMessage()
{
    Files files = NewFiles();
    files["notes.txt"] = "notes";
    return files;
}

// The message files the folder lists, as File Open offers them.
std::vector<std::string> ListedMessageFiles(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (IsMessageFileName(Q(entry.path().filename()))) found.push_back(entry.path().filename().string());
    return found;
}

// Opens the folder's message file and saves it again, as the operator does; the folder afterwards.
Files OpenedAndSaved(const fs::path& folder, const std::string& messageFile)
{
    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(folder / messageFile));
    doc.OnFileOpen();
    doc.OnFileSave();
    for (const ScriptedPrompts::Message& message : prompts.messages)
        ADD_FAILURE() << message.text.toStdString();
    return Snapshot(folder);
}

class CaselessDrive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    }

    ExfatVolume volume;
};

TEST_F(CaselessDrive, AMessageWhoseFilesAreSpeltInOtherCasesSaves)
{
    // The same save on a drive that keeps case says what the folder holds afterwards.
    QTemporaryDir caseKeeping;
    const fs::path twin = fs::path(caseKeeping.path().toStdString()) / "msg";
    Lay(twin, OldMessage());
    const Files expected = OpenedAndSaved(twin, "1.vrx");
    ASSERT_EQ(expected.count("1.VRX"), 1u);

    const fs::path folder = volume.Root() / "msg";
    Lay(folder, OldMessage());
    EXPECT_EQ(OpenedAndSaved(folder, "1.vrx"), expected);
    // Saved again, now under the spellings the save gives its files.
    EXPECT_EQ(OpenedAndSaved(folder, "1.VRX"), expected);
}

TEST_F(CaselessDrive, ASaveKilledAtAnyStepLeavesTheOldMessageOrTheNewOne)
{
    std::vector<CommitStep> steps;
    {
        const HookGuard count(CommitStepHook(), [&](CommitStep step) { steps.push_back(step); });
        Lay(volume.Root() / "whole", OldMessage());
        ASSERT_EQ(StagedSave(volume.Root() / "whole", NewFiles()), FolderCommit::Result::Done);
        ASSERT_EQ(Snapshot(volume.Root() / "whole"), NewMessage());
    }
    bool recorded = false;
    for (std::size_t killAfter = 1; killAfter <= steps.size(); ++killAfter) {
        SCOPED_TRACE("killed after step " + std::to_string(killAfter));
        // Once the record is on disk the commit goes through; before, it never happened.
        recorded = recorded || steps[killAfter - 1] == CommitStep::RecordWritten;
        const fs::path folder = volume.Root() / std::to_string(killAfter);
        Lay(folder, OldMessage());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::size_t reached = 0;
            CommitStepHook().Replace([&](CommitStep) {
                if (++reached == killAfter) std::raise(SIGKILL);
            });
            _exit(StagedSave(folder, NewFiles()) == FolderCommit::Result::Done ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // A message file stands at every moment, so File Open always finds one to choose.
        const std::vector<std::string> listed = ListedMessageFiles(folder);
        ASSERT_EQ(listed.size(), 1u);
        ScriptedPrompts prompts;
        CDravixDoc doc;
        prompts.fileAnswers.push_back(Q(folder / listed.front()));
        doc.OnFileOpen();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(doc.GetMsgObject(0).text, recorded ? "demo" : "msg");
        EXPECT_EQ(Snapshot(folder), recorded ? NewMessage() : OldMessage());
    }
}

// A save cut off once its first old file went aside; a file then put under a third spelling of
// that file's name is no file of the save's: the next open refuses, and nothing is moved.
TEST_F(CaselessDrive, AFilePutUnderAnotherSpellingOfOneSetAsideStopsTheCompletion)
{
    const fs::path folder = volume.Root() / "msg";
    const fs::path left = volume.Root() / "left";
    Lay(folder, OldMessage());
    {
        const HookGuard keep(CommitStepHook(), [&](CommitStep step) {
            if (step == CommitStep::MovedAside && !fs::exists(left))
                fs::copy(folder, left, fs::copy_options::recursive);
        });
        ASSERT_EQ(StagedSave(folder, NewFiles()), FolderCommit::Result::Done);
    }
    const fs::path aside = left / CommitStaging::Name().toStdString() / "aside";
    const std::string setAside = fs::directory_iterator(aside)->path().filename().string();
    std::string stranger = setAside;
    stranger.back() = static_cast<char>(std::tolower(static_cast<unsigned char>(stranger.back())));
    ASSERT_NE(stranger, setAside);
    Put(left / stranger, "the operator's");
    const Files before = Snapshot(left);
    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(left / "1.vrx"));
    doc.OnFileOpen();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(Snapshot(left), before);
}

} // namespace
