#pragma once

#include "ImgContent.h"
#include "_VRX_BARCODE_INFO.h"
#include "_VRX_DRAW_INFO.h"

#include <QString>

// What drawing an object reads besides the object itself: the side records of images, barcodes
// and shapes, found by object id, and the message file of the message. The document implements
// it; so does anything else that keeps a message of its own, like a preview.
class ObjectRecords
{
public:
    virtual ~ObjectRecords() = default;

    virtual ImgContent GetImgContent(int id) const = 0;
    virtual _VRX_BARCODE_INFO GetBarcodeInfo(int id) const = 0;
    virtual _VRX_DRAW_INFO GetDrawInfo(int id) const = 0;
    // Full path of the message's "1.VRX"; empty while the message has never been saved or opened.
    virtual QString MessageFilePath() const = 0;
};
