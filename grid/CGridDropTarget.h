#pragma once

#include "COleDropTarget.h"

class CGridCtrl;

// The grid's text drop target: each drag event over the grid's window goes to the grid.
class CGridDropTarget : public COleDropTarget
{
public:
    // False when registered already, while a registration runs, or for no grid.
    bool Register(CGridCtrl* pGridCtrl);
    void Revoke();

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    bool OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    bool IsGridWindow(const CWnd* pWnd) const;

    CGridCtrl* m_pGridCtrl = nullptr;
    bool m_bRegistered = false;
};
