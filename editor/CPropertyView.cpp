/*
 * Builds and refreshes the grid of the current object's properties. The initial update creates the
 * grid once, at the view's client size, with 21 rows, two columns, one fixed caption column and
 * one fixed header row. InitGrid then reloads the captions and choice lists from the document's
 * Ini texts. After that, each OnUpdate uses FillFor to pick the fill for the current object's
 * type, reruns InitGrid and calls that fill; while the document is busy, neutral rows are shown
 * instead. The row helpers change a value cell's kind only when it differs, then write the caption
 * and the value. BlankRows clears the rows below those a kind uses.
 */
#include "CPropertyView.h"

#include "CDravixDoc.h"
#include "CGridCellCombo.h"
#include "CGridCellNumeric.h"
#include "CGridCtrl.h"
#include "MsgObjectType.h"
#include "WindowStyles.h"

IMPLEMENT_DYNCREATE(CPropertyView, CView)

namespace {

constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr COLORREF kWhite = RGB(255, 255, 255);

} // namespace

CPropertyView::CPropertyView() = default;
CPropertyView::~CPropertyView() = default;

CDravixDoc* CPropertyView::GetDocument() const
{
    return static_cast<CDravixDoc*>(m_pDocument);
}

QString CPropertyView::Text(const char* section, const QString& key) const
{
    return GetDocument()->Ini().GetString(QString::fromLatin1(section), key, QString());
}

void CPropertyView::OnDraw(CDC*) { }

void CPropertyView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (!m_pGrid) {
        m_pGrid = std::make_unique<CGridCtrl>(0, 0, 0, 0);
        CRect client;
        GetClientRect(&client);
        // If Create fails, the grid is dropped and m_initialised stays 0. OnUpdate then never
        // reaches the grid, Grid() answers null, and a later initial update tries again.
        if (!m_pGrid->Create(client, this, kGridId, kGridStyle)) {
            m_pGrid.reset();
            return;
        }
        m_pGrid->SetGridBkColor(kWhite);
        m_pGrid->SetEditable(true);
        m_pGrid->SetDefCellMargin(5);
        m_pGrid->SetDefCellHeight(kRowHeight);
        m_pGrid->SetListMode(true);
        m_pGrid->SetSingleRowSelection(true);
        m_pGrid->SetRowCount(kRowCount);
        m_pGrid->SetColumnCount(2);
        m_pGrid->SetColumnWidth(0, kCaptionWidth);
        // The value column takes the rest of the client width at creation. OnSize later moves the
        // grid but does not change the column widths.
        m_pGrid->SetColumnWidth(1, client.Width() - kCaptionWidth);
        m_pGrid->SetFixedColumnCount(1);
        m_pGrid->SetFixedRowCount(1);
    }
    InitGrid();
    m_initialised = 1;
}

void CPropertyView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    // OnSize can arrive before the initial update has created the grid, so a missing grid or
    // window is skipped.
    if (!m_pGrid || !m_pGrid->GetSafeHwnd()) return;
    CRect client;
    GetClientRect(&client);
    m_pGrid->MoveWindow(client, true);
    m_pGrid->Refresh();
}

void CPropertyView::OnSetFocus(CWnd* oldWnd)
{
    CView::OnSetFocus(oldWnd);
    // The keys of this pane are the grid's.
    if (m_pGrid && m_pGrid->GetSafeHwnd()) m_pGrid->SetFocus();
}

void CPropertyView::ShowFocusCell()
{
    // With both fixed counts at 1, the focus goes to row 1, column 1, and the selection spans row
    // 1 from column 1 to the last column.
    if (!m_pGrid || m_pGrid->GetFocusCell().IsValid()) return;
    const int row = m_pGrid->GetFixedRowCount();
    const int col = m_pGrid->GetFixedColumnCount();
    m_pGrid->SetFocusCell(row, col);
    m_pGrid->SetSelectedRange(row, col, row, m_pGrid->GetColumnCount() - 1);
}

bool CPropertyView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only notifications that name this grid and kGridId are handled here; any other goes to the
    // base class unchanged.
    if (!m_pGrid || !header || header->hwndFrom != m_pGrid.get() || header->idFrom != kGridId)
        return CView::OnNotify(wParam, lParam, result);
    const auto& notify = *reinterpret_cast<const GridNotify*>(header);
    if (header->code == LVN_BEGINLABELEDITW) {
        // The edit belongs to the object shown now, whatever is selected by the time it ends.
        const MsgObject& current = GetDocument()->CurrentObject();
        m_editedId = current.id;
        m_editedType = current.type;
        *result = 0;
        return true;
    }
    if (header->code == LVN_ENDLABELEDITW) {
        *result = OnEndLabelEdit(notify);
        return true;
    }
    return CView::OnNotify(wParam, lParam, result);
}

