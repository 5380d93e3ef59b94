#pragma once

#include "WinTypes.h"

#include <QString>

class CWnd;
struct MSG;

// What the text editor and the choice list of a cell share: how an edit starts, how a key ends
// it and how the end is reported to the grid.

// The first character of an edit that the key ending the previous edit moved into (Tab, Page Up
// to Page Down, the arrows) carries this mark: the typed characters '!' to '(' have the codes of
// Page Up to Down, and only the key may merely select the text.
constexpr UINT kMovedByKey = 0x80000000;
constexpr bool IsMovedByKey(UINT nFirstChar)
{
    return (nFirstChar & kMovedByKey) != 0;
}

// Undo (Ctrl+Z, Alt+Backspace), cut (Ctrl+X, Shift+Delete), copy (Ctrl+C, Ctrl+Insert) and paste
// (Ctrl+V, Shift+Insert) going down in the editor belong to the text being edited, not to the main
// window's accelerators of the same keys: such a key is carried out in the editor (Alt+Backspace
// as WM_UNDO, as an edit control takes it) and the answer is true, so nothing else sees it.
bool KeepEditingKey(CWnd* editor, const MSG& msg);

// The key ends the edit: it is kept as the last key and the focus goes back to the grid.
void LeaveEditWithKey(CWnd* editor, UINT nChar, UINT& nLastChar);
// Page Up, Page Down and the arrows end the edit when exitOnArrows is set or Ctrl is held; answers
// whether the key ended it.
bool LeaveEditOnMoveKey(CWnd* editor, UINT nChar, bool bExitOnArrows, UINT& nLastChar);
// Tells the editor's owner, the grid, the final text of (nRow, nCol) and the key that ended the edit.
void ReportEndOfEdit(CWnd* editor, int nRow, int nCol, const QString& text, UINT nLastChar);
