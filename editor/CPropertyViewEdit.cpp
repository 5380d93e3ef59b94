#include "CPropertyView.h"

#include "BarcodeBox.h"
#include "BarcodeDataRule.h"
#include "BarcodeModules.h"
#include "BarcodeSymbology.h"
#include "CDravixDoc.h"
#include "CGridCtrl.h"
#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "DateAfterDays.h"
#include "DateGroupBuilder.h"
#include "ObjectDrawing.h"
#include "ObjectEditing.h"
#include "PrintLineMode.h"
#include "PropertyEditRules.h"
#include "Prompts.h"
#include "RenderBarcodeDots.h"
#include "WToI.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

// Writing an edited row back. Numbers are read as typed (a text without digits reads 0); the
// digit count, the pen width and the threshold are kept within their range. An edit that would
// leave an object no box, a counter's numbers out of their range or a barcode with data its
// symbology cannot print is refused: the operator is told what the value must be, and the cell
// shows the object's value again.

struct CPropertyView::SideRecords
{
    _VRX_COUNTER_INFO counter;
    _VRX_BARCODE_INFO barcode;
    ImgContent image;
    _VRX_DRAW_INFO shape;
};

namespace {

constexpr int kMaxDigits = 8;
constexpr int kMaxPenWidth = 32;
constexpr int kMaxThreshold = 100;

// The yes/no rows of texts and groups count only these two spellings as yes, whatever
// "Language.ini" offers in the list.
bool MeansOn(const QString& text)
{
    return text == QStringLiteral(u"\u662F") || text == QStringLiteral(u"Yes");
}

// The digit count and the threshold are read as unsigned numbers, so a negative one is too big.
int DigitCount(int typed)
{
    return typed < 0 || typed > kMaxDigits ? kMaxDigits : std::max(typed, 1);
}

int Threshold(int typed)
{
    return typed < 0 || typed > kMaxThreshold ? kMaxThreshold : typed;
}

// An edge at a distance from another, held within the range of a coordinate.
int EdgeAt(int start, std::int64_t distance)
{
    return static_cast<int>(std::clamp<std::int64_t>(start + distance, std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max()));
}

// The width of an object's content in its print-line mode: a text measures its text, every
// other object 62 units a character.
int WidthInMode(const CDravixDoc& doc, const MsgObject& object)
{
    const std::int64_t content = object.type == OBJ_TEXT
        ? ObjectDrawing(doc).GetTextSize(object.text, &object).cx
        : std::int64_t { kVariableCharWidth } * object.charCount;
    return ScaledByMode(static_cast<int>(std::min<std::int64_t>(content, std::numeric_limits<int>::max() / 2)),
        object.cursor);
}

void SetBold(LOGFONTW& font, bool bold)
{
    font.lfWeight = bold ? kBoldWeight : FW_NORMAL;
}

// A group built anew from its format at its place; it keeps its id, mode and day offset, and
// takes everything else (members, size, font, name) from the builder.
void RebuildGroup(CDravixDoc& doc, MsgObject& group)
{
    const CRect& rect = group.tracker.m_rect;
    MsgObject rebuilt = BuildDateGroup(doc, rect.left, rect.top, group.cursor, group.text);
    rebuilt.id = group.id;
    rebuilt.cursor = group.cursor;
    rebuilt.days = group.days;
    group = std::move(rebuilt);
}

void EditCounterRow(MsgObject& object, _VRX_COUNTER_INFO& counter, int row, const QString& text)
{
    const int number = WToI(text);
    switch (row) {
    case 7:
        counter.digits = DigitCount(number);
        object.charCount = static_cast<std::uint32_t>(counter.digits);
        break;
    case 8:
        counter.cur = number;
        break;
    case 9:
        counter.min = number;
        break;
    case 10:
        counter.max = number;
        break;
    default:
        break;
    }
}

// Barcode data as the symbology prints it, or nothing, after telling the operator what the
// symbology takes. Codabar data gets the start and stop characters it lacks; `added` then says so.
std::optional<QString> PrintableData(int symbology, const QString& data, QString& added)
{
    const QString name = BarcodeSymbologyNames().value(symbology);
    const QString kept = SymbologyData(symbology, data);
    const QString refusal = SymbologyRefusal(symbology, kept);
    if (!refusal.isEmpty()) {
        AfxMessageBox(QStringLiteral("\"%1\" cannot be printed as %2, so the barcode was not changed. %3")
                          .arg(data, name, refusal),
            MB_OK | MB_ICONWARNING);
        return std::nullopt;
    }
    if (kept != data) {
        // Completion only ever prepends a start, appends a stop, or both.
        const bool both = kept.size() - data.size() == 2;
        const QString what = both   ? QStringLiteral("both were")
            : kept.startsWith(data) ? QStringLiteral("the stop character was")
                                    : QStringLiteral("the start character was");
        added = QStringLiteral("\"%1\" is printed as %2 \"%3\": a reader takes %2 only between a start and a stop "
                               "character, A, B, C or D, so %4 added.")
                    .arg(data, name, kept, what);
    }
    return kept;
}

void EditExpiryRow(MsgObject& object, int row, const QString& text)
{
    if (row != 7) return;
    object.days = WToI(text);
    int year = 0;
    int month = 0;
    int day = 0;
    GetDateAfterDays(object.days, year, month, day);
    const int shown = object.type == OBJ_EXPIRY_YEAR ? year % 100 : object.type == OBJ_EXPIRY_MONTH ? month : day;
    object.text = QString::asprintf("%02d", shown);
    object.charCount = static_cast<std::uint32_t>(object.text.size());
}

// A typed text as a line of the message file carries it, from the edit on, so the canvas, the
// files and a reopened message show the same; the operator learns which characters became '?'.
QString StorableText(const QString& typed)
{
    QStringList unkept;
    const QString stored = LineText(typed, &unkept);
    if (unkept.isEmpty()) return stored;
    QStringList named;
    for (const QString& character : unkept) {
        const QString code = QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
        named.append(QStringLiteral("\"%1\" (U+%2)").arg(character, code));
    }
    AfxMessageBox(QStringLiteral("A message file cannot hold %1; each was replaced by \"?\".").arg(named.join(u", ")),
        MB_OK | MB_ICONWARNING);
    return stored;
}

void EditShapeRow(_VRX_DRAW_INFO& shape, int row, const QString& text, int style)
{
    if (row == 7) shape.penWidth = std::clamp(WToI(text), 1, kMaxPenWidth);
    if (row == 8) shape.penStyle = style;
}

} // namespace

