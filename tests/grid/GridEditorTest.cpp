/*
 * Tests the grid's in-place editors on the PropertyGridTest fixture. For the text editor it checks
 * the first character's effect, arrow keys, Escape, widening while typing, and the digits-only
 * numeric cell. ChoiceEditorTest turns a row into a CGridCellCombo and drives its CInPlaceList
 * through keys and mouse clicks on the dropped list: dropped width and height, exact before prefix
 * matching, options-only commits, selection following the typed text, pick-only lists, a single
 * end report, the drop-down button, and widening to options added later. List() finds the editor
 * through the focus, so a check that it is null also means the editor has closed.
 */
#include "CClientDC.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CGridCellCombo.h"
#include "CInPlaceList.h"
#include "GridFixture.h"
#include "InPlaceEditorKeys.h"
#include "SysColors.h"
#include "WindowImage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

#include <utility>

namespace {

constexpr int kEnd = static_cast<int>(LVN_ENDLABELEDITW);

struct FirstCharCase
{
    const char* name;
    UINT firstChar;
    QString text;
    int selStart;
    int selEnd;
};

using TextEditorFirstChar = PropertyGridCases<FirstCharCase>;

TEST_P(TextEditorFirstChar, FirstCharacterPlacesCaretOrReplacesText)
{
    const FirstCharCase& c = GetParam();
    grid->SetFocusCell(5, 1);
    // The point (-1, -1) passes no click position, so only the first character decides how the
    // editor opens.
    grid->OnEditCell(5, 1, CPoint(-1, -1), c.firstChar);
    PumpMessages();
    auto* editor = dynamic_cast<CEdit*>(Editor(5, 1));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetWindowText(), c.text);
    int start = -1;
    int end = -1;
    editor->GetSel(start, end);
    EXPECT_EQ(start, c.selStart);
    EXPECT_EQ(end, c.selEnd);
}

// The mouse and Enter put the caret after "v5". Backspace opens on "v" with the caret at 1. A
// character's own code types itself over the text, and VK_DOWN carrying kMovedByKey selects all of
// "v5", from 0 to 2.
INSTANTIATE_TEST_SUITE_P(TextEditor, TextEditorFirstChar,
    ::testing::Values(FirstCharCase { "Mouse", VK_LBUTTON, "v5", 2, 2 },
        FirstCharCase { "Enter", VK_RETURN, "v5", 2, 2 }, FirstCharCase { "Backspace", VK_BACK, "v", 1, 1 },
        // A character whose code is a key's ('(' is Down's) types itself; only the key that ended
        // the previous edit selects the text.
        FirstCharCase { "Space", VK_SPACE, " ", 1, 1 }, FirstCharCase { "ParenLeft", '(', "(", 1, 1 },
        FirstCharCase { "Arrow", VK_DOWN | kMovedByKey, "v5", 0, 2 }, FirstCharCase { "Letter", 'k', "k", 1, 1 },
        FirstCharCase { "BeyondAnsi", 0x4E2D, QString(QChar(0x4E2D)), 1, 1 }),
    CaseName());

TEST_F(PropertyGridTest, ArrowsEndTypedEditsButMoveTheCaretAfterF2)
{
    grid->SetFocusCell(5, 1);
    // Typing 7 without F2 opens the editor over the old text. Down then commits it and moves down
    // to (6, 1).
    SimulateText(u"7");
    PumpMessages();
    SimulateKey(VK_DOWN);
    EXPECT_EQ(grid->GetItemText(5, 1), "7");
    EXPECT_EQ(grid->GetFocusCell(), CCellID(6, 1));
    ASSERT_NE(Editor(6, 1), nullptr) << "the new focus cell's editor opens";

    SimulateKey(VK_ESCAPE);
    SimulateKey(VK_F2);
    SimulateKey(VK_LEFT);
    SimulateKey(VK_UP);
    // After Escape, F2 reopens the editor, and Left and Up move the caret inside it.
    EXPECT_NE(Editor(6, 1), nullptr) << "opened by F2, arrows stay inside";
    SimulateKey(VK_UP, kModControl);
    EXPECT_EQ(Editor(6, 1), nullptr);
    // Control with Up closes the editor and moves the focus up to (5, 1).
    EXPECT_EQ(grid->GetFocusCell(), CCellID(5, 1));
}

