#include "EditorApp.h"

#include "Clock.h"
#include "CommandIds.h"
#include "DateGroupBuilder.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> MessageLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Fields> lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) {
            Fields fields;
            for (const QByteArray& field : line.chopped(line.endsWith('\r') ? 1 : 0).split('^'))
                fields.push_back(field.toStdString());
            lines.push_back(fields);
        }
    return lines;
}

bool IsMemberLine(const Fields& line)
{
    return line.size() == 22 && line[16] == "00000002";
}

// A line with its number and its rectangle (fields 1 and 3 to 6) left out.
std::string PositionsAside(Fields line)
{
    if (line.size() >= 6) {
        line.erase(line.begin() + 2, line.begin() + 6);
        line.erase(line.begin());
    }
    std::string joined;
    for (const std::string& field : line)
        joined += field + '^';
    return joined;
}

// The reference message of the message-file tests built as an operator builds it: every
// object from the toolbar (or its command) and the mouse, placed where the tools put it. The
// values the property grid sets are stored as the grid stores them.
class ReferenceMessage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        // The expiry day shows the 11th; its offset is set afterwards, as the grid would.
        Clock::Override([] { return QDateTime(QDate(2026, 12, 11), QTime(10, 0)); });
        editor.Tick();
        savedFormats = g_dateFormats;
        g_dateFormats = { QStringLiteral("YY-MM/Y") };
    }
    void TearDown() override
    {
        g_dateFormats = savedFormats;
        Clock::Restore();
    }

    CDravixDoc& doc() const { return *editor.Doc(); }
    void Command(UINT id) const { editor.Frame()->SendMessage(WM_COMMAND, id); }
    // A change of the selected object, stored as the property grid stores its edits.
    void Edit(const std::function<void(MsgObject&)>& change) const
    {
        MsgObject object = doc().CurrentObject();
        change(object);
        doc().SetCurrentObject(object);
        doc().SetMsgObject(object);
        doc().UpdateAllViews(nullptr);
    }

    EditorApp editor;
    std::vector<QString> savedFormats;
};

TEST_F(ReferenceMessage, BuiltWithTheToolsAndMouseItSavesAsTheGoldenFileWithPositionsAside)
{
    QTemporaryDir work;
    ScriptedPrompts prompts;
    prompts.fileAnswers = { FixturePath("logo.bmp") };
    prompts.fileAnswers.push_back(work.filePath(QStringLiteral("demo.VRX")));

    MsgObject root = doc().GetMsgObject(0);
    root.text = QStringLiteral("demo");
    doc().SetMsgObject(root);

    Command(ID_TOOL_TEXT);
    Edit([](MsgObject& text) {
        text.text = QStringLiteral("ABC");
        text.charCount = 3;
        text.font.lfWeight = kBoldWeight;
        text.font.lfItalic = 1;
        text.font.lfUnderline = 1;
    });

    Command(ID_TOOL_IMAGE);
    Edit([](MsgObject& image) { image.cursor = 1; });
    ImgContent picture = doc().GetImgContent(doc().SelectedId());
    picture.threshold = 50;
    doc().SetImgContent(picture);

    Command(ID_TOOL_TEXT);
    Edit([](MsgObject& text) {
        text.text = QStringLiteral("xy");
        text.charCount = 2;
        text.cursor = 3;
        text.font.SetFaceName(QStringLiteral("Courier New"));
        text.font.lfWeight = FW_BOLD;
    });
    Command(ID_LOCK_SELECTED);

    Command(ID_TOOL_COUNTER4);
    Edit([](MsgObject& counter) { counter.cursor = 4; });
    doc().SetCounterInfo({ doc().SelectedId(), 4, 9999, 1, 42 });

    // The group comes in mode 6; a change of mode rebuilds it in place, keeping id and offset.
    Command(ID_TOOL_DATETIME);
    Edit([this](MsgObject& group) {
        MsgObject rebuilt = BuildDateGroup(doc(), group.tracker.m_rect.left, 0, 0, group.text);
        rebuilt.id = group.id;
        rebuilt.days = 3;
        rebuilt.font.lfWeight = kBoldWeight;
        group = rebuilt;
    });

    Command(ID_TOOL_BARCODE);

    Command(ID_TOOL_RECTANGLE);
    CDravixView* canvas = editor.Canvas();
    SimulateMouse(canvas, WM_LBUTTONDOWN, CPoint(40, 40));
    SimulateMouse(canvas, WM_MOUSEMOVE, CPoint(70, 90));
    SimulateMouse(canvas, WM_LBUTTONUP, CPoint(80, 95));
    ASSERT_EQ(doc().CurrentObject().type, OBJ_RECTANGLE);
    doc().SetDrawInfo({ doc().SelectedId(), 2, 1 });

    Command(ID_TOOL_EXPIRY_DAY);
    Edit([](MsgObject& expiry) {
        expiry.days = 30;
        expiry.cursor = 3;
    });

    Command(ID_FILE_SAVE);
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages.front().text.toStdString();
    const QString folder = work.filePath(QStringLiteral("demo/"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("logo.bmp")));

    // Every line but the group's members matches in order. The golden group's members and the
    // image's character count were set by hand; ours are what the tools make: the members its
    // format gives (year, "-", month, "/"; the last "Y" belongs to the year already found) and
    // the length of the picked file's name.
    std::vector<std::string> golden;
    std::vector<std::string> built;
    std::vector<Fields> members;
    for (Fields line : MessageLines(FixturePath("golden_message.VRX"))) {
        if (IsMemberLine(line)) continue;
        if (line[1] == "026") line[8] = "008";
        golden.push_back(PositionsAside(line));
    }
    int groupLine = 0;
    for (const Fields& line : MessageLines(folder + QStringLiteral("1.VRX"))) {
        if (IsMemberLine(line)) members.push_back(line);
        else built.push_back(PositionsAside(line));
        if (line.size() > 1 && line[1] == "032") groupLine = std::stoi(line[0]);
    }
    EXPECT_EQ(built, golden);

    const struct {
        const char* type;
        const char* text;
    } wanted[] = { { "003", "00" }, { "001", "-" }, { "004", "00" }, { "001", "/" } };
    ASSERT_EQ(members.size(), std::size(wanted));
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(std::stoi(members[i][0]), groupLine + 1 + static_cast<int>(i));
        EXPECT_EQ(members[i][1], wanted[i].type);
        EXPECT_EQ(std::stoi(members[i][17]), groupLine);
        EXPECT_EQ(members[i][19], "Arial");
        EXPECT_EQ(members[i][20], "001") << "the group's style";
        EXPECT_EQ(members[i][21], wanted[i].text);
    }
}

} // namespace
