#include "CDravixDoc.h"
#include "CommitRecord.h"
#include "ExfatVolume.h"
#include "FailingDrive.h"
#include "FileSystem.h"
#include "FolderFiles.h"
#include "FolderLock.h"
#include "GoldenMessage.h"
#include "HeldFolder.h"
#include "MessageFolder.h"
#include "ScriptedPrompts.h"
#include "StagedSave.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <sstream>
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
// sub-folder; its message file under the name given.
Files OldMessage(const char* messageFile = "1.VRX")
{
    return { { messageFile, Fixture("default_message.VRX") }, { "1.bin", "old picture" }, { "v1.bin", "old strip 1" },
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

// Lays the old message in the folder and opens it, as the operator does before a save.
void OpenOldMessage(const fs::path& into, ScriptedPrompts& prompts, CDravixDoc& doc)
{
    Lay(into, OldMessage());
    prompts.fileAnswers.push_back(Q(into / "1.VRX"));
    doc.OnFileOpen();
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
    case CommitStep::SetAsideDeleted:
        return "a file set aside deleted";
    case CommitStep::RecordRemoved:
        return "record removed";
    }
    return "";
}

class InterruptedSave : public ::testing::Test
{
public:
    InterruptedSave() : root(m_dir.path().toStdString()), folder(root / "msg") { Lay(folder, OldMessage()); }

    // Saves the new files into the folder, keeping a copy of it as a kill after each step would
    // leave it (the lock goes with the process); the copies are root/<tag>1, root/<tag>2, ...
    std::vector<CommitStep> SaveKeepingEachStep(const fs::path& into, const std::string& tag = {})
    {
        std::vector<CommitStep> steps;
        const HookGuard keep(CommitStepHook(), [&](CommitStep step) {
            steps.push_back(step);
            fs::copy(into, root / (tag + std::to_string(steps.size())), fs::copy_options::recursive);
        });
        EXPECT_TRUE(Save(into, NewFiles()));
        return steps;
    }

    QTemporaryDir m_dir;
    fs::path root;
    fs::path folder;
};

TEST_F(InterruptedSave, TheNextOpenOrSaveFindsTheOldMessageOrTheNewOneWhole)
{
    // The old message file under the name a save gives it, and under another case of it.
    for (const char* oldName : { "1.VRX", "1.vrx" }) {
        SCOPED_TRACE(oldName);
        const fs::path into = root / (std::string("from ") + oldName);
        Lay(into, OldMessage(oldName));
        const std::vector<CommitStep> steps = SaveKeepingEachStep(into, oldName);
        ASSERT_EQ(Snapshot(into), NewMessage());
        const std::size_t lastIn = std::find(steps.rbegin(), steps.rend(), CommitStep::MovedIn).base() - steps.begin();
        bool recorded = false;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(std::to_string(i + 1) + ": killed after " + StepName(steps[i]));
            // Once the record is on disk the commit goes through; before, it never happened.
            recorded = recorded || steps[i] == CommitStep::RecordWritten;
            Files expected = recorded ? NewMessage() : OldMessage(oldName);
            const fs::path left = root / (oldName + std::to_string(i + 1));
            // Once the last new file is in, the old files are gone: a file the operator then puts
            // under the name of one (its files set aside may be deleted already) stays.
            if (i + 1 >= lastIn) {
                Put(left / "v2.bin", "the operator's");
                expected["v2.bin"] = "the operator's";
            }
            // A message file stands at every moment, so File Open always finds one to choose.
            const fs::path messageFile = fs::is_regular_file(left / "1.VRX") ? left / "1.VRX" : left / "1.vrx";
            ASSERT_TRUE(fs::is_regular_file(messageFile));
            if (i % 2 == 0) {
                ScriptedPrompts prompts;
                CDravixDoc doc;
                prompts.fileAnswers.push_back(Q(messageFile));
                doc.OnFileOpen();
                EXPECT_TRUE(prompts.messages.empty());
                EXPECT_EQ(doc.GetMsgObject(0).text, recorded ? "demo" : "msg");
                EXPECT_EQ(Snapshot(left), expected);
            } else {
                const HeldFolder next(Q(left) + u'/', MessageFileName());
                EXPECT_EQ(next.GetState(), HeldFolder::State::Ready);
                EXPECT_EQ(Snapshot(left), expected);
            }
        }
        EXPECT_GT(steps.size(), 10u);
    }
}

fs::path StagingIn(const fs::path& folder)
{
    return folder / CommitStaging::Name().toStdString();
}

fs::path RecordIn(const fs::path& folder)
{
    return StagingIn(folder) / "record";
}

// Opens the folder's message as the operator does, and expects it refused: one message, naming
// the folder, and nothing changed anywhere below root.
void ExpectOpenRefused(const fs::path& folder, const fs::path& root)
{
    const auto before = Snapshot(root);
    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(folder / "1.VRX"));
    doc.OnFileOpen();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(Q(folder))) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(Snapshot(root), before);
}

