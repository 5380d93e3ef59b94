/*
 * Tests how messages in the .VRX format are saved, read back and composed through CDravixDoc and
 * the free functions it uses. The fixture gives each test a temporary work folder and a
 * ScriptedPrompts. OnFileSave and OnFileOpen take the queued fileAnswers as the chosen path, and
 * messages collects what the document reports. Saving as name.VRX yields a folder name holding
 * 1.VRX, 1.bin, one vN.bin strip per variable line and the copied images. Saved bytes are compared
 * with fixture files, and a document that was read is compared with one filled by
 * FillGoldenMessage. The line writer's field clamping, character replacement and style bits are
 * tested on single lines.
 */
#include "AnsiCodePage.h"
#include "CDravixDoc.h"
#include "DocumentViews.h"
#include "FolderFiles.h"
#include "GoldenMessage.h"
#include "MessageComposition.h"
#include "MessageFileReader.h"
#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "RenderBarcodeDots.h"
#include "ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

class MessageFileTest : public ::testing::Test
{
protected:
    // Builds the path of name inside the test's temporary folder, which is removed together with
    // the fixture.
    QString Work(const QString& name) const { return m_work.path() + u'/' + name; }

    // Saves the document as a new message named name.VRX in the work folder.
    void SaveAs(const QString& name)
    {
        // The queued answer becomes the save path; saving as abc.VRX creates the folder abc
        // holding 1.VRX.
        prompts.fileAnswers.push_back(Work(name + QStringLiteral(".VRX")));
        doc.OnFileSave();
    }

    void Open(const QString& path)
    {
        // The queued path is the file that OnFileOpen reads, provided the open gets as far as
        // asking for one.
        prompts.fileAnswers.push_back(path);
        doc.OnFileOpen();
    }

    QTemporaryDir m_work;
    ScriptedPrompts prompts;
    CDravixDoc doc;
};

// Collects ids in list order, so a comparison also checks the order in which objects are written.
std::vector<int> Ids(const std::vector<MsgObject>& objects)
{
    std::vector<int> ids;
    for (const MsgObject& object : objects)
        ids.push_back(object.id);
    return ids;
}

// Splits at every '^' and keeps empty fields: "a^^b" gives "a", "", "b", and a line with 21 carets
// gives 22 fields whose last still ends in "\r\n".
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t caret; (caret = line.find('^', start)) != std::string::npos; start = caret + 1)
        fields.push_back(line.substr(start, caret - start));
    fields.push_back(line.substr(start));
    return fields;
}

