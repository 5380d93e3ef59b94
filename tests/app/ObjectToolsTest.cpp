#include "EditorApp.h"

#include "Clock.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kSelectTool = 1;

class ObjectTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        // The expiry parts show the date the clock last gave the canvas.
        Clock::Override([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 5)); });
        editor.Tick();
    }
    void TearDown() override { Clock::Restore(); }

    CDravixDoc& doc() const { return *editor.Doc(); }
    void Command(UINT id) const { editor.Frame()->SendMessage(WM_COMMAND, id); }
    const MsgObject& Last() const { return doc().Objects().back(); }
    // An object at the tail of the list, as if made by a tool, in a print-line mode.
    void AddTail(CRect rect, int mode) const
    {
        MsgObject tail;
        tail.id = doc().TakeNextId();
        tail.type = OBJ_TEXT;
        tail.cursor = mode;
        tail.tracker.m_rect = rect;
        doc().AddMsgObject(tail);
    }

    EditorApp editor;
};

TEST_F(ObjectTools, EachToolCreatesItsObjectBesideTheLastWhicheverPaneHasTheFocus)
{
    // Widths in mode 0: 62 units a digit, or the text's extent (-1).
    const struct {
        UINT command;
        int type;
        const char16_t* text;
        unsigned charCount;
        int width;
    } tools[] = {
        { ID_TOOL_TEXT, OBJ_TEXT, u"text", 4, -1 },
        { ID_TOOL_MONTH, OBJ_MONTH, u"00", 2, 124 },
        { ID_TOOL_DAY, OBJ_DAY, u"00", 2, 124 },
        { ID_TOOL_HOUR, OBJ_HOUR, u"00", 2, 124 },
        { ID_TOOL_MINUTE, OBJ_MINUTE, u"00", 2, 124 },
        { ID_TOOL_EXPIRY_YEAR, OBJ_EXPIRY_YEAR, u"25", 2, 124 },
        { ID_TOOL_EXPIRY_MONTH, OBJ_EXPIRY_MONTH, u"03", 2, 124 },
        { ID_TOOL_EXPIRY_DAY, OBJ_EXPIRY_DAY, u"07", 2, 124 },
        { ID_TOOL_DAY_OF_YEAR, OBJ_DAY_OF_YEAR, u"000", 3, 186 },
        { ID_TOOL_COUNTER, OBJ_COUNTER, u"00000000", 8, 496 },
        { ID_TOOL_COUNTER8, OBJ_COUNTER, u"00000000", 8, 496 },
        { ID_TOOL_COUNTER4, OBJ_COUNTER, u"0000", 4, 248 },
    };
    const MsgObject defaultFont;
    const int textExtent = ObjectDrawing(doc()).GetTextSize(QStringLiteral("text"), &defaultFont).cx;
    ASSERT_GT(textExtent, 0);

    for (CView* pane : std::vector<CView*> { editor.Canvas(), editor.Properties(), editor.Tree() }) {
        Command(ID_FILE_NEW);
        editor.Frame()->SetActiveView(pane);
        for (const auto& tool : tools) {
            const QString text = QString::fromUtf16(tool.text);
            SCOPED_TRACE(text.toStdString() + " " + std::to_string(tool.command));
            const int right = Last().tracker.m_rect.right;
            const int id = doc().NextId();
            Command(tool.command);
            const MsgObject& made = Last();
            EXPECT_EQ(made.id, id);
            EXPECT_EQ(made.type, tool.type);
            EXPECT_EQ(made.text, text);
            EXPECT_EQ(made.charCount, tool.charCount);
            EXPECT_EQ(made.drag, 1);
            EXPECT_EQ(made.name, doc().GetObjectName(tool.type));
            EXPECT_EQ(made.tracker.m_rect, CRect(right, 0, right + (tool.width < 0 ? textExtent : tool.width), 150));
            EXPECT_EQ(doc().SelectedId(), id);
            EXPECT_EQ(doc().CurrentObject(), made);
            EXPECT_NE(editor.Tree()->FindItemById(id), nullptr);
            EXPECT_EQ(editor.Canvas()->ToolMask(), kSelectTool);
            const _VRX_COUNTER_INFO counter = doc().GetCounterInfo(id);
            if (tool.type == OBJ_COUNTER)
                EXPECT_EQ(counter, (_VRX_COUNTER_INFO { id, static_cast<int>(tool.charCount), 99999999, 0, 0 }));
            else
                EXPECT_EQ(counter.id, 0) << "no counter record";
        }

        // The barcode: "123" in EAN-13 with its text, 150 high, as wide as its bars.
        const int right = Last().tracker.m_rect.right;
        Command(ID_TOOL_BARCODE);
        const MsgObject& barcode = Last();
        const _VRX_BARCODE_INFO code = doc().GetBarcodeInfo(barcode.id);
        EXPECT_EQ(barcode.type, OBJ_BARCODE);
        EXPECT_EQ(barcode.charCount, 3u);
        EXPECT_EQ(code.id, barcode.id);
        EXPECT_EQ(code.data, QStringLiteral("123"));
        EXPECT_EQ(code.symbology, 1);
        EXPECT_EQ(code.showText, 1);
        EXPECT_EQ(code.textHeight, 24);
        EXPECT_EQ(code.height, 150);
        ASSERT_NE(code.rows, nullptr);
        EXPECT_GT(code.width, 0);
        EXPECT_EQ(barcode.tracker.m_rect, CRect(right, 0, right + code.width, 150));
        EXPECT_EQ(editor.Canvas()->ToolMask(), kSelectTool);

        // The date/time group: the first date format, always on the double-height line.
        const int groupLeft = Last().tracker.m_rect.right;
        Command(ID_TOOL_DATETIME);
        const MsgObject& group = Last();
        EXPECT_EQ(group.type, OBJ_DATETIME_GROUP);
        EXPECT_EQ(group.text, g_dateFormats.front());
        EXPECT_EQ(group.cursor, 6);
        EXPECT_FALSE(group.members.empty());
        EXPECT_EQ(group.tracker.m_rect.left, groupLeft);
        EXPECT_EQ(group.tracker.m_rect.bottom, 300);
        EXPECT_EQ(doc().SelectedId(), group.id);
        EXPECT_EQ(editor.Canvas()->ToolMask(), kSelectTool);
    }
}