int CPropertyView::FindCursorChoice(const QString& text) const
{
    return std::max<int>(static_cast<int>(m_cursorChoices.indexOf(text)), 0);
}

int CPropertyView::FindBarcodeName(const QString& text) const
{
    const int index = static_cast<int>(m_symbologies.indexOf(text));
    return index < 0 ? 1 : index;
}

int CPropertyView::FindLineStyle(const QString& text) const
{
    return std::max<int>(static_cast<int>(m_penStyles.indexOf(text)), 0);
}

LRESULT CPropertyView::OnEndLabelEdit(const GridNotify& notify)
{
    CDravixDoc* doc = GetDocument();
    if (!m_pGrid || doc->Objects().empty()) return 0;
    MsgObject object = doc->CurrentObject();
    // An edit still open when another object was chosen (a toolbar button, Ctrl+Z) was made on
    // the rows of the object it began on: it is dropped, never written into another object, and
    // rejected, so the cell shows the chosen object's value again rather than the typed text.
    if (object.id != m_editedId || object.type != m_editedType || doc->SelectedId() != object.id) return -1;

    if (object.type == OBJ_MESSAGE) {
        const QString name = StorableText(m_pGrid->GetItemText(1, 1));
        RenameMessage(name);
        // The cell shows the name as the message file keeps it, as every other row does.
        m_pGrid->SetItemText(1, 1, name);
        return 0;
    }
    const int row = notify.iRow;
    if (row < 1 || row > 12) return 0;
    const QString typed = m_pGrid->GetItemText(row, 1);
    // A picture reads the file its pick gave it; only another pick changes the name.
    if (object.type == OBJ_IMAGE && row == 7) {
        TellRefusedEdit(typed, QStringLiteral("file name"), ObjectNoun(object),
            QStringLiteral("It names the copy of the picked picture in the message folder; to show another "
                           "picture, pick it with the image tool."));
        return -1;
    }
    // Barcode data is judged as typed: data its symbology cannot print is refused whole, not
    // stored with characters replaced.
    QString added;
    QString text;
    if (object.type == OBJ_BARCODE && row == 9) {
        const std::optional<QString> data = PrintableData(doc->GetBarcodeInfo(object.id).symbology, typed, added);
        if (!data) return -1;
        text = *data;
    } else {
        text = StorableText(typed);
    }

    if (row <= 4) return EditEdgeRow(object, row, typed, text) ? 0 : -1;

    SideRecords records { doc->GetCounterInfo(object.id), doc->GetBarcodeInfo(object.id),
        doc->GetImgContent(object.id), doc->GetDrawInfo(object.id) };
    // The print-line mode or a counter's digit count changed: the object takes its mode's size.
    bool sized = false;
    if (row == 5) {
        sized = EditCursorRow(object, text);
    } else if (row == 6) {
        object.drag = text == m_movableChoices.value(0) ? 0 : 1;
    } else {
        switch (object.type) {
        case OBJ_TEXT:
            EditTextRow(object, row, text);
            break;
        case OBJ_COUNTER:
            EditCounterRow(object, records.counter, row, text);
            if (row <= 10 && !CounterInRange(records.counter)) {
                TellRefusedEdit(typed, CounterValueName(row), ObjectNoun(object), CounterRule(records.counter, row));
                return -1;
            }
            sized = row == 7;
            break;
        case OBJ_EXPIRY_YEAR:
        case OBJ_EXPIRY_MONTH:
        case OBJ_EXPIRY_DAY:
            EditExpiryRow(object, row, text);
            if (row == 7) object.tracker.m_rect.right = EdgeAt(object.tracker.m_rect.left, WidthInMode(*doc, object));
            break;
        case OBJ_IMAGE:
            if (row == 8) records.image.threshold = Threshold(WToI(text));
            break;
        case OBJ_BARCODE:
            if (!EditBarcodeRow(object, records.barcode, row, text, added)) return -1;
            break;
        case OBJ_LINE:
        case OBJ_RECTANGLE:
        case OBJ_ELLIPSE:
            EditShapeRow(records.shape, row, text, FindLineStyle(text));
            break;
        case OBJ_DATETIME_GROUP:
            EditGroupRow(object, row, text);
            break;
        default:
            break;
        }
    }
    if (!StoreEdit(object, records, sized, typed, row)) return -1;
    if (!added.isEmpty()) AfxMessageBox(added, MB_OK | MB_ICONINFORMATION);
    return 0;
}

