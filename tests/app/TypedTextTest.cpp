#include "EditorApp.h"
#include "FolderFiles.h"

#include "../platform/QtPrinting.h"
#include "CGridCtrl.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TypedText
{
    const char16_t* typed;
    const char16_t* stored;
    const char* unkept; // the code of the character the operator is told about
};

// Characters that GBK cannot hold, each stored as the '?' the message file keeps.
const TypedText kTypedTexts[] = {
    { u"Maß", u"Ma?", "U+00DF" },
    { u"a\U0001F600b", u"a?b", "U+1F600" },
    { u"e\u0301", u"e?", "U+0301" },
    { u"12\u00A0kg", u"12?kg", "U+00A0" },
    { u"\uFB01ne", u"?ne", "U+FB01" },
};

class TypedTexts : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(editor.started); }

    CDravixDoc& doc() const { return *editor.Doc(); }
    void Command(UINT id) const { editor.Frame()->SendMessage(WM_COMMAND, id); }
    // Types a value into a row of the selected object as a finished edit of the cell does.
    void Edit(int row, const QString& text) const { editor.Properties()->Grid()->SetItemTextNotify(row, 1, text); }
    void Select(int id) const
    {
        doc().SetCurrentObject(doc().GetMsgObject(id));
        doc().SetSelectedId(id);
        doc().UpdateAllViews(nullptr);
    }

    // The texts the files hold of the message: its name, the text and its face, the barcode's data.
    QStringList Texts() const
    {
        QStringList texts { doc().Objects().front().text };
        for (const MsgObject& object : doc().Objects()) {
            if (object.type == OBJ_TEXT) {
                texts.push_back(object.text);
                texts.push_back(object.font.FaceName());
            }
            if (object.type == OBJ_BARCODE) texts.push_back(doc().GetBarcodeInfo(object.id).data);
        }
        return texts;
    }

    EditorApp editor;
    ScriptedPrompts prompts;
    QTemporaryDir work;
};

TEST_F(TypedTexts, KeepOnlyWhatTheCodePageHoldsFromTheEditOn)
{
    int n = 0;
    for (const TypedText& c : kTypedTexts) {
        const QString typed = QString::fromUtf16(c.typed);
        const QString stored = QString::fromUtf16(c.stored);
        SCOPED_TRACE(typed.toStdString());
        Command(ID_FILE_NEW);
        prompts.messages.clear();

        Select(0);
        Edit(1, typed);
        EXPECT_EQ(editor.Properties()->Grid()->GetItemText(1, 1), stored);
        Command(ID_TOOL_TEXT);
        Edit(11, typed);
        Edit(7, typed);
        Command(ID_TOOL_BARCODE);
        Edit(7, QStringLiteral("CODE128"));
        // Barcode data is refused whole, as its symbology cannot print the character.
        Edit(9, QStringLiteral("A") + typed);
        const QStringList kept { stored, stored, stored, QStringLiteral("123") };
        EXPECT_EQ(Texts(), kept);
        ASSERT_EQ(prompts.messages.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            const QString& message = prompts.messages[i].text;
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.unkept))) << message.toStdString();
        }
        EXPECT_TRUE(prompts.messages[3].text.contains(QStringLiteral("cannot be printed as CODE128")));

        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("case%1.VRX").arg(++n)));
        Command(ID_FILE_SAVE);
        const QString folder = work.filePath(QStringLiteral("case%1/").arg(n));
        const QByteArray printed = ReadBytes(folder + QStringLiteral("1.bin"));
        ASSERT_FALSE(printed.isEmpty());
        prompts.fileAnswers.push_back(folder + QStringLiteral("1.VRX"));
        Command(ID_FILE_OPEN);
        EXPECT_EQ(Texts(), kept);
        Command(ID_FILE_SAVE);
        EXPECT_EQ(ReadBytes(folder + QStringLiteral("1.bin")), printed);
        EXPECT_EQ(prompts.messages.size(), 4u);
    }
}

// 館, 繼 and 乛 are characters of the code page whose second byte is '^', the field separator
// of "1.VRX". Typed into the text's cell a key at a time, as an input method delivers them, they
// are named to the operator and kept as the '?' that the file then holds and reads back.
TEST_F(TypedTexts, CharactersWhoseBytesHoldTheFieldSeparatorAreNamedAndKeptAsSaved)
{
    Command(ID_TOOL_TEXT);
    PumpMessages();
    CGridCtrl& grid = *editor.Properties()->Grid();
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(11, 1, &cell));
    SimulateMouse(&grid, WM_LBUTTONDOWN, cell.CenterPoint());
    SimulateMouse(&grid, WM_LBUTTONUP, cell.CenterPoint());
    PumpMessages();
    for (const QChar c : QStringLiteral(u"\u5716\u66F8\u9928\u7E7C\u4E5B")) {
        ASSERT_TRUE(DeliverKey(0, Qt::NoModifier, QString(c)));
        PumpMessages();
    }
    ASSERT_TRUE(grid.IsItemEditing(11, 1));
    ASSERT_TRUE(PressKeyAsDelivered(VK_RETURN));
    PumpMessages();

    const QString kept = QStringLiteral(u"\u5716\u66F8???");
    ASSERT_EQ(prompts.messages.size(), 1u);
    for (const char* code : { "U+9928", "U+7E7C", "U+4E5B" })
        EXPECT_TRUE(prompts.messages[0].text.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(grid.GetItemText(11, 1), kept);
    EXPECT_EQ(doc().CurrentObject().text, kept);
    EXPECT_EQ(CWnd::GetFocus(), &grid);

    prompts.fileAnswers.push_back(work.filePath(QStringLiteral("caret.VRX")));
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(ReadBytes(work.filePath(QStringLiteral("caret/1.VRX"))).contains("^\x88\x44\x95\xF8???\r\n"));
    prompts.fileAnswers.push_back(work.filePath(QStringLiteral("caret/1.VRX")));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(Texts().value(1), kept);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

} // namespace
