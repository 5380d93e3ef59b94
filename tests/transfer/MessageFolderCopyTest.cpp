/*
 * Tests CopyMessageFolder, which copies a message folder into a printer slot under MSG1 or into a
 * work folder. It renames the message file to 1.VRX and its printer file to 1.bin, and replaces
 * only the destination's message files, the pictures the old message names and the files the
 * operator lets go. The tests cover the result codes for missing messages, the same folder, names
 * in the way, pipes and links. They also check that a copy killed, failed or meeting a concurrent
 * save leaves the destination whole and unchanged. Hooks on file system steps (FailureHook,
 * CommitStepHook, FolderLock::SetWaiting) inject failures, kills and link swaps at chosen steps.
 */
#include "MessageFolderCopy.h"
#include "AtomicFile.h"
#include "CommitRecord.h"
#include "FileSystem.h"
#include "FolderFiles.h"
#include "FolderLock.h"
#include "MessageFolders.h"
#include "Pipes.h"
#include "StagedSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Files of a folder: name and content.
using Files = std::vector<std::pair<QString, QByteArray>>;

// A name ending in '/' is made as a folder and its content is ignored; any other name is written
// as a file.
void Fill(const QString& folder, const Files& files)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [name, content] : files) {
        if (name.endsWith(u'/')) ASSERT_TRUE(QDir().mkpath(folder + u'/' + name));
        else WriteTextFile(folder + u'/' + name, content);
    }
}

// Folders come back with a trailing '/' so they can be told from files, matching the names Fill
// takes.
Files Contents(const QString& folder)
{
    Files files;
    for (const QString& name : Entries(folder))
        files.emplace_back(
            QFileInfo(folder + u'/' + name).isDir() ? name + u'/' : name, ReadBytes(folder + u'/' + name));
    return files;
}

// Puts a case's expected files in order so they can be compared with what Contents lists.
Files Sorted(Files files)
{
    std::sort(files.begin(), files.end());
    return files;
}

// One copy into a slot: the source's files, the slot's files before the copy (empty for a missing
// slot), and the files expected afterwards.
struct CopyCase
{
    const char* what;
    Files source;
    Files destinationBefore;
    Files destinationAfter;
};

class CopyMessageFolderTest : public ::testing::TestWithParam<CopyCase>
{
protected:
    QTemporaryDir root;
};

// Each case also checks that the source is left exactly as it was.
TEST_P(CopyMessageFolderTest, DestinationHoldsTheMessageUnderThePrintersNames)
{
    const CopyCase& c = GetParam();
    const QString source = root.filePath("source");
    const QString destination = root.filePath("MSG1/123");
    Fill(source, c.source);
    ASSERT_TRUE(QDir().mkpath(root.filePath("MSG1")));
    if (!c.destinationBefore.empty()) Fill(destination, c.destinationBefore);
    ASSERT_EQ(CopyMessageFolder(source, destination, CopyDestination::Slot), CopyResult::Copied);
    EXPECT_EQ(Contents(destination), Sorted(c.destinationAfter)) << c.what;
    EXPECT_EQ(Contents(source), Sorted(c.source)) << c.what;
}

// Cases are named by their index, because their descriptions are not valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, CopyMessageFolderTest,
    ::testing::Values(
        CopyCase { "saved message into a missing slot; sub-folders and a killed write's leftover stay behind, "
                   "a picture named like one comes along",
            { { "1.VRX", "m" }, { "1.bin", "b" }, { "2.bin", "d" }, { "logo.bmp", "i" }, { "old/", "" },
                { ".dravix-tmp-1000-0", "partial" }, { ".dravix-tmp-logo.bmp", "p" } },
            {},
            { { "1.VRX", "m" }, { "1.bin", "b" }, { "2.bin", "d" }, { "logo.bmp", "i" },
                { ".dravix-tmp-logo.bmp", "p" } } },
        CopyCase { "named message arrives as 1.VRX and 1.bin; other cases keep their names",
            { { "Label7.VRX", "m" }, { "Label7.bin", "b" }, { "label7.bin", "x" }, { "v3.bin", "d" } }, {},
            { { "1.VRX", "m" }, { "1.bin", "b" }, { "label7.bin", "x" }, { "v3.bin", "d" } } },
        CopyCase { "of several message files 1.VRX goes first and the others keep their names",
            { { "1.VRX", "one" }, { "A.VRX", "a" }, { "1.bin", "b" } }, {},
            { { "1.VRX", "one" }, { "A.VRX", "a" }, { "1.bin", "b" } } },
        CopyCase { "else the first name ending in .VRX with its printer file; a name only holding .VRX is kept",
            { { "C.VRX", "c" }, { "B.VRX", "b" }, { "B.bin", "bb" }, { "A.VRX.bmp", "i" } }, {},
            { { "1.VRX", "b" }, { "1.bin", "bb" }, { "C.VRX", "c" }, { "A.VRX.bmp", "i" } } },
        CopyCase { "every file of a filled slot goes, its sub-folders stay", { { "1.VRX", "new" }, { "1.bin", "nb" } },
            { { "1.VRX", "old" }, { "1.bin", "ob" }, { "v9.bin", "strip" }, { "keep/", "" } },
            { { "1.VRX", "new" }, { "1.bin", "nb" }, { "keep/", "" } } }),
    [](const auto& info) { return std::to_string(info.index); });

