/*
 * Turns a message's objects into the text of "1.VRX" and the list of its variable digit strips.
 * ComposeMessage counts lines first, then writes every non-image object before every image, each
 * group keeping its relative order, and numbers the lines from 1. Each object is paired with its
 * side record, found by id in the table for its type.
 */
#include "MessageComposition.h"

#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "RecordsById.h"

#include <algorithm>
#include <iterator>

namespace {

// One line per top-level object, plus one per group member whose type IsGroupMemberType accepts; a
// group with three such members counts 4.
int LineCount(const std::vector<MsgObject>& objects)
{
    int count = 0;
    for (const MsgObject& object : objects) {
        ++count;
        if (object.type == OBJ_DATETIME_GROUP)
            count += static_cast<int>(std::count_if(object.members.begin(), object.members.end(),
                [](const MsgObject& member) { return IsGroupMemberType(member.type); }));
    }
    return count;
}

} // namespace

std::optional<ComposedMessage> ComposeMessage(const std::vector<MsgObject>& objects,
    const std::vector<_VRX_COUNTER_INFO>& counters, const std::vector<_VRX_DRAW_INFO>& shapes,
    const std::vector<_VRX_BARCODE_INFO>& barcodes, const std::vector<ImgContent>& images)
{
    // Checked before any text is built, so an over-long message yields nothing rather than a
    // cut-short file.
    if (LineCount(objects) > kMaxMessageLines) return std::nullopt;

    ComposedMessage message;
    message.objects.reserve(objects.size());
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(message.objects),
        [](const MsgObject& object) { return object.type != OBJ_IMAGE; });
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(message.objects),
        [](const MsgObject& object) { return object.type == OBJ_IMAGE; });

    int lineNumber = 1;
    for (const MsgObject& object : message.objects) {
        // Keeps the largest right edge seen, starting from 0.
        message.length = std::max(message.length, object.tracker.m_rect.right);
        LineSideRecords side;
        // Only counters, barcodes, images and the three shape types look up a side record by the
        // object's id; every other type writes its line with an empty side.
        switch (object.type) {
        case OBJ_COUNTER:
            side.counter = CopyById(counters, object.id, _VRX_COUNTER_INFO());
            break;
        case OBJ_BARCODE:
            side.barcode = CopyById(barcodes, object.id, _VRX_BARCODE_INFO());
            break;
        case OBJ_IMAGE:
            side.image = CopyById(images, object.id, ImgContent());
            break;
        case OBJ_LINE:
        case OBJ_RECTANGLE:
        case OBJ_ELLIPSE:
            side.draw = CopyById(shapes, object.id, _VRX_DRAW_INFO());
            break;
        default:
            break;
        }
        message.text += TopLevelLine(object, lineNumber, side);
        if (HasDigitStrip(object.type)) message.strips.push_back({ object, lineNumber });
        const int groupLine = lineNumber++;
        if (object.type != OBJ_DATETIME_GROUP) continue;
        for (const MsgObject& member : object.members) {
            // Members this skips get no line, as in LineCount, so the numbering stays within the
            // limit checked above.
            if (!IsGroupMemberType(member.type)) continue;
            message.text += MemberLine(member, lineNumber, object, groupLine);
            if (HasDigitStrip(member.type)) message.strips.push_back({ member, lineNumber });
            ++lineNumber;
        }
    }
    return message;
}
