#include "FileTransferFixture.h"
#include "Pipes.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A copy replaces a message without asking, and only a message: a folder that holds none is
// copied into only when the operator says so, and files beside a message that are no part of one
// stay unless the operator lets them go. Enter (the default, No) keeps them.
TEST_F(FileTransferTest, ACopyAsksBeforeItTouchesWhatIsNoPartOfAMessage)
{
    WriteTextFile(work + "/plain folder/thesis.txt", "thesis");
    WriteTextFile(work + "/plain folder/budget.ods", "budget");
    WriteTextFile(drive + "/MSG1/101/notes.txt", "notes");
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
        prompts.messageAnswers.push_back(IDNO);
        drop(dialog.SlotList(), "102", dialog.WorkList(), "plain folder");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(work + "/plain folder"));
        EXPECT_EQ(prompts.messages[0].style & (MB_YESNO | MB_DEFBUTTON2), MB_YESNO | MB_DEFBUTTON2);
        EXPECT_EQ(Entries(work + "/plain folder"), plainBefore);
    }
    {
        SCOPED_TRACE("a folder without a message, copied into when the operator says so");
        ScriptedPrompts prompts;
        prompts.messageAnswers.push_back(IDYES);
        drop(dialog.SlotList(), "102", dialog.WorkList(), "plain folder");
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(Entries(work + "/plain folder"), QStringList({ "1.VRX", "budget.ods", "thesis.txt" }));
        EXPECT_EQ(ReadBytes(work + "/plain folder/thesis.txt"), "thesis");
        EXPECT_EQ(ReadBytes(work + "/plain folder/1.VRX"), ReadBytes(drive + "/MSG1/102/1.VRX"));
    }
    {
        SCOPED_TRACE("a slot with a file beside its message: kept by default");
        ScriptedPrompts prompts;
        drop(dialog.WorkList(), "alpha", dialog.SlotList(), "101");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.startsWith("The copy replaces the message in \"" + drive
                        + "/MSG1/101\". The folder also holds these files, which are no part of a message:\n"))
            << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(prompts.messages[0].text.contains("notes.txt"));
        EXPECT_TRUE(prompts.messages[0].text.contains("holiday.bmp"));
        EXPECT_FALSE(prompts.messages[0].text.contains("v3.bin"));
        EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX", "holiday.bmp", "notes.txt" }));
        EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), ReadBytes(work + "/alpha/1.VRX"));
    }
    {
        SCOPED_TRACE("a slot with a file and no message: no message is said to be replaced");
        ASSERT_TRUE(QDir().mkpath(drive + "/MSG1/103"));
        WriteTextFile(drive + "/MSG1/103/readme.txt", "readme");
        ScriptedPrompts prompts;
        drop(dialog.WorkList(), "alpha", dialog.SlotList(), "103");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.startsWith("The copy puts the message into \"" + drive
                        + "/MSG1/103\". The folder also holds these files, which are no part of a message:\n"))
            << prompts.messages[0].text.toStdString();
        EXPECT_EQ(Entries(drive + "/MSG1/103"), QStringList({ "1.VRX", "readme.txt" }));
    }
    {
        SCOPED_TRACE("a slot with a file beside its message: removed when the operator says so");
        ScriptedPrompts prompts;
        prompts.messageAnswers.push_back(IDYES);
        drop(dialog.WorkList(), "beta", dialog.SlotList(), "101");
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
        EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), ReadBytes(work + "/beta/Beta.VRX"));
    }
}

// The copy goes by the slot as it stands once the operator answered, not as it stood when asked:
// a strip of the old message that another program put there meanwhile goes with the old message,
// and a file let go that went meanwhile is no failure.
TEST_F(FileTransferTest, ACopyGoesByTheSlotAsItStandsOnceTheOperatorAnswered)
{
    WriteTextFile(drive + "/MSG1/101/notes.txt", "notes");
    Open(0);
    ScriptedPrompts prompts;
    prompts.messageAnswers.push_back(IDYES);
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
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX" }));
    EXPECT_EQ(ReadBytes(drive + "/MSG1/101/1.VRX"), ReadBytes(work + "/alpha/1.VRX"));
}