TEST_F(InterruptedSave, ADamagedRecordMovesNothing)
{
    // Saves killed once the record is written and in the middle of the renames. An open completes
    // either; each case damages a fresh copy of one in one way, so that damage alone is refused.
    const std::vector<CommitStep> steps = SaveKeepingEachStep(folder);
    const auto keptAfter = [&](CommitStep step, std::ptrdiff_t later) {
        return root / std::to_string(std::find(steps.begin(), steps.end(), step) - steps.begin() + 1 + later);
    };
    const fs::path unrecorded = keptAfter(CommitStep::StagedFilesFlushed, 0);
    const fs::path recorded = keptAfter(CommitStep::RecordWritten, 0);
    const fs::path midway = keptAfter(CommitStep::MovedAside, 1);
    // The first new file in whose old one is aside.
    const auto cameInOverOld = [](const fs::path& at) {
        for (const auto& entry : NewFiles())
            if (!fs::exists(StagingIn(at) / "new" / entry.first) && fs::exists(StagingIn(at) / "aside" / entry.first))
                return entry.first;
        return std::string();
    };
    fs::path oneIn;
    for (std::size_t i = 0; i < steps.size() && oneIn.empty(); ++i)
        if (steps[i] == CommitStep::MovedIn && !cameInOverOld(root / std::to_string(i + 1)).empty())
            oneIn = root / std::to_string(i + 1);
    ASSERT_FALSE(oneIn.empty());
    for (const auto& [base, message] : { std::pair(unrecorded, OldMessage()), std::pair(recorded, NewMessage()),
             std::pair(midway, NewMessage()) }) {
        const fs::path undamaged = root / ("undamaged " + base.filename().string());
        fs::copy(base, undamaged, fs::copy_options::recursive);
        ScriptedPrompts prompts;
        CDravixDoc doc;
        prompts.fileAnswers.push_back(Q(undamaged / "1.VRX"));
        doc.OnFileOpen();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(Snapshot(undamaged), message);
    }

    Put(root / "outside.txt", "outside");
    Put(root / "outside.VRX", Fixture("golden_message.VRX"));
    Put(root / "outside" / "1.bin", "outside");
    const auto forge = [](const CommitRecord& record) {
        return [record](const fs::path& at) { ASSERT_TRUE(WriteCommitRecord(Q(RecordIn(at)), record)); };
    };
    // The record as written, with a line more that names an entry in a sub-folder, laid there.
    const auto reachingDown = [](const CommitRecord& more, const char* laid) {
        return [more, laid](const fs::path& at) {
            Put(at / laid, "the operator's");
            auto record = ReadCommitRecord(Q(RecordIn(at)), CommitStaging::Name());
            ASSERT_TRUE(record);
            record->leaving += more.leaving;
            record->arriving += more.arriving;
            ASSERT_TRUE(WriteCommitRecord(Q(RecordIn(at)), *record));
        };
    };
    const auto linkOut = [&](const fs::path& entry, const fs::path& to) {
        fs::remove_all(entry);
        fs::create_symlink(root / to, entry);
    };
    const struct
    {
        const char* what;
        const fs::path& base;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        { "cut short", midway,
            [](const fs::path& at) {
                const std::string written = Get(RecordIn(at));
                Put(RecordIn(at), written.substr(0, written.size() - 4));
            } },
        { "a name that the disk cuts short at a NUL byte, to the staging folder", midway,
            forge({ { CommitStaging::Name() + QChar(u'\0') }, {}, {}, {} }) },
        { "the staging folder itself", midway, forge({ { CommitStaging::Name() }, {}, {}, {} }) },
        { "the folder itself", midway, forge({ { "." }, {}, {}, {} }) },
        { "the folder above", midway, forge({ { ".." }, {}, {}, {} }) },
        { "a path out of the folder", midway, forge({ { "../outside.txt" }, {}, {}, {} }) },
        { "an absolute path", midway, forge({ { Q(root / "outside.txt") }, {}, {}, {} }) },
        { "a message in a sub-folder", recorded, reachingDown({ { "B/1.VRX" }, {}, {}, {} }, "B/1.VRX") },
        { "a document deep in sub-folders", recorded,
            reachingDown({ { "docs/2024/thesis.odt" }, {}, {}, {} }, "docs/2024/thesis.odt") },
        { "a staged file in a sub-folder", recorded,
            reachingDown({ {}, { "sub/a.txt" }, {}, {} }, ".dravix-save/new/sub/a.txt") },
        { "the record lost, files set aside", midway, [](const fs::path& at) { fs::remove(RecordIn(at)); } },
        { "the record a link to one outside", midway,
            [&](const fs::path& at) {
                fs::copy_file(RecordIn(at), root / "outside record");
                linkOut(RecordIn(at), "outside record");
            } },
        { "a file set aside a link out of the folder", midway,
            [&](const fs::path& at) {
                linkOut(fs::directory_iterator(StagingIn(at) / "aside")->path(), "outside.txt");
            } },
        { "a file the save removes a link out of the folder", recorded,
            [&](const fs::path& at) { linkOut(at / "v2.bin", "outside.txt"); } },
        { "the message file a new one replaces a link out of the folder", midway,
            [&](const fs::path& at) { linkOut(at / "1.VRX", "outside.txt"); } },
        { "the set-aside files' folder a link out of the folder", midway,
            [&](const fs::path& at) { linkOut(StagingIn(at) / "aside", "outside"); } },
        { "a staged file a link out of the folder", midway,
            [&](const fs::path& at) { linkOut(StagingIn(at) / "new" / "1.VRX", "outside.VRX"); } },
        { "the staged files' folder a link out of the folder", midway,
            [&](const fs::path& at) { linkOut(StagingIn(at) / "new", "outside"); } },
        // What no commit of ours writes: a file replaced that was never set aside.
        { "a staged file that replaces one never set aside", recorded,
            [&](const fs::path& at) {
                fs::remove_all(StagingIn(at) / "new");
                Put(StagingIn(at) / "new" / "notes.txt", "other notes");
                forge({ {}, { "notes.txt" }, {}, {} })(at);
            } },
        // What an undo that goes on past a file it could not move back leaves: the old file over the
        // new one. Completed, the folder would hold the new message with the old file in it.
        { "a new file that came in replaced by its old one", oneIn,
            [&](const fs::path& at) {
                const std::string name = cameInOverOld(at);
                fs::rename(StagingIn(at) / "aside" / name, at / name);
            } },
        // A file put where an old one went aside, before the new one came in: the new one would
        // replace it, though it was never set aside.
        { "a file put where one set aside stood", midway,
            [](const fs::path& at) {
                for (const auto& entry : fs::directory_iterator(StagingIn(at) / "aside"))
                    if (fs::exists(StagingIn(at) / "new" / entry.path().filename()))
                        Put(at / entry.path().filename(), "the operator's");
            } },
        { "a file said to come in over its old self that is not the message file", recorded,
            [&](const fs::path& at) {
                fs::remove_all(StagingIn(at) / "new");
                Put(StagingIn(at) / "new" / "notes.txt", "other notes");
                forge({ {}, { "notes.txt" }, { "notes.txt" }, {} })(at);
            } },
        // The message file replaced though the record does not say that it comes in over its old
        // self: a record of this release always says so (one put there since would be lost).
        { "the message file replaced, not written down", recorded,
            [](const fs::path& at) {
                auto record = ReadCommitRecord(Q(RecordIn(at)), CommitStaging::Name());
                ASSERT_TRUE(record);
                record->arrivingOver.clear();
                fs::remove(RecordIn(at));
                ASSERT_TRUE(WriteCommitRecord(Q(RecordIn(at)), *record));
            } },
        // Files someone put beside a real record: none of them is the record's to move or delete.
        { "a folder put among the files set aside", midway,
            [](const fs::path& at) { Put(StagingIn(at) / "aside" / "photos" / "beach.jpg", "a picture"); } },
        { "a file put among the staged files", midway,
            [](const fs::path& at) { Put(StagingIn(at) / "new" / "draft.txt", "a draft"); } },
        { "a file put beside the record", recorded,
            [](const fs::path& at) { Put(StagingIn(at) / "draft.txt", "a draft"); } },
        // Without a record the staging folder goes whole: only once it holds nothing but what a
        // commit cut off before its record leaves there.
        { "a folder put among the staged files of a commit with no record", unrecorded,
            [](const fs::path& at) { Put(StagingIn(at) / "new" / "photos" / "beach.jpg", "a picture"); } },
        { "a file put beside the staged files of a commit with no record", unrecorded,
            [](const fs::path& at) { Put(StagingIn(at) / "draft.txt", "a draft"); } },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path damaged = root / ("damaged " + std::to_string(n++));
        fs::copy(c.base, damaged, fs::copy_options::recursive);
        c.damage(damaged);
        // Refused as what no commit of ours leaves, not merely as what cannot be finished.
        EXPECT_EQ(HeldFolder(Q(damaged) + u'/', MessageFileName()).GetState(), HeldFolder::State::Blocked);
        ExpectOpenRefused(damaged, root);
    }
}

