#include "EditorApp.h"

#include "CommandIds.h"
#include "FolderFiles.h"
#include "ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The caption names the message file a save wrote as soon as the save is done: the first save
// gives the message a folder of its own, and a save over "1.vrx" writes "1.VRX".
TEST(WindowTitle, NamesTheFileTheSaveWrote)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    ScriptedPrompts prompts;
    QTemporaryDir work;
    const std::filesystem::path root(work.path().toStdString());
    Put(root / "label.VRX", Get(FixturePath("default_message.VRX").toStdString()));
    const auto command = [&](UINT id, const std::filesystem::path& answer) {
        prompts.fileAnswers.push_back(Q(answer));
        editor.Frame()->SendMessage(WM_COMMAND, id);
        return editor.Frame()->GetWindowText();
    };

    EXPECT_EQ(command(ID_FILE_OPEN, root / "label.VRX"), QStringLiteral("label.VRX - KORVANE"));
    EXPECT_EQ(command(ID_FILE_SAVE, root / "msg.VRX"), QStringLiteral("1.VRX - KORVANE"));
    std::filesystem::rename(root / "msg" / "1.VRX", root / "msg" / "1.vrx");
    EXPECT_EQ(command(ID_FILE_OPEN, root / "msg" / "1.vrx"), QStringLiteral("1.vrx - KORVANE"));
    prompts.fileAnswers.clear();
    editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_EQ(editor.Frame()->GetWindowText(), QStringLiteral("1.VRX - KORVANE"));
    EXPECT_TRUE(prompts.messages.empty());
}

} // namespace
