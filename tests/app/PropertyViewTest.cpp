/*
 * Tests of the property grid: each test adds one object through Add, which stores it in the
 * document and selects it, and the selection refills the grid, with one caption and value row per
 * property. Loading self_naming_texts.ini in SetUp makes every caption and choice read as its own
 * "Section.key", so the expected rows can name their texts directly. Edit stands in for a finished
 * cell edit, and the tests then read the changed fields back from the document. Tests whose edits
 * are refused hold a ScriptedPrompts, whose collected messages the checks read in place of message
 * boxes. The last tests drive the grid with synthetic keys.
 */
#include "EditorApp.h"

#include "../barcode/BarcodeDecoding.h"
#include "BarcodeDataRule.h"
#include "BarcodeSymbology.h"
#include "CGridCellCombo.h"
#include "CGridCellNumeric.h"
#include "CComboBox.h"
#include "CGridCtrl.h"
#include "DateAfterDays.h"
#include "DateGroupBuilder.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "PrintLineMode.h"
#include "RenderBarcodeDots.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Joins the DRAVIX_FIXTURES directory and the file name with a slash.
QString FixturePath(const char* name)
{
    return QStringLiteral(DRAVIX_FIXTURES "/") + QString::fromLatin1(name);
}

// The self-naming texts of a section and key.
QString Named(const char* section, const char* key)
{
    // For example, Named("Item0", "object31") gives "Item0.object31", the text the root's row 1
    // caption shows after File New.
    return QStringLiteral("%1.%2").arg(QLatin1String(section), QLatin1String(key));
}

// Gives "Item3.cursor01" to "Item3.cursor07"; the index in the list is the print-line mode, so
// mode 0 shows cursor01 and choosing "Item3.cursor04" stores mode 3.
QStringList CursorChoices()
{
    QStringList choices;
    for (int key = 1; key <= 7; ++key)
        choices.append(QStringLiteral("Item3.cursor%1").arg(key, 2, 10, QChar(u'0')));
    return choices;
}

// A set flag shows display02 and a clear one display01: the text added underlined shows display02
// in its underline row, while its bold and italic rows show display01.
const QStringList kYesNo = { "Item5.display02", "Item5.display01" };

// Each kind is one branch of Add; Rectangle and Line share a branch, and Group replaces the whole
// object with a built date group.
enum class Kind { Text, Counter, Minute, ExpiryDay, Image, Barcode, Rectangle, Line, Group };

// The editor with the self-naming texts, the root selected, and one object of each kind at hand.
class PropertyView : public ::testing::Test
{
protected:
    // The ini path has to be set before LoadObjectNames, or the captions would not come from the
    // fixture.
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        doc().Ini().SetPathName(FixturePath("self_naming_texts.ini"));
        doc().LoadObjectNames();
        editor.Tick();
        // Every test reads rows through grid(), so a missing grid would crash the checks rather
        // than fail them.
        ASSERT_NE(grid(), nullptr);
    }

    CDravixDoc& doc() { return *editor.Doc(); }
    CPropertyView& view() { return *editor.Properties(); }
    CGridCtrl* grid() { return view().Grid(); }

    // Builds one object of the kind in the given print-line mode, adds its side record, and
    // selects it so the grid shows its rows; the returned id is how the tests read it back.
    int Add(Kind kind, int mode = 0)
    {
        MsgObject object;
        object.id = doc().TakeNextId();
        object.cursor = mode;
        object.drag = 1;
        // Mode 0 gives top 0 and height 150, hence the (100, 0, 300, 150) box that CommonRows
        // assumes; mode 1 gives 0 to 75 and mode 2 gives 75 to 150, as the edit cases check.
        const int top = GetCursorTop(mode);
        const int height = CursorBandHeight(mode);
        object.tracker.m_rect = CRect(100, top, 300, top + height);
        switch (kind) {
        case Kind::Text:
            object.type = OBJ_TEXT;
            object.text = "Hello";
            object.charCount = 5;
            object.font.SetFaceName("DejaVu Sans");
            object.font.lfUnderline = 1;
            break;
        case Kind::Counter:
            object.type = OBJ_COUNTER;
            object.text = "01234";
            object.charCount = 5;
            // The fields after the id are digits 5, maximum 99999, minimum 3 and current value
            // 1234, which the counter rows show as "5", "1234", "3" and "99999".
            doc().AddCounterInfo({ object.id, 5, 99999, 3, 1234 });
            break;
        case Kind::Minute:
            object.type = OBJ_MINUTE;
            object.text = "00";
            object.charCount = 2;
            break;
        case Kind::ExpiryDay:
            object.type = OBJ_EXPIRY_DAY;
            object.text = "00";
            object.charCount = 2;
            object.days = 12;
            break;
        case Kind::Image: {
            object.type = OBJ_IMAGE;
            ImgContent image;
            image.id = object.id;
            image.sourcePath = FixturePath("logo.bmp");
            image.fileName = "logo.bmp";
            image.threshold = 50;
            doc().AddImgContent(image);
            break;
        }
        case Kind::Barcode: {
            object.type = OBJ_BARCODE;
            object.charCount = 3;
            _VRX_BARCODE_INFO barcode;
            barcode.id = object.id;
            barcode.data = "123";
            // Symbology 5 is CODE39, the sixth name in the symbology row's list.
            barcode.symbology = 5;
            barcode.showText = 0;
            barcode.height = 150;
            RenderBarcodeDots(&barcode);
            doc().AddBarcodeInfo(barcode);
            break;
        }
        case Kind::Rectangle:
        case Kind::Line:
            object.type = kind == Kind::Line ? OBJ_LINE : OBJ_RECTANGLE;
            // Shapes take a fixed box whatever the mode, so their position rows read 100, 20, 200
            // and 120.
            object.tracker.m_rect = CRect(100, 20, 200, 120);
            // The fields after the id are pen width 3 and pen style 2; style 2 is ".......", the
            // third entry in the style list.
            doc().AddDrawInfo({ object.id, 3, 2 });
            break;
        case Kind::Group: {
            // The built group replaces everything set above, including the id, cursor and box, so
            // callers pass mode 6 to match the mode it is built in.
            MsgObject group = BuildDateGroup(doc(), 100, 0, 6, "YY/MM/DD");
            group.days = 5;
            group.font.lfItalic = 1;
            object = group;
            break;
        }
        }
        // The name is taken after the switch, so a group is named after its own type.
        object.name = doc().GetObjectName(object.type);
        doc().AddMsgObject(object);
        // Selecting at once means every test sees the new object's rows straight after Add.
        Select(object.id);
        return object.id;
    }

    // The grid is read straight after this without pumping messages, so UpdateAllViews refills it
    // before returning.
    void Select(int id)
    {
        doc().SetCurrentObject(doc().GetMsgObject(id));
        doc().SetSelectedId(id);
        doc().UpdateAllViews(nullptr);
    }

    // Types a value into a row as a finished edit of the cell does.
    void Edit(int row, const QString& text) { grid()->SetItemTextNotify(row, 1, text); }

    EditorApp editor;
};

