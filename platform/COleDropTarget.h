#pragma once

#include "CPoint.h"
#include "OleDataTransfer.h"

#include <memory>

class COleDataObject;
class CWnd;
class DropEventFilter;

// Makes a window a place where dragged data may be dropped. The toolkit's drag events over the
// window's client area reach the virtual handlers with the window, the data, the key state
// (MK_ flags) and the point in client coordinates, as OLE hands them to a drop target.
class COleDropTarget
{
public:
    COleDropTarget();
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    bool Register(CWnd* wnd);
    void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual void OnDragLeave(CWnd* wnd);
    virtual bool OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point);
    // Asked before each drag-over; an answer with DROPEFFECT_SCROLL stands for the drag-over.
    virtual DROPEFFECT OnDragScroll(CWnd* wnd, DWORD keyState, CPoint point);

private:
    std::unique_ptr<DropEventFilter> m_filter;
};
