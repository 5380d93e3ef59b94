#include "ReferenceMessage.h"

#include "MsgObjectType.h"

namespace {

// With 60 objects, each slot is 100 units wide.
constexpr int kSpan = 6000 / kReferenceObjects;

MsgObject Object(CDravixDoc& doc, int type, int slot, int cursor)
{
    MsgObject object;
    object.id = doc.TakeNextId();
    object.type = type;
    object.name = doc.GetObjectName(type);
    object.drag = 1;
    object.cursor = cursor;
    const int top = CDravixDoc::GetCursorTop(cursor);
    // Each object is 75 units high below its line's top; slot 3 spans x 300 to 400.
    object.tracker.m_rect = CRect(slot * kSpan, top, (slot + 1) * kSpan, top + 75);
    return object;
}

} // namespace

void FillReferenceMessage(CDravixDoc& doc, const QString& image)
{
    doc.ResetContent();
    // Slots 0 to 58 are filled.
    for (int slot = 0; slot < kReferenceObjects - 1; ++slot) {
        const int cursor = 1 + slot % 2;
        const int kind = slot % 12;
        // Slot 24 holds the one date/time group; its four members split the slot into quarters, so
        // member 2 spans 2400 + 50 = 2450 to 2475. Other kind-0 slots (0, 12, 36, 48) become
        // texts.
        if (kind == 0 && slot == 24) {
            MsgObject group = Object(doc, OBJ_DATETIME_GROUP, slot, cursor);
            group.text = QStringLiteral("YY-MM/Y");
            const int types[] = { OBJ_YEAR, OBJ_TEXT, OBJ_MONTH, OBJ_YEAR_DIGIT };
            for (int i = 0; i < 4; ++i) {
                MsgObject member = Object(doc, types[i], slot, cursor);
                member.memberFlag = kGroupMember;
                member.text = types[i] == OBJ_TEXT ? QStringLiteral("-") : QStringLiteral("26");
                member.charCount = static_cast<unsigned>(member.text.size());
                member.tracker.m_rect.left += i * kSpan / 4;
                member.tracker.m_rect.right = member.tracker.m_rect.left + kSpan / 4;
                group.members.push_back(member);
            }
            doc.AddMsgObject(group);
        } else if (kind <= 4) {
            MsgObject text = Object(doc, OBJ_TEXT, slot, cursor);
            text.text = QStringLiteral("Text %1").arg(slot);
            text.charCount = static_cast<unsigned>(text.text.size());
            doc.AddMsgObject(text);
        } else if (kind <= 6) {
            MsgObject counter = Object(doc, OBJ_COUNTER, slot, cursor);
            counter.charCount = 4;
            counter.text = QStringLiteral("0000");
            doc.AddMsgObject(counter);
            doc.AddCounterInfo({ counter.id, 4, 9999, 0, slot });
        } else if (kind == 7) {
            // Slots 7, 31 and 55 give 2-digit expiry days; slots 19 and 43 give 3-digit
            // day-of-year fields.
            MsgObject part = Object(doc, slot % 24 == 7 ? OBJ_EXPIRY_DAY : OBJ_DAY_OF_YEAR, slot, cursor);
            part.charCount = part.type == OBJ_DAY_OF_YEAR ? 3 : 2;
            part.text = QString(part.charCount, u'0');
            doc.AddMsgObject(part);
        } else if (kind == 8 && slot < 24) {
            MsgObject barcode = Object(doc, OBJ_BARCODE, slot, 0);
            barcode.tracker.m_rect.bottom = 150;
            barcode.charCount = 12;
            doc.AddMsgObject(barcode);
            _VRX_BARCODE_INFO record;
            record.id = barcode.id;
            record.data = QStringLiteral("123456789012");
            record.height = 150;
            doc.AddBarcodeInfo(record);
        } else if (slot == 32) {
            MsgObject picture = Object(doc, OBJ_IMAGE, slot, cursor);
            doc.AddMsgObject(picture);
            ImgContent record;
            record.id = picture.id;
            record.sourcePath = image;
            record.fileName = QStringLiteral("logo.bmp");
            record.threshold = 50;
            doc.AddImgContent(record);
        } else {
            // The rest get a shape whose type is OBJ_LINE offset by slot % 3, plus a draw record.
            MsgObject shape = Object(doc, OBJ_LINE + slot % 3, slot, cursor);
            doc.AddMsgObject(shape);
            doc.AddDrawInfo({ shape.id, 2, 0 });
        }
    }
}
