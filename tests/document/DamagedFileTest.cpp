/*
 * Feeds damaged or unusual message text to the reader, and to the document's File Open and File
 * Save, and checks that damage stays within its own line and that a saved file reopens as it was
 * first read. Some tests call ReadMessageText directly on strings built from kRoot, kText and
 * TextLine. Others write files into a temporary folder and answer the file prompts through
 * ScriptedPrompts. The messages it records show whether the user was told of a failure. Find looks
 * objects up by id in the reader's output.
 */
#include "CDravixDoc.h"
#include "GoldenMessage.h"
#include "MessageFileReader.h"
#include "MsgObjectType.h"
#include "Pipes.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// First line of every built text; the tests expect it back as object id 0 with text "demo".
const std::string kRoot
    = "001^031^00000^00000^00000^00000^0^000^000^000^000^000^000^00000000^00000000^00000000^00000000^0000^0000^"
      "0000^000^demo";
// Last line of the built texts. Every case expects it as object id 2 with text "ABC", face
// "Arial", bold weight and rect (10, 0, 210, 150), whatever damage the line before it holds.
const std::string kText
    = "003^001^00010^00000^00210^00150^0^001^003^000^000^000^000^00000000^00000000^00000000^00000000^0000^0000^"
      "Arial^007^ABC";

// Builds a text object line with a chosen face and text, which the tests read back as object id 1.
std::string TextLine(const std::string& face, const std::string& text)
{
    return "002^001^00010^00000^00210^00150^0^001^003^000^000^000^000^00000000^00000000^00000000^00000000^0000^"
           "0000^"
        + face + "^000^" + text;
}

// Linear search through the reader's objects; it returns null when no object has the id, which the
// unknown-type case checks for.
const MsgObject* Find(const MessageFileContent& content, int id)
{
    for (const MsgObject& object : content.objects)
        if (object.id == id) return &object;
    return nullptr;
}