// A file that stays where a file of the copy must go stops the copy, and the operator hears which
// and only what can be done about it: a folder holding no message never offers to remove a file.
TEST_F(FileTransferTest, AKeptFileInTheWayStopsTheCopyAndIsNamed)
{
    WriteTextFile(drive + "/MSG1/102/zz.txt", "other");
    WriteTextFile(work + "/alpha/zz.txt", "alpha's");
    WriteTextFile(work + "/plain folder/zz.txt", "plain");
    const struct
    {
        const char* what;
        bool toSlot;
        QString folder;
        QStringList entries;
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
        ASSERT_EQ(prompts.messages.size(), 2u);
        const QString& told = prompts.messages[1].text;
        EXPECT_TRUE(told.contains("zz.txt"));
        EXPECT_EQ(told.contains("let the copy remove them"), c.removalOffered) << told.toStdString();
        EXPECT_TRUE(told.contains("Move them elsewhere"));
        EXPECT_EQ(Entries(c.folder), c.entries);
    }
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
    ASSERT_TRUE(QFile::link(work + "/beta/Beta.VRX", link));
    Open(0);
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
        EXPECT_FALSE(prompts.messages[0].text.contains("zz.lnk"));
        EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX", "zz.lnk" }));
        EXPECT_EQ(ReadBytes(work + "/alpha/1.VRX"), ReadBytes(drive + "/MSG1/102/1.VRX"));
    }
    {
        SCOPED_TRACE("a file of the copy under the link's name");
        WriteTextFile(drive + "/MSG1/102/zz.lnk", "the slot's file");
        ScriptedPrompts prompts;
        drop();
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& told = prompts.messages[0].text;
        EXPECT_TRUE(told.contains("zz.lnk")) << told.toStdString();
        EXPECT_FALSE(told.contains("let the copy remove them")) << told.toStdString();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), work + "/beta/Beta.VRX");
}

// A folder, link or pipe standing at a name of the message's own files is named as what it is,
// not as a file that is no part of a message, and stays.
TEST_F(FileTransferTest, WhatStandsAtANameOfTheMessageIsToldAsWhatItIs)
{
    WriteTextFile(work + "/alpha/1.bin", "printer file");
    WriteTextFile(drive + "/MSG1/102/1.bin", "printer file");
    WriteMessageFile(drive + "/MSG1/104", "1.VRX", { RootLine(1, "Fourth") });
    const struct
    {
        const char* what;
        // A slot, or else the work folder's "beta", copied into from slot 102.
        const char* slot;
        std::function<void(const QString&)> put;
        const char* told;
    } cases[] = {
        { "a folder in a slot", "101", [](const QString& at) { ASSERT_TRUE(QDir().mkpath(at)); }, "1.bin (a folder)" },
        { "a pipe in a slot", "104", [](const QString& at) { ASSERT_TRUE(MakePipe(at)); },
            "1.bin (a pipe, socket or device, no file)" },
        { "a link in a work folder", nullptr,
            [this](const QString& at) { ASSERT_TRUE(QFile::link(work + "/beta/Beta.VRX", at)); }, "1.bin (a link)" },
    };
    Open(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = c.slot ? drive + "/MSG1/" + c.slot : work + "/beta";
        c.put(folder + "/1.bin");
        const QStringList before = Entries(folder);
        ScriptedPrompts prompts;
        if (c.slot)
            Drop(dialog.WorkList(), "alpha", dialog.SlotList(), c.slot);
        else
            Drop(dialog.SlotList(), "102", dialog.WorkList(), "beta");
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& told = prompts.messages[0].text;
        EXPECT_TRUE(told.startsWith("These entries of \"" + folder + "\" stay")) << told.toStdString();
        EXPECT_TRUE(told.contains("\n    " + QString::fromUtf8(c.told) + "\n")) << told.toStdString();
        EXPECT_FALSE(told.contains("no part of a message")) << told.toStdString();
        EXPECT_EQ(Entries(folder), before);
    }
}

// A folder dropped on itself (the work folder being the drive's "MSG1") is refused before the
// operator is asked whether its other files may go, and nothing changes.
TEST_F(FileTransferTest, AFolderDroppedOnItselfIsRefusedBeforeAnythingIsAsked)
{
    WriteTextFile(drive + "/MSG1/101/notes.txt", "notes");
    ASSERT_TRUE(FileSystem::SetCurrentFolder(drive + "/MSG1"));
    ScriptedPrompts prompts;
    prompts.messageAnswers.push_back(IDYES);
    Open(0);
    Drop(dialog.WorkList(), "101", dialog.SlotList(), "101");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
        "\"" + drive + "/MSG1/101\" is the folder the message comes from; it was not copied onto itself. Drop it on "
        "another folder to copy it.");
    EXPECT_EQ(Entries(drive + "/MSG1/101"), QStringList({ "1.VRX", "notes.txt" }));
}

} // namespace