// What one row of the grid shows.
struct Row
{
    // Brace lists fill these fields in order: caption, value, cell class, options, style, height.
    QString caption;
    QString value;
    // The defaults describe a plain 30-pixel text cell with no options.
    const CRuntimeClass* kind = RUNTIME_CLASS(CGridCell);
    QStringList options = {};
    DWORD style = CBS_DROPDOWN;
    int height = 30;
    // A choice whose value must be one of its options.
    bool optionsOnly = true;
};

// optionsOnly keeps its default of true, so the value must be one of the options.
Row Choice(QString caption, QString value, QStringList options, DWORD style = CBS_DROPDOWN)
{
    return { caption, value, RUNTIME_CLASS(CGridCellCombo), options, style };
}

// A choice that takes any text, its options offered beside it.
Row FreeChoice(QString caption, QString value, QStringList options)
{
    Row row = Choice(caption, value, options);
    row.optionsOnly = false;
    return row;
}

// A numeric cell carries no options, and the style is only checked for combo cells.
Row Number(QString caption, QString value)
{
    return { caption, value, RUNTIME_CLASS(CGridCellNumeric) };
}

// Checks rows 1 to 20: rows below firstBlank must match rows[r - 1] and later rows must be blank
// plain cells of blankHeight, which catches rows or heights left over from the previously shown
// object.
void ExpectRows(CGridCtrl& grid, const std::vector<Row>& rows, int firstBlank, int blankHeight = 30)
{
    for (int r = 1; r < 21; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        // The blank row's style 0 is never compared, because a plain cell is not a combo.
        const Row expected = r < firstBlank ? rows[static_cast<std::size_t>(r - 1)] : Row { "", "", RUNTIME_CLASS(CGridCell), {}, 0, blankHeight };
        EXPECT_EQ(grid.GetItemText(r, 0), expected.caption);
        EXPECT_EQ(grid.GetItemText(r, 1), expected.value);
        EXPECT_EQ(grid.GetCell(r, 1)->GetRuntimeClass(), expected.kind);
        EXPECT_EQ(grid.GetRowHeight(r), expected.height);
        // Options, style and optionsOnly exist only on combo cells, so they are compared only when
        // row r's cell is one.
        if (const auto* combo = dynamic_cast<const CGridCellCombo*>(grid.GetCell(r, 1))) {
            EXPECT_EQ(combo->GetOptions(), expected.options);
            EXPECT_EQ(combo->GetStyle(), expected.style);
            EXPECT_EQ(combo->IsOptionsOnly(), expected.optionsOnly);
        }
    }
}

// Rows 1 to 6 of an object in mode 0 at (100, 0, 300, 150) that may be moved.
std::vector<Row> CommonRows(const CRect& rect = CRect(100, 0, 300, 150), int mode = 0)
{
    // The edges show as five zero-padded digits, so left 100 reads "00100"; row 6 shows drag02
    // because Add sets drag to 1, and the option index is the drag value.
    return { Number("Item2.position01", QString::asprintf("%05d", rect.left)),
        Number("Item2.position02", QString::asprintf("%05d", rect.top)),
        Number("Item2.position03", QString::asprintf("%05d", rect.right)),
        Number("Item2.position04", QString::asprintf("%05d", rect.bottom)),
        Choice("Item3.cursor00", CursorChoices().value(mode), CursorChoices()),
        Choice("Item4.drag00", "Item4.drag02", { "Item4.drag01", "Item4.drag02" }) };
}

// Takes rows by value, so the caller's vector is extended without being copied again.
std::vector<Row> Joined(std::vector<Row> rows, const std::vector<Row>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

} // namespace