QString CPropertyView::ObjectNoun(const MsgObject& object) const
{
    const QString name = GetDocument()->GetObjectName(object.type).toLower();
    return name.isEmpty() ? QStringLiteral("object") : name;
}

bool CPropertyView::EditEdgeRow(MsgObject& object, int row, const QString& typed, const QString& text)
{
    CDravixDoc* doc = GetDocument();
    MoveEdge(object, row, WToI(text));
    // A typed edge resizes a barcode as a drag of that edge does: to a whole size.
    if (HoldsBox(object) && object.type == OBJ_BARCODE && (row == 1 || row == 3)) {
        const _VRX_BARCODE_INFO barcode = doc->GetBarcodeInfo(object.id);
        if (!BarcodeBox::Snap(object.tracker.m_rect, barcode, row == 1)) {
            TellRefusedEdit(typed, EdgeName(row), ObjectNoun(object),
                QStringLiteral("At its narrowest the barcode is %1 units wide, so with its right edge at %2 "
                               "it would start before the strip.")
                    .arg(BarcodeBoxWidth(barcode, 1))
                    .arg(object.tracker.m_rect.right));
            return false;
        }
    }
    if (!HoldsBox(object)) {
        TellRefusedEdit(typed, EdgeName(row), ObjectNoun(object), EdgeRule(object, row));
        return false;
    }
    doc->SetCurrentObject(object);
    doc->SetMsgObject(object);
    doc->UpdateAllViews(nullptr);
    return true;
}