TEST_F(MessageFileTest, DefaultMessageIsOneRootLine)
{
    SaveAs(QStringLiteral("abc"));
    // A document with no objects added writes exactly the fixture's bytes, and its path and both
    // titles then name 1.VRX in the new folder.
    EXPECT_EQ(FileBytes(Work(QStringLiteral("abc/1.VRX"))), FileBytes(FixturePath(QStringLiteral("default_message.VRX"))));
    EXPECT_EQ(doc.FilePath(), Work(QStringLiteral("abc/1.VRX")));
    EXPECT_EQ(doc.FileTitle(), QStringLiteral("1.VRX"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("1.VRX"));
    // An empty messages list means the save reported nothing to the operator.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MessageFileTest, GoldenMessageIsWrittenByteForByteWithImagesLast)
{
    FillGoldenMessage(doc, FixturePath(QStringLiteral("logo.bmp")));
    SaveAs(QStringLiteral("golden"));
    EXPECT_EQ(FileBytes(Work(QStringLiteral("golden/1.VRX"))), FileBytes(FixturePath(QStringLiteral("golden_message.VRX"))));
    EXPECT_EQ(Ids(doc.Objects()), (std::vector<int> { 0, 1, 2, 3, 4, 9, 10, 11, 12 }));
    // This is the same length of 1070 that ComposeMessage reports for the golden message below.
    EXPECT_EQ(doc.MessageLength(), 1070);
    // One strip per variable line: the counter (4), the year, month and year-digit members (6, 8, 9)
    // and the expiry day (12); the group's literal (7) has none.
    EXPECT_EQ(QDir(Work(QStringLiteral("golden"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList { "1.VRX", "1.bin", "logo.bmp", "v12.bin", "v4.bin", "v6.bin", "v8.bin", "v9.bin" }));
    // The image is copied into the message folder byte for byte.
    EXPECT_EQ(FileBytes(Work(QStringLiteral("golden/logo.bmp"))), FileBytes(FixturePath(QStringLiteral("logo.bmp"))));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(ComposeMessage, LaysOutTheGoldenMessageWithoutTouchingTheRecords)
{
    ScriptedPrompts prompts;
    CDravixDoc doc;
    FillGoldenMessage(doc, FixturePath(QStringLiteral("logo.bmp")));
    const std::vector<MsgObject> before = doc.Objects();

    // Composing uses only the object list and the four record tables and writes no file; a result
    // that tests false stops the test before it is dereferenced.
    const auto message = ComposeMessage(
        doc.Objects(), doc.CounterRecords(), doc.ShapeRecords(), doc.BarcodeRecords(), doc.ImageRecords());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, FileBytes(FixturePath(QStringLiteral("golden_message.VRX"))));
    EXPECT_EQ(Ids(message->objects), (std::vector<int> { 0, 1, 2, 3, 4, 9, 10, 11, 12 }));
    EXPECT_EQ(message->length, 1070);
    // Pairs each strip's line number with its object type; the line numbers are the N of the
    // vN.bin files a save writes.
    std::vector<std::pair<int, int>> strips;
    for (const DigitStrip& strip : message->strips)
        strips.emplace_back(strip.line, strip.object.type);
    EXPECT_EQ(strips, (std::vector<std::pair<int, int>> { { 4, OBJ_COUNTER }, { 6, OBJ_YEAR }, { 8, OBJ_MONTH },
                          { 9, OBJ_YEAR_DIGIT }, { 12, OBJ_EXPIRY_DAY } }));
    // Composing leaves the document's own list of objects as it was.
    EXPECT_EQ(Ids(doc.Objects()), Ids(before));
}

TEST_F(MessageFileTest, SecondSaveRemovesAStaleStripAndWritesTheSameFiles)
{
    FillGoldenMessage(doc, FixturePath(QStringLiteral("logo.bmp")));
    SaveAs(QStringLiteral("golden"));
    QDir folder(Work(QStringLiteral("golden")));
    std::map<QString, std::string> first;
    // The first snapshot takes only visible files, and the second below also takes hidden files
    // and folders, so equal maps show that the second save adds no entry of any kind.
    for (const QString& name : folder.entryList(QDir::Files))
        first[name] = FileBytes(folder.filePath(name));
    // The empty v99.bin belongs to no line of the message, so the second save must remove it while
    // rewriting the same bytes.
    QFile stale(folder.filePath(QStringLiteral("v99.bin")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    // No file answer is queued, and the second save writes back into the same folder.
    doc.OnFileSave();
    std::map<QString, std::string> second;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot))
        second[name] = FileBytes(folder.filePath(name));
    EXPECT_EQ(second, first);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MessageFileTest, WhatIsNoFileWhereAStripMustGoFailsTheSaveAndKeepsTheOldFiles)
{
    // The second case links v4.bin to this file outside the message folder, and its bytes must
    // stay "outside" after the failed save.
    const QString outside = Work(QStringLiteral("outside.bin"));
    WriteBytes(outside, "outside");
    // what names the case and is also the message name, lay puts a folder or a link where the
    // strip v4.bin belongs, and kept checks that this entry survived the save.
    const struct
    {
        const char* what;
        std::function<void(QDir&)> lay;
        std::function<void(const QDir&)> kept;
    } cases[] = {
        { "a folder", [](QDir& folder) { ASSERT_TRUE(folder.mkpath(QStringLiteral("v4.bin/kept.bmp"))); },
            [](const QDir& folder) {
                EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("v4.bin/kept.bmp"))).exists());
            } },
        { "a link to a file outside",
            [&](QDir& folder) { ASSERT_TRUE(QFile::link(outside, folder.filePath(QStringLiteral("v4.bin")))); },
            [&](const QDir& folder) {
                EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("v4.bin"))).symLinkTarget(), outside);
                EXPECT_EQ(FileBytes(outside), "outside");
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.messages.clear();
        // Each case starts from a new document, so it is saved as a new message in a folder of its
        // own.
        doc.OnFileNew();
        FillGoldenMessage(doc, FixturePath(QStringLiteral("logo.bmp")));
        SaveAs(QString::fromUtf8(c.what));
        QDir folder(Work(QString::fromUtf8(c.what)));
        const std::string oldMessage = FileBytes(folder.filePath(QStringLiteral("1.VRX")));
        // v4.bin is removed first so that lay can put its folder or link in the same place.
        ASSERT_TRUE(folder.remove(QStringLiteral("v4.bin")));
        c.lay(folder);
        // With v6.bin gone, its absence after the failed save shows that no strip was written
        // either.
        ASSERT_TRUE(folder.remove(QStringLiteral("v6.bin")));
        MsgObject text = doc.GetMsgObject(1);
        // Changing the text means a save that succeeded would give a different 1.VRX, so the
        // equality check below proves that nothing was written.
        text.text = QStringLiteral("changed");
        doc.SetMsgObject(text);

        doc.OnFileSave();
        ASSERT_EQ(prompts.messages.size(), 1u);
        // The operator hears what stands in the way, where, and what to do.
        EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("\"v4.bin\", which is no file")));
        EXPECT_TRUE(prompts.messages[0].text.contains(folder.path()));
        EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("Move or rename")));
        EXPECT_EQ(FileBytes(folder.filePath(QStringLiteral("1.VRX"))), oldMessage);
        EXPECT_FALSE(folder.exists(QStringLiteral("v6.bin")));
        c.kept(folder);
        // The System filter also lists links, including broken ones, so the list shows the
        // obstacle in place, v6.bin still absent and no new entry.
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
            (QStringList { "1.VRX", "1.bin", "logo.bmp", "v12.bin", "v4.bin", "v8.bin", "v9.bin" }));
    }
}

