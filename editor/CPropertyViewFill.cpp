/*
 * Fills the property grid for the document's current object, with one fill function per object
 * kind. Each fill reads the current object by value, and for counters, images, barcodes and shapes
 * it also reads that kind's record looked up by the object's id. It then writes rows 0 to 6
 * through FillCommonRows, writes its own rows from 7 on, and blanks every row after its last. Rows
 * are fixed positions, so a kind's rows always begin at row 7.
 */
#include "CPropertyView.h"

#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CGridCellCombo.h"
#include "CGridCtrl.h"

// The rows of each object kind. Every fill sets each row it shows, then blanks the rest.

namespace {

// Copies the global face-name list into the string list that the choice rows take.
QStringList FontNames()
{
    return QStringList(g_fontNames.begin(), g_fontNames.end());
}

QStringList DateFormats()
{
    return QStringList(g_dateFormats.begin(), g_dateFormats.end());
}

} // namespace

void CPropertyView::FillRootProperties()
{
    // The root fill is the only one here that returns early when the grid has not been made.
    if (!m_pGrid) return;
    ShowTextRow(1, Text("Item0", QStringLiteral("object31")), GetDocument()->CurrentObject().text);
    // The root shows only its text in row 1, so every row from 2 on is blanked.
    BlankRows(2);
}

void CPropertyView::ShowPosition()
{
    // Rows 1 to 4 hold left, top, right and bottom in that order, each zero-padded to five
    // characters: a left of 42 shows "00042", and -42 shows "-0042".
    const CRect& rect = GetDocument()->CurrentObject().tracker.m_rect;
    const int edges[] = { rect.left, rect.top, rect.right, rect.bottom };
    for (int row = 1; row <= 4; ++row)
        m_pGrid->SetItemText(row, 1, QString::asprintf("%05d", edges[row - 1]));
}

void CPropertyView::FillCommonRows(const MsgObject& object)
{
    m_pGrid->SetItemText(0, 1, GetDocument()->GetObjectName(object.type));
    ShowPosition();
    m_pGrid->SetItemText(5, 1, m_cursorChoices.value(object.cursor));
    m_pGrid->SetItemText(6, 1, m_movableChoices.value(object.drag));
}

void CPropertyView::ShowFontRows(int firstRow, const MsgObject& object)
{
    // Yes first: the operator reads the list as "is it bold?".
    const QStringList yesNo = { Text("Item5", QStringLiteral("display02")), Text("Item5", QStringLiteral("display01")) };
    // Bold counts only when the weight equals kBoldWeight exactly. Each flag picks entry 0 of the
    // list when set and entry 1 otherwise.
    const bool on[] = { object.font.lfWeight == kBoldWeight, object.font.lfItalic != 0, object.font.lfUnderline != 0 };
    const QString captions[] = { m_boldCaption, m_italicCaption, m_underlineCaption };
    for (int i = 0; i < 3; ++i)
        ShowChoiceRow(firstRow + i, captions[i], yesNo, on[i] ? 0 : 1, CBS_DROPDOWN);
}

void CPropertyView::FillTextProperties()
{
    const MsgObject object = GetDocument()->CurrentObject();
    FillCommonRows(object);
    ShowChoiceRow(7, m_faceCaption, FontNames(), object.font.FaceName());
    ShowFontRows(8, object);
    // The object's text gets a taller row than the rest.
    ShowTextRow(11, m_textCaption, object.text, kTallRowHeight);
    BlankRows(12);
}

void CPropertyView::FillCounterProperties()
{
    CDravixDoc* doc = GetDocument();
    const MsgObject object = doc->CurrentObject();
    const _VRX_COUNTER_INFO counter = doc->GetCounterInfo(object.id);
    FillCommonRows(object);
    ShowNumberRow(7, m_digitsCaption, counter.digits);
    ShowNumberRow(8, m_currentValueCaption, counter.cur);
    ShowNumberRow(9, m_minimumCaption, counter.min);
    ShowNumberRow(10, m_maximumCaption, counter.max);
    // Counters blank their trailing rows with their own height, unlike the other kinds.
    BlankRows(11, kCounterBlankRowHeight);
}

void CPropertyView::FillDateTimeProperties()
{
    // Date and time objects show only the shared rows 0 to 6.
    FillCommonRows(GetDocument()->CurrentObject());
    BlankRows(7);
}

void CPropertyView::FillExpiryProperties()
{
    const MsgObject object = GetDocument()->CurrentObject();
    FillCommonRows(object);
    ShowNumberRow(7, m_dayOffsetCaption, object.days);
    BlankRows(8);
}

void CPropertyView::FillImageProperties()
{
    CDravixDoc* doc = GetDocument();
    const MsgObject object = doc->CurrentObject();
    const ImgContent image = doc->GetImgContent(object.id);
    FillCommonRows(object);
    ShowTextRow(7, m_fileNameCaption, image.fileName);
    ShowNumberRow(8, m_thresholdCaption, image.threshold);
    BlankRows(9);
}

void CPropertyView::FillBarcodeProperties()
{
    CDravixDoc* doc = GetDocument();
    const MsgObject object = doc->CurrentObject();
    const _VRX_BARCODE_INFO barcode = doc->GetBarcodeInfo(object.id);
    FillCommonRows(object);
    ShowChoiceRow(7, m_symbologyCaption, m_symbologies, barcode.symbology, CBS_DROPDOWNLIST);
    ShowChoiceRow(8, m_textDisplayCaption, m_displayChoices, barcode.showText, CBS_DROPDOWN);
    ShowTextRow(9, m_barcodeDataCaption, barcode.data, kTallRowHeight);
    BlankRows(10);
}

void CPropertyView::FillShapeProperties()
{
    CDravixDoc* doc = GetDocument();
    const MsgObject object = doc->CurrentObject();
    const _VRX_DRAW_INFO shape = doc->GetDrawInfo(object.id);
    FillCommonRows(object);
    ShowNumberRow(7, m_penWidthCaption, shape.penWidth);
    ShowChoiceRow(8, m_penStyleCaption, m_penStyles, shape.penStyle, CBS_DROPDOWN);
    BlankRows(9);
}

void CPropertyView::FillGroupProperties()
{
    const MsgObject group = GetDocument()->CurrentObject();
    FillCommonRows(group);
    // A group keeps its date format in its text field and shows its day offset as a text row. Its
    // face and font rows then fill rows 9 to 12.
    ShowChoiceRow(7, m_dateFormatCaption, DateFormats(), group.text);
    ShowTextRow(8, m_dayOffsetCaption, QString::number(group.days));
    ShowChoiceRow(9, m_faceCaption, FontNames(), group.font.FaceName());
    ShowFontRows(10, group);
    BlankRows(13);
}