// The record's lines as the release before wrote them: its header, and no "arrive-over" line.
std::string AsThePreviousReleaseWroteIt(const std::string& record)
{
    std::string lines;
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("arrive-over ", 0) != 0) lines += (lines.empty() ? "dravix commit record 1" : line) + '\n';
    return lines;
}

// The release before wrote the same record without saying that its last file, the message file,
// comes in over its old self. A save it left pending when the operator upgraded is completed
// whole; a record of that form that brings any other file in over one never set aside stays refused.
TEST_F(InterruptedSave, ASaveLeftByThePreviousReleaseIsCompleted)
{
    const std::vector<CommitStep> steps = SaveKeepingEachStep(folder);
    bool recorded = false;
    int completed = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        recorded = recorded || steps[i] == CommitStep::RecordWritten;
        const fs::path left = root / std::to_string(i + 1);
        if (!recorded || !fs::exists(RecordIn(left))) continue;
        SCOPED_TRACE(std::to_string(i + 1) + ": killed after " + StepName(steps[i]));
        Put(RecordIn(left), AsThePreviousReleaseWroteIt(Get(RecordIn(left))));
        ScriptedPrompts prompts;
        CDravixDoc doc;
        prompts.fileAnswers.push_back(Q(left / "1.VRX"));
        doc.OnFileOpen();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(doc.GetMsgObject(0).text, "demo");
        EXPECT_EQ(Snapshot(left), NewMessage());
        ++completed;
    }
    EXPECT_GT(completed, 5);

    // The same form bringing the operator's "notes.txt" in over itself was never written by a save.
    const fs::path forged = root / "forged";
    Lay(forged, OldMessage());
    Put(StagingIn(forged) / "new" / "notes.txt", "other notes");
    fs::create_directories(StagingIn(forged) / "aside");
    Put(RecordIn(forged), "dravix commit record 1\narrive notes.txt\nend\n");
    EXPECT_EQ(HeldFolder(Q(forged) + u'/', MessageFileName()).GetState(), HeldFolder::State::Blocked);
    ExpectOpenRefused(forged, root);
}

