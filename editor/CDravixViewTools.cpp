/*
 * Creates new message objects from the toolbar tools. A creator claims a tool bit with TakeTool,
 * which is refused unless SelectToolActive holds, builds the object with NewObject beside the last
 * object in the list, and sizes it. RoomForNewObject then checks that the message file can hold
 * its edges, and only after that check does the creator store any side record (counter, image or
 * barcode) and call AddNewObject, which adds, selects and repaints the object and returns to the
 * select tool. The line, rectangle and ellipse tools only claim their bit; the canvas drag makes
 * those shapes.
 */
#include "CDravixView.h"

#include "BarcodeModules.h"
#include "CDravixDoc.h"
#include "CMainFrame.h"
#include "CObjectView.h"
#include "DateGroupBuilder.h"
#include "FileSystem.h"
#include "ImageFileName.h"
#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "PrintLineMode.h"
#include "Prompts.h"
#include "PropertyEditRules.h"
#include "RenderBarcodeDots.h"
#include "WorkFolder.h"

namespace {

// Digit objects are this many units wide per character before ScaledByMode applies the line mode.
constexpr int kDigitWidth = kVariableCharWidth;
// The maximum stored in each new counter's record.
constexpr std::int32_t kCounterMaximum = 99999999;
// The threshold given to the loader when a picked bitmap is turned into dots.
constexpr int kImageThreshold = 10;
// The date/time group tool's bit of the tool mask; no tool makes year objects, so the bit is free.
constexpr int kDateTimeToolBit = 3;
// The picker's filter in description|pattern form, offering only .bmp files.
const QString kBitmapFilter = QStringLiteral("bmp Files (*.bmp)|*.bmp||");

} // namespace

// The mask holds just the one bit asked for, replacing the select tool's mask of 1; bit 3 gives a
// mask of 8. When refused, the mask is unchanged and the caller makes nothing.
bool CDravixView::TakeTool(int bit)
{
    if (!SelectToolActive()) return false;
    m_toolMask = std::uint64_t { 1 } << bit;
    return true;
}

// The id comes from the document's counter. With an empty list the object starts at left 0 and top
// GetCursorTop(0); otherwise it starts at the last object's right edge and top and takes that
// object's cursor. The rect starts with zero size, and the caller sizes it.
MsgObject CDravixView::NewObject(int type, const QString& text, int charCount)
{
    MsgObject object;
    object.id = m_pDoc->TakeNextId();
    object.type = type;
    object.name = m_pDoc->GetObjectName(type);
    object.text = text;
    object.charCount = static_cast<std::uint32_t>(charCount);
    object.drag = 1;
    int left = 0;
    int top = GetCursorTop(0);
    // Beside the tail of the list, whichever object is selected.
    if (!m_pDoc->Objects().empty()) {
        const MsgObject& last = m_pDoc->Objects().back();
        object.cursor = last.cursor;
        left = last.tracker.m_rect.right;
        top = last.tracker.m_rect.top;
    }
    object.tracker.m_rect = CRect(left, top, left, top);
    return object;
}

// Only right and bottom move. The width and the font height are both scaled by ScaledByMode for
// the object's cursor, so an object on another line mode gets a different box from the same
// inputs.
void CDravixView::SizeByMode(MsgObject& object, int width)
{
    CRect& rect = object.tracker.m_rect;
    rect.right = rect.left + ScaledByMode(width, object.cursor);
    rect.bottom = rect.top + ScaledByMode(object.font.lfHeight, object.cursor);
}

// On refusal the operator sees the right edge the object would have had and the rule text from
// EdgeRule. The caller then drops the object, so no side record is stored for it.
bool CDravixView::RoomForNewObject(const MsgObject& object)
{
    if (LineHoldsRect(object)) return true;
    // Nothing waits for a drag or a pick: the tools are ready again.
    m_toolMask = 1;
    // A type with no name is called "object" in the message.
    const QString name = m_pDoc->GetObjectName(object.type).toLower();
    AfxMessageBox(QStringLiteral("No %1 was made: beside the last object it would end at %2. %3")
                      .arg(name.isEmpty() ? QStringLiteral("object") : name)
                      .arg(object.tracker.m_rect.right)
                      .arg(EdgeRule(object, 3)),
        MB_OK | MB_ICONWARNING);
    return false;
}

// The tree item is added only once the document holds the new object as current and selected. The
// selected id is set without SelectHere, so m_selectionShown still differs and a later
// ShowChangedSelection call scrolls the new object into view.
void CDravixView::AddNewObject(const MsgObject& object)
{
    m_pDoc->AddMsgObject(object);
    m_pDoc->SetCurrentObject(object);
    m_pDoc->SetSelectedId(object.id);
    if (m_pObjectView) m_pObjectView->AddObjectItem();
    m_pDoc->UpdateAllViews(nullptr);
    m_toolMask = 1;
}