// One editor serves all the cases, so each kind's rows are checked after the previous kind's rows
// were shown, and its blank rows prove the earlier heights were reset.
TEST_F(PropertyView, EveryKindShowsItsRowsAndLeavesNoRowHeightBehind)
{
    const QStringList fonts(g_fontNames.begin(), g_fontNames.end());
    const QStringList formats(g_dateFormats.begin(), g_dateFormats.end());
    int year = 0;
    int month = 0;
    int day = 0;
    GetDateAfterDays(0, year, month, day);
    struct Case
    {
        Kind kind;
        int type;
        std::vector<Row> rows;
        int blankHeight = 30;
    };
    // In this order a barcode's tall data row precedes the text's short bold row, and a
    // counter's taller blank rows precede the image's.
    const MsgObject group = BuildDateGroup(doc(), 100, 0, 6, "YY/MM/DD");
    // Each case lists rows 1 onward; firstBlank is set to the count plus one, so every row past
    // the list must be blank.
    const Case cases[] = {
        { Kind::Barcode, OBJ_BARCODE,
            Joined(CommonRows(), { Choice("Item10.barstyle", "CODE39",
                                       { "EAN8", "EAN13", "EAN128", "CODE128", "CODABAR", "CODE39", "ITF14" },
                                       CBS_DROPDOWNLIST),
                                     Choice("Item10.dispfont", "Item5.display01", { "Item5.display01", "Item5.display02" }),
                                     { "Item10.content", "123", RUNTIME_CLASS(CGridCell), {}, 0, 100 } }) },
        { Kind::Text, OBJ_TEXT,
            Joined(CommonRows(), { FreeChoice("Item19.content1", "DejaVu Sans", fonts),
                                     Choice("Item19.content2", "Item5.display01", kYesNo),
                                     Choice("Item19.content3", "Item5.display01", kYesNo),
                                     Choice("Item19.content4", "Item5.display02", kYesNo),
                                     { "Item6.content", "Hello", RUNTIME_CLASS(CGridCell), {}, 0, 100 } }) },
        { Kind::Counter, OBJ_COUNTER,
            Joined(CommonRows(), { Number("Item8.counter", "5"), Number("Item8.cur", "1234"),
                                     Number("Item8.min", "3"), Number("Item8.max", "99999") }),
            36 },
        { Kind::Image, OBJ_IMAGE,
            Joined(CommonRows(), { { "Item9.filename", "logo.bmp" }, Number("Item9.rgblimit", "50") }) },
        { Kind::Minute, OBJ_MINUTE, CommonRows() },
        { Kind::ExpiryDay, OBJ_EXPIRY_DAY, Joined(CommonRows(), { Number("Item7.content", "12") }) },
        { Kind::Rectangle, OBJ_RECTANGLE,
            Joined(CommonRows(CRect(100, 20, 200, 120)),
                { Number("Item11.linewidth", "3"),
                    Choice("Item11.linestyle", ".......",
                        { "\u2014\u2014\u2014", "-------", ".......", "_._._._", "_.._.._" }) }) },
        { Kind::Group, OBJ_DATETIME_GROUP,
            Joined(CommonRows(group.tracker.m_rect, 6),
                { FreeChoice("Item19.content0", "YY/MM/DD", formats), { "Item7.content", "5" },
                    FreeChoice("Item19.content1", "Arial", fonts), Choice("Item19.content2", "Item5.display01", kYesNo),
                    Choice("Item19.content3", "Item5.display02", kYesNo),
                    Choice("Item19.content4", "Item5.display01", kYesNo) }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The group is added in mode 6, the mode its expected rows were built with.
        Add(c.kind, c.kind == Kind::Group ? 6 : 0);
        EXPECT_EQ(grid()->GetItemText(0, 0), "Item1.property01");
        // Row 0 shows the type as two digits, so type 31 reads "Item0.object31".
        EXPECT_EQ(grid()->GetItemText(0, 1), Named("Item0", QString::asprintf("object%02d", c.type).toLatin1()));
        ExpectRows(*grid(), c.rows, static_cast<int>(c.rows.size()) + 1, c.blankHeight);
    }

    // A new message shows its root alone: its name under the root's type name, nothing else.
    doc().OnFileNew();
    // After File New only the root remains, with its name "msg" in row 1 and row 2 onward blank.
    ExpectRows(*grid(), { { "Item0.object31", "msg" } }, 2);
    EXPECT_EQ(grid()->GetItemText(0, 0), "Item1.property01");
}

// Stored values past the end of a choice list show an empty cell, and an edit of another row
// leaves those values as they were.
TEST_F(PropertyView, ValuesBeyondAChoiceListShowEmptyAndStayStored)
{
    const int id = Add(Kind::Rectangle);
    MsgObject shape = doc().GetMsgObject(id);
    // Cursor 9 is past the seven print lines, drag 5 is past the two movable choices, and pen
    // style 7 below is past the five styles.
    shape.cursor = 9;
    shape.drag = 5;
    doc().SetMsgObject(shape);
    doc().SetDrawInfo({ id, 3, 7 });
    Select(id);
    EXPECT_EQ(grid()->GetItemText(5, 1), "");
    EXPECT_EQ(grid()->GetItemText(6, 1), "");
    EXPECT_EQ(grid()->GetItemText(8, 1), "");

    // Only the pen width changes; the refill that follows must not write the empty cells back as
    // values.
    Edit(7, "4");
    EXPECT_EQ(doc().GetDrawInfo(id).penWidth, 4);
    EXPECT_EQ(doc().GetDrawInfo(id).penStyle, 7);
    EXPECT_EQ(doc().GetMsgObject(id).cursor, 9);
    EXPECT_EQ(doc().GetMsgObject(id).drag, 5);
}

namespace {

// One edit of one row of a freshly added object; check gets the stored object after the edit.
struct EditCase
{
    const char* name;
    Kind kind;
    int mode;
    int row;
    QString text;
    std::function<void(const CDravixDoc&, const MsgObject&)> check;
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

// 40 characters, to be cut to 31 in the face name.
const QString kLongFace = QString(40, u'f');

const EditCase kEditCases[] = {
    { "PositionNotANumberIsZero", Kind::Text, 0, 1, "abc",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.tracker.m_rect, CRect(0, 0, 300, 150)); } },
    { "DigitCountTwelveIsEight", Kind::Counter, 0, 7, "12",
        [](const CDravixDoc& d, const MsgObject& o) {
            // 12 digits are stored as 8, so the text is padded to 8 places and the box grows to 8
            // digits of 62 units each, 496 units wide.
            EXPECT_EQ(d.GetCounterInfo(o.id).digits, 8);
            EXPECT_EQ(o.text, "00001234");
            EXPECT_EQ(o.tracker.m_rect, CRect(100, 0, 100 + 8 * 62, 150));
        } },
    { "NegativeDigitCountIsEight", Kind::Counter, 0, 7, "-3",
        [](const CDravixDoc& d, const MsgObject& o) { EXPECT_EQ(d.GetCounterInfo(o.id).digits, 8); } },
    { "CurrentValueIsPaddedToTheDigits", Kind::Counter, 0, 8, "00042",
        [](const CDravixDoc& d, const MsgObject& o) {
            // "00042" is parsed as 42 and shown again padded to the counter's 5 digits.
            EXPECT_EQ(d.GetCounterInfo(o.id).cur, 42);
            EXPECT_EQ(o.text, "00042");
        } },
    { "CounterOnAQuarterLineKeepsHalfSize", Kind::Counter, 1, 8, "42",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.tracker.m_rect, CRect(100, 0, 100 + 31 * 5, 75)); } },
    { "PenWidthZeroIsOne", Kind::Rectangle, 0, 7, "0",
        [](const CDravixDoc& d, const MsgObject& o) { EXPECT_EQ(d.GetDrawInfo(o.id).penWidth, 1); } },
    { "PenWidthFortyIsThirtyTwo", Kind::Rectangle, 0, 7, "40",
        [](const CDravixDoc& d, const MsgObject& o) { EXPECT_EQ(d.GetDrawInfo(o.id).penWidth, 32); } },
    { "ClearedPenStyleIsSolid", Kind::Rectangle, 0, 8, "",
        [](const CDravixDoc& d, const MsgObject& o) { EXPECT_EQ(d.GetDrawInfo(o.id).penStyle, 0); } },
    { "ShapeKeepsItsHeightOnAnotherPrintLine", Kind::Rectangle, 0, 5, "Item3.cursor04",
        [](const CDravixDoc&, const MsgObject& o) {
            // "Item3.cursor04" is mode 3, whose band starts at 150; the rectangle keeps its height
            // of 100.
            EXPECT_EQ(o.cursor, 3);
            EXPECT_EQ(o.tracker.m_rect, CRect(100, 150, 200, 250));
        } },
    { "ThresholdAboveHundredIsHundred", Kind::Image, 0, 8, "150",
        [](const CDravixDoc& d, const MsgObject& o) {
            // Setting 150 stores 100, and the dots are rendered again at that threshold.
            const ImgContent image = d.GetImgContent(o.id);
            EXPECT_EQ(image.threshold, 100);
            ASSERT_TRUE(image.rows);
            EXPECT_GT(image.width, 0) << "the dots are made again";
            EXPECT_EQ(image.rows->At(0, 0), 1) << "at 100 percent even white is a dot";
        } },
    { "NegativeThresholdIsHundred", Kind::Image, 0, 8, "-1",
        [](const CDravixDoc& d, const MsgObject& o) { EXPECT_EQ(d.GetImgContent(o.id).threshold, 100); } },
    { "ImageKeepsItsHeightOnAnotherPrintLine", Kind::Image, 0, 5, "Item3.cursor05",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.tracker.m_rect, CRect(100, 150, 300, 300)); } },
    { "ExpiryDoubledInModeSix", Kind::ExpiryDay, 6, 7, "3",
        [](const CDravixDoc&, const MsgObject& o) {
            // Mode 6 makes each digit 124 units wide and 300 tall, so 2 digits span 248; in mode 1
            // the same 2 digits span 62 and 75.
            int year = 0;
            int month = 0;
            int day = 0;
            GetDateAfterDays(3, year, month, day);
            EXPECT_EQ(o.days, 3);
            EXPECT_EQ(o.text, QString::asprintf("%02d", day));
            EXPECT_EQ(o.tracker.m_rect, CRect(100, 0, 348, 300));
        } },
    { "ExpiryHalvedInModeOne", Kind::ExpiryDay, 1, 7, "3",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.tracker.m_rect, CRect(100, 0, 162, 75)); } },
    { "TextOnAQuarterLineTakesHalfItsExtent", Kind::Text, 2, 11, "Hello world",
        [](const CDravixDoc& d, const MsgObject& o) {
            EXPECT_EQ(o.text, "Hello world");
            EXPECT_EQ(o.charCount, 11u);
            // In mode 2 the box spans half the text extent, in the band from 75 to 150.
            const int extent = ObjectDrawing(d).GetTextSize("Hello world", &o).cx;
            EXPECT_EQ(o.tracker.m_rect, CRect(100, 75, 100 + extent / 2, 150));
        } },
    { "UnknownPrintLineIsTheUpperHalf", Kind::Text, 2, 5, "nomatch",
        [](const CDravixDoc& d, const MsgObject& o) {
            // A print line that matches no choice stores mode 0, so the box returns to the upper
            // band at the text's full extent.
            EXPECT_EQ(o.cursor, 0);
            EXPECT_EQ(o.tracker.m_rect, CRect(100, 0, 100 + ObjectDrawing(d).GetTextSize("Hello", &o).cx, 150));
        } },
    { "NotMovable", Kind::Minute, 0, 6, "Item4.drag01",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.drag, 0); } },
    { "BoldOnlyByYes", Kind::Text, 0, 8, "Yes",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.font.lfWeight, 800); } },
    { "TheListsYesTextIsNotBold", Kind::Text, 0, 8, "Item5.display02",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.font.lfWeight, 400); } },
    { "ItalicByTheChineseYes", Kind::Text, 0, 9, QStringLiteral(u"\u662F"),
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.font.lfItalic, 1); } },
    { "UnderlineOffByAnyOtherText", Kind::Text, 0, 10, "yes",
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.font.lfUnderline, 0); } },
    { "LongFaceNameIsCut", Kind::Text, 0, 7, kLongFace,
        [](const CDravixDoc&, const MsgObject& o) { EXPECT_EQ(o.font.FaceName(), QString(31, u'f')); } },
    { "ClearedSymbologyIsEan13", Kind::Barcode, 0, 7, "",
        [](const CDravixDoc& d, const MsgObject& o) { EXPECT_EQ(d.GetBarcodeInfo(o.id).symbology, 1); } },
    { "AnyTextButTheFirstShowsTheBarcodeText", Kind::Barcode, 0, 8, "whatever",
        [](const CDravixDoc& d, const MsgObject& o) { EXPECT_EQ(d.GetBarcodeInfo(o.id).showText, 1); } },
    { "BarcodeRendersAtTheNewLinesHeight", Kind::Barcode, 0, 5, "Item3.cursor02",
        [](const CDravixDoc& d, const MsgObject& o) {
            // "Item3.cursor02" is mode 1, so the bars and the dots are redrawn 75 tall while the
            // object's box keeps its 150.
            const _VRX_BARCODE_INFO barcode = d.GetBarcodeInfo(o.id);
            EXPECT_EQ(barcode.height, 75);
            ASSERT_TRUE(barcode.rows);
            EXPECT_EQ(barcode.rows->Height(), 75);
            EXPECT_EQ(o.tracker.m_rect, CRect(100, 0, 300, 150)) << "the rectangle keeps its size";
        } },
    { "GroupDayOffsetLeavesTheMembers", Kind::Group, 6, 8, "9",
        [](const CDravixDoc& d, const MsgObject& o) {
            // Editing the day offset keeps the 5 members exactly as they were stored.
            EXPECT_EQ(o.days, 9);
            EXPECT_EQ(o.members, d.GetMsgObject(o.id).members);
            EXPECT_EQ(o.members.size(), 5u);
        } },
    { "GroupBoldReachesEveryMember", Kind::Group, 6, 10, "Yes",
        [](const CDravixDoc&, const MsgObject& o) {
            // The group's bold row sets the weight on the group and on each of its members alike.
            EXPECT_EQ(o.font.lfWeight, 800);
            for (const MsgObject& member : o.members)
                EXPECT_EQ(member.font.lfWeight, 800);
        } },
    { "GroupFaceReachesEveryMember", Kind::Group, 6, 9, "DejaVu Serif",
        [](const CDravixDoc&, const MsgObject& o) {
            for (const MsgObject& member : o.members)
                EXPECT_EQ(member.font.FaceName(), "DejaVu Serif");
        } },
};