// A link another program puts where the commit renames, while it runs, is no file of the
// message: the save stops and puts back what it moved, and the link stays.
TEST_F(InterruptedSave, ALinkPutWhereASaveRenamesStopsItAndStays)
{
    Put(root / "outside.txt", "outside");
    // Where a new file comes in, and where an old file the save removes is still to leave.
    for (const char* linked : { "v3.bin", "v2.bin" }) {
        SCOPED_TRACE(linked);
        const fs::path into = root / (std::string("meanwhile ") + linked);
        Lay(into, OldMessage());
        {
            // Once the save has looked at the folder and written down what it does.
            const HookGuard meanwhile(CommitStepHook(), [&](CommitStep step) {
                if (step != CommitStep::RecordWritten) return;
                fs::remove(into / linked);
                fs::create_symlink(root / "outside.txt", into / linked);
            });
            EXPECT_EQ(StagedSave(into, NewFiles()), FolderCommit::Result::Unchanged);
        }
        Files expected = OldMessage();
        expected[linked] = "-> " + (root / "outside.txt").string();
        EXPECT_EQ(Snapshot(into), expected);
        EXPECT_EQ(Get(root / "outside.txt"), "outside");
    }
}

TEST_F(InterruptedSave, WhatStandsWhereTheStagingFolderGoesIsNeitherFollowedNorRemoved)
{
    const fs::path staging = fs::path(CommitStaging::Name().toStdString());
    Put(root / "outside.txt", "outside");
    const struct
    {
        const char* what;
        std::function<void(const fs::path&)> lay;
    } cases[] = {
        { "a file of the operator's", [](const fs::path& at) { Put(at, "mine"); } },
        { "a link to a file outside", [&](const fs::path& at) { fs::create_symlink(root / "outside.txt", at); } },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path message = root / ("held" + std::to_string(n++));
        Lay(message, OldMessage());
        c.lay(message / staging);
        ExpectOpenRefused(message, root);
    }
}

// On a drive whose lock failed, another holder may write its own record and staged files while
// a save finishes: the save's clean-up removes only what it wrote itself.
TEST_F(InterruptedSave, ASaveClearsAwayOnlyItsOwnRecordAndStagingFolder)
{
    const CommitRecord others { {}, { "v9.bin" }, {}, {} };
    {
        const HookGuard meanwhile(CommitStepHook(), [&](CommitStep step) {
            if (step != CommitStep::RenamesFlushed) return;
            Put(StagingIn(folder) / "new" / "v9.bin", "another holder's strip");
            ASSERT_TRUE(WriteCommitRecord(Q(RecordIn(folder)), others));
        });
        EXPECT_EQ(StagedSave(folder, NewFiles()), FolderCommit::Result::Done);
    }
    Files expected = NewMessage();
    expected[".dravix-save"] = "<folder>";
    expected[".dravix-save/new"] = "<folder>";
    expected[".dravix-save/aside"] = "<folder>";
    expected[".dravix-save/new/v9.bin"] = "another holder's strip";
    expected[".dravix-save/record"] = Get(RecordIn(folder));
    EXPECT_EQ(Snapshot(folder), expected);
    const auto kept = ReadCommitRecord(Q(RecordIn(folder)), CommitStaging::Name());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->arriving, others.arriving);
}

