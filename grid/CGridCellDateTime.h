#pragma once

#include "CGridCell.h"

#include <QDateTime>

// A cell holding a date or a time, shown in the locale's short date or time format and edited in
// an up-down picker.
class CGridCellDateTime : public CGridCell
{
public:
    // Now, with the text left as it is.
    CGridCellDateTime();
    explicit CGridCellDateTime(DWORD dwStyle);
    ~CGridCellDateTime() override;
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The style (DTS_TIMEFORMAT for a time, 0 for a short date), now as the time, centred text.
    void Init(DWORD dwStyle);
    // The text follows the time for the time and short date styles only.
    void SetTime(const QDateTime& time);
    const QDateTime& GetTime() const { return m_cTime; }

    CSize GetCellExtent(CDC* pDC) override;
    bool Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

private:
    QDateTime m_cTime;
    DWORD m_dwStyle = 0;
};