// A copy brings every file of the message byte for byte, names that are no UTF-8 included, and
// replaces only what belongs to a message in its destination: other files stay unless the
// operator lets them go, sub-folders always stay.
TEST(CopyMessageFolder, ReplacesOnlyAMessageAndKeepsEveryNamesBytes)
{
    using Files = std::map<std::string, std::string>;
    // The message's pictures include a name that is not UTF-8 and two names that differ only in
    // case, so every name's bytes must survive.
    const Files message { { "1.VRX",
                              "001^031^00000^00000^00000^00000^0^000^000^000^000^000^000^00000000^00000000"
                              "^00000000^00000000^0000^0000^0000^000^new\r\n" },
        { "1.bin", "new picture" }, { "\xb1\xea\xd6\xbe.bmp", "gbk picture" }, { "LOGO.BMP", "one" },
        { "logo.bmp", "two" } };
    // The old message names photo.dib and old.bmp, so they count as its pictures and go without
    // the operator being asked.
    const std::string oldWithPhoto = (RootLine(1, "old") + "\r\n" + ImageLine(2, CRect(0, 0, 10, 10), "photo.dib")
        + "\r\n" + ImageLine(3, CRect(0, 0, 10, 10), "old.bmp") + "\r\n")
                                         .toStdString();
    const struct
    {
        const char* what;
        CopyDestination kind;
        Files before;
        // Names the operator lets go; kept lists the files of before that must stay.
        std::vector<std::string> removable;
        std::vector<std::string> kept; // of before, besides sub-folders
        // Copied unless the case expects the copy to be stopped.
        CopyResult result = CopyResult::Copied;
    } cases[] = {
        { "a slot holding only a message's files is replaced whole", CopyDestination::Slot,
            { { "1.VRX", oldWithPhoto }, { "1.bin", "ob" }, { "v3.bin", "strip" }, { "Old.vrx", "o" },
                { "old.bmp", "p" }, { "photo.dib", "named by the old message" },
                { ".dravix-tmp-1000-0", "a killed write's leftover" } },
            {}, {} },
        { "other files in a slot stay", CopyDestination::Slot,
            { { "1.VRX", "old" }, { "notes.txt", "n" }, { "old\xff.bin", "x" }, { "logo.bmp.orig", "a backup" },
                { ".dravix-tmp-draft.odt", "no leftover of ours" }, { "sub/1.VRX", "nested" }, { "sub/1.bin", "nb" } },
            {}, { "notes.txt", "old\xff.bin", "logo.bmp.orig", ".dravix-tmp-draft.odt" } },
        { "other files in a slot go when the operator lets them", CopyDestination::Slot,
            { { "1.VRX", "old" }, { "notes.txt", "n" }, { "old\xff.bin", "x" } }, { "notes.txt", "old\xff.bin" }, {} },
        { "a message folder of the work folder", CopyDestination::WorkFolder,
            { { "Label7.VRX", "old" }, { "Label7.bin", "ob" }, { "thesis.txt", "t" } }, {}, { "thesis.txt" } },
        { "a folder holding no message keeps all it holds", CopyDestination::WorkFolder,
            { { "thesis.txt", "t" }, { "budget.ods", "b" }, { "v3.bin", "not a strip of ours" },
                { "photos/trip.jpg", "j" } },
            {}, { "thesis.txt", "budget.ods", "v3.bin" } },
        { "a kept file in the way stops the copy", CopyDestination::WorkFolder,
            { { "thesis.txt", "t" }, { "1.bin", "someone's" } }, {}, { "thesis.txt", "1.bin" },
            CopyResult::KeptFileInTheWay },
        { "a sub-folder in the way stops the copy and is named", CopyDestination::Slot,
            { { "1.VRX", "old" }, { "1.bin/inside.txt", "kept" } }, {}, {}, CopyResult::KeptFileInTheWay },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::filesystem::path root(dir.path().toStdString());
        for (const auto& [name, bytes] : message)
            Put(root / "source" / name, bytes);
        Put(root / "source" / "keep" / "left behind", "x");
        std::filesystem::create_directories(root / "destination");
        for (const auto& [name, bytes] : c.before)
            Put(root / "destination" / name, bytes);
        const auto source = Snapshot(root / "source");
        const auto before = Snapshot(root / "destination");
        Files expected = before;
        if (c.result == CopyResult::Copied) {
            // What stays: sub-folders with all they hold, and the files kept.
            std::erase_if(expected, [&](const auto& entry) {
                return entry.first.find('/') == std::string::npos && entry.second != "<folder>"
                    && std::find(c.kept.begin(), c.kept.end(), entry.first) == c.kept.end();
            });
            // map::insert adds no key that is already there. This works only because no kept file
            // shares a name with the message's files.
            expected.insert(message.begin(), message.end());
        }

        QStringList removable;
        for (const std::string& name : c.removable)
            removable.append(FileSystem::NameFromNative(name));
        QStringList inTheWay;
        EXPECT_EQ(
            CopyMessageFolder(Q(root / "source"), Q(root / "destination"), c.kind, removable, &inTheWay), c.result);
        EXPECT_EQ(Snapshot(root / "destination"), expected);
        EXPECT_EQ(Snapshot(root / "source"), source);
        // The file blocking the copy is reported by name through inTheWay.
        if (c.result == CopyResult::KeptFileInTheWay) {
            EXPECT_EQ(inTheWay, QStringList { "1.bin" });
        }
    }
}

