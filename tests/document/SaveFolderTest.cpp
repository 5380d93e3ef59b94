/*
 * Checks how CDravixDoc opens and saves messages kept in folders: a chosen name such as "abc.VRX"
 * becomes folder "abc" holding "1.VRX" and the printer file "1.bin". Save writes in place only
 * when the open file is a folder's "1.VRX" in any case. ScriptedPrompts answers the dialogs:
 * fileAnswers queues the paths a file dialog returns, with nullopt for a cancel, and messages
 * collects what is shown. Snapshot records folder contents, optionally leaving one sub-folder out.
 * Each test uses it to compare what lies outside the message folder before and after, and to check
 * which files inside the folder survive.
 */
#include "CDravixDoc.h"
#include "FolderFiles.h"
#include "GoldenMessage.h"
#include "MessageFolder.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Test inputs come from the folder named by DRAVIX_FIXTURES.
fs::path Fixture(const char* name)
{
    return fs::path(DRAVIX_FIXTURES) / name;
}

class SaveFolderTest : public ::testing::Test
{
public:
    // m_dir is declared before work, so it is built first and its path is valid when work is set
    // from it.
    SaveFolderTest() : work(m_dir.path().toStdString())
    {
        // Files outside any message folder that every save must leave alone.
        Put(work / "sentinel.txt", "sentinel");
        Put(work / "message.bin", "not this message's");
    }

    // A folder as a save leaves it: a message's "1.VRX" and "1.bin".
    void MakeMessageFolder(const fs::path& folder)
    {
        Put(folder / "1.VRX", Get(Fixture("default_message.VRX")));
        // The "old picture" text lets tests tell whether a save rewrote "1.bin".
        Put(folder / "1.bin", "old picture");
    }

    void Open(const fs::path& path)
    {
        // The queued path answers the open dialog.
        prompts.fileAnswers.push_back(Q(path));
        doc.OnFileOpen();
        // A failed ASSERT here ends only this helper, not the calling test.
        ASSERT_TRUE(prompts.messages.empty());
    }

    QTemporaryDir m_dir;
    fs::path work;
    ScriptedPrompts prompts;
    CDravixDoc doc;
};