TEST_F(PropertyGridTest, EscapeRestoresTheTextAndTellsNothing)
{
    grid->SetFocusCell(5, 1);
    SimulateKey(VK_F2);
    SimulateText(u"zzz");
    SimulateKey(VK_ESCAPE);
    EXPECT_EQ(Editor(5, 1), nullptr);
    EXPECT_EQ(grid->GetItemText(5, 1), "v5");
    EXPECT_TRUE(owner.Take({ kEnd }).empty());
    EXPECT_EQ(grid->Ended(5, 1), 1);
}

TEST_F(PropertyGridTest, TextEditorWidensUpToTheGridEdgeAndNeverNarrows)
{
    grid->SetColumnWidth(1, 60);
    grid->SetFocusCell(5, 1);
    SimulateKey(VK_F2);
    CWnd* editor = Editor(5, 1);
    ASSERT_NE(editor, nullptr);
    CRect start;
    editor->GetWindowRect(&start);
    // The editor grows to the right as text is added; its left edge stays where it was.
    SimulateText(u"WWWW");
    CRect wider;
    editor->GetWindowRect(&wider);
    EXPECT_GT(wider.Width(), start.Width());
    EXPECT_EQ(wider.left, start.left);

    SimulateText(u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    CRect capped;
    editor->GetWindowRect(&capped);
    CRect client;
    grid->GetClientRect(&client);
    grid->ClientToScreen(&client);
    // Forty more W's stop the right edge at the grid's client edge, compared in screen
    // coordinates.
    EXPECT_EQ(capped.right, client.right);

    for (int i = 0; i < 40; i++)
        SimulateKey(VK_BACK);
    CRect after;
    editor->GetWindowRect(&after);
    // Forty Backspaces leave the rectangle exactly as wide as it was when capped.
    EXPECT_EQ(after, capped);
}

TEST_F(PropertyGridTest, NumericEditorTakesDigitsOnly)
{
    grid->SetCellType(3, 1, RUNTIME_CLASS(CGridCellNumeric));
    grid->SetItemText(3, 1, "12");
    grid->SetFocusCell(3, 1);
    // Typed first, the letter opens the editor but is refused, so "12" stays.
    SimulateText(u"a");
    PumpMessages();
    ASSERT_NE(Editor(3, 1), nullptr);
    EXPECT_EQ(Editor(3, 1)->GetWindowText(), "12") << "a refused first character leaves the text";
    SimulateText(u"7b8");
    SimulateKey(VK_RETURN);
    // Only the digits of "7b8" arrive, and the commit holds 78, with the earlier 12 gone.
    EXPECT_EQ(grid->GetItemText(3, 1), "78");

    // Whatever the text already holds, even a text no digits-only field could have typed.
    const struct {
        const char16_t* typed;
        const char* kept;
    } cases[] = {
        { u"7", "-57" },
        { u"a", "-5" },
        { u"A-+. ,", "-5" },
        { u"\u4e2d", "-5" },
        { u"0x9", "-509" },
    };
    for (const auto& c : cases) {
        grid->SetItemText(3, 1, "-5");
        SimulateKey(VK_F2);
        ASSERT_NE(Editor(3, 1), nullptr);
        SimulateText(c.typed);
        SimulateKey(VK_RETURN);
        PumpMessages();
        // Each case reopens "-5" with F2. Digits are added at the end and everything else is
        // dropped, including '-', '+', '.', ',', spaces and a CJK character. So "0x9" keeps 0 and
        // 9 and commits "-509".
        EXPECT_EQ(grid->GetItemText(3, 1), c.kept) << QString::fromUtf16(c.typed).toStdString();
    }
}

class ChoiceEditorTest : public PropertyGridTest
{
protected:
    // The style defaults to CBS_DROPDOWN, a list whose field can also be typed into; the text is
    // set last, after the options and style are in place.
    CGridCellCombo* MakeCombo(int row, const QStringList& options, const QString& text, DWORD style = CBS_DROPDOWN)
    {
        grid->SetCellType(row, 1, RUNTIME_CLASS(CGridCellCombo));
        auto* cell = static_cast<CGridCellCombo*>(grid->GetCell(row, 1));
        cell->SetOptions(options);
        cell->SetStyle(style);
        cell->SetText(text);
        return cell;
    }
    // dynamic_cast yields null whenever the focus is not on a CInPlaceList, which includes the
    // moment the editor has closed.
    CInPlaceList* List() { return dynamic_cast<CInPlaceList*>(CWnd::GetFocus()); }
    // A click on an option of the dropped list.
    void ClickOption(int option)
    {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        auto* dropped = popup->findChild<QAbstractItemView*>();
        ASSERT_NE(dropped, nullptr);
        const QPoint at = dropped->visualRect(dropped->model()->index(option, 0)).center();
        // A move, a press and a release at the option's centre are sent to the item view's
        // viewport. Only the press carries the left button in its held buttons.
        for (const QEvent::Type type : { QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, dropped->viewport()->mapToGlobal(at), button,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(dropped->viewport(), &event);
        }
    }
    // Makes the row a choice cell and opens its list with F2.
    CInPlaceList* OpenList(int row, const QStringList& options, const QString& text)
    {
        MakeCombo(row, options, text);
        grid->SetFocusCell(row, 1);
        SimulateKey(VK_F2);
        return List();
    }
};

TEST_F(ChoiceEditorTest, ListOpensDroppedWithItsWidthCapped)
{
    grid->SetColumnWidth(1, 120);
    CInPlaceList* list
        = OpenList(7, { "a", "an option whose text is far too long to fit into two hundred pixels" }, "a");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GetDroppedState());
    EXPECT_EQ(list->GetDroppedWidth(), 200);
    CRect cell;
    grid->GetCellRect(7, 1, &cell);
    CRect dropped;
    list->GetDroppedControlRect(&dropped);
    // The dropped list is five cell heights tall plus the height of a horizontal scroll bar.
    EXPECT_EQ(dropped.Height(), 5 * cell.Height() + GetSystemMetrics(SM_CYHSCROLL));

    SimulateKey(VK_ESCAPE);
    PumpMessages();
    ASSERT_NE(OpenList(8, { "ab", "c" }, "c"), nullptr);
    CClientDC dc(List());
    dc.SelectObject(List()->GetComboFont());
    // With short options, the drop width is the widest option "ab", plus a vertical scroll bar,
    // plus the width of "0".
    const int expected = dc.GetTextExtent("ab").cx + GetSystemMetrics(SM_CXVSCROLL) + dc.GetTextExtent("0").cx;
    EXPECT_EQ(List()->GetCorrectDropWidth(), expected);
    EXPECT_GE(List()->GetDroppedWidth(), 120 - 1) << "never narrower than the box";
}

TEST_F(ChoiceEditorTest, ExactMatchWinsOverPrefixMatch)
{
    struct Case
    {
        QStringList options;
        QString text;
        int selected;
        QString shown;
    };
    // "1" matches option 1 exactly, ahead of the prefix match "10". "ab" has no exact match, so
    // the first option it begins is chosen. "arial black" matches regardless of case and shows the
    // option's own spelling. "zz" matches nothing and is shown as given.
    const Case cases[] = {
        { { "10", "1" }, "1", 1, "1" },
        { { "abc", "abd" }, "ab", 0, "abc" },
        { { "Arial", "ARIAL BLACK" }, "arial black", 1, "ARIAL BLACK" },
        { { "x", "y" }, "zz", -1, "zz" },
    };
    for (const Case& c : cases) {
        ASSERT_NE(OpenList(7, c.options, c.text), nullptr);
        EXPECT_EQ(List()->GetCurSel(), c.selected) << c.text.toStdString();
        EXPECT_EQ(List()->GetWindowText(), c.shown) << c.text.toStdString();
        SimulateKey(VK_ESCAPE);
        PumpMessages();
        EXPECT_EQ(grid->GetItemText(7, 1), c.text) << "Esc leaves the cell alone";
    }
}

TEST_F(ChoiceEditorTest, KeysEndTheListOnReleaseAndSpaceReplacesTheText)
{
    MakeCombo(7, { "one", "two" }, "one");
    grid->SetFocusCell(7, 1);
    SimulateKey(VK_SPACE);
    ASSERT_NE(List(), nullptr);
    // Space opens the list and types itself.
    EXPECT_EQ(List()->GetWindowText(), " ") << "Space types, unlike in the text editor";
    SimulateText(u"x");
    SimulateKey(VK_RETURN, 0, true);
    EXPECT_NE(List(), nullptr) << "the press alone does not end it";
    SimulateKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(grid->GetItemText(7, 1), " x");
    EXPECT_EQ(grid->Ended(7, 1), 1);
}

TEST_F(ChoiceEditorTest, EnterKeepsExactlyWhatWasTyped)
{
    // Case variants of "Yes" and the prefix "y" are committed as typed, never replaced by the
    // option.
    for (const char16_t* typed : { u"yes", u"y", u"YES", u"Yes" }) {
        MakeCombo(7, { "Yes", "No" }, "No");
        grid->SetFocusCell(7, 1);
        SimulateText(typed);
        ASSERT_NE(List(), nullptr);
        SimulateKey(VK_RETURN);
        PumpMessages();
        EXPECT_EQ(grid->GetItemText(7, 1), QString::fromUtf16(typed));
    }
}

TEST_F(ChoiceEditorTest, AListOfOptionsOnlyEndsOnTheOptionItHighlights)
{
    struct Case
    {
        const char16_t* typed;
        UINT ending;
        const char* committed;
    };
    // Options only: Y, yes and NO commit the option they highlight. Text that begins no option,
    // such as x or Yx, keeps the old "Maybe", and so does Escape.
    const Case cases[] = {
        { u"Y", VK_RETURN, "Yes" },
        { u"yes", VK_TAB, "Yes" },
        { u"NO", VK_RETURN, "No" },
        { u"x", VK_RETURN, "Maybe" },
        { u"Yx", VK_RETURN, "Maybe" },
        { u"Y", VK_ESCAPE, "Maybe" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        MakeCombo(7, { "Yes", "No" }, "Maybe")->SetOptionsOnly(true);
        grid->SetFocusCell(7, 1);
        SimulateText(c.typed);
        ASSERT_NE(List(), nullptr);
        SimulateKey(c.ending);
        PumpMessages();
        EXPECT_EQ(grid->GetItemText(7, 1), c.committed);
        // Tab commits and leaves an editor open on the next row; Escape closes it before the next
        // case.
        if (c.ending == VK_TAB) SimulateKey(VK_ESCAPE);
        PumpMessages();
    }

    // Typed into the field after a click rolled the list up, the text still commits the first
    // option it begins.
    MakeCombo(7, { "Yes", "No" }, "Maybe")->SetOptionsOnly(true);
    grid->SetFocusCell(7, 1);
    SimulateKey(VK_F2);
    // Clicking option 1 puts "No" in the field and rolls the list up. The "y" typed afterwards
    // still commits "Yes".
    ClickOption(1);
    ASSERT_NE(List(), nullptr);
    ASSERT_FALSE(List()->GetDroppedState());
    SimulateText(u"y");
    SimulateKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(grid->GetItemText(7, 1), "Yes");
}

// In list order: index 0 is "AR PL UMing CN", 1 is "Arial", 2 is "Courier New", and 3 is "DejaVu
// Sans".
const QStringList kFaces = { "AR PL UMing CN", "Arial", "Courier New", "DejaVu Sans" };

// Keys typed while the list is dropped reach it through the dropped list, as on a screen.
TEST_F(ChoiceEditorTest, SelectionFollowsTheTypedTextOnlyWhereAnOptionBeginsWithIt)
{
    struct Case
    {
        const char16_t* typed;
        int selected;
    };
    // Matching ignores case and takes the first option the text begins, so "a" picks index 0 ahead
    // of Arial. Text that no option begins selects nothing, even when an option begins it, as
    // "Courier New Bold" shows.
    const Case cases[] = {
        { u"Courier New", 2 },
        { u"cour", 2 },
        { u"a", 0 },
        { u"Ari", 1 },
        { u"Comic Sans", -1 },
        { u"Courier New Bold", -1 },
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        MakeCombo(7, kFaces, "Arial");
        grid->SetFocusCell(7, 1);
        SimulateText(c.typed);
        ASSERT_NE(List(), nullptr);
        EXPECT_TRUE(List()->GetDroppedState());
        EXPECT_EQ(List()->GetCurSel(), c.selected);
        EXPECT_EQ(List()->GetWindowText(), typed);
        SimulateKey(VK_RETURN);
        PumpMessages();
        EXPECT_EQ(grid->GetItemText(7, 1), typed) << "Enter commits the text as typed";
    }
}

TEST_F(ChoiceEditorTest, ArrowsAndTheMousePickAnOption)
{
    MakeCombo(7, kFaces, "Arial");
    grid->SetFocusCell(7, 1);
    SimulateText(u"cour");
    CInPlaceList* list = List();
    ASSERT_NE(list, nullptr);
    // From "cour" at index 2, Down goes to index 3, and two Ups come back to Arial at index 1.
    SimulateKey(VK_DOWN);
    EXPECT_EQ(list->GetCurSel(), 3);
    EXPECT_EQ(list->GetWindowText(), "DejaVu Sans");
    SimulateKey(VK_UP);
    SimulateKey(VK_UP);
    EXPECT_EQ(list->GetWindowText(), "Arial");
    int start = 0;
    int end = 0;
    list->GetEditSel(start, end);
    // Arial has five letters, so a picked option stands selected from 0 to 5.
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 5)) << "a picked option stands selected";
    EXPECT_TRUE(list->GetDroppedState());
    SimulateKey(VK_RETURN);
    EXPECT_FALSE(list->GetDroppedState()) << "the list rolls up as the box loses the focus";
    EXPECT_EQ(CWnd::GetFocus(), grid.get()) << "and the focus it hands back stays with the grid";
    PumpMessages();
    EXPECT_EQ(grid->GetItemText(7, 1), "Arial");

    // Nothing selected counts as above the first option.
    MakeCombo(7, kFaces, "Arial");
    grid->SetFocusCell(7, 1);
    SimulateText(u"zz");
    SimulateKey(VK_DOWN);
    SimulateKey(VK_RETURN);
    PumpMessages();
    // With nothing selected, Down lands on the first option.
    EXPECT_EQ(grid->GetItemText(7, 1), "AR PL UMing CN");

    // A click on an option rolls the list up with that option in the field; Enter commits it.
    MakeCombo(7, kFaces, "Arial");
    grid->SetFocusCell(7, 1);
    SimulateText(u"zz");
    ClickOption(2);
    ASSERT_NE(List(), nullptr) << "the edit stays open after the pick";
    EXPECT_FALSE(List()->GetDroppedState());
    EXPECT_EQ(List()->GetWindowText(), "Courier New");
    List()->GetEditSel(start, end);
    // "Courier New" is selected whole, from 0 to 11.
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 11));
    SimulateKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(grid->GetItemText(7, 1), "Courier New");
}

