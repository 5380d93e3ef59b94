#pragma once

#include "CDateTimeCtrl.h"

// The picker in which a date-time cell is edited. It writes the picked time straight into the
// cell's time, reports the end of the edit to the grid, and deletes itself when its window has gone.
class CInPlaceDateTime : public CDateTimeCtrl
{
public:
    CInPlaceDateTime(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
        QDateTime* pTime, UINT nFirstChar);

    void EndEdit();
    // The cell is going: the picked time has nowhere to go any more.
    void ForgetTime() { m_pTime = nullptr; }

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    UINT OnGetDlgCode() override;

protected:
    void PostNcDestroy() override;

private:
    QDateTime* m_pTime;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar = 0;
    bool m_bExitOnArrows = false;
    bool m_bEnded = false;
};
