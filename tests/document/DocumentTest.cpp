/*
 * Unit tests of CDravixDoc's in-memory model: its state after construction, object names and date
 * formats loaded from another INI file, lookups of unknown ids, deletion, locking, File New and
 * the text-code conversion. FillMessage builds a fixed message with one object of each kind and
 * its side record, so the deletion tests can see which record goes. RecordingViews logs the view
 * notifications the document sends, in order. LoadTexts repeats the loading steps against a chosen
 * file.
 */
#include "CDravixDoc.h"
#include "CommandIds.h"
#include "DocumentViews.h"
#include "MsgObjectType.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString FixturePath(const char* name)
{
    return QStringLiteral(DRAVIX_FIXTURES "/") + QString::fromLatin1(name);
}

// Reloads the texts of a document from another INI file, as the constructor does from Language.ini.
void LoadTexts(CDravixDoc& doc, const QString& path)
{
    // The path is set first, so the reset and both loaders that follow read the new file.
    doc.Ini().SetPathName(path);
    doc.ResetContent();
    doc.LoadObjectNames();
    doc.LoadDateFormats();
}

// An object with only id and type set; every other field keeps its default.
MsgObject Object(int id, int type)
{
    MsgObject object;
    object.id = id;
    object.type = type;
    return object;
}

// A message of root, text 1, counter 2, rectangle 3, barcode 4, image 5, with their side records.
void FillMessage(CDravixDoc& doc)
{
    doc.AddMsgObject(Object(1, OBJ_TEXT));
    doc.AddMsgObject(Object(2, OBJ_COUNTER));
    // Counter record for object 2; the unknown-id test later reads its digits back as 8.
    doc.AddCounterInfo({ 2, 8, 99999999, 0, 0 });
    doc.AddMsgObject(Object(3, OBJ_RECTANGLE));
    doc.AddDrawInfo({ 3, 2, 1 });
    doc.AddMsgObject(Object(4, OBJ_BARCODE));
    _VRX_BARCODE_INFO barcode;
    barcode.id = 4;
    doc.AddBarcodeInfo(barcode);
    doc.AddMsgObject(Object(5, OBJ_IMAGE));
    ImgContent image;
    image.id = 5;
    doc.AddImgContent(image);
    // Ids 1 to 5 are in use, so the next new id is 6.
    doc.SetNextId(6);
}

std::vector<int> Ids(const CDravixDoc& doc)
{
    std::vector<int> ids;
    for (const MsgObject& object : doc.Objects())
        ids.push_back(object.id);
    return ids;
}

class RecordingViews final : public DocumentViews
{
public:
    // Names in call order; the File New test compares the exact sequence.
    std::vector<const char*> calls;
    void SelectFirstObject() override { calls.push_back("SelectFirstObject"); }
    void InitGrid() override { calls.push_back("InitGrid"); }
    void FillRootProperties() override { calls.push_back("FillRootProperties"); }
    void AddObjectItem() override { calls.push_back("AddObjectItem"); }
    void RebuildFromDocument() override { calls.push_back("RebuildFromDocument"); }
    void DeleteSelectedItem() override { calls.push_back("DeleteSelectedItem"); }
};

} // namespace

TEST(Document, ConstructedOnTheShippedTexts)
{
    CDravixDoc doc;
    ASSERT_EQ(doc.Objects().size(), 1u);
    const MsgObject& root = doc.Objects().front();
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.type, OBJ_MESSAGE);
    EXPECT_EQ(root.text, QStringLiteral("msg"));
    EXPECT_EQ(root.drag, 0);
    EXPECT_EQ(root.name, doc.GetObjectName(OBJ_MESSAGE));
    EXPECT_FALSE(root.name.isEmpty());
    EXPECT_EQ(doc.NextId(), 1);
    EXPECT_EQ(doc.SelectedId(), 0);
    EXPECT_EQ(doc.MessageLength(), 0);
    EXPECT_EQ(doc.CurrentObject().id, 1);
    EXPECT_EQ(doc.CurrentObject().type, OBJ_NONE);
    EXPECT_TRUE(doc.FileTitle().isEmpty());
    EXPECT_TRUE(doc.FilePath().isEmpty());
    EXPECT_FALSE(doc.IsBusy());
    // g_dateFormats is a namespace-scope variable, so each test reads it right after its own load.
    EXPECT_GE(g_dateFormats.size(), 5u);
    for (const QString& format : g_dateFormats)
        EXPECT_FALSE(format.isEmpty());
}

TEST(Document, ReadsNamesAndDateFormatsFromItsTexts)
{
    CDravixDoc doc;
    LoadTexts(doc, FixturePath("document_texts.ini"));
    // Each type from 0 to kObjectTypeCount - 1 is expected to be named "name" plus its number in
    // two digits; type 3 gives "name03".
    for (int type = 0; type < kObjectTypeCount; ++type)
        EXPECT_EQ(doc.GetObjectName(type), QStringLiteral("name%1").arg(type, 2, 10, QChar(u'0')));
    // Ids 33 and -1 are expected to give empty names rather than fail.
    EXPECT_EQ(doc.GetObjectName(33), QString());
    EXPECT_EQ(doc.GetObjectName(-1), QString());
    EXPECT_EQ(doc.Objects().front().name, QStringLiteral("name31"));
    EXPECT_EQ(g_dateFormats, (std::vector<QString> { "YYYY-MM-DD", "HH:NN", "DD.MM.YY" }));
}

