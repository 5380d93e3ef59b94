#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "DragOutline.h"
#include "WinTypes.h"

#include <optional>

class CControlBar;
class CFrameWnd;

// Moves a bar between the frame's dock bars and a floating frame with the mouse.
class CDockContext
{
public:
    explicit CDockContext(CControlBar* bar);

    // Drags the bar from the screen point until the left button is released, showing its outline
    // where it would land: it docks where the outline meets a dock bar it may use (on its own dock
    // bar too, at the dropped place) and floats anywhere else. A click that does not move
    // the mouse, Esc and a right press leave it where it was.
    void StartDrag(CPoint point);
    // Floats a docked bar where it last floated; docks a floating one where it was last docked.
    void ToggleDocking();

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite = nullptr;
    // Where the bar was last docked (dock bar id, rectangle in that dock bar) and last floated
    // (screen point).
    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos;
    CPoint m_ptMRUFloatPos;
    bool m_bHasFloatPos = false;
    // Where the bar would land, shown while it is dragged.
    DragOutline m_dragOutline;

private:
    void RememberPlace();

    // When and where the last press ended as a click, for telling a double click.
    std::optional<DWORD> m_lastClickTick;
    CPoint m_lastClickPoint;
};