void CDravixView::OnToolSelect()
{
    m_toolMask = 1;
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
}

// The shape tools wait for the operator to drag the shape out on the canvas.
void CDravixView::OnToolLine()
{
    TakeTool(OBJ_LINE);
}

void CDravixView::OnToolRectangle()
{
    TakeTool(OBJ_RECTANGLE);
}

void CDravixView::OnToolEllipse()
{
    TakeTool(OBJ_ELLIPSE);
}

// The placeholder "text" gives a character count of 4. Its width is measured with the new object's
// own font before scaling.
void CDravixView::CreateText()
{
    if (!m_pDoc || !TakeTool(OBJ_TEXT)) return;
    const QString text = QStringLiteral("text");
    MsgObject object = NewObject(OBJ_TEXT, text, static_cast<int>(text.size()));
    SizeByMode(object, ObjectDrawing(*m_pDoc).GetTextSize(text, &object).cx);
    if (!RoomForNewObject(object)) return;
    AddNewObject(object);
}

// The group takes bit 3 rather than an object type's bit.
void CDravixView::OnToolDateTime()
{
    if (TakeTool(kDateTimeToolBit)) CreateDateGroup();
}

void CDravixView::OnToolMonth()
{
    if (TakeTool(OBJ_MONTH)) CreateDatePart(OBJ_MONTH);
}

void CDravixView::OnToolDay()
{
    if (TakeTool(OBJ_DAY)) CreateDatePart(OBJ_DAY);
}

void CDravixView::OnToolHour()
{
    if (TakeTool(OBJ_HOUR)) CreateDatePart(OBJ_HOUR);
}

void CDravixView::OnToolMinute()
{
    if (TakeTool(OBJ_MINUTE)) CreateDatePart(OBJ_MINUTE);
}

void CDravixView::OnToolExpiryYear()
{
    if (TakeTool(OBJ_EXPIRY_YEAR)) CreateDatePart(OBJ_EXPIRY_YEAR);
}

void CDravixView::OnToolExpiryMonth()
{
    if (TakeTool(OBJ_EXPIRY_MONTH)) CreateDatePart(OBJ_EXPIRY_MONTH);
}

void CDravixView::OnToolExpiryDay()
{
    if (TakeTool(OBJ_EXPIRY_DAY)) CreateDatePart(OBJ_EXPIRY_DAY);
}

void CDravixView::OnToolDayOfYear()
{
    if (TakeTool(OBJ_DAY_OF_YEAR)) CreateDatePart(OBJ_DAY_OF_YEAR);
}

// Month, day, hour and minute show "00". The expiry year shows the year modulo 100 in two digits,
// expiry month and day show the current month and day, and day-of-year shows "000".
void CDravixView::CreateDatePart(int type)
{
    if (!m_pDoc) return;
    // The expiry parts show today's date (offset 0) as the canvas's clock last saw it.
    const QDate today = m_now.toLocalTime().date();
    QString text = QStringLiteral("00");
    switch (type) {
    case OBJ_EXPIRY_YEAR:
        text = QString::asprintf("%02d", today.year() % 100);
        break;
    case OBJ_EXPIRY_MONTH:
        text = QString::asprintf("%02d", today.month());
        break;
    case OBJ_EXPIRY_DAY:
        text = QString::asprintf("%02d", today.day());
        break;
    case OBJ_DAY_OF_YEAR:
        text = QStringLiteral("000");
        break;
    default:
        break;
    }
    // One count drives both charCount and the width: a three-character "000" is 3 × kDigitWidth
    // units wide before scaling.
    const int count = static_cast<int>(text.size());
    MsgObject object = NewObject(type, text, count);
    SizeByMode(object, kDigitWidth * count);
    if (!RoomForNewObject(object)) return;
    AddNewObject(object);
}

void CDravixView::OnToolCounter()
{
    if (TakeTool(OBJ_COUNTER)) CreateCounter(8);
}

// The counters that the document hands on create theirs whatever tool waits.
void CDravixView::OnCounter8()
{
    CreateCounter(8);
}

void CDravixView::OnCounter4()
{
    CreateCounter(4);
}