TEST(Document, DateFormatCountThatIsNoNumberGivesNoFormats)
{
    const struct {
        const char* count;
        size_t formats;
    } cases[] = { { nullptr, 0 }, { "abc", 0 }, { "-2", 0 }, { "2", 2 }, { "4", 4 } };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("texts.ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Item18]\nDateFormat1=YY\nDateFormat2=MM\n");
        if (c.count) file.write(QByteArray("DateFormatCount=") + c.count + "\n");
        file.close();
        CDravixDoc doc;
        LoadTexts(doc, path);
        EXPECT_EQ(g_dateFormats.size(), c.formats) << (c.count ? c.count : "missing");
    }
}

TEST(Document, MissingTextsGiveEmptyNames)
{
    CDravixDoc doc;
    LoadTexts(doc, QStringLiteral("/nonexistent/Language.ini"));
    EXPECT_EQ(doc.GetObjectName(OBJ_TEXT), QString());
    EXPECT_EQ(doc.Objects().front().name, QString());
    EXPECT_TRUE(g_dateFormats.empty());
}

TEST(Document, AccessorsGiveDefaultRecordsForUnknownIds)
{
    CDravixDoc doc;
    const MsgObject none = doc.GetMsgObject(42);
    // An unknown id gives a default record with id -1, type OBJ_NONE and drag 1, not an error.
    EXPECT_EQ(none.id, -1);
    EXPECT_EQ(none.type, OBJ_NONE);
    EXPECT_EQ(none.drag, 1);
    const _VRX_BARCODE_INFO barcode = doc.GetBarcodeInfo(42);
    EXPECT_EQ(barcode.data, QString());
    EXPECT_EQ(barcode.symbology, 1);
    EXPECT_EQ(barcode.showText, 1);
    EXPECT_EQ(barcode.textHeight, 24);
    EXPECT_EQ(doc.GetDrawInfo(42), (_VRX_DRAW_INFO { 0, 1, 0 }));
    EXPECT_EQ(doc.GetCounterInfo(42), (_VRX_COUNTER_INFO {}));
    EXPECT_EQ(doc.GetImgContent(42), ImgContent {});

    // Setters and removers of an unknown id change nothing.
    FillMessage(doc);
    // Id 42 is unknown, so neither call may touch the records of objects 3 and 2.
    doc.SetDrawInfo({ 42, 9, 9 });
    doc.RemoveCounterInfo(42);
    EXPECT_EQ(doc.GetDrawInfo(3), (_VRX_DRAW_INFO { 3, 2, 1 }));
    EXPECT_EQ(doc.GetCounterInfo(2).digits, 8);
}

TEST(Document, SetReplacesTheStoredCopy)
{
    CDravixDoc doc;
    FillMessage(doc);
    // GetMsgObject hands out a copy: the stored object keeps its empty text until SetMsgObject
    // stores the edited copy.
    MsgObject text = doc.GetMsgObject(1);
    text.text = QStringLiteral("changed");
    EXPECT_EQ(doc.GetMsgObject(1).text, QString());
    doc.SetMsgObject(text);
    EXPECT_EQ(doc.GetMsgObject(1).text, QStringLiteral("changed"));
}

TEST(Document, DeleteSelectedTakesTheSideRecordAndSelectsTheObjectBefore)
{
    const struct {
        const char* name;
        int selected;
        std::vector<int> idsAfter;
        int selectedAfter;
    } cases[] = {
        { "text after the root", 1, { 0, 2, 3, 4, 5 }, 0 },
        { "counter in the middle", 2, { 0, 1, 3, 4, 5 }, 1 },
        { "rectangle", 3, { 0, 1, 2, 4, 5 }, 2 },
        { "barcode", 4, { 0, 1, 2, 3, 5 }, 3 },
        { "last, an image", 5, { 0, 1, 2, 3, 4 }, 4 },
        { "the root is refused", 0, { 0, 1, 2, 3, 4, 5 }, 0 },
        { "an unknown id does nothing", 77, { 0, 1, 2, 3, 4, 5 }, 77 },
    };
    // Selection moves to the object before the deleted one in list order, so deleting 3 selects 2.
    // The root 0 is refused, and the unknown id 77 stays selected. Only an actual deletion sends
    // its one view call.
    for (const auto& c : cases) {
        CDravixDoc doc;
        FillMessage(doc);
        RecordingViews views;
        doc.SetDocumentViews(&views);
        doc.SetSelectedId(c.selected);
        doc.OnDeleteSelected();
        EXPECT_EQ(Ids(doc), c.idsAfter) << c.name;
        EXPECT_EQ(doc.SelectedId(), c.selectedAfter) << c.name;
        const bool deleted = c.idsAfter.size() < 6;
        EXPECT_EQ(views.calls.size(), deleted ? 1u : 0u) << c.name;
        // Only the deleted object's side record goes; each other list keeps its one record.
        EXPECT_EQ(doc.CounterRecords().size(), c.selected == 2 ? 0u : 1u) << c.name;
        EXPECT_EQ(doc.ShapeRecords().size(), c.selected == 3 ? 0u : 1u) << c.name;
        EXPECT_EQ(doc.BarcodeRecords().size(), c.selected == 4 ? 0u : 1u) << c.name;
        EXPECT_EQ(doc.ImageRecords().size(), c.selected == 5 ? 0u : 1u) << c.name;
    }
}