class PropertyEdits : public PropertyView, public ::testing::WithParamInterface<EditCase>
{
};

} // namespace

TEST_P(PropertyEdits, TypedTextBecomesTheFields)
{
    const EditCase& c = GetParam();
    const int id = Add(c.kind, c.mode);
    Edit(c.row, c.text);
    const MsgObject stored = doc().GetMsgObject(id);
    EXPECT_EQ(stored, doc().CurrentObject());
    c.check(doc(), stored);
}

INSTANTIATE_TEST_SUITE_P(PropertyView, PropertyEdits, ::testing::ValuesIn(kEditCases),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

namespace {

// Edits of one object's rows, each taken or refused; a refused one leaves the object and its
// record as they were, tells the operator what the value must be, and the cell shows the object's
// value again.
struct EditStep
{
    // The grid row the step edits, counting from 1 below the header.
    int row;
    QString text;
    // What the value must be, as the refusal says it; null for an edit that is taken, empty for a
    // refusal whose wording this case does not check.
    const char* rule = nullptr;
};

struct Edits
{
    const char* name;
    Kind kind;
    std::vector<EditStep> steps;
};

void PrintTo(const Edits& c, std::ostream* out)
{
    *out << c.name;
}

// The counter starts with 5 digits, maximum 99999, minimum 3 and current value 1234.
const Edits kCounterEdits[] = {
    { "MaximumBelowTheCurrentValue", Kind::Counter,
        { { 10, "100", "It must not be below the current value, 1234." } } },
    { "CurrentValueAboveTheMaximum", Kind::Counter,
        { { 8, "50" }, { 10, "100" },
            { 8, "500", "It must lie from the minimum, 3, to the maximum, 100, with at most 5 digits." } } },
    { "MinimumAboveTheMaximum", Kind::Counter,
        { { 8, "50" }, { 10, "100" }, { 9, "200", "It must not be above the current value, 50." } } },
    { "MinimumUpToTheCurrentValue", Kind::Counter,
        { { 9, "1235", "It must not be above the current value, 1234." }, { 9, "1234" } } },
    { "ClearedCurrentValueBelowTheMinimum", Kind::Counter,
        { { 8, "", "It must lie from the minimum, 3, to the maximum, 99999, with at most 5 digits." } } },
    { "CurrentValueWithMoreDigitsThanShown", Kind::Counter,
        { { 7, "4" }, { 8, "12345", "It must lie from the minimum, 3, to the maximum, 99999, with at most 4 digits." },
            { 8, "9999" } } },
    { "FewerDigitsThanTheCurrentValueHas", Kind::Counter,
        { { 7, "3", "It must be at least 4, to show the current value, 1234." },
            { 7, "0", "It must be at least 4, to show the current value, 1234." }, { 8, "5" }, { 7, "0" } } },
};

// The refusal wording shared by the steps that edit an edge past what a message file holds.
constexpr const char* kFileHoldsEdges = "A message file holds edges from -9999 to 99999.";

// Boxes start at (100, 0, 300, 150), the rectangle's at (100, 20, 200, 120).
const Edits kBoxEdits[] = {
    { "LeftBeyondTheRight", Kind::Text, { { 3, "184" }, { 1, "304", "It must be less than the right edge, 184." } } },
    { "EmptyBox", Kind::Text,
        { { 1, "300", "It must be less than the right edge, 300." },
            { 2, "150", "It must be less than the bottom edge, 150." },
            { 3, "100", "It must be greater than the left edge, 100." },
            { 4, "0", "It must be greater than the top edge, 0." } } },
    { "ClearedBottom", Kind::Text, { { 4, "", "It must be greater than the top edge, 0." } } },
    { "BeyondTheFile", Kind::Text,
        { { 1, "99999999", kFileHoldsEdges }, { 3, "100000", kFileHoldsEdges }, { 3, "99999" }, { 4, "99999" } } },
    { "GroupStaysABox", Kind::Group, { { 1, "99999", "" }, { 2, "300", "It must be less than the bottom edge, 300." } } },
    { "ACounterStoresColumns", Kind::Counter,
        { { 3, "199999" },
            { 3, "200000",
                "A message file holds the top and bottom edges from -9999 to 99999, and the left and right edges "
                "of this object from -19999 to 199999." } } },
    { "LongerTextPastTheFile", Kind::Text,
        { { 3, "99999" }, { 1, "99900" }, { 11, "A longer text", kFileHoldsEdges } } },
    { "MoreDigitsPastTheFile", Kind::Counter,
        { { 3, "199999" }, { 1, "199900" },
            { 7, "8",
                "A message file holds the top and bottom edges from -9999 to 99999, and the left and right edges "
                "of this object from -19999 to 199999." } } },
    { "RectangleDrawnBetweenItsCorners", Kind::Rectangle,
        { { 1, "304" }, { 2, "120", "It must differ from the bottom edge, 120." },
            { 1, "200", "It must differ from the right edge, 200." } } },
    { "LineInAnyDirectionButNotAPoint", Kind::Line,
        { { 1, "304" }, { 2, "200" }, { 1, "200" },
            { 2, "120", "The two ends of a line must not be the same point." } } },
};

// The picture's file name is the one its pick gave; another is taken only by picking it.
const Edits kPictureEdits[] = {
    { "FileNameFollowsThePick", Kind::Image,
        { { 7, "other.bmp",
            "It names the copy of the picked picture in the message folder; to show another picture, pick "
            "it with the image tool." } } },
};

class RefusedEdits : public PropertyView, public ::testing::WithParamInterface<Edits>
{
};

} // namespace

// Each step is judged on its own: messages are cleared and the object, counter record and shown
// text are taken before the edit.
TEST_P(RefusedEdits, LeaveTheObjectAsItWasAndSayWhatTheValueMustBe)
{
    ScriptedPrompts prompts;
    const Edits& c = GetParam();
    const int id = Add(c.kind);
    for (const EditStep& step : c.steps) {
        SCOPED_TRACE(testing::Message() << "row " << step.row << " \"" << step.text.toStdString() << "\"");
        prompts.messages.clear();
        const MsgObject before = doc().GetMsgObject(id);
        const _VRX_COUNTER_INFO counterBefore = doc().GetCounterInfo(id);
        const QString shown = grid()->GetItemText(step.row, 1);
        Edit(step.row, step.text);
        // An edit counts as taken if it changed the object or the counter record; for the counter
        // rows only the record may change.
        const bool taken = doc().GetMsgObject(id) != before || doc().GetCounterInfo(id) != counterBefore;
        EXPECT_EQ(taken, step.rule == nullptr);
        if (!step.rule) {
            EXPECT_TRUE(prompts.messages.empty());
            continue;
        }
        // A refused edit puts the object's own value back in the cell.
        EXPECT_EQ(grid()->GetItemText(step.row, 1), shown);
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString& message = prompts.messages[0].text;
        // Messages read as "<typed>" cannot be the ..., then " was not changed. ", then the rule;
        // an empty rule always passes endsWith, so its wording goes unchecked.
        EXPECT_TRUE(message.startsWith(u'"' + step.text + QStringLiteral("\" cannot be the "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral(" was not changed. "))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromLatin1(step.rule))) << message.toStdString();
    }
}

// The Counter, Box and Picture prefixes keep the same case names apart in test output.
INSTANTIATE_TEST_SUITE_P(Counter, RefusedEdits, ::testing::ValuesIn(kCounterEdits),
    [](const ::testing::TestParamInfo<Edits>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Box, RefusedEdits, ::testing::ValuesIn(kBoxEdits),
    [](const ::testing::TestParamInfo<Edits>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Picture, RefusedEdits, ::testing::ValuesIn(kPictureEdits),
    [](const ::testing::TestParamInfo<Edits>& info) { return std::string(info.param.name); });

// Starting as CODE39 with "123": lowercase text is refused; "LOT-7" is taken; switching to EAN13
// is refused because the stored data would not print; seven digits then allow EAN8 (symbology 0),
// which refuses non-Latin text and nine digits; empty data is taken.
TEST_F(PropertyView, BarcodeDataTheSymbologyCannotPrintIsRefusedWithWhatItTakes)
{
    ScriptedPrompts prompts;
    const int id = Add(Kind::Barcode);
    // Each edit, the symbology and data after it, and the message it gives.
    const struct {
        int row;
        QString text;
        int symbology;
        QString data;
        QString message;
    } steps[] = {
        { 9, "abc", 5, "123",
            "\"abc\" cannot be printed as CODE39, so the barcode was not changed. " + SymbologyDataRule(5) },
        { 9, "LOT-7", 5, "LOT-7", "" },
        { 7, "EAN13", 5, "LOT-7",
            "\"LOT-7\" cannot be printed as EAN13, so the barcode was not changed. " + SymbologyDataRule(1) },
        { 9, "1234567", 5, "1234567", "" },
        { 7, "EAN8", 0, "1234567", "" },
        { 9, QStringLiteral(u"\u00C4\u20AC\u4E16"), 0, "1234567",
            QStringLiteral(u"\"\u00C4\u20AC\u4E16\" cannot be printed as EAN8, so the barcode was not changed. ")
                + SymbologyDataRule(0) },
        { 9, "123456789", 0, "1234567",
            "\"123456789\" cannot be printed as EAN8, so the barcode was not changed. " + SymbologyDataRule(0) },
        { 9, "", 0, "", "" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        prompts.messages.clear();
        Edit(step.row, step.text);
        const _VRX_BARCODE_INFO barcode = doc().GetBarcodeInfo(id);
        EXPECT_EQ(barcode.symbology, step.symbology);
        EXPECT_EQ(barcode.data, step.data);
        // The object's character count follows the stored data's length, 0 for the final empty
        // data.
        EXPECT_EQ(doc().GetMsgObject(id).charCount, static_cast<unsigned>(step.data.size()));
        // Row 7 must show the name of the stored symbology, even after a refused change of
        // symbology.
        EXPECT_EQ(grid()->GetItemText(7, 1), BarcodeSymbologyNames().value(step.symbology));
        EXPECT_EQ(grid()->GetItemText(9, 1), step.data);
        if (step.message.isEmpty()) {
            EXPECT_TRUE(prompts.messages.empty());
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].text, step.message);
        }
    }
}

// A text has 11 rows, so rows 12 and 20 have nothing to change.
TEST_F(PropertyView, RowsBeyondTheKindsRowsChangeNothing)
{
    const int id = Add(Kind::Text);
    const MsgObject before = doc().GetMsgObject(id);
    Edit(12, "x");
    Edit(20, "y");
    EXPECT_EQ(doc().GetMsgObject(id), before);
}

// A group edited by position, day offset, format and print line keeps its id and settings while
// its members are rebuilt.
TEST_F(PropertyView, GroupFormatEditRebuildsInPlace)
{
    const int id = Add(Kind::Group, 6);
    Edit(1, "40");
    Edit(2, "10");
    MsgObject moved = doc().GetMsgObject(id);
    // The members follow their group's edges as they do on the canvas.
    ASSERT_EQ(moved.members.size(), 5u);
    EXPECT_EQ(moved.members.front().tracker.m_rect.left, 40);
    for (const MsgObject& member : moved.members)
        EXPECT_EQ(member.tracker.m_rect.top, 10);
    // Row 8 of a group is its day offset, which the rebuild below must keep at 7.
    Edit(8, "7");

    // "HH:NN" builds three members, the first an hour field 248 wide and 300 tall in mode 6, at
    // the group's moved corner (40, 10).
    Edit(7, "HH:NN");
    const MsgObject group = doc().GetMsgObject(id);
    EXPECT_EQ(group.id, id);
    EXPECT_EQ(group.text, "HH:NN");
    EXPECT_EQ(group.cursor, 6);
    EXPECT_EQ(group.days, 7);
    EXPECT_EQ(group.tracker.m_rect.left, 40);
    EXPECT_EQ(group.tracker.m_rect.top, 10);
    ASSERT_EQ(group.members.size(), 3u);
    EXPECT_EQ(group.members[0].type, OBJ_HOUR);
    EXPECT_EQ(group.members[0].tracker.m_rect, CRect(40, 10, 40 + 248, 310));

    // Another print line rebuilds it there from the format its row shows.
    Edit(5, "Item3.cursor03");
    const MsgObject quarter = doc().GetMsgObject(id);
    EXPECT_EQ(quarter.cursor, 2);
    EXPECT_EQ(quarter.days, 7);
    EXPECT_EQ(quarter.tracker.m_rect.top, 75);
    // Mode 2 puts the band at 75 to 150, and each digit is 31 wide, so the two-digit hour spans
    // 62.
    EXPECT_EQ(quarter.members[0].tracker.m_rect, CRect(40, 75, 40 + 62, 150));
    EXPECT_EQ(grid()->GetItemText(7, 1), "HH:NN");
}

// Twelve digits are stored as typed; the rendered dots decode as EAN13 with the check digit 7
// added, "5901234123457".
TEST_F(PropertyView, BarcodeDataIsRenderedAgainAndDecodes)
{
    const int id = Add(Kind::Barcode);
    Edit(7, "EAN13");
    Edit(9, "590123412345");
    const _VRX_BARCODE_INFO barcode = doc().GetBarcodeInfo(id);
    EXPECT_EQ(barcode.data, "590123412345");
    EXPECT_EQ(doc().GetMsgObject(id).charCount, 12u);
    ASSERT_TRUE(barcode.rows);
    const Decoded decoded = DecodeDots(*barcode.rows, OnlyFormats(ZXing::BarcodeFormat::EAN13));
    EXPECT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, "5901234123457");
}

// Id 0 selects the root, whose row 1 edits the message name.
TEST_F(PropertyView, MessageNameEditRenamesTheRoot)
{
    Select(0);
    Edit(1, "Lot 7");
    EXPECT_EQ(doc().Objects().front().text, "Lot 7");
    EXPECT_EQ(doc().CurrentObject().text, "Lot 7");
}

// The keys go through the grid's own handling: F2 opens the focus cell and Enter or Tab ends the
// edit, which refills the grid while that edit is still closing.
TEST_F(PropertyView, EnterCommitsWhileTheGridIsRebuilt)
{
    const int id = Add(Kind::Text);
    grid()->SetFocus();
    grid()->SetFocusCell(11, 1);
    SimulateKey(VK_F2);
    // The editor opens with "Hello" in place, so the typed text is appended to it.
    SimulateText(u" there");
    SimulateKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(doc().GetMsgObject(id).text, "Hello there");
    EXPECT_EQ(grid()->GetItemText(11, 1), "Hello there");

    // A choice list ends on the release of Enter; its close is posted and comes after the refill.
    grid()->SetFocusCell(5, 1);
    SimulateKey(VK_F2);
    // Down moves the list from cursor01 to cursor02, which Enter commits as mode 1.
    SimulateKey(VK_DOWN);
    SimulateKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(doc().GetMsgObject(id).cursor, 1);
    EXPECT_EQ(grid()->GetItemText(5, 1), "Item3.cursor02");

    // Tab commits too, and the next row of the refilled grid opens at once.
    grid()->SetFocusCell(2, 1);
    SimulateKey(VK_F2);
    SimulateText(u"7");
    SimulateKey(VK_TAB);
    PumpMessages();
    EXPECT_EQ(doc().GetMsgObject(id).tracker.m_rect.top, 7);
    EXPECT_EQ(grid()->GetFocusCell(), CCellID(3, 1));
    EXPECT_TRUE(grid()->IsItemEditing(3, 1));
    // Escape closes the editor Tab opened, so no edit is left open when the test ends.
    SimulateKey(VK_ESCAPE);
    PumpMessages();
}

// Keys typed while the font list is dropped reach it through the dropped list, as on a screen.
TEST_F(PropertyView, TheFontCellCommitsTheTypedFaceAndOffersTheWindowsFaces)
{
    const int id = Add(Kind::Text);
    // Setting the face to Arial first gives the list a known entry to stand selected when it
    // drops.
    Edit(7, "Arial");
    grid()->SetFocus();
    grid()->SetFocusCell(7, 1);
    SimulateKey(VK_F2);
    auto* list = dynamic_cast<CComboBox*>(CWnd::GetFocus());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetCurSel(), CB_ERR) << "the text's face stands selected in its list";
    EXPECT_EQ(list->GetLBText(list->GetCurSel()), "Arial");
    SimulateKey(VK_ESCAPE);
    PumpMessages();

    // With the list closed, the typed face goes into the cell as text and Enter commits it.
    SimulateText(u"Courier New");
    SimulateKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(doc().GetMsgObject(id).font.FaceName(), "Courier New");
    EXPECT_EQ(grid()->GetItemText(7, 1), "Courier New");
}

TEST_F(PropertyView, AnEditLeftOpenIsDroppedWhenAnotherObjectIsChosen)
{
    const int first = Add(Kind::Text);
    const int second = Add(Kind::Text);
    // Two texts are added so that the second selection keeps the same rows and row 11 still exists
    // for the other object.
    Select(first);
    PumpMessages(); // the panes settle first: a resize of the grid would end the edit itself
    grid()->SetFocus();
    grid()->SetFocusCell(11, 1);
    SimulateKey(VK_F2);
    SimulateText(u"zzz");
    // A toolbar click selects another object while the box is open; the box closes with the
    // rows it was typed into, before it could hover over the other object's rows.
    Select(second);
    PumpMessages();
    EXPECT_FALSE(grid()->IsItemEditing(11, 1));
    // Moving focus away after the switch checks that losing focus does not commit the dropped text
    // to either object later.
    editor.Canvas()->SetFocus();
    PumpMessages();
    EXPECT_EQ(doc().GetMsgObject(first).text, "Hello");
    EXPECT_EQ(doc().GetMsgObject(second).text, "Hello");
    EXPECT_EQ(grid()->GetItemText(11, 1), "Hello") << "the cell shows the chosen object's text, not the typed one";
}