// A message file naming the pictures, each name given as the bytes "1.VRX" holds.
std::string MessageNaming(const std::vector<std::string>& pictures)
{
    std::string text = (RootLine(1, "old") + "\r\n").toStdString();
    int line = 2;
    for (const std::string& picture : pictures) {
        std::string imageLine = ImageLine(line++, CRect(0, 0, 10, 10), "*").toStdString();
        imageLine.replace(imageLine.find('*'), 1, picture);
        text += imageLine + "\r\n";
    }
    return text;
}

// A picture belongs to its folder's message only when the message file names it, under its name
// or, where the folder has no file of that name, under the name's bytes in the code page (as
// archives made on Windows unpack). Any other bitmap is asked about like any other file.
TEST(CopyMessageFolder, OnlyThePicturesTheMessageNamesGoWithoutAsking)
{
    using Files = std::map<std::string, std::string>;
    // These byte strings are used only as raw file names, both inside the message file and on
    // disk.
    const std::string gbkLogo = "\xb1\xea\xd6\xbe.bmp";
    const std::string utf8Record = "\xe5\xbd\x95.bmp", gbkRecord = "\xc2\xbc.bmp";
    const struct
    {
        const char* what;
        CopyDestination kind;
        Files before;
        std::vector<std::string> asked;
    } cases[] = {
        { "a slot: the picture its message names, and a holiday picture", CopyDestination::Slot,
            { { "1.VRX", MessageNaming({ "logo.bmp" }) }, { "1.bin", "b" }, { "logo.bmp", "named" },
                { "holiday.bmp", "someone's" } },
            { "holiday.bmp" } },
        { "a work folder holding a message that names no picture", CopyDestination::WorkFolder,
            { { "Label7.VRX", MessageNaming({}) }, { "Label7.bin", "b" }, { "cat.bmp", "c" }, { "dog.BMP", "d" } },
            { "cat.bmp", "dog.BMP" } },
        { "a picture named in the code page's bytes", CopyDestination::Slot,
            { { "1.VRX", MessageNaming({ gbkLogo }) }, { gbkLogo, "named" } }, {} },
        { "of two spellings of a named picture, the name's own file is the picture", CopyDestination::Slot,
            { { "1.VRX", MessageNaming({ gbkRecord }) }, { utf8Record, "named" }, { gbkRecord, "another file" } },
            { gbkRecord } },
    };
    for (const auto& c : cases)
        for (const bool letGo : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (letGo ? ", the operator letting them go" : ", kept"));
            QTemporaryDir dir;
            const std::filesystem::path root(dir.path().toStdString());
            Put(root / "source" / "1.VRX", "new message");
            Put(root / "source" / "1.bin", "new picture");
            for (const auto& [name, bytes] : c.before)
                Put(root / "destination" / name, bytes);

            // Surveying the destination finds whether it holds a message and which other files
            // need the operator's word.
            const auto found = SurveyDestination(ListedFolder(Q(root / "destination")), c.kind);
            ASSERT_TRUE(found);
            EXPECT_TRUE(found->holdsMessage);
            QStringList asked;
            for (const std::string& name : c.asked)
                asked.append(FileSystem::NameFromNative(name));
            // The survey's list is compared in sorted order.
            asked.sort();
            EXPECT_EQ(found->others, asked);

            // Letting go passes exactly the files the survey asked about.
            ASSERT_EQ(CopyMessageFolder(Q(root / "source"), Q(root / "destination"), c.kind,
                          letGo ? found->others : QStringList()),
                CopyResult::Copied);
            Files expected { { "1.VRX", "new message" }, { "1.bin", "new picture" } };
            // Files kept by the operator keep their old bytes beside the new message.
            if (!letGo)
                for (const std::string& name : c.asked)
                    expected.emplace(name, c.before.at(name));
            EXPECT_EQ(Snapshot(root / "destination"), expected);
        }
}

