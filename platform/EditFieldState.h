#pragma once

#include "WinTypes.h"

class CFont;
class CWnd;
class QLineEdit;

// What an edit control and a combo box's edit field share: their selection, their font and undo.

// Characters start to end - 1 selected (end -1: to the end of the text; start -1: no selection).
void SetEditFieldSel(QLineEdit* edit, int nStartChar, int nEndChar);
// The selection, or the caret twice without one; 0, 0 without a field.
void GetEditFieldSel(const QLineEdit* edit, int& nStartChar, int& nEndChar);
// WM_SETFONT keeps the font and shows it in the control, WM_GETFONT answers it (a font travels as
// a pointer to its CFont); false for any other message.
bool HandleControlFontMessage(CWnd* control, CFont& font, UINT message, WPARAM wParam, LRESULT* result);
// WM_UNDO takes back the field's last change: 1 when there was one, 0 without one or a field.
LRESULT UndoEditField(QLineEdit* edit);