TEST_F(MessageFileTest, GoldenMessageReadsBackAsItWasSaved)
{
    CDravixDoc saved;
    FillGoldenMessage(saved, FixturePath(QStringLiteral("logo.bmp")));
    // The fixture's doc reads the file, and saved, filled in memory, provides the expected values.
    Open(FixturePath(QStringLiteral("golden_message.VRX")));

    // The list in writing order, the counter back at even units and the second text without its
    // weight of 700, which the style field cannot carry.
    std::vector<MsgObject> expected;
    for (int id : { 0, 1, 2, 3, 4, 9, 10, 11, 12 })
        expected.push_back(saved.GetMsgObject(id));
    expected[3].tracker.m_rect = CRect(100, 150, 180, 225);
    expected[2].font.lfWeight = FW_NORMAL;
    ASSERT_EQ(doc.Objects().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(doc.Objects()[i], expected[i]) << "object " << expected[i].id;

    EXPECT_EQ(doc.CounterRecords(), saved.CounterRecords());
    EXPECT_EQ(doc.ShapeRecords(), saved.ShapeRecords());
    ASSERT_EQ(doc.BarcodeRecords().size(), 1u);
    // Besides its plain fields, the barcode that is read back carries dot rows equal to those that
    // RenderBarcodeDots makes from the in-memory record.
    const _VRX_BARCODE_INFO code = doc.GetBarcodeInfo(9);
    EXPECT_EQ(code.data, QStringLiteral("123"));
    EXPECT_EQ(code.symbology, 1);
    EXPECT_EQ(code.textHeight, 24);
    EXPECT_EQ(code.showText, 1);
    EXPECT_EQ(code.height, 150);
    _VRX_BARCODE_INFO rendered = saved.GetBarcodeInfo(9);
    RenderBarcodeDots(&rendered);
    // Both row pointers must be set before they are dereferenced below.
    ASSERT_TRUE(code.rows && rendered.rows);
    EXPECT_EQ(*code.rows, *rendered.rows);
    EXPECT_EQ(code.width, rendered.width);
    EXPECT_FALSE(code.rows->IsEmpty());
    ASSERT_EQ(doc.ImageRecords().size(), 1u);
    EXPECT_EQ(doc.GetImgContent(12).fileName, QStringLiteral("logo.bmp"));
    const ImgContent image = doc.GetImgContent(12);
    EXPECT_EQ(image.threshold, 50);
    // logo.bmp is 4 x 2 pixels, black and white in a checkerboard, black top left.
    ASSERT_TRUE(image.rows);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.rows->At(x, y), (x + y) % 2 == 0 ? 1 : 0) << x << "," << y;

    // Here 13 is one past the largest id read, 12, and the selection and the current object are
    // the last object in the list.
    EXPECT_EQ(doc.NextId(), 13);
    EXPECT_EQ(doc.SelectedId(), 12);
    EXPECT_EQ(doc.CurrentObject(), doc.Objects().back());
    EXPECT_EQ(doc.FilePath(), FixturePath(QStringLiteral("golden_message.VRX")));
    EXPECT_EQ(doc.FileTitle(), QStringLiteral("golden_message.VRX"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("golden_message.VRX"));
}

// Records how the document drives its views: added counts AddObjectItem calls, and
// RebuildFromDocument stores that count, so rebuiltWith stays -1 until a rebuild happens and shows
// how many items were added before it.
class CountingViews final : public DocumentViews
{
public:
    void SelectFirstObject() override { }
    bool IsReady() const override { return ready; }
    void InitGrid() override { }
    void FillRootProperties() override { }
    void AddObjectItem() override { ++added; }
    void RebuildFromDocument() override { rebuiltWith = added; }
    void DeleteSelectedItem() override { }

    bool ready = true;
    int added = 0;
    int rebuiltWith = -1;
};

TEST_F(MessageFileTest, OpenWaitsForTheFrameAndRefillsTheTree)
{
    CountingViews views;
    doc.SetDocumentViews(&views);
    // While IsReady is false, the open leaves the single object in place and never takes the
    // queued answer.
    views.ready = false;
    Open(FixturePath(QStringLiteral("golden_message.VRX")));
    EXPECT_EQ(doc.Objects().size(), 1u);
    EXPECT_EQ(prompts.fileAnswers.size(), 1u);

    views.ready = true;
    // The answer left unused by the first open is cleared so that the next open takes only its
    // own.
    prompts.fileAnswers.clear();
    Open(FixturePath(QStringLiteral("golden_message.VRX")));
    EXPECT_EQ(views.rebuiltWith, 0);
    // The rebuild came before any additions, and then one item was added for each of the nine
    // top-level objects.
    EXPECT_EQ(views.added, 9);
    // views is a local of the test body, so it is detached before it goes out of scope while the
    // fixture's doc lives on.
    doc.SetDocumentViews(nullptr);
}

TEST_F(MessageFileTest, ReadBackMessageSavesToTheSameFile)
{
    Open(FixturePath(QStringLiteral("golden_message.VRX")));
    // Opened from outside a message folder, the message is saved under a new name.
    SaveAs(QStringLiteral("again"));
    EXPECT_EQ(FileBytes(Work(QStringLiteral("again/1.VRX"))), FileBytes(FixturePath(QStringLiteral("golden_message.VRX"))));
}

TEST(MessageLineFormat, ValuesAreClampedToTheirFieldWidths)
{
    MsgObject counter;
    counter.type = OBJ_COUNTER;
    // Each value is clamped to what its field can hold, sign included: -300000 in a five-character
    // field becomes -9999, and 400000 becomes 99999.
    counter.tracker.m_rect = CRect(-300000, -70000, 400000, 123456);
    counter.cursor = 20;
    counter.drag = -1000;
    LineSideRecords side;
    // In eight-character fields, 123456789 becomes 99999999 and -123456789 becomes -9999999, while
    // 5 is padded to 00000005.
    side.counter = { 1, 1234, 123456789, -123456789, 5 };
    const auto fields = Fields(TopLevelLine(counter, 7, side));
    ASSERT_EQ(fields.size(), 22u);
    const std::vector<std::string> head(fields.begin(), fields.begin() + 16);
    EXPECT_EQ(head,
        (std::vector<std::string> { "007", "002", "-9999", "-9999", "99999", "99999", "F", "-99", "999", "000", "000",
            "000", "000", "99999999", "-9999999", "00000005" }));
    // The last field carries the line end "\r\n", so a Fields split leaves it in place.
    EXPECT_EQ(fields[21], "000\r\n");
}

// 館, 繼 and 乛 are GBK characters whose second byte is '^'.
TEST(MessageLineFormat, TextFieldsCarryOnlyWhatCannotBreakTheLine)
{
    MsgObject text;
    text.type = OBJ_TEXT;
    // Carets, the CR LF break and any character that can't be written become '?', as do the three
    // characters whose encoded form would hold a caret; the literal '?' stays, which gives five
    // '?' at the end.
    text.text = QStringLiteral(u"a^b\r\nc\u4e2d\u9928\u7E7C\u4E5B\u00DF?");
    text.font.SetFaceName(QStringLiteral("Fa^ce"));
    text.charCount = 6;
    const std::string line = TopLevelLine(text, 1, {});
    const auto fields = Fields(line);
    ASSERT_EQ(fields.size(), 22u);
    // The face name loses its caret in the same way, which keeps the field count at 22.
    EXPECT_EQ(fields[19], "Fa?ce");
    EXPECT_EQ(fields[21], "a?b??c\xD6\xD0?????\r\n");

    _VRX_BARCODE_INFO code;
    code.data = QStringLiteral("12^3");
    MsgObject barcode;
    barcode.type = OBJ_BARCODE;
    LineSideRecords side;
    side.barcode = code;
    // A caret in the barcode data adds no field to the line.
    EXPECT_EQ(Fields(TopLevelLine(barcode, 1, side)).size(), 22u);
}

// What the property grid keeps of a typed text is what the writer writes and a reader reads.
TEST(MessageLineFormat, LineTextIsWhatTheLineReadsBackAndNamesEachLostCharacterOnce)
{
    QStringList unkept;
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString typed = QStringLiteral(u"\u00DF\u751F\u00DF") + emoji + QStringLiteral(u"\u00E9\u5716\u66F8\u9928^?");
    // Each lost character is named once, in first-seen order: ß occurs twice but is listed once,
    // and the emoji of two code units turns into a single '?'.
    const QString kept = LineText(typed, &unkept);
    EXPECT_EQ(kept, QStringLiteral(u"?\u751F??\u00E9\u5716\u66F8???"));
    EXPECT_EQ(unkept, (QStringList { QStringLiteral(u"\u00DF"), emoji, QStringLiteral(u"\u9928"), QStringLiteral("^") }));
    MsgObject text;
    text.type = OBJ_TEXT;
    text.text = typed;
    // Writing the line and converting its bytes back with FromAnsi gives exactly the kept text
    // followed by the line end.
    EXPECT_EQ(FromAnsi(Fields(TopLevelLine(text, 1, {}))[21]), kept + QStringLiteral("\r\n"));
    // Applying LineText to text it has already kept changes nothing.
    EXPECT_EQ(LineText(kept), kept);
}

TEST(MessageLineFormat, StyleCountsOnlyWeight800)
{
    const struct
    {
        int weight;
        int italic;
        int underline;
        int style;
    } cases[] = { { 700, 0, 0, 0 }, { 800, 0, 0, 1 }, { 400, 1, 0, 2 }, { 400, 0, 1, 4 }, { 800, 1, 1, 7 } };
    for (const auto& c : cases) {
        LOGFONTW font;
        font.lfWeight = c.weight;
        font.lfItalic = static_cast<std::uint8_t>(c.italic);
        font.lfUnderline = static_cast<std::uint8_t>(c.underline);
        EXPECT_EQ(FontStyle(font), c.style) << c.weight << c.italic << c.underline;
    }
}

TEST_F(MessageFileTest, MessageOfMoreThan999LinesIsRefused)
{
    // The default message already has its root line, so 999 objects need 1000 lines and the save
    // is refused, while 998 objects fill exactly 999.
    for (int id = 1; id <= 999; ++id) {
        MsgObject text;
        text.id = id;
        text.type = OBJ_TEXT;
        doc.AddMsgObject(text);
    }
    SaveAs(QStringLiteral("long"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("999")));
    // A refused save creates no folder and leaves the document without a path.
    EXPECT_FALSE(QDir(Work(QStringLiteral("long"))).exists());
    EXPECT_TRUE(doc.FilePath().isEmpty());

    CDravixDoc fits;
    for (int id = 1; id <= 998; ++id) {
        MsgObject text;
        text.id = id;
        text.type = OBJ_TEXT;
        fits.AddMsgObject(text);
    }
    prompts.fileAnswers.push_back(Work(QStringLiteral("fits.VRX")));
    fits.OnFileSave();
    // The count stays at the one earlier message, so the message of 998 objects saves without any
    // report.
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(QFile::exists(Work(QStringLiteral("fits/1.VRX"))));
}

// Golden gives its name "demo", an empty file and a file holding only a text line give "Null", and
// a missing file leaves output untouched.
TEST(PeekMessageFileText, GivesTheNameOrNull)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.path() + u'/' + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const struct
    {
        QString path;
        QString expected;
    } cases[] = {
        { FixturePath(QStringLiteral("golden_message.VRX")), QStringLiteral("demo") },
        { write("empty.VRX", {}), QStringLiteral("Null") },
        { write("text.VRX",
              "001^001^00010^00000^00210^00150^0^001^003^000^000^000^000^00000000^00000000^00000000^00000000^0000^"
              "0000^Arial^007^ABC\r\n"),
            QStringLiteral("Null") },
        { dir.path() + QStringLiteral("/missing.VRX"), QStringLiteral("unchanged") },
    };
    for (const auto& c : cases) {
        QString output = QStringLiteral("unchanged");
        PeekMessageFileText(c.path, output);
        EXPECT_EQ(output, c.expected) << c.path.toStdString();
    }
}

} // namespace
