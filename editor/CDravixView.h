#pragma once

#include "CRulerWnd.h"
#include "CScrollView.h"
#include "CanvasOperations.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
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

    int GetHScrollPos() const;
    double Scale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }
    std::uint64_t ToolMask() const { return m_toolMask; }
    int DayOfYear() const { return m_dayOfYear; }
    const QDateTime& Now() const { return m_now; }
    bool FirstSelectionDone() const { return m_firstSelectionDone != 0; }
    const CRulerWnd& HorizontalRuler() const { return m_hRuler; }
    const CRulerWnd& VerticalRuler() const { return m_vRuler; }

    void LayoutRulers();
    void SelectFirstObject();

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

private:
    void RegisterCommands();
    void FillFontNames();

    CDravixDoc* m_pDoc = nullptr;
    CMainFrame* m_pMainFrame = nullptr;
    CObjectView* m_pObjectView = nullptr;
    std::uint64_t m_toolMask = 1;
    int m_rulerSize = 30;
    int m_handleSize = 6;
    double m_scale = 2.0;
    int m_dayOfYear = 0;
    QDateTime m_now;
    int m_initialised = 0;
    int m_firstSelectionDone = 0;
    CRulerWnd m_vRuler;
    CRulerWnd m_hRuler;
};
