/*
 * Checks how the program's start reads its command line and what happens to the file it names.
 * ParseArguments turns the arguments into a shell command and a file name. Start, given such a
 * command, either opens a document under the file's name or reports the failure and returns false.
 * A FileOpen start also adds the path to a recent-file list, which the app stores in a profile
 * file so the list survives into the next start. ScriptedPrompts stands in for the message boxes,
 * so each test can count and read what would have been shown.
 */
#include "CDravixApp.h"
#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CMainFrame.h"
#include "MsgObjectType.h"
#include "ProgramFolder.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandLine, TheFirstArgumentThatIsNoOptionNamesTheFile)
{
    // Each case gives the arguments, the shell command they must yield and the file name expected;
    // an empty name goes with FileNew.
    const struct {
        QStringList arguments;
        CCommandLineInfo::Shell shell;
        const char* file;
    } cases[] = {
        { { "dravix" }, CCommandLineInfo::FileNew, "" },
        { { "dravix", "--verbose" }, CCommandLineInfo::FileNew, "" },
        { { "dravix", "/home/op/msg/1.VRX", "other" }, CCommandLineInfo::FileOpen, "/home/op/msg/1.VRX" },
        { { "dravix", "relative.VRX" }, CCommandLineInfo::FileOpen, "relative.VRX" },
    };
    for (const auto& c : cases) {
        CCommandLineInfo info;
        // Options such as "--verbose" are skipped, and only the first other argument counts:
        // "other" after the path is ignored.
        CWinApp::ParseArguments(c.arguments, info);
        EXPECT_EQ(info.m_nShellCommand, c.shell) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(info.m_strFileName, QString::fromLatin1(c.file));
    }
}

TEST(CommandLine, AFileThatOpensGivesTheDefaultMessageUnderItsName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("label.VRX"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is not valid for the program, and the document below still holds only the
    // default message.
    file.write("not read\n");
    file.close();

    ScriptedPrompts prompts;
    CDravixApp app;
    ASSERT_TRUE(app.Start({ CCommandLineInfo::FileOpen, path }));
    auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    auto* doc = dynamic_cast<CDravixDoc*>(frame->CanvasView()->GetDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("label.VRX"));
    EXPECT_EQ(frame->GetWindowText(), QStringLiteral("label.VRX - KORVANE"));
    ASSERT_EQ(doc->Objects().size(), 1u);
    EXPECT_EQ(doc->Objects().front().type, OBJ_MESSAGE);
    // The title takes the file's name, but the document gets no path, so a later save has nowhere
    // to write by default.
    EXPECT_EQ(doc->FilePath(), QString());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(CommandLine, AFileThatCannotBeOpenedIsReportedAndTheStartFails)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.VRX"));
    // A file that does not exist and a folder in place of a file are both refused, each with
    // exactly one message naming the path.
    for (const QString& path : { missing, folder.path() }) {
        ScriptedPrompts prompts;
        CDravixApp app;
        EXPECT_FALSE(app.Start({ CCommandLineInfo::FileOpen, path }));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(path)) << prompts.messages[0].text.toStdString();
    }
}

TEST(CommandLine, TheOpenedFileEntersTheRecentListKeptInTheUserProfile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("label.VRX"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    ScriptedPrompts prompts;
    QString profile;
    {
        CDravixApp app;
        ASSERT_TRUE(app.Start({ CCommandLineInfo::FileNew, QString() }));
        profile = app.ProfilePath();
        ASSERT_FALSE(profile.isEmpty());
        // Deleting the profile makes the second start begin with an empty recent list, so the list
        // below can hold only this test's path.
        QFile::remove(profile);
    }
    EXPECT_TRUE(profile.endsWith(QStringLiteral("/Local AppWizard-Generated Applications/KORVANE.ini")));
    EXPECT_FALSE(profile.startsWith(ProgramFolder()));
    {
        CDravixApp app;
        ASSERT_TRUE(app.Start({ CCommandLineInfo::FileOpen, path }));
        ASSERT_NE(app.RecentFileList(), nullptr);
        // GetSize is the list's capacity of four entries, not the number of files in it.
        EXPECT_EQ(app.RecentFileList()->GetSize(), 4);
        EXPECT_EQ(app.RecentFileList()->Files(), QStringList { path });
        // ExitInstance runs before the app goes out of scope, and the third start then finds the
        // list in the profile.
        app.ExitInstance();
    }
    // The next start finds the list where the last one left it.
    CDravixApp app;
    ASSERT_TRUE(app.Start({ CCommandLineInfo::FileNew, QString() }));
    EXPECT_EQ(app.RecentFileList()->Files(), QStringList { path });
}
