#pragma once

#include "CComboBox.h"

#include <QString>
#include <QStringList>

// The drop-down list in which a choice cell is edited. It opens already dropped down over the
// cell, reports the final text to the grid once, and deletes itself when its window has gone.
// Keys typed into its edit field are handled here, out of reach of the main window's accelerators.
// With bOptionsOnly the edit ends on an option, as a pick-only list does, whatever was typed.
class CInPlaceList : public CComboBox
{
public:
    CInPlaceList(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
        const QStringList& options, const QString& sInitText, UINT nFirstChar, bool bOptionsOnly = false);

    void EndEdit();

    bool PreTranslateMessage(MSG* pMsg) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    UINT OnGetDlgCode() override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The widest option plus a scroll bar and a "0", at most 200 pixels.
    int GetCorrectDropWidth();

protected:
    void PostNcDestroy() override;

private:
    // The text the edit ends with.
    QString FinalText();

    int m_nNumLines = 4;
    QString m_sInitText;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar = 0;
    bool m_bExitOnArrows = false;
    bool m_bOptionsOnly;
    // Set once the end has been reported: every later way of ending reports nothing.
    bool m_bEnded = false;
};
