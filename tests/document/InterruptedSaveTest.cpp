#include "CDravixDoc.h"
#include "CommitRecord.h"
#include "FolderFiles.h"
#include "FolderLock.h"
#include "RecoveredFolder.h"
#include "ScriptedPrompts.h"
#include "StagedSave.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>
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

// The folder before the save: a message (root "msg") with two strips, a text file, a bitmap and a
// sub-folder.
Files OldMessage()
{
    return { { "1.VRX", Fixture("default_message.VRX") }, { "1.bin", "old picture" }, { "v1.bin", "old strip 1" },
        { "v2.bin", "old strip 2" }, { "notes.txt", "notes" }, { "logo.bmp", "logo" }, { "sub", "<folder>" },
        { "sub/a.txt", "a" } };
}

// What the save writes: another message (root "demo") with other strips.
Files NewFiles()
{
    return { { "1.VRX", Fixture("golden_message.VRX") }, { "1.bin", "new picture" }, { "v1.bin", "new strip 1" },
        { "v3.bin", "new strip 3" } };
}

// The folder after the save: its clean-up removes only files of the kinds a save writes.
Files NewMessage()
{
    Files files = NewFiles();
    files["logo.bmp"] = "logo";
    files["notes.txt"] = "notes";
    files["sub"] = "<folder>";
    files["sub/a.txt"] = "a";
    return files;
}

void Lay(const fs::path& folder, const Files& files)
{
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        if (bytes == "<folder>") fs::create_directories(folder / name);
        else Put(folder / name, bytes);
    }
}

// One save of the files with the clean-up, as the document's Save runs it.
bool Save(const fs::path& folder, const Files& files)
{
    return StagedSave(folder, files) == FolderCommit::Result::Done;
}

const char* StepName(CommitStep step)
{
    switch (step) {
    case CommitStep::StagedFilesFlushed:
        return "staged files flushed";
    case CommitStep::RecordWritten:
        return "record written";
    case CommitStep::MovedAside:
        return "a file moved aside";
    case CommitStep::MovedIn:
        return "a file moved in";
    case CommitStep::RenamesFlushed:
        return "renames flushed";
    case CommitStep::RecordRemoved:
        return "record removed";
    }
    return "";
}

class InterruptedSave : public ::testing::Test
{
public:
    InterruptedSave() : root(m_dir.path().toStdString()), folder(root / "msg") { Lay(folder, OldMessage()); }

    // Saves the new files, keeping a copy of the folder as a kill after each step would leave it
    // (the lock goes with the process); the copies are root/1, root/2, ...
    std::vector<CommitStep> SaveKeepingEachStep()
    {
        std::vector<CommitStep> steps;
        const CommitStepGuard keep([&](CommitStep step) {
            steps.push_back(step);
            fs::copy(folder, root / std::to_string(steps.size()), fs::copy_options::recursive);
        });
        EXPECT_TRUE(Save(folder, NewFiles()));
        return steps;
    }

    QTemporaryDir m_dir;
    fs::path root;
    fs::path folder;
};

TEST_F(InterruptedSave, TheNextOpenOrSaveFindsTheOldMessageOrTheNewOneWhole)
{
    const std::vector<CommitStep> steps = SaveKeepingEachStep();
    ASSERT_EQ(Snapshot(folder), NewMessage());
    bool recorded = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(std::to_string(i + 1) + ": killed after " + StepName(steps[i]));
        // Once the record is on disk the commit goes through; before, it never happened.
        recorded = recorded || steps[i] == CommitStep::RecordWritten;
        const Files expected = recorded ? NewMessage() : OldMessage();
        const fs::path left = root / std::to_string(i + 1);
        // The message file is replaced in one rename, so File Open always finds one to choose.
        EXPECT_TRUE(fs::is_regular_file(left / "1.VRX"));
        if (i % 2 == 0) {
            ScriptedPrompts prompts;
            CDravixDoc doc;
            prompts.fileAnswers.push_back(Q(left / "1.VRX"));
            doc.OnFileOpen();
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_EQ(doc.GetMsgObject(0).text, recorded ? "demo" : "msg");
            EXPECT_EQ(Snapshot(left), expected);
        } else {
            const RecoveredFolder next(Q(left) + u'/');
            EXPECT_EQ(next.GetState(), RecoveredFolder::State::Ready);
            EXPECT_EQ(Snapshot(left), expected);
        }
    }
    EXPECT_GT(steps.size(), 10u);
}