TEST_F(ObjectTools, NewObjectsTakeTheModeAndTopOfTheTailNotOfTheSelection)
{
    const struct {
        int mode;
        CRect tail;
        CRect minute;
    } cases[] = {
        { 0, { 0, 0, 100, 150 }, { 100, 0, 224, 150 } },
        { 2, { 0, 75, 100, 150 }, { 100, 75, 162, 150 } },
        { 6, { 0, 0, 100, 300 }, { 100, 0, 348, 300 } },
    };
    for (const auto& c : cases) {
        Command(ID_FILE_NEW);
        AddTail(c.tail, c.mode);
        // The root stays selected; its mode and place do not count.
        ASSERT_EQ(doc().SelectedId(), 0);
        Command(ID_TOOL_MINUTE);
        EXPECT_EQ(Last().cursor, c.mode);
        EXPECT_EQ(Last().tracker.m_rect, c.minute) << c.mode;
    }
    // The group is built in mode 6 whatever the tail's mode, at the tail's right and top.
    Command(ID_FILE_NEW);
    AddTail({ 0, 75, 40, 150 }, 2);
    Command(ID_TOOL_DATETIME);
    EXPECT_EQ(Last().cursor, 6);
    EXPECT_EQ(Last().tracker.m_rect.left, 40);
    EXPECT_EQ(Last().tracker.m_rect.top, 75);
    EXPECT_EQ(Last().tracker.m_rect.bottom, 375);
}

TEST_F(ObjectTools, AWaitingShapeToolHoldsBackTheOtherToolsUntilSelectReturns)
{
    editor.Frame()->SetActiveView(editor.Canvas());
    Command(ID_TOOL_LINE);
    EXPECT_EQ(editor.Canvas()->ToolMask(), std::uint64_t { 1 } << 28);
    const std::size_t count = doc().Objects().size();
    for (const UINT id : { ID_TOOL_TEXT, ID_TOOL_DATETIME, ID_TOOL_MONTH, ID_TOOL_DAY_OF_YEAR, ID_TOOL_IMAGE,
             ID_TOOL_BARCODE, ID_TOOL_RECTANGLE, ID_TOOL_COUNTER })
        Command(id);
    EXPECT_EQ(doc().Objects().size(), count);
    EXPECT_EQ(editor.Canvas()->ToolMask(), std::uint64_t { 1 } << 28);
    editor.Frame()->UpdateControlBars();
    CToolBar& bar = editor.Frame()->ObjectToolBar();
    EXPECT_TRUE(bar.IsButtonChecked(bar.CommandToIndex(ID_TOOL_LINE)));
    EXPECT_FALSE(bar.IsButtonChecked(bar.CommandToIndex(ID_TOOL_TEXT)));

    // The counters routed through the document create theirs all the same.
    editor.Frame()->SetActiveView(editor.Tree());
    Command(ID_TOOL_COUNTER);
    EXPECT_EQ(doc().Objects().size(), count + 1);
    EXPECT_EQ(editor.Canvas()->ToolMask(), kSelectTool);

    // Esc on the canvas ends a waiting tool, as Enter and the select button do.
    for (const UINT end : { UINT(VK_ESCAPE), UINT(VK_RETURN), UINT(0) }) {
        Command(ID_TOOL_ELLIPSE);
        EXPECT_EQ(editor.Canvas()->ToolMask(), std::uint64_t { 1 } << 30);
        editor.Frame()->SetActiveView(editor.Canvas());
        if (end) SimulateKey(end);
        else Command(ID_TOOL_SELECT);
        EXPECT_EQ(editor.Canvas()->ToolMask(), kSelectTool) << end;
    }
    Command(ID_TOOL_TEXT);
    EXPECT_EQ(Last().type, OBJ_TEXT);
}

