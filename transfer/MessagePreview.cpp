/*
 * Holds one message file's parsed content for the transfer dialog's preview and paints it.
 * ReadMessageFile fills the content, renders barcode dots and loads image dots, sizing each image
 * object to its bitmap. DrawPreview then paints every object into an off-screen strip and shrinks
 * it into the given DC. The Get lookups serve the drawing code by object id.
 */
#include "MessagePreview.h"

#include "CanvasPainting.h"
#include "FileSystem.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "PrintLineMode.h"
#include "RenderBarcodeDots.h"

#include <algorithm>

namespace {

// Every object is drawn at 2 units per pixel, whatever the canvas's zoom.
constexpr double kPreviewScale = 2.0;
constexpr int kStripPixels = kStripHeight / 2;

// A linear search that returns the first record with the id, or a default-constructed record when
// none has it.
template <typename Record> Record RecordById(const std::vector<Record>& records, int id)
{
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& record) { return record.id == id; });
    return found == records.end() ? Record() : *found;
}

} // namespace

void MessagePreview::Clear()
{
    m_content = MessageFileContent();
    m_path.clear();
}

void MessagePreview::ReadMessageFile(const QString& path)
{
    // Cleared first, so a file that cannot be read leaves an empty preview with no path.
    Clear();
    const auto bytes = FileSystem::ReadFile(path, kMaxMessageFileBytes);
    if (!bytes) return;
    m_content = ReadMessageText(*bytes);
    m_path = path;
    for (_VRX_BARCODE_INFO& barcode : m_content.barcodes)
        RenderBarcodeDots(&barcode);
    // Images come from the folder of the file, whether it lies in the work folder or in a slot,
    // and show at the size of their bitmap (nothing when it cannot be read).
    const ObjectDrawing drawing(*this, kPreviewScale);
    for (ImgContent& image : m_content.images) {
        drawing.LoadImageDots(&image);
        image.sourcePath.clear();
        for (MsgObject& object : m_content.objects) {
            if (object.id != image.id || object.type != OBJ_IMAGE) continue;
            // Left and top stay: a 40 x 20 bitmap at left 10, top 5 gives right 50, bottom 25.
            CRect& rect = object.tracker.m_rect;
            rect.right = rect.left + image.width;
            rect.bottom = rect.top + image.height;
        }
    }
}

void MessagePreview::DrawPreview(CDC& dc, int width, const CanvasClock& clock) const
{
    if (width <= 0) return;
    CDC strip;
    CBitmap bitmap;
    // The strip is twice the asked width, since objects draw at 2 units per pixel, and StretchBlt
    // halves it: at width 100 the objects draw on 200 pixels that show on 100.
    if (!strip.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, 2 * width, kStripPixels)) return;
    strip.SelectObject(bitmap);
    strip.FillSolidRect(0, 0, 2 * width, kStripPixels, dc.GetBkColor());
    strip.SetBkMode(TRANSPARENT);
    const ObjectDrawing drawing(*this, kPreviewScale);
    for (const MsgObject& object : m_content.objects)
        PaintObject(strip, drawing, object, GetCounterInfo(object.id), clock);
    dc.StretchBlt(0, 0, width, kPreviewHeight, &strip, 0, 0, 2 * width, kStripPixels, SRCCOPY);
}

ImgContent MessagePreview::GetImgContent(int id) const
{
    return RecordById(m_content.images, id);
}

_VRX_BARCODE_INFO MessagePreview::GetBarcodeInfo(int id) const
{
    return RecordById(m_content.barcodes, id);
}

_VRX_DRAW_INFO MessagePreview::GetDrawInfo(int id) const
{
    return RecordById(m_content.shapes, id);
}

_VRX_COUNTER_INFO MessagePreview::GetCounterInfo(int id) const
{
    return RecordById(m_content.counters, id);
}