// Accepted names give the folder the message lands in; a refused name must show one message and
// leave the document without a path or title. Lower-case, missing or other extensions still make a
// folder, and an existing message folder is reused. An existing plain file, a link, a folder
// holding no message, or a name of only dots and the extension is refused.
TEST_F(SaveFolderTest, NothingOutsideTheMessageFolderIsTouched)
{
    const struct
    {
        const char* name;
        std::function<void(SaveFolderTest&)> setUp;
        const char* chosen;
        const char* messageFolder; // "" when the name is refused
    } cases[] = {
        { "lower-case extension", nullptr, "abc.vrx", "abc" },
        { ".VRX in a parent folder's name",
            [](SaveFolderTest& t) {
                Put(t.work / "x.VRX" / "keep.txt", "keep");
                Put(t.work / "x" / "keep.txt", "keep");
            },
            "x.VRX/abc.VRX", "x.VRX/abc" },
        { "no extension", nullptr, "abc", "abc" },
        { "another extension", nullptr, "abc.txt", "abc.txt" },
        { "an existing folder that holds no message", [](SaveFolderTest& t) { Put(t.work / "docs" / "a.txt", "a"); },
            "docs.VRX", "" },
        { "an existing file's name", [](SaveFolderTest& t) { Put(t.work / "notes", "n"); }, "notes.VRX", "" },
        { "a link's name",
            [](SaveFolderTest& t) {
                Put(t.work / "elsewhere" / "a.txt", "a");
                fs::create_directory_symlink(t.work / "elsewhere", t.work / "linked");
            },
            "linked.VRX", "" },
        { "the extension alone", nullptr, ".VRX", "" },
        { "dots", nullptr, "...VRX", "" },
        { "an existing message folder", [](SaveFolderTest& t) { t.MakeMessageFolder(t.work / "old"); }, "old.VRX",
            "old" },
        { "an existing message folder without its \"1.bin\"",
            [](SaveFolderTest& t) { Put(t.work / "old" / "1.vrx", "m"); }, "old.VRX", "old" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolderTest& t = *this;
        // work points into a fresh "case" folder for each case and is restored at the end, so the
        // set-up lambdas and paths use that folder.
        fs::remove_all(work / "case");
        fs::create_directory(work / "case");
        const fs::path saved = work;
        work = work / "case";
        if (c.setUp) c.setUp(t);
        const fs::path folder = work / c.messageFolder;
        const auto before = Snapshot(work, folder);

        CDravixDoc fresh;
        ScriptedPrompts answers;
        answers.fileAnswers.push_back(Q(work / c.chosen));
        fresh.OnFileSave();

        // Everything outside the message folder, the sentinel files included, must be as before.
        EXPECT_EQ(Snapshot(work, folder), before);
        if (*c.messageFolder) {
            EXPECT_TRUE(answers.messages.empty());
            // A fresh document saves the default message, so the written "1.VRX" must equal the
            // default fixture.
            EXPECT_EQ(Get(folder / "1.VRX"), Get(Fixture("default_message.VRX")));
            EXPECT_EQ(fresh.FilePath(), Q(folder / "1.VRX"));
        } else {
            EXPECT_EQ(answers.messages.size(), 1u);
            EXPECT_TRUE(fresh.FilePath().isEmpty());
            EXPECT_TRUE(fresh.GetTitle().isEmpty());
        }
        work = saved;
    }
}

TEST_F(SaveFolderTest, SaveAfterOpeningAFileOutsideAMessageFolderAsksForAName)
{
    // A message file of another name is no message folder's, even beside a "1.VRX".
    const struct
    {
        const char* name;
        const char* beside;
    } cases[] = { { "other.VRX", nullptr }, { "Label7.VRX", "1.VRX" } };
    for (const auto& [name, beside] : cases) {
        SCOPED_TRACE(name);
        // Only the second case has a "1.VRX" beside the opened file, and that still does not make
        // it a folder's message.
        if (beside) Put(work / beside, Get(Fixture("default_message.VRX")));
        Put(work / name, Get(Fixture("golden_message.VRX")));
        Open(work / name);
        const auto before = Snapshot(work);

        // Cancelling the name dialog writes nothing and keeps the opened path.
        prompts.fileAnswers.push_back(std::nullopt);
        doc.OnFileSave();
        EXPECT_EQ(Snapshot(work), before);
        EXPECT_EQ(doc.FilePath(), Q(work / name));

        prompts.fileAnswers.push_back(Q(work / "new.VRX"));
        doc.OnFileSave();
        // Saving as "new.VRX" makes folder "new" holding the opened message, and the document's
        // path moves there.
        EXPECT_EQ(Snapshot(work, work / "new"), before);
        EXPECT_EQ(Get(work / "new" / "1.VRX"), Get(Fixture("golden_message.VRX")));
        EXPECT_EQ(doc.FilePath(), Q(work / "new" / "1.VRX"));
        // Removed so that the next case's snapshot starts without it.
        fs::remove_all(work / "new");
    }
}

// A folder whose message file is "1.VRX" in any case is the message's own, with or without its
// "1.bin": Save writes there at once, asking for no name, and keeps every other file.
TEST_F(SaveFolderTest, SaveWritesInPlaceIntoAFolderWhoseMessageFileIsOneVrx)
{
    for (const char* name : { "1.VRX", "1.vrx" }) {
        SCOPED_TRACE(name);
        const fs::path folder = work / "msg";
        fs::remove_all(folder);
        Put(folder / name, Get(Fixture("golden_message.VRX")));
        Put(folder / "notes.txt", "n");
        CDravixDoc opened;
        prompts.fileAnswers.push_back(Q(folder / name));
        opened.OnFileOpen();
        const auto outside = Snapshot(work, folder);
        // This answer is queued only to show that it stays unused: Save must not ask.
        prompts.fileAnswers.push_back(Q(work / "asked.VRX"));

        opened.OnFileSave();
        EXPECT_EQ(prompts.fileAnswers.size(), 1u) << "no name asked for";
        // Cleared so the unused answer does not reach the next case.
        prompts.fileAnswers.clear();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(Snapshot(work, folder), outside);
        auto after = Snapshot(folder);
        // The message is written as "1.VRX" even when it was opened as "1.vrx", and "1.bin" is
        // made although the folder had none.
        EXPECT_EQ(after["1.VRX"], Get(Fixture("golden_message.VRX")));
        EXPECT_FALSE(after["1.bin"].empty());
        EXPECT_EQ(after["notes.txt"], "n");
        EXPECT_EQ(opened.FilePath(), Q(folder / "1.VRX"));
    }
}

// A save replaces the message and removes only files of the kinds it writes, directly in the
// folder: whatever else the folder holds stays byte for byte, names that are no UTF-8 included.
TEST_F(SaveFolderTest, SaveRemovesOnlyFilesOfTheKindsItWrites)
{
    // The names in gone are what the save must remove: digit strips and the message's own files in
    // other spellings. "v.bin", "v7.bin.txt", sub-folders and names that are no UTF-8 stay.
    const struct
    {
        const char* name;
        std::map<std::string, std::string> extra; // besides "1.VRX" and "1.bin"
        std::vector<std::string> gone;
    } cases[] = {
        { "other files and sub-folders",
            { { "report.pdf", "pdf" }, { "photos/trip.jpg", "jpg" }, { ".ssh/id_key", "key" }, { "notes", "n" } }, {} },
        { "old strips and its own files in any case",
            { { "v7.bin", "s7" }, { "V8.BIN", "s8" }, { "1.vrx", "o" }, { "1.BIN", "B" }, { "v.bin", "not a strip" },
                { "v7.bin.txt", "t" } },
            { "v7.bin", "V8.BIN", "1.vrx", "1.BIN" } },
        { "a message saved inside this one", { { "B/1.VRX", "b" }, { "B/1.bin", "bb" }, { "B/v1.bin", "b1" } }, {} },
        { "names that are no UTF-8",
            { { "\xb1\xea\xd6\xbe.bmp", "gbk picture" }, { "old\xff.bin", "x" }, { "\xff.VRX", "another message" },
                { "v3\xff.bin", "kept" } },
            {} },
        { "one picture in two cases", { { "logo.bmp", "one" }, { "LOGO.BMP", "two" }, { "x.bmp.old", "old" } }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = work / "msg";
        fs::remove_all(folder);
        MakeMessageFolder(folder);
        for (const auto& [name, bytes] : c.extra)
            Put(folder / name, bytes);
        CDravixDoc opened;
        prompts.fileAnswers.push_back(Q(folder / "1.VRX"));
        opened.OnFileOpen();
        // Taken after opening and before saving, so it holds exactly what the folder had.
        auto expected = Snapshot(folder);
        const auto outside = Snapshot(work, folder);

        opened.OnFileSave();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(Snapshot(work, folder), outside);
        for (const std::string& name : c.gone)
            expected.erase(name);
        auto after = Snapshot(folder);
        // The new message: its own "1.VRX" and "1.bin".
        EXPECT_EQ(after["1.VRX"], Get(Fixture("default_message.VRX")));
        EXPECT_NE(after["1.bin"], "old picture");
        // The new "1.bin" is copied into the expectation, so the last check compares every other
        // entry byte for byte.
        expected["1.bin"] = after["1.bin"];
        EXPECT_EQ(after, expected);
    }
}

// A message file of another name is another message: the save of "1.VRX" keeps it and its printer
// file, whether or not the folder held a "1.bin", and the folder still opens as the message saved.
TEST_F(SaveFolderTest, SaveKeepsAnotherMessageFileOfAnotherName)
{
    for (const bool withPrinterFile : { true, false }) {
        SCOPED_TRACE(withPrinterFile ? "with 1.bin" : "without 1.bin");
        const fs::path folder = work / "msg";
        fs::remove_all(folder);
        MakeMessageFolder(folder);
        // Without "1.bin" the save must make it, giving the four files counted below.
        if (!withPrinterFile) fs::remove(folder / "1.bin");
        Put(folder / "Label7.VRX", "another message");
        Put(folder / "Label7.bin", "its picture");
        CDravixDoc opened;
        prompts.fileAnswers.push_back(Q(folder / "1.VRX"));
        opened.OnFileOpen();

        opened.OnFileSave();
        EXPECT_TRUE(prompts.messages.empty());
        auto after = Snapshot(folder);
        EXPECT_EQ(after["Label7.VRX"], "another message");
        EXPECT_EQ(after["Label7.bin"], "its picture");
        EXPECT_EQ(after["1.VRX"], Get(Fixture("default_message.VRX")));
        EXPECT_EQ(after.size(), 4u);
        // Another message file beside "1.VRX" does not stop the folder's own file from counting as
        // its message.
        EXPECT_TRUE(IsMessageFolderFile(Q(folder / "1.VRX")));
    }
}

// Links are never followed and never removed unless a new file takes their name.
TEST_F(SaveFolderTest, SaveFollowsNoLink)
{
    const fs::path folder = work / "msg";
    MakeMessageFolder(folder);
    Put(work / "outside" / "target.txt", "target");
    Put(work / "outside" / "v2.bin", "outside strip");
    // A directory link, a file link and a link named like a digit strip all point outside the
    // folder.
    fs::create_directory_symlink(work / "outside", folder / "dirlink");
    fs::create_symlink(work / "outside" / "target.txt", folder / "filelink");
    fs::create_symlink(work / "outside" / "v2.bin", folder / "v2.bin");
    Open(folder / "1.VRX");
    const auto outside = Snapshot(work, folder);

    doc.OnFileSave();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Snapshot(work, folder), outside);
    const auto after = Snapshot(folder);
    // Snapshot shows a link as "-> " and its target, so these checks prove that each link, the
    // strip-named one included, is still a link to the same place.
    EXPECT_EQ(after.at("dirlink"), "-> " + (work / "outside").string());
    EXPECT_EQ(after.at("filelink"), "-> " + (work / "outside" / "target.txt").string());
    EXPECT_EQ(after.at("v2.bin"), "-> " + (work / "outside" / "v2.bin").string());
}

TEST_F(SaveFolderTest, SaveAsWritesWithoutCleaningAndKeepsThePath)
{
    const fs::path folder = work / "msg";
    MakeMessageFolder(folder);
    Open(folder / "1.VRX");
    MakeMessageFolder(work / "def");
    // A strip in the target folder that a Save would clear but Save As must keep.
    Put(work / "def" / "v7.bin", "old strip");

    prompts.fileAnswers.push_back(Q(work / "def.VRX"));
    doc.OnFileSaveAs();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Get(work / "def" / "v7.bin"), "old strip");
    EXPECT_EQ(Get(work / "def" / "1.VRX"), Get(Fixture("default_message.VRX")));
    // Save As writes into "def", yet the document still names the opened "1.VRX".
    EXPECT_EQ(doc.FilePath(), Q(folder / "1.VRX"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("1.VRX"));
}

TEST_F(SaveFolderTest, FailedSaveKeepsTheOldFilesAndSaysSoOnce)
{
    // A folder stands where the new "1.VRX" must go (the old message file is "1.vrx").
    const fs::path folder = work / "msg";
    Put(folder / "1.vrx", Get(Fixture("default_message.VRX")));
    Put(folder / "1.bin", "old picture");
    Put(folder / "notes.txt", "n");
    // A directory named "1.VRX", holding a file, stands where the save must write.
    Put(folder / "1.VRX" / "in the way.bmp", "x");
    Open(folder / "1.vrx");
    const auto before = Snapshot(work);

    doc.OnFileSave();
    EXPECT_EQ(prompts.messages.size(), 1u);
    // The whole work folder, the old "1.vrx" and "1.bin" included, is unchanged after the failure.
    EXPECT_EQ(Snapshot(work), before);
    EXPECT_EQ(doc.FilePath(), Q(folder / "1.vrx"));
}

// The save writes "1.VRX" over "1.vrx": the window then names the file on the disk.
TEST_F(SaveFolderTest, ASaveOverAnotherSpellingNamesTheFileItWrote)
{
    const fs::path folder = work / "msg";
    Put(folder / "1.vrx", Get(Fixture("default_message.VRX")));
    Put(folder / "1.bin", "old picture");
    Open(folder / "1.vrx");

    doc.OnFileSave();
    EXPECT_TRUE(prompts.messages.empty());
    // The old spelling is gone, and both the path and the title name "1.VRX".
    EXPECT_FALSE(fs::exists(folder / "1.vrx"));
    EXPECT_EQ(doc.FilePath(), Q(folder / "1.VRX"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("1.VRX"));
}

TEST_F(SaveFolderTest, FailedFirstSaveLeavesNoFolderAndNoPath)
{
    // The work folder itself has gone, so nothing can be made in it.
    prompts.fileAnswers.push_back(Q(work / "missing" / "abc.VRX"));
    // The chosen name lies under "missing", which does not exist; the save reports once and does
    // not create that folder.
    doc.OnFileSave();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_FALSE(fs::exists(work / "missing"));
    EXPECT_TRUE(doc.FilePath().isEmpty());
    EXPECT_TRUE(doc.GetTitle().isEmpty());
}

// The message file is found in any case, one way wherever it is looked for; only a regular file counts.
TEST(MessageFile, IsFoundInAnyCase)
{
    // "1.VRX" wins over "1.vrx" when both exist, and "1.vrx" in any case wins over another name. A
    // name that is only the extension, a longer extension or a directory is not found.
    const struct
    {
        std::vector<std::string> files;
        const char* found;
    } cases[] = {
        { { "1.VRX", "1.bin" }, "1.VRX" },
        { { "1.vrx", "1.bin" }, "1.vrx" },
        { { "a.VRX", "1.Vrx" }, "1.Vrx" },
        { { "1.vrx", "1.VRX" }, "1.VRX" },
        { { "b.vrx", "Label7.VRX" }, "Label7.VRX" },
        { { "notes.vrx.txt", ".VRX" }, "" },
        { { "1.VRX/" }, "" },
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        for (const std::string& name : c.files) {
            // Names ending in '/' are made as directories, the others as one-line files.
            if (name.ends_with('/')) fs::create_directories(folder / name);
            else Put(folder / name, "m");
        }
        EXPECT_EQ(MessageFileIn(Q(folder)), QString::fromLatin1(c.found)) << c.files.front();
    }
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    Put(folder / "elsewhere.VRX", "m");
    fs::create_directory(folder / "linked");
    // A link to a regular file is not counted, so the folder yields an empty name.
    fs::create_symlink(folder / "elsewhere.VRX", folder / "linked" / "1.VRX");
    EXPECT_EQ(MessageFileIn(Q(folder / "linked")), QString());
}

// A folder unpacked from an archive made on Windows names its picture in the code page, as
// "1.VRX" does. The picture is found, prints as under the system's own spelling, and a save keeps
// its file as it is, with "1.VRX" naming it as before.
TEST_F(SaveFolderTest, APictureNamedInTheCodePageIsFoundAndKeptBySave)
{
    const std::string gbkName = "\xc9\xcc\xb1\xea.bmp"; // "商标.bmp" in GBK
    std::string vrx = Get(Fixture("golden_message.VRX"));
    // Renames the fixture's picture reference to the code page bytes; the fixture must contain
    // "logo.bmp", since replace throws std::out_of_range when find returns npos.
    vrx.replace(vrx.find("logo.bmp"), std::string("logo.bmp").size(), gbkName);
    const std::string picture = Get(Fixture("logo.bmp"));
    const struct
    {
        const char* name;
        std::string onDisk;
    } cases[] = { { "UTF-8", "\xe5\x95\x86\xe6\xa0\x87.bmp" }, { "code page", gbkName } };
    std::map<std::string, std::string> printed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = work / c.name;
        Put(folder / "1.VRX", vrx);
        Put(folder / "1.bin", "old picture");
        Put(folder / c.onDisk, picture);
        CDravixDoc opened;
        prompts.fileAnswers.push_back(Q(folder / "1.VRX"));
        opened.OnFileOpen();
        ASSERT_EQ(opened.ImageRecords().size(), 1u);
        EXPECT_EQ(opened.ImageRecords()[0].fileName, QStringLiteral("商标.bmp"));
        // In both cases the record shows the same Unicode file name, while sourcePath keeps the
        // exact bytes of the name on disk.
        EXPECT_EQ(opened.ImageRecords()[0].sourcePath, Q(folder / c.onDisk));
        EXPECT_GT(opened.ImageRecords()[0].width, 0);

        opened.OnFileSave();
        EXPECT_TRUE(prompts.messages.empty());
        printed[c.name] = Get(folder / "1.bin");
        ASSERT_NE(printed[c.name], "old picture") << "saved in its folder";
        // The message file is written back unchanged, still naming the picture in the code page.
        EXPECT_EQ(Get(folder / "1.VRX"), vrx);
        std::vector<std::string> pictures;
        for (const auto& [name, detail] : Snapshot(folder, {}, FileDetail::Fingerprint))
            if (name.ends_with(".bmp")) pictures.push_back(name);
        // Exactly one picture remains, under its original bytes, so the save neither removed it
        // nor added a second spelling.
        EXPECT_EQ(pictures, std::vector<std::string> { c.onDisk }) << "neither removed nor copied";
        EXPECT_EQ(Get(folder / c.onDisk), picture);
        EXPECT_EQ(opened.ImageRecords()[0].sourcePath, Q(folder / c.onDisk)) << "the next save reads the same file";
    }
    // Both spellings print identical "1.bin" files.
    EXPECT_EQ(printed["code page"], printed["UTF-8"]);
}

// A printer picture too large to make (a digit strip of one cell 200,000 units wide, a "1.bin"
// 300,000 units long) fails the save with the object named; nothing is left behind.
TEST_F(SaveFolderTest, APictureTooLargeToMakeFailsTheSaveNamingItsObject)
{
    const struct
    {
        int type;
        CRect box;
    } cases[] = { { OBJ_COUNTER, CRect(0, 0, 199999, 150) }, { OBJ_LINE, CRect(0, 0, 300000, 150) } };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case starts from a new document with no messages left from the last.
        doc.OnFileNew();
        prompts.messages.clear();
        MsgObject object;
        object.id = doc.TakeNextId();
        object.type = c.type;
        object.name = QStringLiteral("Wide one");
        object.charCount = 1;
        object.text = QStringLiteral("7");
        object.tracker.m_rect = c.box;
        // Each object gets the info record its type needs before it is added.
        if (c.type == OBJ_COUNTER) doc.AddCounterInfo({ object.id, 1, 9, 0, 7 });
        if (c.type == OBJ_LINE) doc.AddDrawInfo({ object.id, 1, 0 });
        doc.AddMsgObject(object);

        // A distinct folder per case, so the check that it was not created cannot be confused by
        // the previous case.
        const fs::path folder = work / ("wide" + std::to_string(++n));
        prompts.fileAnswers.push_back(Q(folder.string() + ".VRX"));
        doc.OnFileSave();
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& message = prompts.messages[0].text;
        EXPECT_TRUE(message.contains(QStringLiteral("the printer picture of \"Wide one\" would be too large")))
            << message.toStdString();
        // The failure leaves neither the message folder nor a path behind.
        EXPECT_FALSE(fs::exists(folder));
        EXPECT_TRUE(doc.FilePath().isEmpty());
    }
}

