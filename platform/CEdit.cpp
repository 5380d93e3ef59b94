#include "CEdit.h"

#include "EditFieldState.h"
#include "WndBridge.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

class EditClient : public WndClient<QLineEdit>
{
public:
    EditClient(QWidget* parent, DWORD style)
        : WndClient<QLineEdit>(parent, true)
    {
        setFrame(false);
        setFocusPolicy(Qt::StrongFocus);
        if (style & ES_CENTER)
            setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (style & ES_RIGHT)
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (style & ES_NUMBER)
            setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    }
    QString NativeText() const override { return text(); }
    void SetNativeText(const QString& value) override { setText(value); }
};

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

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleControlFontMessage(this, m_font, message, wParam, &result)) return result;
    if (message == WM_PASTE) {
        if (QLineEdit* edit = LineEdit(this)) edit->paste();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