TEST(Document, DeletingTheOnlyObjectAfterTheRootSelectsTheRoot)
{
    CDravixDoc doc;
    doc.AddMsgObject(Object(1, OBJ_DATETIME_GROUP));
    doc.SetSelectedId(1);
    // Sent through OnCmdMsg to cover the command routing as well as the deletion.
    doc.OnCmdMsg(ID_DELETE_SELECTED);
    EXPECT_EQ(Ids(doc), std::vector<int> { 0 });
    EXPECT_EQ(doc.SelectedId(), 0);
}

TEST(Document, LockToggleGivesOneOnlyFromZero)
{
    // Only drag 1 toggles to 0; 0, 5 and -1 all become 1.
    const int cases[][2] = { { 0, 1 }, { 1, 0 }, { 5, 1 }, { -1, 1 } };
    for (const auto& [before, after] : cases) {
        CDravixDoc doc;
        FillMessage(doc);
        MsgObject current = doc.GetMsgObject(1);
        current.drag = before;
        // The command acts on the current object, and GetMsgObject(1) shows it was written back to
        // the list.
        doc.SetCurrentObject(current);
        doc.OnCmdMsg(ID_LOCK_SELECTED);
        EXPECT_EQ(doc.GetMsgObject(1).drag, after) << before;
        CCmdUI ui(ID_LOCK_SELECTED);
        // The update handler is expected to set the check state equal to the new drag.
        EXPECT_TRUE(doc.OnUpdateCmdMsg(ui));
        EXPECT_EQ(ui.Checked(), after) << before;
    }
}

TEST(Document, FileNewResetsTheMessageAndTellsTheViews)
{
    CDravixDoc doc;
    FillMessage(doc);
    doc.SetFileTitleAndPath(QStringLiteral("1.VRX"), QStringLiteral("/tmp/m/1.VRX"));
    doc.SetSelectedId(3);
    doc.SetMessageLength(900);
    RecordingViews views;
    doc.SetDocumentViews(&views);
    // File New is expected to clear the objects and all four record lists, reset the ids,
    // selection, length and file names, and send four notifications in the listed order.
    doc.OnCmdMsg(ID_FILE_NEW);
    EXPECT_EQ(Ids(doc), std::vector<int> { 0 });
    EXPECT_TRUE(doc.CounterRecords().empty() && doc.ShapeRecords().empty() && doc.BarcodeRecords().empty()
        && doc.ImageRecords().empty());
    EXPECT_EQ(doc.NextId(), 1);
    EXPECT_EQ(doc.SelectedId(), 0);
    EXPECT_EQ(doc.MessageLength(), 0);
    EXPECT_TRUE(doc.FileTitle().isEmpty());
    EXPECT_TRUE(doc.FilePath().isEmpty());
    EXPECT_EQ(views.calls,
        (std::vector<const char*> { "SelectFirstObject", "InitGrid", "FillRootProperties", "AddObjectItem" }));
    EXPECT_FALSE(doc.IsBusy());
}

TEST(Document, SetFontChangesNothing)
{
    CDravixDoc doc;
    FillMessage(doc);
    const auto before = doc.Objects();
    // The command counts as handled but leaves every object unchanged.
    EXPECT_TRUE(doc.OnCmdMsg(ID_SET_FONT));
    EXPECT_EQ(doc.Objects(), before);
}

TEST(Document, TextCodesRoundTrip)
{
    // Each ASCII character becomes four decimal digits of its code: 'A' is 65, giving "0065", and
    // '1' is 49, giving "0049".
    EXPECT_EQ(CDravixDoc::TextToCodes(QStringLiteral("A1")), QStringLiteral("00650049"));
    // "中" is GB2312 area 54, position 48.
    EXPECT_EQ(CDravixDoc::TextToCodes(QStringLiteral("中")), QStringLiteral("5448"));
    // Decoding reads four digits per character and stops at '^': "0065" gives 'A', "5448" gives
    // '中' and "0049" gives '1'.
    EXPECT_EQ(CDravixDoc::CodesToText(QStringLiteral("006554480049^rest")), QStringLiteral("A中1"));
    const QString text = QStringLiteral("Lot 生产 42");
    EXPECT_EQ(CDravixDoc::CodesToText(CDravixDoc::TextToCodes(text)), text);
}
