#include "EditorApp.h"

#include "CGridCtrl.h"
#include "MsgObjectType.h"
#include "RenderBarcodeDots.h"
#include "ScriptedPrompts.h"
#include "SysColors.h"
#include "SyntheticInput.h"
#include "WindowImage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A key as the keyboard gives it, then what it queued.
void Press(UINT virtualKey)
{
    ASSERT_TRUE(PressKeyAsDelivered(virtualKey)) << "no widget would have received the key";
    PumpMessages();
}

// How the operator ends an edit of a value cell.
enum class Ending { Enter, Tab, ClickBelow };

struct EditCase
{
    const char* name;
    int type;
    int row;
    // The keys that open the cell's editor and change its value.
    std::vector<UINT> keys;
    Ending ending;
    std::function<int(const CDravixDoc&, int id)> field;
    int expected;
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

const EditCase kCases[] = {
    { "CounterValueTypedThenEnter", OBJ_COUNTER, 8, { '7' }, Ending::Enter,
        [](const CDravixDoc& d, int id) { return d.GetCounterInfo(id).cur; }, 7 },
    { "TextLeftOpenedAndEndedByEnter", OBJ_TEXT, 1, { VK_RETURN, VK_BACK, '7' }, Ending::Enter,
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).tracker.m_rect.left; }, 107 },
    { "CounterValueEndedByTab", OBJ_COUNTER, 8, { '7' }, Ending::Tab,
        [](const CDravixDoc& d, int id) { return d.GetCounterInfo(id).cur; }, 7 },
    { "CounterMinimumEndedByAClickInTheGrid", OBJ_COUNTER, 9, { '2' }, Ending::ClickBelow,
        [](const CDravixDoc& d, int id) { return d.GetCounterInfo(id).min; }, 2 },
    // The list closes later than the refill, by a posted message.
    { "PrintLineListLeftWithEnter", OBJ_COUNTER, 5, { VK_F2 }, Ending::Enter,
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).cursor; }, 0 },
    // Enter drops the list and its release rolls it up at once; a digit then opens it anew.
    { "FontListOpenedWithEnterThenTypedInto", OBJ_TEXT, 7, { VK_RETURN, '7' }, Ending::Enter,
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).font.FaceName() == "7" ? 1 : 0; }, 1 },
};

// The running editor with its property grid, used with the mouse and the keyboard.
class PropertyGridInUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
    }

    CDravixDoc& doc() { return *editor.Doc(); }
    CGridCtrl& grid() { return *editor.Properties()->Grid(); }

    // An object of the type, selected as a click in the tree or on the canvas selects it.
    int Add(int type)
    {
        MsgObject object;
        object.id = doc().TakeNextId();
        object.type = type;
        object.drag = 1;
        object.text = "01234";
        object.charCount = 5;
        object.tracker.m_rect = CRect(100, 0, 300, 150);
        object.name = doc().GetObjectName(type);
        if (type == OBJ_COUNTER) doc().AddCounterInfo({ object.id, 5, 99999, 3, 1234 });
        if (IsShape(type)) doc().AddDrawInfo({ object.id, 1, 0 });
        if (type == OBJ_BARCODE) {
            _VRX_BARCODE_INFO barcode;
            barcode.id = object.id;
            barcode.data = "123";
            barcode.height = 150;
            RenderBarcodeDots(&barcode);
            doc().AddBarcodeInfo(barcode);
        }
        doc().AddMsgObject(object);
        doc().SetCurrentObject(object);
        doc().SetSelectedId(object.id);
        editor.Tree()->AddObjectItem();
        doc().UpdateAllViews(nullptr);
        PumpMessages();
        return object.id;
    }

    void Click(int row)
    {
        CRect cell;
        ASSERT_TRUE(grid().GetCellRect(row, 1, &cell));
        SimulateMouse(&grid(), WM_LBUTTONDOWN, cell.CenterPoint());
        SimulateMouse(&grid(), WM_LBUTTONUP, cell.CenterPoint());
        PumpMessages();
    }

    void ExpectKeysInTheGrid()
    {
        EXPECT_EQ(CWnd::GetFocus(), &grid());
        EXPECT_EQ(QApplication::focusWidget(), grid().ClientWidget());
    }

    EditorApp editor;
};

class PropertyFocus : public PropertyGridInUse, public ::testing::WithParamInterface<EditCase>
{
};

} // namespace

