#pragma once

#include "CView.h"

#include <QString>
#include <QStringList>

#include <memory>

class CDravixDoc;
class CGridCtrl;
class MsgObject;
struct CRuntimeClass;
struct GridNotify;
struct _VRX_BARCODE_INFO;

// The pane of the selected object's properties, below the canvas: a grid with one row per
// property, its caption in the fixed first column and its value in the second. Every update of
// the views fills it again for the document's current object; an edit of a value is written
// back into the object and its side record.
class CPropertyView : public CView
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    static constexpr UINT kGridId = 1101;
    static constexpr int kRowCount = 21;
    static constexpr int kCaptionWidth = 100;
    static constexpr int kRowHeight = 30;
    static constexpr int kTallRowHeight = 100;
    static constexpr int kCounterBlankRowHeight = 36;

    CPropertyView();
    ~CPropertyView() override;

    CDravixDoc* GetDocument() const;
    // Null until the initial update has made it.
    CGridCtrl* Grid() const { return m_pGrid.get(); }

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, long hint) override;
    void OnDraw(CDC* dc) override;

    void InitGrid();
    void FillRootProperties();
    void FillTextProperties();
    void FillCounterProperties();
    void FillDateTimeProperties();
    void FillExpiryProperties();
    void FillImageProperties();
    void FillBarcodeProperties();
    void FillShapeProperties();
    void FillGroupProperties();
    void ShowPosition();

    // Without a focus cell, the first value cell becomes it, its row selected, as an arrow key
    // leaves them: arrows then move it and typing edits it.
    void ShowFocusCell();

    // Writes the edited row back into the current object and answers 0, so the grid keeps the
    // text; an edit begun on another object is rejected (-1), so the cell shows its value again.
    LRESULT OnEndLabelEdit(const GridNotify& notify);

    // Indexes of a text in the choice lists, or the list's fallback when no entry equals it.
    int FindCursorChoice(const QString& text) const;
    int FindBarcodeName(const QString& text) const;
    int FindLineStyle(const QString& text) const;

protected:
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;

private:
    using Fill = void (CPropertyView::*)();
    // The fill of an object type; null for a type that has no rows.
    static Fill FillFor(int type);
    // The rows every object kind but the root shows first: the type name in the header,
    // position, print-line mode and movable flag.
    void FillCommonRows(const MsgObject& object);
    // Value cell kinds. A cell that already has the kind is kept, so an editor open on it stays
    // attached while the grid is filled again.
    void SetCellKind(int row, const CRuntimeClass* kind);
    void ShowTextRow(int row, const QString& caption, const QString& value, int height = kRowHeight);
    void ShowNumberRow(int row, const QString& caption, int value);
    // A value that is one of the options, shown by its index.
    void ShowChoiceRow(int row, const QString& caption, const QStringList& options, int index, DWORD style);
    // Any value, with options offered beside it.
    void ShowChoiceRow(int row, const QString& caption, const QStringList& options, const QString& value);
    // Yes first, then no: the bold, italic and underline rows of texts and groups.
    void ShowFontRows(int firstRow, const MsgObject& object);
    // Rows from `first` to the last become plain cells without caption or value.
    void BlankRows(int first, int height = kRowHeight);
    void ShowNeutralRows();
    QString Text(const char* section, const QString& key) const;

    // The writing back of one edit, on copies of the object and its side record.
    struct SideRecords;
    void RenameMessage(const QString& name);
    // The name of the object's kind in a message, as the operator knows it.
    QString ObjectNoun(const MsgObject& object) const;
    // Rows 1 to 4: the object's edge moves, or the operator is told what it must be.
    bool EditEdgeRow(MsgObject& object, int row, const QString& typed, const QString& text);
    void MoveEdge(MsgObject& object, int row, int edge);
    // True when the object takes the size of its new mode.
    bool EditCursorRow(MsgObject& object, const QString& text);
    void EditTextRow(MsgObject& object, int row, const QString& text);
    // False, after telling the operator, when a new symbology cannot print the data. Data that
    // the new symbology prints only once completed is completed; `added` then says so.
    bool EditBarcodeRow(MsgObject& object, _VRX_BARCODE_INFO& barcode, int row, const QString& text, QString& added);
    void EditGroupRow(MsgObject& group, int row, const QString& text);
    // Renders, sizes and stores the object and its side record, then updates every view; false,
    // after telling the operator, when the edit of `row` (typed as `typed`) leaves no box its line
    // can store.
    bool StoreEdit(MsgObject& object, SideRecords& records, bool sized, const QString& typed, int row);

    QString m_penWidthCaption;
    QString m_penStyleCaption;
    QString m_symbologyCaption;
    QString m_textDisplayCaption;
    QString m_barcodeDataCaption;
    QString m_fileNameCaption;
    QString m_thresholdCaption;
    QString m_digitsCaption;
    QString m_maximumCaption;
    QString m_minimumCaption;
    QString m_currentValueCaption;
    QString m_textCaption;
    QString m_dayOffsetCaption;
    QString m_dateFormatCaption;
    QString m_faceCaption;
    QString m_boldCaption;
    QString m_italicCaption;
    QString m_underlineCaption;
    int m_initialised = 0;
    std::unique_ptr<CGridCtrl> m_pGrid;
    QStringList m_penStyles;
    QStringList m_displayChoices;
    QStringList m_symbologies;
    QStringList m_movableChoices;
    QStringList m_cursorChoices;
    // The object an edit began on: an edit that ends after the selection moved on is dropped.
    int m_editedId = -1;
    int m_editedType = 0;
};