void CPropertyView::RenameMessage(const QString& name)
{
    CDravixDoc* doc = GetDocument();
    MsgObject root = doc->Objects().front();
    if (root.type == OBJ_MESSAGE) {
        root.text = name;
        doc->SetMsgObject(root);
    }
    MsgObject current = doc->CurrentObject();
    current.text = name;
    doc->SetCurrentObject(current);
}

void CPropertyView::MoveEdge(MsgObject& object, int row, int edge)
{
    const std::vector<float> ratios = ObjectEditing::MemberRatios(object);
    CRect& rect = object.tracker.m_rect;
    int* const edges[] = { &rect.left, &rect.top, &rect.right, &rect.bottom };
    *edges[row - 1] = edge;
    // A group's members follow it as they do when the group is dragged.
    if (object.type == OBJ_DATETIME_GROUP) ObjectEditing::RelayMembers(object, ratios);
}

bool CPropertyView::EditCursorRow(MsgObject& object, const QString& text)
{
    CRect& rect = object.tracker.m_rect;
    const int oldTop = rect.top;
    object.cursor = FindCursorChoice(text);
    rect.top = GetCursorTop(object.cursor);
    if (object.type == OBJ_DATETIME_GROUP) {
        object.text = m_pGrid->GetItemText(7, 1);
        object.charCount = static_cast<std::uint32_t>(object.text.size());
        RebuildGroup(*GetDocument(), object);
        return false;
    }
    // Shapes, images and barcodes keep their height, so a rectangle never turns inside out.
    if (IsShape(object.type) || object.type == OBJ_IMAGE || object.type == OBJ_BARCODE)
        rect.bottom = EdgeAt(rect.bottom, std::int64_t { rect.top } - oldTop);
    return true;
}

void CPropertyView::EditTextRow(MsgObject& object, int row, const QString& text)
{
    switch (row) {
    case 7:
        // A face name holds 31 characters; a longer one is cut.
        object.font.SetFaceName(text);
        break;
    case 8:
        SetBold(object.font, MeansOn(text));
        break;
    case 9:
        object.font.lfItalic = MeansOn(text) ? 1 : 0;
        break;
    case 10:
        object.font.lfUnderline = MeansOn(text) ? 1 : 0;
        break;
    case 11:
        object.text = text;
        object.charCount = static_cast<std::uint32_t>(text.size());
        object.tracker.m_rect.right = EdgeAt(object.tracker.m_rect.left, WidthInMode(*GetDocument(), object));
        break;
    default:
        break;
    }
}

bool CPropertyView::EditBarcodeRow(
    MsgObject& object, _VRX_BARCODE_INFO& barcode, int row, const QString& text, QString& added)
{
    switch (row) {
    case 7: {
        barcode.symbology = FindBarcodeName(text);
        const std::optional<QString> data = PrintableData(barcode.symbology, barcode.data, added);
        if (!data) return false;
        barcode.data = *data;
        object.charCount = static_cast<std::uint32_t>(data->size());
        return true;
    }
    case 8:
        barcode.showText = text == m_displayChoices.value(0) ? 0 : 1;
        return true;
    case 9:
        barcode.data = text;
        object.charCount = static_cast<std::uint32_t>(text.size());
        return true;
    default:
        return true;
    }
}