TEST(FolderOperations, ClearFolderStopsAtASubFolder)
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    Put(root / "flat" / "a.txt", "a");
    Put(root / "flat" / "b.bin", "b");
    EXPECT_TRUE(CDravixDoc::IsFolder(Q(root / "flat")));
    // A folder of plain files is emptied and removed.
    EXPECT_TRUE(CDravixDoc::ClearFolder(Q(root / "flat")));
    EXPECT_FALSE(fs::exists(root / "flat"));

    Put(root / "deep" / "sub" / "a.txt", "a");
    // A sub-folder makes ClearFolder fail, and the sub-folder's file is kept.
    EXPECT_FALSE(CDravixDoc::ClearFolder(Q(root / "deep")));
    EXPECT_TRUE(fs::exists(root / "deep" / "sub" / "a.txt"));

    Put(root / "target" / "keep.txt", "k");
    Put(root / "withlink" / "x.txt", "x");
    fs::create_directory_symlink(root / "target", root / "withlink" / "link");
    // A link to a directory is not a folder here; clearing its parent succeeds and leaves the
    // link's target with its file.
    EXPECT_FALSE(CDravixDoc::IsFolder(Q(root / "withlink" / "link")));
    EXPECT_TRUE(CDravixDoc::ClearFolder(Q(root / "withlink")));
    EXPECT_EQ(Get(root / "target" / "keep.txt"), "k");

    EXPECT_TRUE(CDravixDoc::MakeFolder(Q(root / "made")));
    // Making a folder that already exists fails.
    EXPECT_FALSE(CDravixDoc::MakeFolder(Q(root / "made")));
}

} // namespace
