/*
 * Gives numeric cells the runtime class record the grid uses to create cells by type, and an
 * in-place editor limited by ES_NUMBER.
 */
#include "CGridCellNumeric.h"

#include "CGridCtrl.h"

#include "CInPlaceEdit.h"

const CRuntimeClass* CGridCellNumeric::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCellNumeric", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridCellNumeric); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridCellNumeric::GetRuntimeClass() const
{
    return GetThisClass();
}

bool CGridCellNumeric::Edit(int nRow, int nCol, CRect rect, CPoint /*point*/, UINT nID, UINT nChar)
{
    // The flag is set before StartEditor, which clears it again if the editor's window was not
    // created.
    m_bEditing = true;
    StartEditor(new CInPlaceEdit(GetGrid(), rect, ES_NUMBER, nID, nRow, nCol, GetText(), nChar));
    return true;
}

void CGridCellNumeric::EndEdit()
{
    if (auto* editor = dynamic_cast<CInPlaceEdit*>(m_pEditWnd); editor && ::IsWindow(editor)) editor->EndEdit();
}
