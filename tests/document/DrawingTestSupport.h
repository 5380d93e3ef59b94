#pragma once

#include "CDC.h"
#include "FolderFiles.h"
#include "MsgObject.h"
#include "ObjectRecords.h"
#include "WhiteCanvas.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Side records for the drawing module without a document.
struct TestRecords final : ObjectRecords
{
    std::vector<ImgContent> images;
    std::vector<_VRX_BARCODE_INFO> barcodes;
    std::vector<_VRX_DRAW_INFO> shapes;
    QString messageFile;

    ImgContent GetImgContent(int id) const override;
    _VRX_BARCODE_INFO GetBarcodeInfo(int id) const override;
    _VRX_DRAW_INFO GetDrawInfo(int id) const override;
    QString MessageFilePath() const override { return messageFile; }
};

// A white canvas that draws texts and styled lines without a background, as the printer
// writers' pictures do.
struct WhiteSurface : WhiteCanvas
{
    WhiteSurface(int width, int height);
};

MsgObject MakeObject(int type, int id, CRect rect);

// Dots from a picture of '#' (dot) and '.' rows.
std::shared_ptr<const DotRows> DotsFrom(const std::vector<const char*>& picture);

// A bottom-up 24-bit .bmp file of one row of pixels.
QByteArray BitmapRow(const std::vector<COLORREF>& pixels);