TEST_F(ChoiceEditorTest, PickOnlyListIgnoresTheTypedLetter)
{
    MakeCombo(7, { "EAN8", "EAN13", "CODE39" }, "EAN13", CBS_DROPDOWNLIST);
    grid->SetFocusCell(7, 1);
    SimulateText(u"q");
    ASSERT_NE(List(), nullptr);
    // In a CBS_DROPDOWNLIST list the field cannot be typed into, so "q" leaves "EAN13".
    EXPECT_EQ(List()->GetWindowText(), "EAN13");
    SimulateKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(grid->GetItemText(7, 1), "EAN13");
}

TEST_F(ChoiceEditorTest, ListReportsItsEndOnceHoweverOftenItLosesTheFocus)
{
    CInPlaceList* list = OpenList(7, { "one", "two" }, "one");
    ASSERT_NE(list, nullptr);
    // Taking the focus away from the list begins its end.
    grid->SetFocus();
    // The list closes later; it may get the focus and lose it again meanwhile.
    list->SetFocus();
    grid->SetFocus();
    PumpMessages();
    // Getting the focus back and losing it again before messages are pumped still ends the edit
    // only once.
    EXPECT_EQ(grid->Ended(7, 1), 1);
    EXPECT_FALSE(grid->GetCell(7, 1)->IsEditing());
}

