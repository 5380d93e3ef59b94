/*
 * Backs button and static windows with toolkit widgets. Each control picks its widget when its
 * client is made and copies the window's text into it at that moment; the widget classes then map
 * later text changes onto a button's text, a label's text or a group box's title. A push button's
 * click reaches the parent window as a command message. A black-frame static keeps a plain client
 * and draws its frame itself when painted.
 */
#include "CButton.h"

#include "CBrush.h"
#include "CPaintDC.h"
#include "WndBridge.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

class ButtonWidget final : public WndClient<QPushButton>
{
public:
    using WndClient<QPushButton>::WndClient;
    QString NativeText() const override { return text(); }
    void SetNativeText(const QString& value) override { setText(value); }
};

class LabelWidget final : public WndClient<QLabel>
{
public:
    using WndClient<QLabel>::WndClient;
    QString NativeText() const override { return text(); }
    void SetNativeText(const QString& value) override { setText(value); }
};

class GroupBoxWidget final : public WndClient<QGroupBox>
{
public:
    using WndClient<QGroupBox>::WndClient;
    QString NativeText() const override { return title(); }
    void SetNativeText(const QString& value) override { setTitle(value); }
};

bool IsBlackFrame(DWORD style)
{
    // Only the type bits of the style count, so other static flags set alongside SS_BLACKFRAME do
    // not hide it.
    return (style & SS_TYPEMASK) == SS_BLACKFRAME;
}

} // namespace

bool CButton::Create(const QString& caption, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(QStringLiteral("BUTTON"), caption, style, rect, parent, id);
}

WndClientHost* CButton::CreateClient(QWidget* parent)
{
    if ((GetStyle() & BS_TYPEMASK) == BS_GROUPBOX) {
        auto* box = new GroupBoxWidget(parent, true);
        box->setTitle(GetWindowText());
        // The frame lets mouse events pass through to the widgets beneath it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    auto* button = new ButtonWidget(parent, true);
    button->setText(GetWindowText());
    button->setDefault(GetStyle() & BS_DEFPUSHBUTTON);
    // The button takes the focus from a click but not from Tab.
    button->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        CWnd* owner = button->Owner();
        // The owner or its parent may already be gone when the click arrives; the click is then
        // dropped.
        if (!owner || !IsWindow(owner->GetParent())) return;
        // The low word of wParam carries the control id and the high word BN_CLICKED; lParam
        // carries the button window, so a parent can tell buttons apart.
        owner->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(owner->GetDlgCtrlID()), static_cast<int>(BN_CLICKED)),
            reinterpret_cast<LPARAM>(owner));
    });
    return button;
}

bool CStatic::Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(QStringLiteral("STATIC"), text, style, rect, parent, id);
}

WndClientHost* CStatic::CreateClient(QWidget* parent)
{
    // This plain client is painted by OnPaint below.
    if (IsBlackFrame(GetStyle())) return CWnd::CreateClient(parent);
    auto* label = new LabelWidget(parent, true);
    // Only the low four style bits are compared, and they select the toolkit's standard
    // information icon at 32 by 32 pixels rather than any text.
    if ((GetStyle() & 0xF) == SS_ICON) {
        label->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    } else {
        label->setText(GetWindowText());
        if (GetStyle() & SS_CENTER) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    return label;
}

void CStatic::OnPaint()
{
    if (!IsBlackFrame(GetStyle())) {
        // Statics other than the black frame keep the default painting of their label.
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CBrush black(RGB(0, 0, 0));
    // The whole client rectangle is outlined with a black brush; its inside is not painted.
    dc.FrameRect(&client, &black);
}