// The last file comes in over its old self: once it is in, nothing can be put back. A folder on a
// drive that keeps case holds two spellings of the message file; the second cannot be set aside.
TEST_F(InterruptedSave, OnceTheLastFileIsInNothingIsPutBack)
{
    const fs::path into = root / "twins";
    Files old = OldMessage();
    old["1.vrx"] = Fixture("default_message.VRX");
    Lay(into, old);
    {
        const HookGuard failing(FileSystem::FailureHook(), [](FileSystem::Step step, const QString& path) {
            return step == FileSystem::Step::Rename && path.endsWith(u"/1.vrx") ? EIO : 0;
        });
        EXPECT_EQ(StagedSave(into, NewFiles()), FolderCommit::Result::Interrupted);
    }
    EXPECT_EQ(Get(into / "1.VRX"), NewFiles().at("1.VRX"));

    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(into / "1.VRX"));
    doc.OnFileOpen();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Snapshot(into), NewMessage());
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
    const HookGuard pause(CommitStepHook(), [&](CommitStep step) {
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

// The message's folder is swapped for a link to another message folder while a save or an open
// waits for it: neither follows the link, and the operator hears which link it was.
TEST_F(InterruptedSave, ALinkSwappedInDuringTheWaitIsNamedAndNotFollowed)
{
    Lay(root / "outside", OldMessage());
    const struct
    {
        const char* what;
        void (CDravixDoc::*command)();
        // The file the operator picks, when the command asks for one.
        fs::path picked;
    } cases[] = {
        { "save", &CDravixDoc::OnFileSave, {} },
        { "save as", &CDravixDoc::OnFileSaveAs, root / "msg.VRX" },
        { "open", &CDravixDoc::OnFileOpen, folder / "1.VRX" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompts prompts;
        CDravixDoc doc;
        OpenOldMessage(folder, prompts, doc);
        std::optional<FolderLock> other(std::in_place, Q(folder), std::chrono::milliseconds(0));
        std::map<std::string, std::string> afterSwap;
        const auto replaced = FolderLock::SetWaiting([&](const QString&, bool waiting) {
            if (!waiting || !afterSwap.empty()) return;
            fs::rename(folder, root / "away");
            fs::create_directory_symlink(root / "outside", folder);
            afterSwap = Snapshot(root);
        });
        if (!c.picked.empty()) prompts.fileAnswers.push_back(Q(c.picked));
        (doc.*c.command)();
        FolderLock::SetWaiting(replaced);
        ASSERT_FALSE(afterSwap.empty());
        EXPECT_EQ(Snapshot(root), afterSwap);
        const QString told = prompts.messages.empty() ? QString() : prompts.messages[0].text;
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(told.startsWith(QStringLiteral("\"%1\" is a link").arg(Q(folder)))) << told.toStdString();
        other.reset();
        fs::remove(folder);
        fs::rename(root / "away", folder);
    }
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

namespace {

// The folder as the document's Save leaves it when nothing fails: the old message opened and saved.
Files SavedAsIs(const fs::path& folder)
{
    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(folder / "1.VRX"));
    doc.OnFileOpen();
    doc.OnFileSave();
    EXPECT_TRUE(prompts.messages.empty());
    return Snapshot(folder);
}

// What the operator is told is what the next open does: a save whose record stays is completed
// by it, and one told to have left the files as they were leaves nothing for it to complete.
TEST_F(InterruptedSave, AFailedRenameOrFlushIsToldAsWhatItLeft)
{
    using FileSystem::Step;
    Lay(root / "twin", OldMessage());
    const Files saved = SavedAsIs(root / "twin");
    // Each message names the system's reason.
    const char* const kUnchanged = ": Read-only file system. The files already there were left as they were. Let "
                                   "the drive be written (its write-protect switch, or how it is mounted), then save "
                                   "again.";
    const char* const kCompletedLater = "was interrupted: Read-only file system; the next open of the folder, or "
                                        "save or copy into it, completes the save.";
    const struct
    {
        const char* what;
        PickedCalls fails;
        // From this call on the drive is read-only.
        PickedCalls breaks;
        const char* told;
        // The folder holds the saved message once it is opened again; else it held the old one throughout.
        bool completedByTheNextOpen;
    } cases[] = {
        { "the first rename", NthCall(Step::Rename, 1), nullptr, kUnchanged, false },
        { "a later rename, the files put back", NthCall(Step::Rename, 3), nullptr, kUnchanged, false },
        { "a later rename, and putting back", CallsOf(Step::Rename, [](int call) { return call >= 3; }), nullptr,
            kCompletedLater, true },
        { "a later rename, the files put back, and the last flush",
            [](Step step, int call) { return call == 3 && (step == Step::Rename || step == Step::Flush); }, nullptr,
            kUnchanged, false },
        { "a later rename, the files put back, and the drive read-only from the last flush",
            NthCall(Step::Rename, 3), NthCall(Step::Flush, 3), kCompletedLater, true },
        { "the flush of the staged files", NthCall(Step::Flush, 1), nullptr, kUnchanged, false },
        { "the flush of the record", NthCall(Step::Flush, 2), nullptr, kUnchanged, false },
        { "the flush of the record, and the drive read-only from then", nullptr, NthCall(Step::Flush, 2),
            kCompletedLater, true },
        { "the flush after the renames", NthCall(Step::Flush, 3), nullptr,
            "but the drive could not be made sure of it: Read-only file system", true },
        { "the deletion of a file set aside", NthCall(Step::Remove, 1), nullptr,
            "(the old message's files it set aside, and its record) could not be cleared away: Read-only file "
            "system. The folder holds the new message",
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path into = root / c.what;
        ScriptedPrompts prompts;
        CDravixDoc doc;
        OpenOldMessage(into, prompts, doc);
        {
            const FailureHookGuard failing = ReadOnly(c.fails, c.breaks);
            doc.OnFileSave();
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& told = prompts.messages[0].text;
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        if (!c.completedByTheNextOpen) {
            EXPECT_EQ(Snapshot(into), OldMessage());
        }
        prompts.fileAnswers.push_back(Q(into / "1.VRX"));
        doc.OnFileOpen();
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(Snapshot(into), c.completedByTheNextOpen ? saved : OldMessage());
    }
}

// Two renames of a save fail on a drive that then works again (a loose cable): the first stops the
// save, the second may hit its undo. The next open finds the old message or the new one, whole,
// and it is the one the save's result promised.
void ExpectTwoFailedRenamesLeaveOneWholeMessage(const fs::path& root)
{
    int renames = 0;
    {
        const HookGuard counting(FileSystem::FailureHook(), [&](FileSystem::Step step, const QString&) {
            renames += step == FileSystem::Step::Rename;
            return 0;
        });
        Lay(root / "clean", OldMessage());
        ASSERT_TRUE(Save(root / "clean", NewFiles()));
    }
    for (int first = 1; first <= renames; ++first) {
        for (int later = 1; later <= 3; ++later) {
            const std::string pair = std::to_string(first) + "+" + std::to_string(later);
            SCOPED_TRACE("renames " + pair);
            const fs::path into = root / pair;
            Lay(into, OldMessage());
            FolderCommit::Result result {};
            {
                const FailureHookGuard failing = Flaky(CallsOf(
                    FileSystem::Step::Rename, [=](int call) { return call == first || call == first + later; }));
                result = StagedSave(into, NewFiles());
            }
            ASSERT_NE(result, FolderCommit::Result::Done);
            ScriptedPrompts prompts;
            CDravixDoc doc;
            prompts.fileAnswers.push_back(Q(into / "1.VRX"));
            doc.OnFileOpen();
            EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text.toStdString();
            EXPECT_EQ(Snapshot(into), result == FolderCommit::Result::Unchanged ? OldMessage() : NewMessage());
        }
    }
}

TEST_F(InterruptedSave, TwoFailedRenamesLeaveOneWholeMessage)
{
    ExpectTwoFailedRenamesLeaveOneWholeMessage(root);
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    SCOPED_TRACE("exFAT");
    ExpectTwoFailedRenamesLeaveOneWholeMessage(volume.Root());
}

// A save killed after each step, then an open whose completion meets two failed renames on a
// drive that works again afterwards: what the open says the folder holds is what it holds, nothing
// of the new message is lost, and the open after that completes the save.
void ExpectAKillThenAFailingCompletionLeaveOneWholeMessage(const fs::path& root)
{
    Lay(root / "msg", OldMessage());
    std::vector<CommitStep> steps;
    {
        const HookGuard keep(CommitStepHook(), [&](CommitStep step) {
            steps.push_back(step);
            fs::copy(root / "msg", root / ("killed " + std::to_string(steps.size())), fs::copy_options::recursive);
        });
        ASSERT_TRUE(Save(root / "msg", NewFiles()));
    }
    const auto recordWritten = std::find(steps.begin(), steps.end(), CommitStep::RecordWritten) - steps.begin();
    const auto lastMovedIn = std::find(steps.rbegin(), steps.rend(), CommitStep::MovedIn).base() - steps.begin();
    ASSERT_LT(recordWritten + 1, lastMovedIn);
    // From the record on, up to the last file's coming in: later the completion renames nothing.
    for (auto kill = recordWritten + 1; kill < lastMovedIn; ++kill) {
        const fs::path killed = root / ("killed " + std::to_string(kill));
        for (int first = 1; first <= 6; ++first) {
            for (int later = 1; later <= 2; ++later) {
                const std::string what
                    = std::to_string(kill) + " " + std::to_string(first) + "+" + std::to_string(later);
                SCOPED_TRACE("killed after step " + what);
                const fs::path left = root / what;
                fs::copy(killed, left, fs::copy_options::recursive);
                HeldFolder::State state {};
                {
                    const FailureHookGuard failing = Flaky(CallsOf(
                        FileSystem::Step::Rename, [=](int call) { return call == first || call == first + later; }));
                    state = HeldFolder(Q(left) + u'/', MessageFileName()).GetState();
                }
                const Files holds = Snapshot(left, left / ".dravix-save");
                switch (state) {
                case HeldFolder::State::Ready:
                case HeldFolder::State::UncompletedNewWhole:
                    EXPECT_EQ(holds, NewMessage());
                    break;
                case HeldFolder::State::UncompletedOldWhole:
                    EXPECT_EQ(holds, OldMessage());
                    break;
                case HeldFolder::State::UncompletedOldSetAside:
                    EXPECT_EQ(WithSetAsideBack(left, ".dravix-save"), OldMessage());
                    break;
                case HeldFolder::State::UncompletedMixed:
                    break;
                default:
                    ADD_FAILURE() << "held as " << static_cast<int>(state);
                }
                if (state != HeldFolder::State::Ready) {
                    EXPECT_EQ(FilesLost(left, ".dravix-save", NewFiles()), std::vector<std::string>());
                }
                EXPECT_EQ(HeldFolder(Q(left) + u'/', MessageFileName()).GetState(), HeldFolder::State::Ready);
                EXPECT_EQ(Snapshot(left), NewMessage());
            }
        }
    }
}

TEST_F(InterruptedSave, AKillThenAFailingCompletionLeaveOneWholeMessage)
{
    ExpectAKillThenAFailingCompletionLeaveOneWholeMessage(root / "ext4");
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    SCOPED_TRACE("exFAT");
    ExpectAKillThenAFailingCompletionLeaveOneWholeMessage(volume.Root());
}

// A first save whose files all came in but could not be made sure on the disk took its folder:
// the next Save goes there without asking for a name.
TEST_F(InterruptedSave, AFirstSaveNotMadeSureStillTakesItsFolder)
{
    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(Q(root / "fresh.VRX"));
    {
        const FailureHookGuard failing = ReadOnly(NthCall(FileSystem::Step::Flush, 3));
        doc.OnFileSave();
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("could not be made sure")))
        << prompts.messages[0].text.toStdString();
    EXPECT_EQ(doc.FilePath(), Q(root / "fresh" / "1.VRX"));
    doc.OnFileSave();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(fs::exists(root / "fresh" / "1.VRX"));
    EXPECT_FALSE(fs::exists(root / "fresh" / ".dravix-save"));
}

// A save cut off half way whose completion fails at the next open: the open says so and which
// message the folder holds, deletes nothing of the new message, and keeps the record; once the
// drive works again, the next open completes the save, as it was told.
TEST_F(InterruptedSave, AnOpenThatCannotCompleteALeftSaveSaysWhatTheFolderHolds)
{
    using FileSystem::Step;
    const struct
    {
        const char* what;
        // The save's first rename that fails, cutting it off.
        int cutAt;
        PickedCalls fails;
        const char* told;
        // The folder, the staging folder left out, while the open is refused; empty: as the save left it.
        Files holds;
    } cases[] = {
        { "its first rename: what it moved is put back", 6, NthCall(Step::Rename, 1),
            "could not be completed now: Read-only file system. What it had moved was put back: the folder holds the "
            "old message, whole. The files of the new one are kept in its folder \".dravix-save\", and the next "
            "open of the folder, or save or copy into it, completes that save or copy.",
            OldMessage() },
        { "every rename", 6, CallsOf(Step::Rename, [](int) { return true; }),
            "could neither be completed now nor put back: Read-only file system. The folder holds part of the old "
            "message and part of the new one; nothing of either was deleted, and the next open of the folder, or "
            "save or copy into it, completes that save or copy.",
            {} },
        { "every rename, no new file in yet", 3, CallsOf(Step::Rename, [](int) { return true; }),
            "could neither be completed now nor put back: Read-only file system. No file of the new message is in: "
            "the folder holds the old message, but some of its files are set aside in its folder \".dravix-save\". "
            "Nothing of either message was deleted, and the next open of the folder, or save or copy into it, "
            "completes that save or copy.",
            {} },
        { "the flush after its renames", 6, NthCall(Step::Flush, 1),
            "every file of the new message is in, but it could not be finished: Read-only file system. The folder "
            "holds the new message, and the next open of the folder, or save or copy into it, finishes that save "
            "or copy.",
            NewMessage() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path into = root / c.what;
        Lay(into, OldMessage());
        {
            const FailureHookGuard failing
                = ReadOnly(CallsOf(Step::Rename, [cutAt = c.cutAt](int call) { return call >= cutAt; }));
            ASSERT_EQ(StagedSave(into, NewFiles()), FolderCommit::Result::Interrupted);
        }
        const auto halfDone = Snapshot(into);
        ScriptedPrompts prompts;
        {
            const FailureHookGuard failing = ReadOnly(c.fails);
            CDravixDoc doc;
            prompts.fileAnswers.push_back(Q(into / "1.VRX"));
            doc.OnFileOpen();
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& told = prompts.messages[0].text;
        EXPECT_TRUE(told.contains(Q(into))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Make sure the folder can be written"))) << told.toStdString();
        if (c.holds.empty()) {
            EXPECT_EQ(Snapshot(into), halfDone);
        } else {
            EXPECT_EQ(Snapshot(into, into / ".dravix-save"), c.holds);
        }
        // Nothing of the new message was deleted: every new file is in the folder or still staged.
        EXPECT_EQ(FilesLost(into, ".dravix-save", NewFiles()), std::vector<std::string>());
        EXPECT_TRUE(fs::exists(into / ".dravix-save" / "record"));

        CDravixDoc doc;
        prompts.fileAnswers.push_back(Q(into / "1.VRX"));
        doc.OnFileOpen();
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(Snapshot(into), NewMessage());
    }
}

// A save killed before its record leaves the old message whole; on a drive that has turned
// read-only since, what it staged cannot be cleared away. The message opens all the same, and a
// save there says why it cannot go ahead.
TEST_F(InterruptedSave, AnUnrecordedLeftoverOnAReadOnlyDriveKeepsTheMessageReadable)
{
    const fs::path into = root / "write-protected";
    Files left = OldMessage();
    for (const char* folder : { ".dravix-save", ".dravix-save/new", ".dravix-save/aside" })
        left[folder] = "<folder>";
    left[".dravix-save/new/1.VRX"] = Fixture("golden_message.VRX");
    Lay(into, left);
    const FailureHookGuard readOnly(FileSystem::FailureHook(), [](FileSystem::Step, const QString&) { return EROFS; });
    ScriptedPrompts prompts;
    CDravixDoc doc;

    prompts.fileAnswers.push_back(Q(into / "1.VRX"));
    doc.OnFileOpen();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(doc.FilePath(), Q(into / "1.VRX"));

    doc.OnFileSave();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("could not be cleared away: Read-only file system")))
        << prompts.messages[0].text.toStdString();
    EXPECT_EQ(Snapshot(into), left);
}

// A save that cannot even begin says why, in the system's words or its own, and changes nothing.
TEST_F(InterruptedSave, ASaveThatCannotGoAheadSaysWhy)
{
    const struct
    {
        const char* what;
        // Readies the document for a save that fails; the failure lasts while what it answers lives.
        std::function<std::optional<FailureHookGuard>(const fs::path&, ScriptedPrompts&, CDravixDoc&)> provoke;
        const char* told;
    } cases[] = {
        { "the folder gone since it was opened",
            [](const fs::path& into, ScriptedPrompts& prompts, CDravixDoc& doc) {
                OpenOldMessage(into, prompts, doc);
                fs::remove_all(into);
                return std::optional<FailureHookGuard>();
            },
            "could not be prepared: No such file or directory" },
        { "a save left half done that the drive no longer lets finish",
            [](const fs::path& into, ScriptedPrompts& prompts, CDravixDoc& doc) {
                OpenOldMessage(into, prompts, doc);
                {
                    const FailureHookGuard failing
                        = ReadOnly(CallsOf(FileSystem::Step::Rename, [](int call) { return call >= 3; }));
                    doc.OnFileSave();
                }
                prompts.messages.clear();
                return std::optional<FailureHookGuard>(
                    std::in_place, FileSystem::FailureHook(), [](FileSystem::Step, const QString&) { return EROFS; });
            },
            "could neither be completed now nor put back: Read-only file system" },
        { "the picked picture's file gone",
            [](const fs::path& into, ScriptedPrompts& prompts, CDravixDoc& doc) {
                const fs::path picked = into.parent_path() / "picked.bmp";
                fs::copy_file(FixturePath(QStringLiteral("logo.bmp")).toStdString(), picked);
                FillGoldenMessage(doc, Q(picked));
                fs::remove(picked);
                prompts.fileAnswers.push_back(Q(into.string() + ".VRX"));
                return std::optional<FailureHookGuard>();
            },
            "which can no longer be read" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path into = root / c.what;
        ScriptedPrompts prompts;
        CDravixDoc doc;
        {
            const auto failing = c.provoke(into, prompts, doc);
            const auto before = Snapshot(root);
            doc.OnFileSave();
            EXPECT_EQ(Snapshot(root), before);
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(QString::fromUtf8(c.told)))
            << prompts.messages[0].text.toStdString();
    }
}

TEST_F(InterruptedSave, ReplacedFilesKeepTheirPermissionsAndKilledWritesLeaveNothing)
{
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
    using fs::perms;
    Lay(root / "twin", OldMessage("1.vrx"));
    fs::permissions(root / "twin" / "1.vrx", perms::owner_read | perms::owner_write);
    const perms shared = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write;
    fs::permissions(root / "twin" / "1.bin", shared);
    // What a write killed midway leaves: a temporary file of the atomic writer; and an operator's
    // file that only begins like one.
    Put(root / "twin" / ".dravix-tmp-99999-0", std::string(1000, 'x'));
    Put(root / "twin" / ".dravix-tmp-notes.txt", "mine");
    Put(root / "fresh", "");

    ASSERT_TRUE(Save(root / "twin", NewFiles()));
    Files expected = NewMessage();
    expected[".dravix-tmp-notes.txt"] = "mine";
    EXPECT_EQ(Snapshot(root / "twin"), expected);
    EXPECT_EQ(mode(root / "twin" / "1.VRX"), perms::owner_read | perms::owner_write);
    EXPECT_EQ(mode(root / "twin" / "1.bin"), shared);
    // A file that replaces none gets the permissions of any new file.
    EXPECT_EQ(mode(root / "twin" / "v3.bin"), mode(root / "fresh"));
}

} // namespace