TEST(CopyMessageFolder, NothingIsTouchedWithoutAMessageOrOntoItself)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/Label7");
    // A name that only contains .vrx, and a folder named 1.VRX, are no message files.
    Fill(source, { { "label7.vrx.txt", "no message file" }, { "1.VRX/", "" } });
    ASSERT_TRUE(QDir().mkpath(root.filePath("MSG1")));
    EXPECT_EQ(CopyMessageFolder(source, root.filePath("MSG1/100"), CopyDestination::Slot), CopyResult::NoMessage);
    // A refused copy must not create the slot.
    EXPECT_FALSE(QFileInfo::exists(root.filePath("MSG1/100")));
    EXPECT_EQ(FindMessageFile(source), QString());

    const Files message { { "1.VRX", "m" }, { "1.bin", "b" } };
    const QString slot = root.filePath("MSG1/101");
    Fill(slot, message);
    // An empty destination path is refused as NoMessage.
    EXPECT_EQ(CopyMessageFolder(slot, QString(), CopyDestination::Slot), CopyResult::NoMessage);
    EXPECT_EQ(CopyMessageFolder(slot, slot, CopyDestination::Slot), CopyResult::SameFolder);
    // The same folder reached through ".." is still recognised as the same folder.
    EXPECT_EQ(
        CopyMessageFolder(slot, root.filePath("MSG1/../MSG1/101"), CopyDestination::Slot), CopyResult::SameFolder);
    EXPECT_EQ(Contents(slot), Sorted(message));
}