TEST_P(PropertyFocus, KeysStayInTheGridAfterAnEdit)
{
    const EditCase& c = GetParam();
    const int id = Add(c.type);
    Click(c.row);
    ExpectKeysInTheGrid();
    for (const UINT key : c.keys)
        Press(key);
    ASSERT_TRUE(grid().IsItemEditing(c.row, 1));
    int row = c.row;
    switch (c.ending) {
    case Ending::Enter: Press(VK_RETURN); break;
    case Ending::Tab:
        // The next row's editor takes the keys; Esc leaves it unchanged.
        Press(VK_TAB);
        ++row;
        EXPECT_TRUE(grid().IsItemEditing(row, 1));
        Press(VK_ESCAPE);
        break;
    case Ending::ClickBelow:
        ++row;
        Click(row);
        break;
    }
    EXPECT_EQ(c.field(doc(), id), c.expected);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(row, 1));
    ExpectKeysInTheGrid();

    // Up and Down move the grid's focus cell, not the tree's selection.
    Press(VK_DOWN);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(row + 1, 1));
    Press(VK_UP);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(row, 1));
    EXPECT_EQ(doc().SelectedId(), id);

    // Delete empties the cell; the object stays.
    Press(VK_DELETE);
    EXPECT_EQ(doc().GetMsgObject(id).id, id);
    EXPECT_NE(editor.Tree()->FindItemById(id), nullptr);

    // A digit typed now opens the cell's editor.
    Press('3');
    EXPECT_TRUE(grid().IsItemEditing(row, 1));
    Press(VK_ESCAPE);
    ExpectKeysInTheGrid();
}

INSTANTIATE_TEST_SUITE_P(PropertyView, PropertyFocus, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

namespace {

// What takes the grid away from the object whose row was highlighted.
struct HighlightCase
{
    const char* name;
    std::function<void(CDravixDoc&, int other)> action;
    bool rowStillUsed;
};

void PrintTo(const HighlightCase& c, std::ostream* out)
{
    *out << c.name;
}

const HighlightCase kHighlightCases[] = {
    { "FileNew", [](CDravixDoc& d, int) { d.OnFileNew(); }, false },
    { "Delete", [](CDravixDoc& d, int) { d.OnDeleteSelected(); }, false },
    { "AKindWithFewerRows",
        [](CDravixDoc& d, int other) {
            d.SetCurrentObject(d.GetMsgObject(other));
            d.SetSelectedId(other);
            d.UpdateAllViews(nullptr);
        },
        false },
    { "ARefillOfTheSameObjectKeepsIt", [](CDravixDoc& d, int) { d.UpdateAllViews(nullptr); }, true },
};

class PropertyHighlight : public PropertyGridInUse, public ::testing::WithParamInterface<HighlightCase>
{
};

} // namespace

TEST_P(PropertyHighlight, ARowThatShowsNothingIsNotHighlighted)
{
    const HighlightCase& c = GetParam();
    const int minute = Add(OBJ_MINUTE);
    Add(OBJ_COUNTER);
    constexpr int kMaximumRow = 10;
    Click(kMaximumRow);
    ASSERT_TRUE(grid().IsCellSelected(kMaximumRow, 1));

    c.action(doc(), minute);
    PumpMessages();
    EXPECT_EQ(grid().IsCellSelected(kMaximumRow, 1), c.rowStillUsed);
    EXPECT_EQ(grid().GetFocusCell(), c.rowStillUsed ? CCellID(kMaximumRow, 1) : CCellID());
    CRect cell;
    ASSERT_TRUE(grid().GetCellRect(kMaximumRow, 1, &cell));
    const WindowImage image(grid());
    EXPECT_EQ(image.GetPixel(cell.left + 20, cell.top + 3) == GetSysColor(COLOR_HIGHLIGHT), c.rowStillUsed);
}

INSTANTIATE_TEST_SUITE_P(PropertyView, PropertyHighlight, ::testing::ValuesIn(kHighlightCases),
    [](const ::testing::TestParamInfo<HighlightCase>& info) { return std::string(info.param.name); });

namespace {

// Text typed into a choice cell of the grid, then Enter.
// The press that ends a refused edit raises a message box, which takes the button's release; the
// grid then acts on the keys as after any click.
TEST_F(PropertyGridInUse, KeysWorkAfterAClickEndsARefusedEdit)
{
    ScriptedPrompts prompts;
    const int id = Add(OBJ_BARCODE);
    Click(9);
    ASSERT_TRUE(TypeAsDelivered(QStringLiteral("ABC")));
    PumpMessages();
    ASSERT_TRUE(grid().IsItemEditing(9, 1));

    CRect left;
    ASSERT_TRUE(grid().GetCellRect(1, 1, &left));
    prompts.whileShown = [this] { SimulateMouse(editor.Tree(), WM_LBUTTONUP, CPoint(5, 5)); };
    SimulateMouse(&grid(), WM_LBUTTONDOWN, left.CenterPoint());
    PumpMessages();
    prompts.whileShown = nullptr;
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(doc().GetBarcodeInfo(id).data, QStringLiteral("123"));
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 1));
    ExpectKeysInTheGrid();

    Press('3');
    EXPECT_TRUE(grid().IsItemEditing(1, 1));
    Press(VK_ESCAPE);
    ExpectKeysInTheGrid();
}

