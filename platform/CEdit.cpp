#include "CEdit.h"

#include "FontMapping.h"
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
    QLineEdit* edit = LineEdit(this);
    if (!edit) return;
    const int length = static_cast<int>(edit->text().size());
    if (nStartChar < 0) {
        edit->deselect();
        return;
    }
    const int end = nEndChar < 0 ? length : std::min(nEndChar, length);
    const int start = std::min(nStartChar, length);
    if (start == end) {
        edit->setCursorPosition(end);
        return;
    }
    edit->setSelection(start, end - start);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    const QLineEdit* edit = LineEdit(this);
    nStartChar = nEndChar = 0;
    if (!edit) return;
    if (edit->hasSelectedText()) {
        nStartChar = edit->selectionStart();
        nEndChar = edit->selectionEnd();
    } else {
        nStartChar = nEndChar = edit->cursorPosition();
    }
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFONT) {
        if (const auto* font = reinterpret_cast<const CFont*>(wParam)) {
            m_font = *font;
            if (QWidget* widget = ClientWidget()) widget->setFont(MapLogFont(m_font.LogFont()).font);
        }
        return 0;
    }
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(&m_font);
    return CWnd::WindowProc(message, wParam, lParam);
}