TEST(CopyMessageFolder, FailureHalfWayLeavesTheSlotAsItWas)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/alpha");
    // A file that cannot be read, found after the message files have been copied.
    Fill(source, { { "1.VRX", "new" }, { "1.bin", "nb" } });
    // The pipe is added after the message files, so the copy fails only after those files have
    // been copied.
    ASSERT_TRUE(MakePipe(source + "/zz.bmp"));

    // A file the operator let go stays too: it goes only once the new message is in.
    const Files old { { "1.VRX", "old" }, { "1.bin", "ob" }, { "2.bin", "strip" }, { "notes.txt", "mine" } };
    const QString filled = root.filePath("MSG1/100");
    Fill(filled, old);
    // notes.txt was let go, yet it stays, because the copy failed before the new message was in.
    EXPECT_EQ(CopyMessageFolder(source, filled, CopyDestination::Slot, { "notes.txt" }), CopyResult::Failed);
    EXPECT_EQ(Contents(filled), Sorted(old));

    const QString missing = root.filePath("MSG1/101");
    // A failed copy into a missing slot leaves no slot behind.
    EXPECT_EQ(CopyMessageFolder(source, missing, CopyDestination::Slot), CopyResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A slot the copy makes comes in whole or not at all; one that another program makes meanwhile is
// copied into as any other, and stays when that copy fails.
TEST(CopyMessageFolder, AFailedCopyLeavesNoSlotOfItsOwnAndTakesNoneAway)
{
    const Files message { { "1.VRX", "m" }, { "1.bin", "b" } };
    // Each case sets how a slot made by another program and failing renames meet the copy, and
    // what result and slot must follow.
    const struct
    {
        const char* what;
        // What another program leaves in the slot while the copy fills its own folder; nothing
        // for no slot.
        std::optional<Files> madeMeanwhile;
        bool renamesFail;
        CopyResult result;
        std::optional<Files> slotAfter;
    } cases[] = {
        { "the rename into place fails", std::nullopt, true, CopyResult::Failed, std::nullopt },
        { "a slot with a file made meanwhile", Files { { "other.txt", "theirs" } }, false, CopyResult::Copied,
            Files { { "1.VRX", "m" }, { "1.bin", "b" }, { "other.txt", "theirs" } } },
        { "an empty slot made meanwhile, then the renames fail", Files {}, true, CopyResult::Failed, Files {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const QString source = root.filePath("work/alpha");
        Fill(source, message);
        const QString msg1 = root.filePath("MSG1");
        ASSERT_TRUE(QDir().mkpath(msg1));
        const QString slot = msg1 + "/100";
        const HookGuard failing(FileSystem::FailureHook(), [&](FileSystem::Step step, const QString& path) {
            // "filled" marks a path whose file name is one of the copy's temporary names, that is,
            // the folder the copy fills.
            const bool filled = IsTemporaryFileName(QFileInfo(QDir::cleanPath(path)).fileName());
            // The other program's slot appears when the copy's folder is flushed, before the copy
            // tries to rename that folder into place.
            if (step == FileSystem::Step::Flush && filled && c.madeMeanwhile && !QFileInfo::exists(slot))
                Fill(slot, *c.madeMeanwhile);
            // The rename of the copy's own folder meets the slot made meanwhile by itself.
            return step == FileSystem::Step::Rename && c.renamesFail && !(filled && c.madeMeanwhile) ? EIO : 0;
        });
        EXPECT_EQ(CopyMessageFolder(source, slot, CopyDestination::Slot), c.result);
        // MSG1 must hold only the slot, or nothing, with no temporary folder left over.
        EXPECT_EQ(Entries(msg1), c.slotAfter ? QStringList { "100" } : QStringList());
        if (c.slotAfter) {
            EXPECT_EQ(Contents(slot), Sorted(*c.slotAfter));
        }
    }
}

// A copy into a new slot killed at any step leaves the slot missing or whole, never empty or half
// filled, and the next copy into it clears away what the killed one left.
TEST(CopyMessageFolder, ACopyKilledAnywhereLeavesTheSlotMissingOrWhole)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/alpha");
    const Files message { { "1.VRX", "m" }, { "1.bin", "b" }, { "v1.bin", "strip" } };
    Fill(source, message);
    const QString msg1 = root.filePath("MSG1");
    ASSERT_TRUE(QDir().mkpath(msg1));
    const QString slot = msg1 + "/100";
    // Set once a child runs to its end without being killed, which means killAt has passed the
    // last step.
    bool finished = false;
    for (int killAt = 1; !finished && killAt < 20; ++killAt) {
        SCOPED_TRACE(killAt);
        // The copy runs in a child process, so SIGKILL ends it mid-step the way a real kill would.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Every rename, flush and commit step is a place to be killed at.
            int reached = 0;
            // Counts every hook call and kills the process at call number killAt.
            const auto step = [&] {
                if (++reached == killAt) std::raise(SIGKILL);
            };
            FileSystem::FailureHook().Replace([&](FileSystem::Step, const QString&) {
                step();
                return 0;
            });
            CommitStepHook().Replace([&](CommitStep) { step(); });
            // _exit leaves the child without running the exit handlers and destructors it shares
            // with the parent; its status reports whether the copy succeeded.
            _exit(CopyMessageFolder(source, slot, CopyDestination::Slot) == CopyResult::Copied ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child killed by SIGKILL did not exit, so finished stays false and the loop moves to
        // the next step.
        finished = WIFEXITED(status);
        if (finished) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        if (QFileInfo::exists(slot)) {
            EXPECT_EQ(Contents(slot), Sorted(message));
        }

        // The next copy must clear what the killed one left and leave MSG1 holding only the slot.
        EXPECT_EQ(CopyMessageFolder(source, slot, CopyDestination::Slot), CopyResult::Copied);
        EXPECT_EQ(Entries(msg1), QStringList { "100" });
        EXPECT_EQ(Contents(slot), Sorted(message));
        // Removing the slot lets the next iteration copy into a missing slot again.
        ASSERT_TRUE(QDir(slot).removeRecursively());
    }
    // If a copy needed 19 or more steps the loop would stop before a copy finished; this check
    // catches that.
    EXPECT_TRUE(finished);
}

// What a killed copy into a new slot left takes room on the drive: a copy into a slot that stands
// clears it away too, but nothing that merely looks like it, nor one still being filled.
TEST(CopyMessageFolder, ACopyIntoASlotThatStandsClearsWhatAKilledCopyLeftBesideIt)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/alpha");
    Fill(source, { { "1.VRX", "m" }, { "1.bin", "b" } });
    const QString msg1 = root.filePath("MSG1");
    Fill(msg1 + "/100", { { "1.VRX", "old" } });
    // A killed copy's leftover with nobody holding it: the copy clears it.
    Fill(msg1 + "/.dravix-tmp-99999-0", { { "1.VRX", "killed" }, { "p1.bmp", "half" } });
    // This folder is locked below, so it counts as a copy still being filled and must stay.
    Fill(msg1 + "/.dravix-tmp-99999-1", { { "1.VRX", "being filled" } });
    // A name that only begins like a temporary folder must stay.
    Fill(msg1 + "/.dravix-tmp-notes", { { "notes.txt", "the operator's" } });
    // A wait of 0 ms tries once; the lock must be Held for the case to mean anything.
    const FolderLock filling(msg1 + "/.dravix-tmp-99999-1", std::chrono::milliseconds(0));
    ASSERT_EQ(filling.GetState(), FolderLock::State::Held);
    EXPECT_EQ(CopyMessageFolder(source, msg1 + "/100", CopyDestination::Slot), CopyResult::Copied);
    EXPECT_EQ(Entries(msg1), QStringList({ ".dravix-tmp-99999-1", ".dravix-tmp-notes", "100" }));
}

TEST(CopyMessageFolder, ACopyWaitsForASaveOfTheSourceAndCompletesOneThatDied)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/alpha");
    Fill(source, { { "1.VRX", "old" }, { "1.bin", "ob" }, { "v1.bin", "old strip" } });
    ASSERT_TRUE(QDir().mkpath(root.filePath("MSG1")));
    const Files saved { { "1.VRX", "new" }, { "1.bin", "nb" }, { "v2.bin", "new strip" } };
    // The save stops once its files are staged, while the copy starts; its folder is also kept as a
    // kill in the middle of its renames would leave it.
    const QString died = root.filePath("work/died");
    // The hook below ignores the copy's own commit steps and acts only on the save's thread.
    const auto copyThread = std::this_thread::get_id();
    std::promise<void> staged;
    std::atomic<bool> kept { false };
    const HookGuard hook(CommitStepHook(), [&](CommitStep step) {
        if (std::this_thread::get_id() == copyThread) return;
        if (step == CommitStep::StagedFilesFlushed) {
            // The copy is let start only once the save has staged its files. The save then sleeps
            // so the copy meets it mid-commit.
            staged.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } else if (step == CommitStep::MovedAside && !kept.exchange(true)) {
            std::filesystem::copy(source.toStdString(), died.toStdString(), std::filesystem::copy_options::recursive);
        }
    });
    auto save = std::async(std::launch::async, [&] {
        std::map<std::string, std::string> files;
        for (const auto& [name, content] : saved)
            files[name.toStdString()] = content.toStdString();
        // The save runs on its own thread, and its result is read after the copy returns.
        return StagedSave(source.toStdString(), files) == FolderCommit::Result::Done;
    });
    staged.get_future().wait();
    // The copy must wait for the save and carry the saved message, not the old one.
    EXPECT_EQ(CopyMessageFolder(source, root.filePath("MSG1/100"), CopyDestination::Slot), CopyResult::Copied);
    EXPECT_TRUE(save.get());
    EXPECT_EQ(Contents(root.filePath("MSG1/100")), Sorted(saved));

    // Copying from the dead commit's folder completes that commit in the source too, as the last
    // check shows.
    EXPECT_EQ(CopyMessageFolder(died, root.filePath("MSG1/101"), CopyDestination::Slot), CopyResult::Copied);
    EXPECT_EQ(Contents(root.filePath("MSG1/101")), Sorted(saved));
    EXPECT_EQ(Contents(died), Sorted(saved));
}

// A save of the source killed before it changed anything left its staged files on a drive that
// has turned read-only since: they cannot be cleared away, but the message is whole and is copied.
TEST(CopyMessageFolder, AnUnclearedLeftoverOfAReadOnlySourceStopsNoCopy)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/alpha");
    const Files message { { "1.VRX", "old" }, { "1.bin", "ob" } };
    Fill(source, message);
    // A staged save with no record: a leftover of a save killed before it changed anything.
    Fill(source,
        { { ".dravix-save/aside/", "" }, { ".dravix-save/new/", "" }, { ".dravix-save/new/1.VRX", "new" } });
    ASSERT_TRUE(QDir().mkpath(root.filePath("MSG1")));
    // Every step on the source fails as if the drive were read-only, so the leftover cannot be
    // cleared.
    const HookGuard readOnly(FileSystem::FailureHook(),
        [&](FileSystem::Step, const QString& path) { return path.startsWith(source) ? EROFS : 0; });
    EXPECT_EQ(CopyMessageFolder(source, root.filePath("MSG1/100"), CopyDestination::Slot), CopyResult::Copied);
    EXPECT_EQ(Contents(root.filePath("MSG1/100")), Sorted(message));
}

