#pragma once

#include "ImgContent.h"
#include "MsgObject.h"
#include "_VRX_BARCODE_INFO.h"
#include "_VRX_COUNTER_INFO.h"
#include "_VRX_DRAW_INFO.h"

#include <optional>
#include <string>
#include <vector>

// A variable object (top level or group member) and the line of "1.VRX" that names its strip.
struct DigitStrip
{
    MsgObject object;
    int line = 0;
};

// What the files of a message hold, worked out from its records alone: the mirror of
// ReadMessageText. Writing them is the document's business.
struct ComposedMessage
{
    // The objects in the order they are written: every image after all other objects.
    std::vector<MsgObject> objects;
    // The bytes of "1.VRX".
    std::string text;
    std::vector<DigitStrip> strips;
    // The right edge furthest right, as stored: the length of the printer image.
    int length = 0;
};

// Lays the message out; nothing when it needs more lines than a message file can number.
std::optional<ComposedMessage> ComposeMessage(const std::vector<MsgObject>& objects,
    const std::vector<_VRX_COUNTER_INFO>& counters, const std::vector<_VRX_DRAW_INFO>& shapes,
    const std::vector<_VRX_BARCODE_INFO>& barcodes, const std::vector<ImgContent>& images);
