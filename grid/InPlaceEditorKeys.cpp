/*
 * Helpers shared by the in-place editors. They route undo and clipboard key chords to the editor
 * itself, end an edit on a movement key by recording that key and returning focus to the parent,
 * and send the owner an LVN_ENDLABELEDITW notification carrying the final text and that key.
 */
#include "InPlaceEditorKeys.h"

#include "CWnd.h"
#include "Cursors.h"
#include "GridNotify.h"

namespace {

bool IsEditingKey(const MSG& msg)
{
    // The modifiers are read from the live keyboard state, where a negative value means the key is
    // down, rather than from the message.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    const UINT key = static_cast<UINT>(msg.wParam);
    // Alt+Backspace arrives as WM_SYSKEYDOWN, so it is the only system key accepted. Every other
    // editing key must come as WM_KEYDOWN with Alt up.
    if (msg.message == WM_SYSKEYDOWN) return alt && !shift && !control && key == VK_BACK;
    if (msg.message != WM_KEYDOWN || alt) return false;
    if (control && !shift) return key == 'Z' || key == 'X' || key == 'C' || key == 'V' || key == VK_INSERT;
    return shift && !control && (key == VK_DELETE || key == VK_INSERT);
}

} // namespace

bool KeepEditingKey(CWnd* editor, const MSG& msg)
{
    // Only keys addressed to the editor window itself are taken. A key for any other window passes
    // on untouched.
    if (msg.hwnd != editor || !IsEditingKey(msg)) return false;
    if (msg.message == WM_SYSKEYDOWN)
        editor->SendMessage(WM_UNDO);
    else
        editor->SendMessage(msg.message, msg.wParam, msg.lParam);
    return true;
}

void LeaveEditWithKey(CWnd* editor, UINT nChar, UINT& nLastChar)
{
    // The ending key is stored before focus moves. ReportEndOfEdit later carries such a key in the
    // item's lParam.
    nLastChar = nChar;
    editor->GetParent()->SetFocus();
}

bool LeaveEditOnMoveKey(CWnd* editor, UINT nChar, bool bExitOnArrows, UINT& nLastChar)
{
    const bool moveKey = nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_LEFT || nChar == VK_UP
        || nChar == VK_RIGHT || nChar == VK_DOWN;
    // For example, VK_DOWN with bExitOnArrows false and Ctrl up returns false and leaves the key
    // to the editor. With Ctrl held, the same key ends the edit.
    if (!moveKey || !(bExitOnArrows || GetKeyState(VK_CONTROL) < 0)) return false;
    LeaveEditWithKey(editor, nChar, nLastChar);
    return true;
}

void ReportEndOfEdit(CWnd* editor, int nRow, int nCol, const QString& text, UINT nLastChar)
{
    GridDispInfo dispinfo;
    dispinfo.hdr.hwndFrom = editor->GetSafeHwnd();
    dispinfo.hdr.idFrom = editor->GetDlgCtrlID();
    dispinfo.hdr.code = LVN_ENDLABELEDITW;
    dispinfo.item.mask = GridItemMask::Text | GridItemMask::Data;
    dispinfo.item.row = nRow;
    dispinfo.item.col = nCol;
    dispinfo.item.strText = text;
    // lParam here holds the ending key, not cell data, which is why the Data bit is set in the
    // mask.
    dispinfo.item.lParam = static_cast<LPARAM>(nLastChar);

    CWnd* owner = editor->GetOwner();
    // The block lives on this stack frame, so it can only go out by a synchronous send. It is sent
    // only while the owner still exists as a window.
    if (owner && ::IsWindow(owner))
        owner->SendMessage(WM_NOTIFY, editor->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&dispinfo));
}