// A file that cannot come along fails the whole copy, and the slot keeps what it held: a stale
// "1.bin" beside the message's own printer file, a pipe, or a link to one (refused at once).
TEST(CopyMessageFolder, AFileThatCannotArriveFailsTheCopy)
{
    QTemporaryDir root;
    const Files old { { "1.VRX", "old" }, { "1.bin", "ob" } };
    const QString slot = root.filePath("MSG1/100");
    Fill(slot, old);
    const QString stale = root.filePath("work/stale");
    // Label7.bin would become 1.bin, but the source already holds a 1.bin.
    Fill(stale, { { "Label7.VRX", "m" }, { "Label7.bin", "b" }, { "1.bin", "stale" } });
    EXPECT_EQ(CopyMessageFolder(stale, slot, CopyDestination::Slot), CopyResult::NameTaken);
    EXPECT_EQ(Contents(slot), Sorted(old));

    const QString piped = root.filePath("work/piped");
    Fill(piped, { { "1.VRX", "m" } });
    ASSERT_TRUE(MakePipe(root.filePath("pipe")));
    for (const bool linked : { false, true }) {
        SCOPED_TRACE(linked);
        QFile::remove(piped + "/zz.bmp");
        if (linked)
            ASSERT_TRUE(QFile::link(root.filePath("pipe"), piped + "/zz.bmp"));
        else
            ASSERT_TRUE(MakePipe(piped + "/zz.bmp"));
        CopyResult result = CopyResult::Copied;
        // Opening a pipe that nobody writes to can block, so the copy must return in time.
        ASSERT_TRUE(ReturnsInTime([&] { result = CopyMessageFolder(piped, slot, CopyDestination::Slot); }));
        // Nothing is brought in through a link; a pipe cannot be copied.
        EXPECT_EQ(result, linked ? CopyResult::NotReady : CopyResult::Failed);
        EXPECT_EQ(Contents(slot), Sorted(old));
    }
}