TEST_F(ChoiceEditorTest, EditableChoiceCellShowsADropDownButton)
{
    MakeCombo(7, { "one" }, "one");
    CRect cell;
    grid->GetCellRect(7, 1, &cell);
    const WindowImage image(*grid);
    // This column lies inside the strip, as wide as a vertical scroll bar, at the cell's right
    // edge where the button is drawn.
    const int x = cell.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
    EXPECT_EQ(image.GetPixel(x, cell.top + 1 + GetSystemMetrics(SM_CYHSCROLL) / 2 - 4), GetSysColor(COLOR_3DFACE));
    grid->SetItemState(7, 1, grid->GetItemState(7, 1) | GridCellState::ReadOnly);
    const WindowImage readOnly(*grid);
    // Once the cell is read-only, the same point is plain white: no button is drawn.
    EXPECT_EQ(readOnly.GetPixel(x, cell.top + 1 + GetSystemMetrics(SM_CYHSCROLL) / 2 - 4), RGB(255, 255, 255));
}

TEST_F(ChoiceEditorTest, ListWidensToOptionsAddedBeforeItDropsAgain)
{
    CInPlaceList* list = OpenList(7, { "a", "b" }, "a");
    ASSERT_NE(list, nullptr);
    list->ShowDropDown(false);
    list->AddString("an option whose text is far too long to fit into two hundred pixels");
    list->ShowDropDown(true);
    // Adding a long option while the list is up and dropping it again recomputes the width, again
    // stopped at 200.
    EXPECT_EQ(list->GetDroppedWidth(), 200);
}

} // namespace