// Beside a last object near the end of what a message file holds, a tool whose object would end
// past it makes nothing and says so; the next tool is ready at once.
TEST_F(ObjectTools, NoObjectIsMadeWhereTheMessageFileHoldsNoEdge)
{
    AddTail({ 99800, 0, 99990, 150 }, 0);
    ScriptedPrompts prompts;
    const std::size_t count = doc().Objects().size();
    // Counters and days of the year are stored in printer columns, so they still fit.
    for (const UINT tool : { ID_TOOL_TEXT, ID_TOOL_BARCODE, ID_TOOL_DATETIME }) {
        SCOPED_TRACE(tool);
        prompts.messages.clear();
        Command(tool);
        EXPECT_EQ(doc().Objects().size(), count);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("A message file holds")))
            << prompts.messages[0].text.toStdString();
        EXPECT_EQ(editor.Canvas()->ToolMask(), kSelectTool);
    }
    EXPECT_TRUE(doc().BarcodeRecords().empty());
}

TEST_F(ObjectTools, TheImageToolMakesItsObjectFromThePickedBitmap)
{
    QTemporaryDir folder;
    // 4 x 3: black on the diagonal, white elsewhere; the threshold of 10 % takes black only.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int i = 0; i < 3; ++i)
        picture.setPixel(i, i, qRgb(0, 0, 0));
    const QString bitmap = folder.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    const QString broken = folder.filePath(QStringLiteral("broken.bmp"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("BM not a bitmap"), 15);
    }
    ScriptedPrompts prompts;
    prompts.fileAnswers = { std::nullopt, bitmap, broken };

    // Cancelled: nothing made, and the image tool waits, keeping the other tools back.
    const std::size_t count = doc().Objects().size();
    Command(ID_TOOL_IMAGE);
    EXPECT_EQ(doc().Objects().size(), count);
    EXPECT_EQ(editor.Canvas()->ToolMask(), std::uint64_t { 1 } << 26);
    Command(ID_TOOL_TEXT);
    EXPECT_EQ(doc().Objects().size(), count);
    Command(ID_TOOL_SELECT);

    AddTail({ 0, 75, 40, 150 }, 2);
    Command(ID_TOOL_IMAGE);
    const MsgObject& image = Last();
    EXPECT_EQ(image.type, OBJ_IMAGE);
    EXPECT_EQ(image.charCount, 8u);
    EXPECT_EQ(image.cursor, 2);
    EXPECT_EQ(image.tracker.m_rect, CRect(40, 75, 44, 78)) << "the bitmap's size, no mode rule";
    const ImgContent record = doc().GetImgContent(image.id);
    EXPECT_EQ(record.sourcePath, bitmap);
    EXPECT_EQ(record.fileName, QStringLiteral("logo.bmp"));
    EXPECT_EQ(record.threshold, 10);
    ASSERT_EQ(record.width, 4);
    ASSERT_EQ(record.height, 3);
    ASSERT_NE(record.rows, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(record.rows->Row(y)[x], x == y ? 1 : 0) << x << "," << y;
    EXPECT_EQ(editor.Canvas()->ToolMask(), kSelectTool);

    // A file that is no bitmap is refused by name and makes nothing; the tool waits as after a cancel.
    const std::size_t made = doc().Objects().size();
    const int nextId = doc().NextId();
    Command(ID_TOOL_IMAGE);
    EXPECT_EQ(doc().Objects().size(), made);
    EXPECT_EQ(doc().NextId(), nextId);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(broken));
    EXPECT_EQ(editor.Canvas()->ToolMask(), std::uint64_t { 1 } << 26);
}

} // namespace
