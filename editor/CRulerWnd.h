#pragma once

#include "COLORREF.h"
#include "CWnd.h"
#include "RulerMarker.h"
#include "RulerTicks.h"

#include <vector>

// A tick ruler beside the canvas: ticks 12 pixels apart, every tenth long and every fifth
// medium, no numbers. Everything is drawn while the background is erased. It may also carry
// markers that the mouse drags along it; each move and the release are reported by WM_NOTIFY.
class CRulerWnd : public CWnd
{
public:
    CRulerWnd();
    ~CRulerWnd() override;

    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    bool SetStyle(unsigned style);
    bool SetBackColor(COLORREF color);
    bool SetTickCount(int count);
    // Moves the ticks back by this many pixels, as far as the canvas beside the ruler has scrolled;
    // the ruler shows itself again when they move.
    bool SetTickShift(int pixels);
    bool SetTickColor(COLORREF color);
    bool SetTextColor(COLORREF color);
    bool SetOrigin(int origin);
    bool SetTickStep(int step);
    bool SetMarkerWidth(int halfWidth);
    bool SetMarkerOffset(int offset);
    // Reports go here instead of to the parent (null: the parent again).
    bool SetNotifyTarget(CWnd* target);

    unsigned GetStyle() const { return m_style; }
    int GetTickCount() const { return m_tickCount; }
    int GetTickShift() const { return m_tickShift; }

    // Answers the new marker's index.
    int AddMarker(int position, int id, unsigned style, COLORREF color);
    // Answers the index the marker had, or -1 when no marker has the id.
    int RemoveMarker(int id);
    // Null when no marker has the id.
    RulerMarker* FindMarker(int id);
    void RemoveAllMarkers();

protected:
    bool OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    bool IsVertical() const { return (m_style & RWS_VERTICAL) != 0; }
    void DrawMarker(CDC& dc, const CRect& client, const RulerMarker& marker) const;
    // The marker's position for a cursor at the point, kept on the ruler.
    int PositionAt(CPoint point) const;
    void Report(int action, const RulerMarker& marker, int position, int start);

    unsigned m_style = RWS_VERTICAL | RWS_TICKS_TOP_LEFT;
    COLORREF m_backColor;
    COLORREF m_tickColor = RGB(0, 0, 0);
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_origin = 10;
    int m_tickCount = 500;
    int m_tickStep = 12;
    int m_tickShift = 0;
    int m_markerWidth = 5;
    int m_markerOffset = 0;
    std::vector<RulerMarker> m_markers;
    int m_pressed = 0;
    int m_dragging = 0;
    int m_dragId = -1;
    int m_dragStart = -1;
    int m_dragLast = -1;
    CWnd* m_notifyTarget = nullptr;
};
