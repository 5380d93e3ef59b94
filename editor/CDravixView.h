#pragma once

#include "CRulerWnd.h"
#include "CScrollView.h"
#include "CanvasOperations.h"
#include "MsgObject.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

class CDravixDoc;
class CMainFrame;
class CObjectView;

// The installed font faces, filled once by the canvas; the property view offers them.
extern std::set<QString> g_fontNames;

// The canvas: the printable strip with its guide grid and every object of the message, drawn
// at the current scale, with rulers along its top and left edges. It owns the editing state:
// the tool, the scale, and the time the date and time objects show.
class CDravixView : public CScrollView, public CanvasOperations
{
public:
    static constexpr UINT kClockTimer = 1001;
    static constexpr UINT kHorizontalRulerId = 1100;
    static constexpr UINT kVerticalRulerId = 1101;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CDravixView();
    ~CDravixView() override;

    CDravixDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, long hint) override;
    void OnDraw(CDC* dc) override;

    double Scale() const { return m_scale; }
    // Zooms: what the operator looks at (the selected object where the window shows it, else the
    // middle of the window) stays where it is, as far as the scroll ranges let it; the ranges
    // follow the scale, so the whole message can always be reached.
    void SetScale(double scale);
    // A message just made or opened shows from the start of the strip, its selected object then
    // brought into view if the start does not show it whole.
    void ShowMessageStart();
    std::uint64_t ToolMask() const { return m_toolMask; }
    int DayOfYear() const { return m_dayOfYear; }
    const QDateTime& Now() const { return m_now; }
    bool FirstSelectionDone() const { return m_firstSelectionDone != 0; }
    const CRulerWnd& HorizontalRuler() const { return m_hRuler; }
    const CRulerWnd& VerticalRuler() const { return m_vRuler; }

    void LayoutRulers();
    void SelectFirstObject();

    // Object creation: each builds its object at once beside the last object of the message.
    void CreateDatePart(int type);
    void CreateCounter(int digits);
    void CreateDateGroup();

    // Tools, zoom, sizes and nudges, which the document hands on whichever pane is active.
    void OnToolSelect() override;
    void OnToolLine() override;
    void OnToolRectangle() override;
    void OnToolEllipse() override;
    void CreateText() override;
    void OnToolDateTime() override;
    void OnToolMonth() override;
    void OnToolDay() override;
    void OnToolHour() override;
    void OnToolMinute() override;
    void OnToolExpiryYear() override;
    void OnToolExpiryMonth() override;
    void OnToolExpiryDay() override;
    void OnToolDayOfYear() override;
    void OnToolCounter();
    void OnCounter8() override;
    void OnCounter4() override;
    void CreateImage() override;
    void CreateBarcode() override;
    void OnZoomCycle() override;
    void OnZoomOut() override;
    void OnZoomIn() override;
    void OnHeightIncrease() override;
    void OnHeightDecrease() override;
    void OnWidthIncrease() override;
    void OnWidthDecrease() override;
    void OnMoveUp() override;
    void OnMoveDown() override;
    void OnMoveLeft() override;
    void OnMoveRight() override;

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC* dc) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    bool OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    void RegisterCommands();
    void FillFontNames();

    // Bit n of the tool mask: the tool that creates objects of type n, select at 0, the
    // date/time group at 3.
    bool HasTool(int bit) const { return ((m_toolMask >> bit) & 1) != 0; }
    bool SelectToolActive() const { return HasTool(0); }
    // The tools that need the select tool take their own bit; false when another tool waits.
    bool TakeTool(int bit);
    // A new object of the creation rule: the next id, its type's name, text and character
    // count, and the print-line mode and top of the last object, at that object's right.
    MsgObject NewObject(int type, const QString& text, int charCount);
    // Sizes a text-like object from its width in units by its print-line mode.
    static void SizeByMode(MsgObject& object, int width);
    // Whether the message file holds the edges of a new object; if not, the operator is told and
    // the tool returns to select.
    bool RoomForNewObject(const MsgObject& object);
    // Adds the new object after its side record: it becomes the selected one and gets its
    // tree item; the tool returns to select.
    void AddNewObject(const MsgObject& object);

    // How far right the message reaches, in units.
    int MessageRight() const;
    // The scroll ranges cover the whole strip: the message, with room for a new object.
    void UpdateScrollSizes();
    // The part of the canvas that the window shows beside the rulers, in canvas pixels.
    CRect VisibleCanvas() const;
    // Where the selected object shows on the canvas, in canvas pixels; none without one.
    std::optional<CRect> SelectedPixels() const;
    // The middle of what the window shows of the selected object, else of the strip (where the
    // strip is lower than the window, of the strip's shown part), else of the window.
    CPoint LookedAt(const CRect& shown, const std::optional<CRect>& selected) const;
    // An object's pixels with room for the selection frame's handles, as far as the canvas
    // reaches.
    CRect Framed(const CRect& pixels) const;
    bool ShowsWhole(const CRect& pixels) const;
    // A selection made anywhere but on the canvas (the tree, a tool, a deletion, File Open)
    // scrolls its object into view.
    void ShowChangedSelection();
    // Scrolls by as little as it takes for a rectangle of canvas pixels to show whole; one larger
    // than the window shows from its left or top.
    void ScrollIntoView(const CRect& pixels);
    // A selection the operator made on the canvas, where the object already shows.
    void SelectHere(int id);

    // Where an object shows on the canvas window: its units at the scale, beside the rulers,
    // moved by the horizontal scroll position.
    CRect ObjectPixelRect(const MsgObject& object) const;
    CPoint PointToUnits(CPoint pixel) const;
    // A press on an object's rectangle: right and bottom edges excluded.
    bool HitsObject(const MsgObject& object, CPoint pixel) const;
    // The frame and handles around the current object, as the canvas draws them.
    CRectTracker SelectionTracker() const;
    void SetStatusPane(int pane, const QString& text);
    // A press with a shape tool: the shape starts as a point and grows with the mouse.
    void StartShape(CPoint pixel);
    // Selects the object under the point: the current object wins, then the first object of
    // the list there. False when there is none; the selection then stays.
    bool SelectObjectAt(CPoint pixel);
    // A press with the select tool: the object under the point is selected, and tracked when
    // movable.
    void SelectAndTrack(CPoint pixel);
    void TrackCurrentObject(CPoint pixel);
    // Takes a tracked pixel rectangle into the current object, unless it would put the
    // object's left edge left of the strip.
    void ApplyTrackedRect(const CRect& tracked);
    // Changes a copy of the current object and stores it, unless the change declines.
    void ChangeCurrentObject(const std::function<bool(MsgObject&)>& change);
    // Widens or narrows the current object by `change`; a barcode by whole sizes in `barcodeStep`.
    void ChangeWidth(void (*change)(MsgObject&), int barcodeStep);

    CDravixDoc* m_pDoc = nullptr;
    CMainFrame* m_pMainFrame = nullptr;
    CObjectView* m_pObjectView = nullptr;
    int m_shapeDrag = 0;
    std::uint64_t m_toolMask = 1;
    CPoint m_dragStart;
    CPoint m_dragEnd;
    int m_rulerSize = 30;
    int m_handleSize = 6;
    double m_scale = 2.0;
    int m_dayOfYear = 0;
    QDateTime m_now;
    int m_initialised = 0;
    int m_firstSelectionDone = 0;
    // The selected object that the canvas last brought into view or that was chosen on it.
    static constexpr int kNoSelectionShown = -2;
    int m_selectionShown = -1;
    CRulerWnd m_vRuler;
    CRulerWnd m_hRuler;
};
