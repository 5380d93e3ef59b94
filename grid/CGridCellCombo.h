#pragma once

#include "CGridCell.h"

#include <QStringList>

// Combo box styles: a list with an edit field, or a list to pick from only.
constexpr DWORD CBS_DROPDOWN = 2;
constexpr DWORD CBS_DROPDOWNLIST = 3;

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

private:
    QStringList m_Strings;
    DWORD m_dwStyle = CBS_DROPDOWN;
};