// So does a press on the canvas: it starts no drag that the next click would end somewhere else.
TEST_F(PropertyGridInUse, APressOnTheCanvasThatEndsARefusedEditMovesNothing)
{
    ScriptedPrompts prompts;
    const int id = Add(OBJ_BARCODE);
    const CRect before = doc().GetMsgObject(id).tracker.m_rect;
    Click(9);
    ASSERT_TRUE(TypeAsDelivered(QStringLiteral("ABC")));
    PumpMessages();
    ASSERT_TRUE(grid().IsItemEditing(9, 1));

    CDravixView* canvas = editor.Canvas();
    // At scale 1 a unit is half a pixel, and the strip begins 30 pixels in.
    const CPoint on(30 + before.CenterPoint().x / 2, 30 + before.CenterPoint().y / 2);
    prompts.whileShown = [this] { SimulateMouse(editor.Tree(), WM_LBUTTONUP, CPoint(5, 5)); };
    QTimer::singleShot(0, [canvas, on] {
        SimulateMouse(canvas, WM_MOUSEMOVE, on + CPoint(100, 20));
        SimulateMouse(canvas, WM_LBUTTONUP, on + CPoint(100, 20));
    });
    SimulateMouse(canvas, WM_LBUTTONDOWN, on);
    PumpMessages();
    prompts.whileShown = nullptr;
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(doc().GetMsgObject(id).tracker.m_rect, before);
    EXPECT_EQ(doc().SelectedId(), id);
}

// Ctrl+S while a cell is being edited saves what the cell shows: the edit ends first.
TEST_F(PropertyGridInUse, SaveTakesTheValueOfAnOpenEdit)
{
    ScriptedPrompts prompts;
    QTemporaryDir work;
    const int id = Add(OBJ_BARCODE);
    Click(9);
    Press('7');
    PumpMessages();
    ASSERT_TRUE(grid().IsItemEditing(9, 1));
    prompts.fileAnswers.push_back(work.filePath(QStringLiteral("saved.VRX")));
    ASSERT_TRUE(PressKeyAsDelivered('S', Qt::ControlModifier));
    PumpMessages();
    EXPECT_EQ(doc().GetBarcodeInfo(id).data, QStringLiteral("7"));
    QFile saved(work.filePath(QStringLiteral("saved/1.VRX")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("^7^"));
}

struct TypedChoiceCase
{
    const char* name;
    int type;
    int row;
    QString typed;
    QString committed;
    std::function<int(const CDravixDoc&, int id)> field;
    int expected;
};

void PrintTo(const TypedChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

// The rows whose value is one of their options take the option the typed text highlights; the
// font takes any face as typed; the symbology list picks by the letters typed, the first included.
const TypedChoiceCase kTypedChoiceCases[] = {
    { "PrintLine", OBJ_TEXT, 5, "f", "Full Height",
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).cursor; }, 6 },
    { "Movable", OBJ_MINUTE, 6, "N", "No", [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).drag; }, 0 },
    { "Bold", OBJ_TEXT, 8, "Y", "Yes",
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).font.lfWeight; }, 800 },
    { "Italic", OBJ_TEXT, 9, "ye", "Yes",
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).font.lfItalic; }, 1 },
    { "Underline", OBJ_TEXT, 10, "YES", "Yes",
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).font.lfUnderline; }, 1 },
    { "ShowText", OBJ_BARCODE, 8, "n", "No",
        [](const CDravixDoc& d, int id) { return d.GetBarcodeInfo(id).showText; }, 0 },
    { "PenStyle", OBJ_RECTANGLE, 8, "_..", "_.._.._",
        [](const CDravixDoc& d, int id) { return d.GetDrawInfo(id).penStyle; }, 4 },
    { "FontKeepsTheTypedFace", OBJ_TEXT, 7, "Courier", "Courier",
        [](const CDravixDoc& d, int id) { return d.GetMsgObject(id).font.FaceName() == "Courier" ? 1 : 0; }, 1 },
    { "Symbology", OBJ_BARCODE, 7, "c", "CODE128",
        [](const CDravixDoc& d, int id) { return d.GetBarcodeInfo(id).symbology; }, 3 },
    { "SymbologyTypedInFull", OBJ_BARCODE, 7, "CODE3", "CODE39",
        [](const CDravixDoc& d, int id) { return d.GetBarcodeInfo(id).symbology; }, 5 },
};

class TypedChoice : public PropertyGridInUse, public ::testing::WithParamInterface<TypedChoiceCase>
{
};

} // namespace

TEST_P(TypedChoice, EnterCommitsWhatTheListHighlights)
{
    const TypedChoiceCase& c = GetParam();
    const int id = Add(c.type);
    Click(c.row);
    ASSERT_TRUE(TypeAsDelivered(c.typed));
    PumpMessages();
    ASSERT_TRUE(grid().IsItemEditing(c.row, 1));
    Press(VK_RETURN);
    EXPECT_EQ(grid().GetItemText(c.row, 1), c.committed);
    EXPECT_EQ(c.field(doc(), id), c.expected);
    ExpectKeysInTheGrid();
}

INSTANTIATE_TEST_SUITE_P(PropertyView, TypedChoice, ::testing::ValuesIn(kTypedChoiceCases),
    [](const ::testing::TestParamInfo<TypedChoiceCase>& info) { return std::string(info.param.name); });