void CPropertyView::InitGrid()
{
    if (!m_pGrid) return;
    // The lists are emptied first, because InitGrid runs on every update and the loops below
    // append to them.
    m_penStyles.clear();
    m_displayChoices.clear();
    m_symbologies.clear();
    m_movableChoices.clear();
    m_cursorChoices.clear();

    m_pGrid->SetItemText(0, 0, Text("Item1", QStringLiteral("property01")));
    m_pGrid->SetItemText(0, 1, Text("Item1", QStringLiteral("property02")));
    // Rows 1 to 4 are numeric cells. Their caption keys are zero-padded to two digits, so row 3
    // reads key "position03"; each value starts as "000".
    for (int row = 1; row <= 4; ++row) {
        SetCellKind(row, RUNTIME_CLASS(CGridCellNumeric));
        m_pGrid->SetItemText(row, 0, Text("Item2", QStringLiteral("position%1").arg(row, 2, 10, QChar(u'0'))));
        m_pGrid->SetItemText(row, 1, QStringLiteral("000"));
    }

    for (int key = 1; key <= 7; ++key)
        m_cursorChoices.append(Text("Item3", QStringLiteral("cursor%1").arg(key, 2, 10, QChar(u'0'))));
    // Row 5 offers the seven texts cursor01 to cursor07, shows the first of them, and takes its
    // caption from cursor00.
    ShowChoiceRow(5, Text("Item3", QStringLiteral("cursor00")), m_cursorChoices, 0, CBS_DROPDOWN);
    for (int key = 1; key <= 2; ++key)
        m_movableChoices.append(Text("Item4", QStringLiteral("drag%1").arg(key, 2, 10, QChar(u'0'))));
    // Row 6 offers drag01 and drag02 and shows the second, index 1.
    ShowChoiceRow(6, Text("Item4", QStringLiteral("drag00")), m_movableChoices, 1, CBS_DROPDOWN);
    // Row 7 only gets its height here; its kind, caption and value are left to the fill.
    m_pGrid->SetRowHeight(7, kRowHeight);

    // The symbology names are fixed here rather than read from the Ini texts.
    m_symbologies = { QStringLiteral("EAN8"), QStringLiteral("EAN13"), QStringLiteral("EAN128"),
        QStringLiteral("CODE128"), QStringLiteral("CODABAR"), QStringLiteral("CODE39"), QStringLiteral("ITF14") };
    for (int key = 1; key <= 2; ++key)
        m_displayChoices.append(Text("Item5", QStringLiteral("display%1").arg(key, 2, 10, QChar(u'0'))));
    m_penStyles = { QStringLiteral("\u2014\u2014\u2014"), QStringLiteral("-------"), QStringLiteral("......."),
        QStringLiteral("_._._._"), QStringLiteral("_.._.._") };

    // The captions are kept in fields for the fills to use. Text reads the document's Ini on each
    // call, so a changed text shows at the next update.
    m_textCaption = Text("Item6", QStringLiteral("content"));
    m_dayOffsetCaption = Text("Item7", QStringLiteral("content"));
    m_digitsCaption = Text("Item8", QStringLiteral("counter"));
    m_maximumCaption = Text("Item8", QStringLiteral("max"));
    m_minimumCaption = Text("Item8", QStringLiteral("min"));
    m_currentValueCaption = Text("Item8", QStringLiteral("cur"));
    m_fileNameCaption = Text("Item9", QStringLiteral("filename"));
    m_thresholdCaption = Text("Item9", QStringLiteral("rgblimit"));
    m_symbologyCaption = Text("Item10", QStringLiteral("barstyle"));
    m_textDisplayCaption = Text("Item10", QStringLiteral("dispfont"));
    m_barcodeDataCaption = Text("Item10", QStringLiteral("content"));
    m_penWidthCaption = Text("Item11", QStringLiteral("linewidth"));
    m_penStyleCaption = Text("Item11", QStringLiteral("linestyle"));
    m_dateFormatCaption = Text("Item19", QStringLiteral("content0"));
    m_faceCaption = Text("Item19", QStringLiteral("content1"));
    m_boldCaption = Text("Item19", QStringLiteral("content2"));
    m_italicCaption = Text("Item19", QStringLiteral("content3"));
    m_underlineCaption = Text("Item19", QStringLiteral("content4"));
}

CPropertyView::Fill CPropertyView::FillFor(int type)
{
    // Each kind of object maps to one fill: the date and time parts share one, the expiry parts
    // another, and the three shapes a third. OBJ_MESSAGE maps to the root's fill, and any other
    // type answers null.
    switch (type) {
    case OBJ_TEXT:
        return &CPropertyView::FillTextProperties;
    case OBJ_COUNTER:
        return &CPropertyView::FillCounterProperties;
    case OBJ_YEAR:
    case OBJ_MONTH:
    case OBJ_DAY:
    case OBJ_HOUR:
    case OBJ_MINUTE:
    case OBJ_DAY_OF_YEAR:
        return &CPropertyView::FillDateTimeProperties;
    case OBJ_EXPIRY_YEAR:
    case OBJ_EXPIRY_MONTH:
    case OBJ_EXPIRY_DAY:
        return &CPropertyView::FillExpiryProperties;
    case OBJ_IMAGE:
        return &CPropertyView::FillImageProperties;
    case OBJ_BARCODE:
        return &CPropertyView::FillBarcodeProperties;
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        return &CPropertyView::FillShapeProperties;
    case OBJ_MESSAGE:
        return &CPropertyView::FillRootProperties;
    case OBJ_DATETIME_GROUP:
        return &CPropertyView::FillGroupProperties;
    default:
        return nullptr;
    }
}

