/*
 * Maps the Win32 selection, font and undo messages of an edit field onto a QLineEdit. Selection
 * bounds are clamped to the text length before they reach the widget. The font handler keeps its
 * own copy of the given CFont and answers WM_GETFONT with the address of that copy.
 */
#include "EditFieldState.h"

#include "CFont.h"
#include "CWnd.h"
#include "FontMapping.h"
#include "WinMessages.h"

#include <QLineEdit>

#include <algorithm>

void SetEditFieldSel(QLineEdit* edit, int nStartChar, int nEndChar)
{
    if (!edit) return;
    if (nStartChar < 0) {
        edit->deselect();
        return;
    }
    const int length = static_cast<int>(edit->text().size());
    // An end past the text and an end of -1 both clamp to the length: with "abc", (1, 10) and (1,
    // -1) both select "bc".
    const int end = nEndChar < 0 ? length : std::min(nEndChar, length);
    const int start = std::min(nStartChar, length);
    // Equal bounds, such as (2, 2), leave no selection and put the caret at 2.
    if (start == end)
        edit->setCursorPosition(end);
    else
        edit->setSelection(start, end - start);
}

void GetEditFieldSel(const QLineEdit* edit, int& nStartChar, int& nEndChar)
{
    // Both outputs are zeroed first, so a missing field still leaves them defined.
    nStartChar = nEndChar = 0;
    if (!edit) return;
    nStartChar = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    nEndChar = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
}

bool HandleControlFontMessage(CWnd* control, CFont& font, UINT message, WPARAM wParam, LRESULT* result)
{
    if (message == WM_SETFONT) {
        // A null wParam keeps the current font but still reports the message as handled.
        if (const auto* given = reinterpret_cast<const CFont*>(wParam)) {
            font = *given;
            if (QWidget* widget = control->ClientWidget()) widget->setFont(MapLogFont(font.LogFont()).font);
        }
        *result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        *result = reinterpret_cast<LRESULT>(&font);
        return true;
    }
    return false;
}

LRESULT UndoEditField(QLineEdit* edit)
{
    if (!edit || !edit->isUndoAvailable()) return 0;
    edit->undo();
    return 1;
}
