#include "EditorApp.h"

#include "CGridCtrl.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

constexpr int kFontRow = 7;
constexpr int kTextRow = 11;

// The running editor with one text object, selected, its rows in the property grid.
class EditingKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        editor.Frame()->SendMessage(WM_COMMAND, ID_TOOL_TEXT);
        text = doc().SelectedId();
        ASSERT_EQ(doc().GetMsgObject(text).type, OBJ_TEXT);
        PumpMessages();
    }

    CDravixDoc& doc() const { return *editor.Doc(); }
    CGridCtrl& grid() const { return *editor.Properties()->Grid(); }
    MsgObject Text() const { return doc().GetMsgObject(text); }

    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& typed = QString())
    {
        ASSERT_TRUE(DeliverKey(key, modifiers, typed)) << "no widget would have received the key";
        PumpMessages();
    }

    // A click on a value cell makes it the focus cell, with the keys in the grid.
    void ClickCell(int row)
    {
        CRect cell;
        ASSERT_TRUE(grid().GetCellRect(row, 1, &cell));
        SimulateMouse(&grid(), WM_LBUTTONDOWN, cell.CenterPoint());
        SimulateMouse(&grid(), WM_LBUTTONUP, cell.CenterPoint());
        PumpMessages();
        ASSERT_EQ(grid().GetFocusCell(), CCellID(row, 1));
        ASSERT_EQ(CWnd::GetFocus(), &grid());
    }

    // The Text cell opened with F2, " X" typed after the text.
    CWnd* OpenTheTextCellAndType()
    {
        ClickCell(kTextRow);
        Key(Qt::Key_F2);
        EXPECT_TRUE(TypeAsDelivered(" X"));
        PumpMessages();
        CWnd* edit = CWnd::GetFocus();
        EXPECT_TRUE(grid().IsItemEditing(kTextRow, 1));
        EXPECT_TRUE(edit && grid().IsChild(edit));
        EXPECT_EQ(edit ? edit->GetWindowText() : QString(), original + " X");
        return edit;
    }

    EditorApp editor;
    int text = 0;
    QString original = QStringLiteral("TEXT");
};

struct UndoKey
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

class UndoInAnOpenEdit : public EditingKeys, public ::testing::WithParamInterface<UndoKey>
{
};

} // namespace

// In an open edit the undo keys take back what was typed there; the object, which the same keys
// delete outside an edit, stays.
TEST_P(UndoInAnOpenEdit, TakesBackTheTypingAndDeletesNothing)
{
    original = Text().text;
    CWnd* edit = OpenTheTextCellAndType();
    ASSERT_NE(edit, nullptr);
    Key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(Text().id, text) << "the object was deleted";
    ASSERT_TRUE(grid().IsItemEditing(kTextRow, 1)) << "the edit closed";
    EXPECT_EQ(CWnd::GetFocus(), edit);
    EXPECT_EQ(edit->GetWindowText(), original);

    EXPECT_TRUE(TypeAsDelivered("Y"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Text().text, original + "Y");
}

INSTANTIATE_TEST_SUITE_P(Keys, UndoInAnOpenEdit,
    ::testing::Values(UndoKey { "CtrlZ", Qt::Key_Z, Qt::ControlModifier },
        UndoKey { "AltBackspace", Qt::Key_Backspace, Qt::AltModifier }),
    [](const ::testing::TestParamInfo<UndoKey>& info) { return std::string(info.param.name); });

TEST_F(EditingKeys, ClipboardKeysCutCopyAndPasteInAnOpenEdit)
{
    original = Text().text;
    CWnd* edit = OpenTheTextCellAndType();
    ASSERT_NE(edit, nullptr);
    QApplication::clipboard()->clear();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), original + " X");
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(edit->GetWindowText(), QString());
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->GetWindowText(), original + " X" + original + " X");
    Key(Qt::Key_Home, Qt::ShiftModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->GetWindowText(), QString());
    Key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Text().id, text);
    EXPECT_TRUE(grid().IsItemEditing(kTextRow, 1));
}

// Outside an edit Ctrl+Z and Alt+Backspace still delete the selected object, from the canvas and
// from the tree.
TEST_F(EditingKeys, OutsideAnEditTheUndoKeysDeleteTheSelectedObject)
{
    const UndoKey keys[] = { { "CtrlZ", Qt::Key_Z, Qt::ControlModifier },
        { "AltBackspace", Qt::Key_Backspace, Qt::AltModifier } };
    for (CView* pane : { static_cast<CView*>(editor.Canvas()), static_cast<CView*>(editor.Tree()) }) {
        for (const UndoKey& key : keys) {
            SCOPED_TRACE(key.name);
            editor.Frame()->SendMessage(WM_COMMAND, ID_TOOL_TEXT);
            const int added = doc().SelectedId();
            pane->SetFocus();
            PumpMessages();
            Key(key.key, key.modifiers);
            EXPECT_EQ(doc().GetMsgObject(added).id, -1);
        }
    }
}

namespace {

// A first character as the toolkit delivers it on X11: the key of the character itself (Shift
// held where the keyboard needs it) carrying the character as its text.
struct FirstCharacter
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString typed;
};

class FirstCharacterTyped : public EditingKeys, public ::testing::WithParamInterface<FirstCharacter>
{
};

} // namespace

// The character that starts an edit of a value cell is kept, whatever its code: '!' to '(' share
// theirs with Page Up to Down.
TEST_P(FirstCharacterTyped, StartsTheEditAndIsKept)
{
    const FirstCharacter& c = GetParam();
    for (const int row : { kTextRow, kFontRow }) {
        SCOPED_TRACE(row);
        ClickCell(row);
        Key(c.key, c.modifiers, c.typed);
        ASSERT_TRUE(grid().IsItemEditing(row, 1));
        EXPECT_TRUE(TypeAsDelivered("A"));
        Key(Qt::Key_Return);
        EXPECT_EQ(row == kTextRow ? Text().text : Text().font.FaceName(), c.typed + "A");
    }
}

INSTANTIATE_TEST_SUITE_P(X11, FirstCharacterTyped,
    ::testing::Values(FirstCharacter { "ParenLeft", Qt::Key_ParenLeft, Qt::ShiftModifier, "(" },
        FirstCharacter { "Percent", Qt::Key_Percent, Qt::ShiftModifier, "%" },
        FirstCharacter { "Dollar", Qt::Key_Dollar, Qt::ShiftModifier, "$" },
        FirstCharacter { "NumberSign", Qt::Key_NumberSign, Qt::ShiftModifier, "#" },
        FirstCharacter { "Ampersand", Qt::Key_Ampersand, Qt::ShiftModifier, "&" },
        FirstCharacter { "Exclam", Qt::Key_Exclam, Qt::ShiftModifier, "!" },
        FirstCharacter { "QuoteDbl", Qt::Key_QuoteDbl, Qt::ShiftModifier, "\"" },
        FirstCharacter { "Apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, "'" },
        FirstCharacter { "ParenRight", Qt::Key_ParenRight, Qt::ShiftModifier, ")" },
        FirstCharacter { "Space", Qt::Key_Space, Qt::NoModifier, " " },
        FirstCharacter { "KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, "-" },
        FirstCharacter { "Accented", Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9") }),
    [](const ::testing::TestParamInfo<FirstCharacter>& info) { return std::string(info.param.name); });
