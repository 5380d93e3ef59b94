#pragma once

#include "WinTypes.h"

#include <QString>

class CWnd;

// What the text editor and the choice list of a cell share: how a key ends an edit and how the
// end is reported to the grid.

// The key ends the edit: it is kept as the last key and the focus goes back to the grid.
void LeaveEditWithKey(CWnd* editor, UINT nChar, UINT& nLastChar);
// Page Up, Page Down and the arrows end the edit when exitOnArrows is set or Ctrl is held; answers
// whether the key ended it.
bool LeaveEditOnMoveKey(CWnd* editor, UINT nChar, bool bExitOnArrows, UINT& nLastChar);
// Tells the editor's owner, the grid, the final text of (nRow, nCol) and the key that ended the edit.
void ReportEndOfEdit(CWnd* editor, int nRow, int nCol, const QString& text, UINT nLastChar);