// The text is the record's current value padded on the left with zeros to the digit count, so 4
// digits and a value of 7 give "0007". The record is stored only after the room check passes.
void CDravixView::CreateCounter(int digits)
{
    if (!m_pDoc) return;
    MsgObject object = NewObject(OBJ_COUNTER, QString(), digits);
    SizeByMode(object, kDigitWidth * digits);
    const _VRX_COUNTER_INFO counter { object.id, digits, kCounterMaximum, 0, 0 };
    object.text = QString::number(counter.cur).rightJustified(digits, u'0');
    if (!RoomForNewObject(object)) return;
    m_pDoc->AddCounterInfo(counter);
    AddNewObject(object);
}

// The picker starts in the frame's work folder, or in the process's current folder when there is
// no frame. A cancelled or empty pick makes nothing.
void CDravixView::CreateImage()
{
    if (!m_pDoc || !TakeTool(OBJ_IMAGE)) return;
    // A cancelled picker leaves the image tool waiting until the select tool returns.
    const QString workFolder = m_pMainFrame ? m_pMainFrame->WorkFolder() : FileSystem::CurrentFolder();
    const std::optional<QString> path = ActivePrompts().OpenFileName(kBitmapFilter, workFolder);
    if (!path || path->isEmpty()) return;
    if (m_pMainFrame) WorkFolder::Enter(m_pMainFrame->WorkFolder());

    ImgContent image;
    image.sourcePath = *path;
    image.threshold = kImageThreshold;
    // The picked file stays where it is until a save copies it into the message folder.
    const ObjectDrawing drawing(*m_pDoc);
    // A file that cannot be loaded as dots is reported, and nothing is stored.
    if (!drawing.LoadImageDots(&image)) {
        AfxMessageBox(QStringLiteral("\"%1\" could not be read as a bitmap. No picture was made.").arg(*path),
            MB_OK | MB_ICONWARNING);
        return;
    }
    // The name it will have in the message folder takes no other file's place and is one "1.VRX" can hold.
    image.fileName = ChooseImageFileName(*path, drawing.MessageFolder(), m_pDoc->ImageRecords());
    // For an image, charCount holds the length of the chosen file name.
    MsgObject object = NewObject(OBJ_IMAGE, QString(), static_cast<int>(image.fileName.size()));
    image.id = object.id;
    CRect& rect = object.tracker.m_rect;
    // The box is the loaded image's width and height in units, unscaled.
    rect.right = rect.left + image.width;
    rect.bottom = rect.top + image.height;
    if (!RoomForNewObject(object)) return;
    m_pDoc->AddImgContent(image);
    AddNewObject(object);
}

void CDravixView::CreateBarcode()
{
    if (!m_pDoc || !TakeTool(OBJ_BARCODE)) return;
    // The barcode starts with data "123", so charCount is 3, and with the font's height. Its dots
    // are rendered before the width is worked out from them.
    MsgObject object = NewObject(OBJ_BARCODE, QString(), 0);
    _VRX_BARCODE_INFO barcode;
    barcode.id = object.id;
    barcode.data = QStringLiteral("123");
    barcode.height = object.font.lfHeight;
    object.charCount = static_cast<std::uint32_t>(barcode.data.size());
    RenderBarcodeDots(&barcode);
    CRect& rect = object.tracker.m_rect;
    // One printer column a module, the narrowest box that prints every bar and space whole.
    rect.right = rect.left + BarcodeBoxWidth(barcode, 1);
    rect.bottom = rect.top + barcode.height;
    if (!RoomForNewObject(object)) return;
    m_pDoc->AddBarcodeInfo(barcode);
    AddNewObject(object);
}

void CDravixView::CreateDateGroup()
{
    // Nothing is made while no date format is loaded. The group uses the first format and is
    // placed beside the last object, as NewObject would place it.
    if (!m_pDoc || g_dateFormats.empty()) return;
    int x = 0;
    int y = 0;
    if (!m_pDoc->Objects().empty()) {
        x = m_pDoc->Objects().back().tracker.m_rect.right;
        y = m_pDoc->Objects().back().tracker.m_rect.top;
    }
    // Always the double-height line, whatever the mode of the last object.
    const MsgObject group = BuildDateGroup(*m_pDoc, x, y, 6, g_dateFormats.front());
    if (RoomForNewObject(group)) AddNewObject(group);
}

// The first object is copied before it becomes current. m_firstSelectionDone is set even when
// there is no document or the list is empty, so it records that the attempt was made.
void CDravixView::SelectFirstObject()
{
    if (m_pDoc && !m_pDoc->Objects().empty()) {
        const MsgObject first = m_pDoc->Objects().front();
        m_pDoc->SetCurrentObject(first);
        m_pDoc->SetSelectedId(first.id);
        if (m_pObjectView) m_pObjectView->AddObjectItem();
        m_pDoc->UpdateAllViews(nullptr);
    }
    m_firstSelectionDone = 1;
}
