/*
 * Fills a CDravixDoc with the fixed reference message used by the save tests, and offers helpers
 * to locate fixture files and read a file's bytes. FillGoldenMessage clears the document and
 * renames the root. It then adds each object, along with any side record its kind needs under the
 * same id, and ends by setting the next free id.
 */
#include "GoldenMessage.h"

#include "MsgObjectType.h"

#include <QFile>

namespace {

// The name comes from the document for the given type, so a live document is needed.
MsgObject Object(const CDravixDoc& doc, int id, int type, CRect rect, int cursor, int drag)
{
    MsgObject object;
    object.id = id;
    object.type = type;
    object.name = doc.GetObjectName(type);
    object.tracker.m_rect = rect;
    object.cursor = cursor;
    object.drag = drag;
    return object;
}

MsgObject Text(const CDravixDoc& doc, int id, CRect rect, int cursor, int drag, const QString& text)
{
    MsgObject object = Object(doc, id, OBJ_TEXT, rect, cursor, drag);
    object.text = text;
    // charCount follows the text's length: "ABC" gives 3.
    object.charCount = static_cast<unsigned>(text.size());
    return object;
}

} // namespace

void FillGoldenMessage(CDravixDoc& doc, const QString& imageSource)
{
    // Clearing first makes the result independent of what the document held; object 0 is then read
    // back and only its text is changed.
    doc.ResetContent();
    MsgObject root = doc.GetMsgObject(0);
    root.text = QStringLiteral("demo");
    doc.SetMsgObject(root);

    MsgObject first = Text(doc, 1, { 10, 0, 210, 150 }, 0, 1, QStringLiteral("ABC"));
    first.font.lfWeight = kBoldWeight;
    first.font.lfItalic = 1;
    first.font.lfUnderline = 1;
    doc.AddMsgObject(first);

    // The image object and its content record share id 12, which is what links them.
    doc.AddMsgObject(Object(doc, 12, OBJ_IMAGE, { 220, 0, 300, 75 }, 1, 1));
    ImgContent image;
    image.id = 12;
    image.sourcePath = imageSource;
    image.fileName = QStringLiteral("logo.bmp");
    image.threshold = 50;
    doc.AddImgContent(image);

    MsgObject second = Text(doc, 2, { 310, 150, 410, 300 }, 3, 0, QStringLiteral("xy"));
    second.font.SetFaceName(QStringLiteral("Courier New"));
    second.font.lfWeight = FW_BOLD;
    doc.AddMsgObject(second);

    MsgObject counter = Object(doc, 3, OBJ_COUNTER, { 101, 150, 181, 225 }, 4, 1);
    counter.charCount = 4;
    counter.text = QStringLiteral("0000");
    doc.AddMsgObject(counter);
    doc.AddCounterInfo({ 3, 4, 9999, 1, 42 });

    MsgObject group = Object(doc, 4, OBJ_DATETIME_GROUP, { 420, 0, 700, 150 }, 0, 1);
    group.text = QStringLiteral("YY-MM/Y");
    group.charCount = 7;
    group.days = 3;
    // Set before the loop below, because each member copies the group's font.
    group.font.lfWeight = kBoldWeight;
    const struct
    {
        int type;
        CRect rect;
        const char16_t* text;
    } members[] = {
        { OBJ_YEAR, { 420, 0, 480, 150 }, u"26" },
        { OBJ_TEXT, { 480, 0, 500, 150 }, u"-" },
        { OBJ_MONTH, { 500, 0, 560, 150 }, u"12" },
        { OBJ_YEAR_DIGIT, { 600, 0, 630, 150 }, u"6" },
    };
    // Members take ids 5 to 8 in array order.
    int memberId = 5;
    for (const auto& m : members) {
        MsgObject member = Object(doc, memberId++, m.type, m.rect, 0, 0);
        member.text = QString::fromUtf16(m.text);
        member.charCount = static_cast<unsigned>(member.text.size());
        member.memberFlag = kGroupMember;
        member.font = group.font;
        group.members.push_back(member);
    }
    doc.AddMsgObject(group);

    MsgObject barcode = Object(doc, 9, OBJ_BARCODE, { 710, 0, 900, 150 }, 0, 1);
    barcode.charCount = 3;
    doc.AddMsgObject(barcode);
    _VRX_BARCODE_INFO code;
    code.id = 9;
    code.data = QStringLiteral("123");
    // The barcode's size matches its rectangle: 900 - 710 = 190 wide and 150 - 0 = 150 high.
    code.height = 150;
    code.width = 190;
    doc.AddBarcodeInfo(code);

    doc.AddMsgObject(Object(doc, 10, OBJ_RECTANGLE, { 910, 10, 1000, 140 }, 0, 1));
    doc.AddDrawInfo({ 10, 2, 1 });

    MsgObject expiry = Object(doc, 11, OBJ_EXPIRY_DAY, { 1010, 150, 1070, 300 }, 3, 1);
    expiry.days = 30;
    expiry.text = QStringLiteral("11");
    expiry.charCount = 2;
    doc.AddMsgObject(expiry);

    // Ids 0 through 12 are all in use, so 13 is the first free one.
    doc.SetNextId(13);
}

QString FixturePath(const QString& name)
{
    // Adjacent literals join the fixtures folder macro and "/" at compile time.
    return QStringLiteral(DRAVIX_FIXTURES "/") + name;
}

std::string FileBytes(const QString& path)
{
    QFile file(path);
    // A marker string is returned instead of an empty one, so a missing file never compares equal
    // to an empty file.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}
