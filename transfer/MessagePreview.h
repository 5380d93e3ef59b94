#pragma once

#include "CanvasTexts.h"
#include "MessageFileReader.h"
#include "ObjectRecords.h"

#include <QString>

class CDC;

// Height of the strip in a preview, in pixels: the 304-unit strip drawn at scale 2 and halved.
constexpr int kPreviewHeight = 76;

// A small picture of a saved message for the file-transfer dialog. It keeps its own objects and
// side records, read from a message file, and paints them with the canvas's drawing rules at
// scale 2 onto an off-screen strip 152 pixels high, which it then shrinks to half its size.
class MessagePreview final : public ObjectRecords
{
public:
    // Replaces the preview's content by the message of the file; a file that cannot be read
    // leaves the preview empty. Images are read from the file's folder.
    void ReadMessageFile(const QString& path);
    void Clear();

    // Paints the preview into the rectangle (0, 0, width, 76) of dc; the message from unit 0
    // to unit 4 x width shows, on the background colour of dc.
    void DrawPreview(CDC& dc, int width, const CanvasClock& clock) const;

    const std::vector<MsgObject>& Objects() const { return m_content.objects; }

    // The first record with the id, or a default one.
    ImgContent GetImgContent(int id) const override;
    _VRX_BARCODE_INFO GetBarcodeInfo(int id) const override;
    _VRX_DRAW_INFO GetDrawInfo(int id) const override;
    _VRX_COUNTER_INFO GetCounterInfo(int id) const;
    QString MessageFilePath() const override { return m_path; }

private:
    MessageFileContent m_content;
    QString m_path;
};
