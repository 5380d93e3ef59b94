#pragma once

#include "CComboBox.h"
#include "CGridCell.h"

#include <QStringList>

// A cell edited by choosing from a list of options.
class CGridCellCombo : public CGridCell
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetOptions(const QStringList& options) { m_Strings = options; }
    const QStringList& GetOptions() const { return m_Strings; }
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    DWORD GetStyle() const { return m_dwStyle; }
    // A cell whose value must be one of its options: a typed text that is no option is never
    // kept, the edit ends on the option the list highlights.
    void SetOptionsOnly(bool bOptionsOnly) { m_bOptionsOnly = bOptionsOnly; }
    bool IsOptionsOnly() const { return m_bOptionsOnly; }

    CWnd* GetEditWnd() const override;
    bool Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd = true) override;
    CSize GetCellExtent(CDC* pDC) override;
    bool Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

private:
    QStringList m_Strings;
    DWORD m_dwStyle = CBS_DROPDOWN;
    bool m_bOptionsOnly = false;
};