// A link among the message's files would bring in what lies outside its folder: the copy is
// refused, naming it, and nothing arrives.
TEST(CopyMessageFolder, ALinkAmongTheSourcesFilesIsNamedAndNothingIsCopied)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/alpha");
    Fill(source, { { "1.VRX", "new" }, { "1.bin", "nb" } });
    Fill(root.filePath("private"), { { "secret.bmp", "secret" } });
    // The link points outside the source folder; copying it would bring in that file's bytes.
    ASSERT_TRUE(QFile::link(root.filePath("private/secret.bmp"), source + "/logo.bmp"));
    const Files old { { "1.VRX", "old" }, { "1.bin", "ob" } };
    const QString slot = root.filePath("MSG1/100");
    Fill(slot, old);
    // Both a filled slot and a missing one: neither may change, and the missing one must not
    // appear.
    for (const QString& into : { slot, root.filePath("MSG1/101") }) {
        SCOPED_TRACE(into.toStdString());
        NotReadyFolder notReady;
        // notReady receives the path and kind of what stopped the copy.
        EXPECT_EQ(CopyMessageFolder(source, into, CopyDestination::Slot, {}, nullptr, &notReady), CopyResult::NotReady);
        EXPECT_EQ(notReady.path, source + "/logo.bmp");
        EXPECT_EQ(notReady.state, HeldFolder::State::Link);
    }
    EXPECT_EQ(Contents(slot), Sorted(old));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("MSG1/101")));
}

// A copy never moves or deletes a link, even one named as a file of the message it replaces.
TEST(CopyMessageFolder, ALinkAmongTheFilesItReplacesStopsTheCopyAndStays)
{
    namespace fs = std::filesystem;
    QTemporaryDir root;
    const fs::path top(root.path().toStdString());
    Put(top / "source" / "1.VRX", "new");
    Put(top / "outside.bin", "outside");
    Put(top / "work" / "Label7.VRX", "old");
    // v3.bin looks like a strip file of the message being replaced, but it is a link.
    fs::create_symlink(top / "outside.bin", top / "work" / "v3.bin");
    const auto before = Snapshot(top);
    EXPECT_EQ(CopyMessageFolder(Q(top / "source"), Q(top / "work"), CopyDestination::WorkFolder), CopyResult::Failed);
    // Nothing anywhere under top may change: neither the link, nor its target, nor the source.
    EXPECT_EQ(Snapshot(top), before);
}

TEST(CopyMessageFolder, WhatADeadCommitLeftThroughALinkIsRefusedOnEitherSide)
{
    namespace fs = std::filesystem;
    QTemporaryDir root;
    const fs::path top(root.path().toStdString());
    Put(top / "outside" / "secret.txt", "secret");
    // A record that would bring outside/secret.txt in through a link aside, and a completion that fails.
    const auto leaveThroughALink = [&](const fs::path& folder) {
        // Staging is created under the folder's commit staging name, so the copy finds it as a
        // commit that died.
        const fs::path staging = folder / CommitStaging::Name().toStdString();
        fs::create_directories(staging / "new" / "zzz");
        fs::create_directories(staging / "aside");
        fs::create_symlink(top / "outside" / "secret.txt", staging / "aside" / "secret.txt");
        ASSERT_TRUE(WriteCommitRecord(Q(staging / "record"), { { "secret.txt" }, { "zzz" }, {}, {} }));
    };
    Fill(root.filePath("work/alpha"), { { "1.VRX", "m" }, { "1.bin", "b" } });
    Fill(root.filePath("MSG1/100"), { { "1.VRX", "old" }, { "1.bin", "ob" } });
    // The leftover first lies in the source; later it lies in the destination.
    leaveThroughALink(top / "work" / "alpha");
    // The refusal names the folder that holds the leftover.
    NotReadyFolder notReady;
    const auto before = Snapshot(top);
    EXPECT_EQ(CopyMessageFolder(root.filePath("work/alpha"), root.filePath("MSG1/100"), CopyDestination::Slot, {},
                  nullptr, &notReady),
        CopyResult::NotReady);
    EXPECT_EQ(Snapshot(top), before);
    EXPECT_EQ(notReady.path, root.filePath("work/alpha"));
    EXPECT_EQ(notReady.state, HeldFolder::State::Blocked);

    // The source's leftover is removed, so only the destination's leftover stops the second copy.
    fs::remove_all(top / "work" / "alpha" / CommitStaging::Name().toStdString());
    leaveThroughALink(top / "MSG1" / "100");
    const auto beforeDestination = Snapshot(top);
    EXPECT_EQ(CopyMessageFolder(root.filePath("work/alpha"), root.filePath("MSG1/100"), CopyDestination::Slot, {},
                  nullptr, &notReady),
        CopyResult::NotReady);
    EXPECT_EQ(Snapshot(top), beforeDestination);
    EXPECT_EQ(notReady.path, root.filePath("MSG1/100"));
    EXPECT_EQ(notReady.state, HeldFolder::State::Blocked);
}