void CPropertyView::EditGroupRow(MsgObject& group, int row, const QString& text)
{
    // The font rows set the group's font and copy it to every member.
    auto setFont = [&group](auto change) {
        change(group.font);
        for (MsgObject& member : group.members)
            change(member.font);
    };
    switch (row) {
    case 7:
        group.text = text;
        group.charCount = static_cast<std::uint32_t>(text.size());
        RebuildGroup(*GetDocument(), group);
        break;
    case 8:
        group.days = WToI(text);
        break;
    case 9:
        setFont([&text](LOGFONTW& font) { font.SetFaceName(text); });
        break;
    case 10:
        setFont([on = MeansOn(text)](LOGFONTW& font) { SetBold(font, on); });
        break;
    case 11:
        setFont([on = MeansOn(text)](LOGFONTW& font) { font.lfItalic = on ? 1 : 0; });
        break;
    case 12:
        setFont([on = MeansOn(text)](LOGFONTW& font) { font.lfUnderline = on ? 1 : 0; });
        break;
    default:
        break;
    }
}

bool CPropertyView::StoreEdit(MsgObject& object, SideRecords& records, bool sized, const QString& typed, int row)
{
    CDravixDoc* doc = GetDocument();
    CRect& rect = object.tracker.m_rect;
    const int bandHeight = CursorBandHeight(object.cursor);
    switch (object.type) {
    case OBJ_BARCODE:
        if (sized) records.barcode.height = bandHeight;
        RenderBarcodeDots(&records.barcode);
        if (!BarcodeBox::Refit(object, doc->GetBarcodeInfo(object.id), records.barcode)) {
            AfxMessageBox(QStringLiteral("\"%1\" cannot be printed as %2 from the left edge %3, so the barcode was not "
                                         "changed. Even at one printer column a module it would end at %4, and a "
                                         "message file holds edges up to %5.")
                              .arg(records.barcode.data, BarcodeSymbologyNames().value(records.barcode.symbology))
                              .arg(rect.left)
                              .arg(std::int64_t { rect.left } + BarcodeBoxWidth(records.barcode, 1))
                              .arg(Fields::Right.Highest()),
                MB_OK | MB_ICONWARNING);
            return false;
        }
        break;
    case OBJ_IMAGE:
        if (sized) records.image.height = bandHeight;
        ObjectDrawing(*doc).LoadImageDots(&records.image);
        break;
    case OBJ_COUNTER:
        // A value longer than the digit count is not cut.
        object.text = QString::number(records.counter.cur).rightJustified(records.counter.digits, u'0');
        rect.bottom = EdgeAt(rect.top, bandHeight);
        rect.right = EdgeAt(rect.left, WidthInMode(*doc, object));
        break;
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        break;
    default:
        if (sized) {
            rect.bottom = EdgeAt(rect.top, bandHeight);
            rect.right = EdgeAt(rect.left, WidthInMode(*doc, object));
        }
        break;
    }
    // A longer text, a wider print line, more digits or another date format may take the object
    // past what its line can store; the edit is then refused, as a typed edge beyond it is.
    if (!LineHoldsRect(object)) {
        TellRefusedEdit(typed, m_pGrid->GetItemText(row, 0).toLower(), ObjectNoun(object),
            QStringLiteral("It would take the right edge to %1. ").arg(rect.right) + EdgeRule(object, 3));
        return false;
    }
    switch (object.type) {
    case OBJ_BARCODE:
        doc->SetBarcodeInfo(records.barcode);
        break;
    case OBJ_IMAGE:
        doc->SetImgContent(records.image);
        break;
    case OBJ_COUNTER:
        doc->SetCounterInfo(records.counter);
        break;
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        doc->SetDrawInfo(records.shape);
        break;
    default:
        break;
    }
    doc->SetCurrentObject(object);
    doc->SetMsgObject(object);
    doc->UpdateAllViews(nullptr);
    return true;
}
