/*
 * Backs a CEdit window with a frameless QLineEdit made in CreateClient, aligned by the ES_ style
 * bits it had at creation. Selection, paste and undo go straight to that widget. ControlDefault
 * vets typed characters before the widget sees them.
 */
#include "CEdit.h"

#include "EditFieldState.h"
#include "WndBridge.h"

#include <QLineEdit>

namespace {

class EditClient : public WndClient<QLineEdit>
{
public:
    EditClient(QWidget* parent, DWORD style)
        : WndClient<QLineEdit>(parent, true)
    {
        setFrame(false);
        setFocusPolicy(Qt::StrongFocus);
        // ES_CENTER is tested first, so a style with both ES_CENTER and ES_RIGHT centres the text;
        // ES_LEFT is zero and keeps the default alignment.
        if (style & ES_CENTER)
            setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (style & ES_RIGHT)
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QString NativeText() const override { return text(); }
    void SetNativeText(const QString& value) override { setText(value); }
};

// qobject_cast yields null when there is no client widget or it is not a line edit.
QLineEdit* LineEdit(const CWnd* wnd)
{
    return qobject_cast<QLineEdit*>(wnd->ClientWidget());
}

} // namespace

bool CEdit::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", QString(), dwStyle, rect, pParentWnd, nID);
}

WndClientHost* CEdit::CreateClient(QWidget* parent)
{
    return new EditClient(parent, GetStyle());
}

void CEdit::SetSel(int nStartChar, int nEndChar, bool)
{
    SetEditFieldSel(LineEdit(this), nStartChar, nEndChar);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    GetEditFieldSel(LineEdit(this), nStartChar, nEndChar);
}

bool CEdit::ControlDefault(UINT message, WPARAM wParam, LPARAM)
{
    // ES_NUMBER refuses every typed character that is not a digit, whatever the text already
    // holds; control characters (Backspace, the clipboard keys) still act.
    const bool typed = message == WM_CHAR && wParam >= 32 && wParam != 127;
    // True refuses the character. With ES_NUMBER, 'a' (97) is refused, while '5' and Backspace (8,
    // below 32) go through.
    return typed && (GetStyle() & ES_NUMBER) && (wParam < '0' || wParam > '9');
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleControlFontMessage(this, m_font, message, wParam, &result)) return result;
    if (message == WM_PASTE) {
        if (QLineEdit* edit = LineEdit(this)) edit->paste();
        return 0;
    }
    if (message == WM_UNDO) return UndoEditField(LineEdit(this));
    return CWnd::WindowProc(message, wParam, lParam);
}