// The source, the slot or the drive's "MSG1" is swapped for a link to a folder outside while the
// copy waits for a save there: the copy follows no link, names the one it found, and nothing changes.
TEST(CopyMessageFolder, ALinkSwappedInDuringTheWaitIsRefusedAndNothingChanges)
{
    namespace fs = std::filesystem;
    // held is the folder a pretend save keeps locked; swapped is the folder replaced by a link to
    // target while the copy waits.
    const struct
    {
        const char* held;
        const char* swapped;
        const char* target;
    } cases[] = {
        { "MSG1/100", "MSG1/100", "outside/100" },
        { "MSG1/100", "MSG1", "outside" },
        { "work/alpha", "work/alpha", "outside/100" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swapped);
        QTemporaryDir root;
        const fs::path top(root.path().toStdString());
        Fill(root.filePath("work/alpha"), { { "1.VRX", "new" }, { "1.bin", "nb" } });
        Fill(root.filePath("MSG1/100"), { { "1.VRX", "old" }, { "1.bin", "ob" }, { "v9.bin", "strip" } });
        Fill(root.filePath("outside/100"), { { "1.VRX", "outside" }, { "logo.bmp", "theirs" } });
        // The lock is taken with a 0 ms wait, so the copy finds the folder held and waits.
        std::optional<FolderLock> save(std::in_place, root.filePath(c.held), std::chrono::milliseconds(0));
        std::map<std::string, std::string> afterSwap;
        // The callback swaps the folder only once, on the first report that the copy is waiting.
        // SetWaiting returns the earlier callback, which is restored after the copy.
        const auto replaced = FolderLock::SetWaiting([&](const QString&, bool waiting) {
            if (!waiting || !afterSwap.empty()) return;
            // The real folder moves aside, so the link can take its name.
            fs::rename(top / c.swapped, top / "away");
            fs::create_directory_symlink(top / c.target, top / c.swapped);
            // The tree as it stands right after the swap; the copy must leave it exactly so.
            afterSwap = Snapshot(top);
        });
        NotReadyFolder notReady;
        const CopyResult result = CopyMessageFolder(root.filePath("work/alpha"), root.filePath("MSG1/100"),
            CopyDestination::Slot, {}, nullptr, &notReady);
        FolderLock::SetWaiting(replaced);
        EXPECT_EQ(result, CopyResult::NotReady);
        EXPECT_EQ(notReady.state, HeldFolder::State::Link);
        // The refusal names the swapped path itself, even when that is MSG1 and not the slot.
        EXPECT_EQ(notReady.path.toStdString(), root.filePath(c.swapped).toStdString());
        ASSERT_FALSE(afterSwap.empty());
        EXPECT_EQ(Snapshot(top), afterSwap);
    }
}

// LinkLeavingSlots returns the first link it meets: MSG1 itself, then the slot, then the slot's
// entries. It returns an empty name when there is no link.
TEST(LinkLeavingSlots, NamesTheFirstLinkOfMsg1TheSlotOrItsEntries)
{
    QTemporaryDir root;
    const QString msg1 = root.filePath("drive/MSG1");
    Fill(msg1 + "/100", { { "1.VRX", "m" }, { "sub/", "" } });
    Fill(root.filePath("elsewhere/100"), { { "1.VRX", "m" } });
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere/100"), msg1 + "/101"));
    Fill(msg1 + "/102", { { "1.VRX", "m" } });
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere/100/1.VRX"), msg1 + "/102/zz.bmp"));
    ASSERT_TRUE(QDir().mkpath(root.filePath("linked")));
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere"), root.filePath("linked/MSG1")));

    // An ordinary sub-folder is no link, and a missing slot gives an empty name too.
    EXPECT_EQ(LinkLeavingSlots(msg1, ListedFolder(msg1 + "/100")), QString());
    EXPECT_EQ(LinkLeavingSlots(msg1, ListedFolder(msg1 + "/missing")), QString());
    EXPECT_EQ(LinkLeavingSlots(msg1, ListedFolder(msg1 + "/101")), msg1 + "/101");
    EXPECT_EQ(LinkLeavingSlots(msg1, ListedFolder(msg1 + "/102")), msg1 + "/102/zz.bmp");
    // When MSG1 itself is a link, it is named before anything inside it.
    EXPECT_EQ(LinkLeavingSlots(root.filePath("linked/MSG1"), ListedFolder(root.filePath("linked/MSG1/100"))),
        root.filePath("linked/MSG1"));
}

} // namespace