void CPropertyView::OnUpdate(CView*, long)
{
    // Until the initial update has finished, the grid may not exist, so updates are ignored.
    if (!m_initialised) return;
    CDravixDoc* doc = GetDocument();
    if (doc->IsBusy()) {
        ShowNeutralRows();
        return;
    }
    // With no objects at all, the grid keeps whatever it showed before.
    if (doc->Objects().empty()) return;
    // An edit still open belongs to the object it began on, which another object's rows must
    // not show; ending it now drops it.
    if (doc->CurrentObject().id != m_editedId) m_pGrid->EndEditing();

    // No object, or a type without rows: the grid keeps what it showed.
    if (const Fill fill = FillFor(doc->CurrentObject().type)) {
        // InitGrid runs before every fill, so each fill starts from the same rows 0 to 6 and row
        // 7's height, and from freshly loaded lists.
        InitGrid();
        (this->*fill)();
    }
}

void CPropertyView::ShowNeutralRows()
{
    // The neutral rows reuse the lists from the last InitGrid. value() answers an empty text when
    // a list is empty, and rows 7 to 20 are blanked.
    for (int row = 1; row <= 4; ++row)
        m_pGrid->SetItemText(row, 1, QStringLiteral("000"));
    m_pGrid->SetItemText(5, 1, m_cursorChoices.value(0));
    m_pGrid->SetItemText(6, 1, m_movableChoices.value(1));
    BlankRows(7);
}

void CPropertyView::SetCellKind(int row, const CRuntimeClass* kind)
{
    const CGridCellBase* cell = m_pGrid->GetCell(row, 1);
    // A missing cell is also given the kind, so the row has a cell of that class afterwards.
    if (!cell || cell->GetRuntimeClass() != kind) m_pGrid->SetCellType(row, 1, kind);
}

void CPropertyView::ShowTextRow(int row, const QString& caption, const QString& value, int height)
{
    SetCellKind(row, RUNTIME_CLASS(CGridCell));
    m_pGrid->SetItemText(row, 0, caption);
    m_pGrid->SetItemText(row, 1, value);
    m_pGrid->SetRowHeight(row, height);
}

void CPropertyView::ShowNumberRow(int row, const QString& caption, int value)
{
    SetCellKind(row, RUNTIME_CLASS(CGridCellNumeric));
    m_pGrid->SetItemText(row, 0, caption);
    m_pGrid->SetItemText(row, 1, QString::number(value));
    m_pGrid->SetRowHeight(row, kRowHeight);
}

void CPropertyView::ShowChoiceRow(int row, const QString& caption, const QStringList& options, int index, DWORD style)
{
    SetCellKind(row, RUNTIME_CLASS(CGridCellCombo));
    // This cast holds because SetCellKind has just made the cell a combo cell.
    auto* cell = static_cast<CGridCellCombo*>(m_pGrid->GetCell(row, 1));
    cell->SetOptions(options);
    cell->SetStyle(style);
    // The value is one of the options: a typed prefix commits the option it highlights.
    cell->SetOptionsOnly(true);
    m_pGrid->SetItemText(row, 0, caption);
    // A value beyond the list (only a file written elsewhere brings one) shows nothing, and
    // stays stored until the operator picks another.
    m_pGrid->SetItemText(row, 1, options.value(index));
    m_pGrid->SetRowHeight(row, kRowHeight);
}

void CPropertyView::ShowChoiceRow(int row, const QString& caption, const QStringList& options, const QString& value)
{
    // Index -1 first writes an empty text, because value(-1) is empty. The line below then
    // overwrites it with the free value.
    ShowChoiceRow(row, caption, options, -1, CBS_DROPDOWN);
    // Any face or format may be typed; the list only offers some.
    static_cast<CGridCellCombo*>(m_pGrid->GetCell(row, 1))->SetOptionsOnly(false);
    m_pGrid->SetItemText(row, 1, value);
}

void CPropertyView::BlankRows(int first, int height)
{
    // The loop runs to kRowCount - 1, so BlankRows(7) clears rows 7 to 20, which is 14 rows, each
    // at the given height.
    for (int row = first; row < kRowCount; ++row)
        ShowTextRow(row, QString(), QString(), height);
    // A row that shows nothing keeps no highlight from the object shown before (after File
    // New, a delete, or another kind with fewer rows).
    if (m_pGrid->GetFocusCell().row >= first || m_pGrid->GetSelectedCellRange().maxRow >= first)
        m_pGrid->ResetSelectedRange();
    // The grid is refreshed once, after all the rows are rewritten, rather than once per row.
    m_pGrid->Refresh();
}