TEST_F(InterruptedSave, ADamagedRecordMovesNothing)
{
    // A kill in the middle of the renames, its record then damaged or forged.
    std::vector<CommitStep> steps = SaveKeepingEachStep();
    const auto middle = std::find(steps.begin(), steps.end(), CommitStep::MovedAside) - steps.begin() + 2;
    const fs::path left = root / std::to_string(middle);
    const fs::path record = left / CommitStaging::Name().toStdString() / "record";
    const std::string written = Get(record);
    Put(root / "outside.txt", "outside");
    const struct
    {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        { "cut short", [&] { Put(record, written.substr(0, written.size() - 4)); } },
        { "a path out of the folder", [&] { WriteCommitRecord(Q(record), { { "../outside.txt" }, {}, {} }); } },
        { "an absolute path", [&] { WriteCommitRecord(Q(record), { { Q(root / "outside.txt") }, {}, {} }); } },
        { "a path into the staging folder",
            [&] { WriteCommitRecord(Q(record), { { CommitStaging::Name() + "/record" }, {}, {} }); } },
        { "a staged file in a sub-folder", [&] { WriteCommitRecord(Q(record), { {}, { "sub/a.txt" }, {} }); } },
        { "the staged files' folder a link out of the folder",
            [&] {
                Put(record, written);
                const fs::path staged = record.parent_path() / "new";
                fs::remove_all(staged);
                Put(root / "elsewhere" / "1.bin", "elsewhere");
                fs::create_directory_symlink(root / "elsewhere", staged);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        const auto before = Snapshot(root);
        ScriptedPrompts prompts;
        CDravixDoc doc;
        prompts.fileAnswers.push_back(Q(left / "1.VRX"));
        doc.OnFileOpen();
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(Snapshot(root), before);
    }
}

TEST_F(InterruptedSave, AStagedLinkIsRefusedAndNothingMoves)
{
    // A kill in the middle of the renames, a staged file then swapped for a link out of the folder.
    std::vector<CommitStep> steps = SaveKeepingEachStep();
    const auto middle = std::find(steps.begin(), steps.end(), CommitStep::MovedAside) - steps.begin() + 2;
    const fs::path left = root / std::to_string(middle);
    const fs::path staged = left / CommitStaging::Name().toStdString() / "new" / "1.VRX";
    Put(root / "outside.VRX", Fixture("golden_message.VRX"));
    fs::remove(staged);
    fs::create_symlink(root / "outside.VRX", staged);

    const auto before = Snapshot(root);
    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(left / "1.VRX"));
    doc.OnFileOpen();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(Q(left))) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(Snapshot(root), before);
}

TEST_F(InterruptedSave, SavesOfOneFolderTakeTurns)
{
    // The first save stops once its files are staged while the second one starts.
    Files first = NewFiles();
    for (int line = 100; line < 300; ++line)
        first["v" + std::to_string(line) + ".bin"] = "strip";
    const Files second { { "1.VRX", Fixture("default_message.VRX") }, { "1.bin", "second" }, { "v5.bin", "5" } };
    const auto mainThread = std::this_thread::get_id();
    std::promise<void> staged;
    std::atomic<bool> paused { false };
    const CommitStepGuard pause([&](CommitStep step) {
        if (step != CommitStep::StagedFilesFlushed || std::this_thread::get_id() == mainThread || paused.exchange(true))
            return;
        staged.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    auto firstSaved = std::async(std::launch::async, [&] { return Save(folder, first); });
    staged.get_future().wait();
    EXPECT_TRUE(Save(folder, second));
    EXPECT_TRUE(firstSaved.get());
    Files expected = second;
    expected["logo.bmp"] = "logo";
    expected["notes.txt"] = "notes";
    expected["sub"] = "<folder>";
    expected["sub/a.txt"] = "a";
    EXPECT_EQ(Snapshot(folder), expected);
}

TEST_F(InterruptedSave, NoMessageShowsWhileTheFolderIsHeld)
{
    ScriptedPrompts prompts;
    std::vector<FolderLock::State> whileShown;
    prompts.whileShown = [&] { whileShown.push_back(FolderLock(Q(folder), std::chrono::milliseconds(0)).GetState()); };
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(folder / "1.VRX"));
    doc.OnFileOpen();
    ASSERT_TRUE(prompts.messages.empty());
    // A record that is no record of a commit fails the save and the next open.
    Put(folder / CommitStaging::Name().toStdString() / "record", "damaged");
    doc.OnFileSave();
    prompts.fileAnswers.push_back(Q(folder / "1.VRX"));
    doc.OnFileOpen();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(whileShown, std::vector<FolderLock::State>(2, FolderLock::State::Held));
}

TEST_F(InterruptedSave, AHundredKilledSavesDoNotBlockTheNext)
{
    // Staging folders as saves of earlier versions left them.
    for (int i = 1; i <= 100; ++i)
        fs::create_directory(folder / (".saving-" + std::to_string(i)));
    int killed = 0;
    for (int i = 0; i < 100; ++i) {
        // Killed after one of the first steps of the commit (the first: staged, nothing recorded).
        const int killAfter = i % 5 + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int reached = 0;
            CommitStepHook().Replace([&](CommitStep) {
                if (++reached == killAfter) std::raise(SIGKILL);
            });
            Files files = NewFiles();
            for (auto& [name, bytes] : files)
                bytes += std::to_string(i);
            _exit(Save(folder, files) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        killed += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    EXPECT_EQ(killed, 100);

    EXPECT_TRUE(Save(folder, NewFiles()));
    Files expected = NewMessage();
    for (int i = 1; i <= 100; ++i)
        expected[".saving-" + std::to_string(i)] = "<folder>";
    EXPECT_EQ(Snapshot(folder), expected);
}

} // namespace
