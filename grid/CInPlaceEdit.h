#pragma once

#include "CEdit.h"

#include <QString>

// The box in which a text or number cell is edited. It opens over the cell, reports the final
// text to the grid once, and deletes itself when its window has gone.
class CInPlaceEdit : public CEdit
{
public:
    CInPlaceEdit(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
        const QString& sInitText, UINT nFirstChar);

    void EndEdit();

    bool PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    UINT OnGetDlgCode() override;

protected:
    void PostNcDestroy() override;

private:
    void Widen();

    int m_nRow;
    int m_nColumn;
    QString m_sInitText;
    UINT m_nLastChar = 0;
    bool m_bExitOnArrows;
    CRect m_Rect;
    // Set once the end has been reported: every later way of ending reports nothing.
    bool m_bEnded = false;
};