// Whatever the middle line holds, the lines around it read as they were written.
TEST(DamagedMessageFile, ABadLineAffectsOnlyItself)
{
    // Each case places one middle line between kRoot and kText; check, when set, adds expectations
    // about what that middle line became.
    const struct
    {
        const char* name;
        std::string middle;
        // Line end written after the middle line and after the last line; empty means the text has
        // no final line end.
        std::string end;
        std::function<void(const MessageFileContent&)> check;
    } cases[] = {
        { "5,000 characters without a separator", std::string(5000, 'x'), "\r\n", nullptr },
        { "5,000-character text", TextLine("Arial", std::string(4900, 't')), "\r\n",
            [](const MessageFileContent& c) { EXPECT_EQ(Find(c, 1)->text.size(), 4900); } },
        { "100-character face", TextLine(std::string(100, 'F'), "t"), "\r\n",
            [](const MessageFileContent& c) { EXPECT_EQ(Find(c, 1)->font.FaceName(), QString(31, u'F')); } },
        { "missing fields", "002^001^00010", "\r\n",
            [](const MessageFileContent& c) {
                // The short line still yields an object whose left edge is expected to be 10 and
                // whose missing text comes out empty.
                EXPECT_EQ(Find(c, 1)->tracker.m_rect.left, 10);
                EXPECT_TRUE(Find(c, 1)->text.isEmpty());
            } },
        { "unknown type", "002^017^00010^00000^00210^00150^0^001^003^000^000^000^000", "\r\n",
            [](const MessageFileContent& c) { EXPECT_EQ(Find(c, 1), nullptr); } },
        { "LF only", TextLine("Arial", "t"), "\n", nullptr },
        { "no final line end", TextLine("Arial", "t"), "", nullptr },
        { "bare CR line ends", TextLine("Arial", "t"), "\r", nullptr },
        { "empty line", "", "\r\n", nullptr },
        { "barcode data shorter than its count",
            "002^027^00710^00000^00900^00150^0^001^009^001^024^001^12 more^00000000", "\r\n",
            [](const MessageFileContent& c) { EXPECT_EQ(c.barcodes.at(0).data, QStringLiteral("12")); } },
        { "image name with folders", "002^026^00220^00000^00300^00075^1^001^000^050^000^000^../../etc/x.bmp", "\r\n",
            [](const MessageFileContent& c) { EXPECT_EQ(c.images.at(0).fileName, QStringLiteral("x.bmp")); } },
        { "member of no group",
            "002^003^00210^00000^00240^00150^0^000^000^000^000^000^000^00000000^00000000^00000000^00000002^0009^0000^"
            "Arial^001^26",
            "\r\n", [](const MessageFileContent& c) { EXPECT_EQ(c.objects.size(), 2u); } },
        // Groups are made of texts and date parts only, so the next save keeps an expiry part.
        { "expiry part claiming to be a member of the root",
            "002^015^00210^00000^00240^00150^0^001^000^000^000^000^000^00000030^00000000^00000000^00000002^0001^0000^"
            "0000^000^08",
            "\r\n",
            [](const MessageFileContent& c) {
                // The expiry part is expected to stay as a top-level object with memberFlag
                // cleared and its value 30 kept, and the root gets no members from it.
                EXPECT_TRUE(Find(c, 0)->members.empty());
                ASSERT_NE(Find(c, 1), nullptr);
                EXPECT_EQ(Find(c, 1)->type, OBJ_EXPIRY_DAY);
                EXPECT_EQ(Find(c, 1)->days, 30);
                EXPECT_EQ(Find(c, 1)->memberFlag, 0);
            } },
        { "top-level date part keeps the default face",
            "002^004^00210^00000^00240^00150^0^001^000^000^000^000^000^00000000^00000000^00000000^00000000^0000^0000^"
            "0000^000^000",
            "\r\n",
            [](const MessageFileContent& c) {
                // A top-level date part is expected with the default face "Arial" and text "00".
                EXPECT_EQ(Find(c, 1)->font.FaceName(), QStringLiteral("Arial"));
                EXPECT_EQ(Find(c, 1)->text, QStringLiteral("00"));
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no final line end the lines still need a separator between them, so "\n" joins
        // them; the "no final line end" case reads kRoot + "\n" + middle + "\n" + kText.
        const std::string eol = c.end.empty() ? "\n" : c.end;
        const MessageFileContent content = ReadMessageText(kRoot + eol + c.middle + eol + kText + c.end);
        ASSERT_NE(Find(content, 0), nullptr);
        EXPECT_EQ(Find(content, 0)->text, QStringLiteral("demo"));
        const MsgObject* text = Find(content, 2);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, QStringLiteral("ABC"));
        EXPECT_EQ(text->font.FaceName(), QStringLiteral("Arial"));
        EXPECT_EQ(text->font.lfWeight, kBoldWeight);
        EXPECT_EQ(text->tracker.m_rect, CRect(10, 0, 210, 150));
        // Every case has three lines, including the empty-middle and unknown-type cases, so
        // lineCount counts lines read, not objects kept.
        EXPECT_EQ(content.lineCount, 3);
        if (c.check) c.check(content);
    }
}

TEST(DamagedMessageFile, FailedOpenKeepsTheMessageAndSaysSo)
{
    QTemporaryDir dir;
    QFile empty(dir.path() + QStringLiteral("/empty.VRX"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // An empty file, a missing file and a folder are each expected to fail to open.
    for (const QString& path : { empty.fileName(), dir.path() + QStringLiteral("/missing.VRX"), dir.path() }) {
        SCOPED_TRACE(path.toStdString());
        ScriptedPrompts prompts;
        CDravixDoc doc;
        // Gives the document a text object, a path and a title before the open, so the failure can
        // be seen to leave all three as they were.
        MsgObject text;
        text.id = 1;
        text.type = OBJ_TEXT;
        doc.AddMsgObject(text);
        doc.SetFileTitleAndPath(QStringLiteral("1.VRX"), QStringLiteral("/kept/1.VRX"));
        doc.SetTitle(QStringLiteral("1.VRX"));

        prompts.fileAnswers.push_back(path);
        doc.OnFileOpen();
        // Exactly one message per failed open, and the document keeps its root and text, its path
        // and its title.
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(doc.Objects().size(), 2u);
        EXPECT_EQ(doc.FilePath(), QStringLiteral("/kept/1.VRX"));
        EXPECT_EQ(doc.GetTitle(), QStringLiteral("1.VRX"));
    }
}

// A pipe where a file should be is refused at once: File Open says the message file cannot be
// read, a picture that is a pipe leaves its image without dots, and the name line stays as it was.
TEST(DamagedMessageFile, APipeIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.path() + QStringLiteral("/pipe.VRX");
    // The picture the message names is a pipe too, so reading the image must also return at once.
    ASSERT_TRUE(MakePipe(pipe));
    ASSERT_TRUE(MakePipe(dir.path() + QStringLiteral("/logo.bmp")));
    QFile message(dir.path() + QStringLiteral("/1.VRX"));
    ASSERT_TRUE(message.open(QIODevice::WriteOnly));
    // A root line followed by one image line that names logo.bmp.
    message.write(QByteArray::fromStdString(kRoot + "\r\n002^026^00220^00000^00300^00075^1^001^000^050^000^000^logo.bmp"
        + "^00000000^00000000^00000000^00000000^0000^0000^0000^000^000\r\n"));
    message.close();

    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(pipe);
    // Wrapped in ReturnsInTime, so an open that blocks on the pipe shows up as a failure rather
    // than a hang.
    ASSERT_TRUE(ReturnsInTime([&] { doc.OnFileOpen(); }));
    EXPECT_EQ(prompts.messages.size(), 1u);

    prompts.fileAnswers.push_back(message.fileName());
    ASSERT_TRUE(ReturnsInTime([&] { doc.OnFileOpen(); }));
    // The count is still 1 from the pipe open: opening 1.VRX adds no message, even though its
    // picture is a pipe.
    EXPECT_EQ(prompts.messages.size(), 1u);
    ASSERT_EQ(doc.Objects().size(), 2u);
    EXPECT_EQ(doc.GetImgContent(1).fileName, QStringLiteral("logo.bmp"));
    // The image keeps its file name but has no rows.
    EXPECT_FALSE(doc.GetImgContent(1).rows);

    QString name = QStringLiteral("unchanged");
    // name starts as "unchanged", so any write by PeekMessageFileText on the pipe would show.
    ASSERT_TRUE(ReturnsInTime([&] { PeekMessageFileText(pipe, name); }));
    EXPECT_EQ(name, QStringLiteral("unchanged"));
}

// A save writes at most 999 lines; a longer file is refused before the views are filled with it.
TEST(DamagedMessageFile, AFileWithMoreLinesThanASaveWritesIsRefused)
{
    // 999 is the largest count expected to be accepted, 1000 the first refused, and 20000 far past
    // the limit.
    for (const int lines : { 999, 1000, 20000 }) {
        SCOPED_TRACE(lines);
        QTemporaryDir dir;
        QFile file(dir.path() + QStringLiteral("/1.VRX"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        std::string text = kRoot + "\r\n";
        // lines counts the root, so the loop adds lines - 1 text lines; 999 gives a root plus 998
        // texts, the 999 objects checked below.
        for (int line = 1; line < lines; ++line)
            text += TextLine("Arial", "t") + "\r\n";
        file.write(QByteArray::fromStdString(text));
        file.close();

        ScriptedPrompts prompts;
        CDravixDoc doc;
        prompts.fileAnswers.push_back(file.fileName());
        doc.OnFileOpen();
        if (lines <= 999) {
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_EQ(doc.Objects().size(), static_cast<std::size_t>(lines));
            continue;
        }
        // A refusal gives one message naming the line count and the file, and leaves the fresh
        // document with only the root "msg" and no path.
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("has %1 lines, more than the 999").arg(lines)))
            << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(prompts.messages[0].text.contains(file.fileName()));
        ASSERT_EQ(doc.Objects().size(), 1u);
        EXPECT_EQ(doc.Objects()[0].text, QStringLiteral("msg"));
        EXPECT_TRUE(doc.FilePath().isEmpty());
    }
}

TEST(DamagedMessageFile, LostRootLineGetsADefaultRoot)
{
    QTemporaryDir dir;
    QFile file(dir.path() + QStringLiteral("/1.VRX"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is not a root line; the text line after it is still expected to read.
    file.write(QByteArray::fromStdString("garbage\r\n" + kText + "\r\n"));
    file.close();

    ScriptedPrompts prompts;
    CDravixDoc doc;
    prompts.fileAnswers.push_back(file.fileName());
    doc.OnFileOpen();
    ASSERT_EQ(doc.Objects().size(), 2u);
    // A default root is expected at the front, with an id below NextId and different from the
    // text's id 1.
    EXPECT_EQ(doc.Objects()[0].type, OBJ_MESSAGE);
    EXPECT_EQ(doc.Objects()[1].id, 1);
    EXPECT_LT(doc.Objects()[0].id, doc.NextId());
    EXPECT_NE(doc.Objects()[0].id, doc.Objects()[1].id);
}

// An image line may name a file that the save writes, and a bitmap may stand under that name in
// the message folder; the save must not then replace its own file with the bitmap.
TEST(DamagedMessageFile, ImageNamedLikeASavedFileLeavesTheSaveAlone)
{
    // Counter line whose strip the save is expected to write as v2.bin, the file read back at the
    // end.
    const std::string counter
        = "002^002^00050^00150^00090^00225^4^001^004^000^000^000^000^00009999^00000001^00000042^00000000^0000^"
          "0000^0000^000^000";
    // On a drive that ignores case, as the printer's, "V2.BIN" is the strip too.
    for (const char* name : { "v2.bin", "V2.BIN" }) {
        SCOPED_TRACE(name);
        QTemporaryDir work;
        const QString folder = work.path() + u'/';
        QFile text(folder + QStringLiteral("1.VRX"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(QByteArray::fromStdString(kRoot + "\r\n" + counter + "\r\n003^026^00220^00000^00300^00075^1^001^000^050^"
            + "000^000^" + name + "^00000000^00000000^00000000^00000000^0000^0000^0000^000^000\r\n"));
        text.close();
        // A real bitmap stands under the very name the image line gives.
        ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("logo.bmp")), folder + QString::fromLatin1(name)));
        QFile bin(folder + QStringLiteral("1.bin"));
        ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
        bin.write(QByteArray(16, '\0'));
        bin.close();

        ScriptedPrompts prompts;
        CDravixDoc doc;
        prompts.fileAnswers.push_back(text.fileName());
        doc.OnFileOpen();
        // On open, an image that names a file the save writes is expected to lose its file name.
        EXPECT_TRUE(doc.GetImgContent(2).fileName.isEmpty());
        doc.OnFileSave();
        EXPECT_TRUE(prompts.messages.empty());
        QFile strip(folder + QStringLiteral("v2.bin"));
        ASSERT_TRUE(strip.open(QIODevice::ReadOnly));
        // A BMP file begins with the bytes "BM", so a strip starting with them would be the copied
        // bitmap.
        EXPECT_FALSE(strip.readAll().startsWith("BM"));
    }
}

// Damaged files read as what a save writes of them: the first opening shows what every later
// one shows, and the saved file holds it. (The replay of the message fuzz target checks every
// object and record of these files through the same round.)
TEST(DamagedMessageFile, OpensAsItWillBeSaved)
{
    const struct
    {
        const char* file;
        std::function<void(const CDravixDoc&)> check;
    } cases[] = {
        { "member_of_a_text.VRX",
            [](const CDravixDoc& doc) {
                ASSERT_EQ(doc.Objects().size(), 4u);
                for (const MsgObject& object : doc.Objects())
                    EXPECT_TRUE(object.members.empty());
                // A month claiming the text as its group, a text claiming the root.
                const MsgObject& month = doc.Objects()[2];
                EXPECT_EQ(month.type, OBJ_MONTH);
                EXPECT_EQ(month.memberFlag, 0);
                EXPECT_EQ(month.text, QStringLiteral("00"));
                EXPECT_EQ(month.tracker.m_rect, CRect(220, 0, 250, 150));
                const MsgObject& text = doc.Objects()[3];
                EXPECT_EQ(text.text, QStringLiteral("-"));
                EXPECT_EQ(text.memberFlag, 0);
                EXPECT_EQ(text.font.lfWeight, kBoldWeight);
            } },
        { "broken_gbk.VRX",
            [](const CDravixDoc& doc) {
                // Characters that cannot be read are expected as '?', both in the root's text and
                // in the barcode data.
                EXPECT_EQ(doc.Objects().at(0).text, QStringLiteral("msg? x"));
                const _VRX_BARCODE_INFO code = doc.GetBarcodeInfo(doc.Objects().at(1).id);
                EXPECT_EQ(code.data, QStringLiteral("A?0B"));
                ASSERT_TRUE(code.rows);
                EXPECT_FALSE(code.rows->IsEmpty());
            } },
        { "date_part_without_text.VRX",
            [](const CDravixDoc& doc) {
                ASSERT_EQ(doc.Objects().size(), 3u);
                for (const MsgObject& part : { doc.Objects()[1], doc.Objects()[2] }) {
                    EXPECT_EQ(part.text, QStringLiteral("00"));
                    EXPECT_EQ(part.charCount, 2u);
                    // A date part's line has no room for a face: "SimSun" and style 7 are not kept.
                    EXPECT_EQ(part.font, MsgObject().font);
                }
            } },
        { "group_count.VRX",
            [](const CDravixDoc& doc) {
                const MsgObject& group = doc.Objects().at(1);
                EXPECT_EQ(group.charCount, 4u);
                EXPECT_EQ(group.days, 5);
                ASSERT_EQ(group.members.size(), 2u);
                // The group keeps both its members, and the second member gets the default face
                // and bold weight.
                EXPECT_EQ(group.members[0].days, 0);
                EXPECT_EQ(group.members[1].text, QStringLiteral("12"));
                EXPECT_EQ(group.members[1].font.FaceName(), QStringLiteral("Arial"));
                EXPECT_EQ(group.members[1].font.lfWeight, kBoldWeight);
            } },
        // A CR ends the line wherever it stands: the rest of the text's line reads as lines of no
        // object.
        { "stray_cr_and_flag.VRX",
            [](const CDravixDoc& doc) {
                ASSERT_EQ(doc.Objects().size(), 2u);
                const MsgObject& text = doc.Objects()[1];
                EXPECT_EQ(text.text, QString());
                // The face is cut where the CR ends the line, leaving "Ari", and the text is
                // empty.
                EXPECT_EQ(text.font.FaceName(), QStringLiteral("Ari"));
                EXPECT_EQ(text.memberFlag, 0);
            } },
        { "cr_line_ends.VRX",
            [](const CDravixDoc& doc) {
                ASSERT_EQ(doc.Objects().size(), 3u);
                EXPECT_EQ(doc.Objects()[0].text, QStringLiteral("demo"));
                EXPECT_EQ(doc.Objects()[1].text, QStringLiteral("ABC"));
                EXPECT_EQ(doc.Objects()[1].font.lfWeight, kBoldWeight);
                EXPECT_EQ(doc.GetCounterInfo(doc.Objects()[2].id).cur, 42);
            } },
        // A double-byte character whose second byte is '^' splits the field; a short line keeps
        // what it has. Neither may change on the way through a save.
        { "split_pair_and_short_line.VRX",
            [](const CDravixDoc& doc) {
                ASSERT_EQ(doc.Objects().size(), 3u);
                EXPECT_EQ(doc.Objects()[1].text, QStringLiteral("A?"));
                EXPECT_EQ(doc.Objects()[2].type, OBJ_COUNTER);
            } },
        { "nul_in_face.VRX",
            [](const CDravixDoc& doc) {
                // A NUL ends the face at "Ar", and every other font field equals the default.
                EXPECT_EQ(doc.Objects().at(1).font.FaceName(), QStringLiteral("Ar"));
                LOGFONTW cut = MsgObject().font;
                cut.SetFaceName(QStringLiteral("Ar"));
                EXPECT_EQ(doc.Objects().at(1).font, cut);
            } },
    };
    // Each fixture is opened and checked, then saved with the prompt answered saved.VRX and
    // reopened from saved/1.VRX, and checked again with the same lambda, so the first opening must
    // already show what the save keeps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir work;
        ScriptedPrompts prompts;
        CDravixDoc opened;
        prompts.fileAnswers.push_back(FixturePath(QStringLiteral("messages/") + c.file));
        opened.OnFileOpen();
        c.check(opened);

        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("saved.VRX")));
        opened.OnFileSave();
        CDravixDoc reopened;
        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("saved/1.VRX")));
        reopened.OnFileOpen();
        // One ScriptedPrompts serves both documents, so this covers the open, the save and the
        // reopen: none may have shown a message.
        EXPECT_TRUE(prompts.messages.empty());
        c.check(reopened);
    }
}

} // namespace
