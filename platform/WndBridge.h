#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>

class CWnd;
class QScrollBar;

// The part of a client widget that the window object talks to. The widget forwards its events
// to the owning window; the window may hand an event back for the widget's own handling.
class WndClientHost
{
public:
    virtual ~WndClientHost() = default;

    virtual QWidget* Widget() = 0;
    // The widget's own handling of an event (a native control's typing, say).
    virtual bool NativeEvent(QEvent* event) = 0;
    // The widget's own handling of a key, without the toolkit's focus moves on Tab.
    virtual void NativeKey(QKeyEvent* event) = 0;
    // The text a native control shows.
    virtual QString NativeText() const { return QString(); }
    virtual void SetNativeText(const QString&) { }

    CWnd* Owner() const { return m_owner; }
    void SetOwner(CWnd* owner) { m_owner = owner; }
    // Native events of a widget whose own handling is wanted for unhandled keys.
    bool IsNativeControl() const { return m_native; }
    // The widget's own handling of an event that came from its viewport (see WndScrollClient).
    bool ViewportDefault(QEvent* event);

protected:
    explicit WndClientHost(bool native) : m_native(native) { }
    bool Forward(QEvent* event);
    // Hands a mouse event of the viewport to the window in client coordinates; native is the
    // viewport's own handling, run when the window asks for the default processing.
    bool ForwardViewport(QEvent* event, QWidget* viewport, const std::function<bool()>& native);

private:
    CWnd* m_owner = nullptr;
    bool m_native;
    QEvent* m_viewportCopy = nullptr;
    const std::function<bool()>* m_viewportNative = nullptr;
};

// A client widget of the given widget class; QWidget for the framework's own windows, a native
// control class for controls.
template <class Base>
class WndClient : public Base, public WndClientHost
{
public:
    explicit WndClient(QWidget* parent, bool native) : Base(parent), WndClientHost(native) { }

    QWidget* Widget() override { return this; }
    bool NativeEvent(QEvent* event) override { return Base::event(event); }
    void NativeKey(QKeyEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) Base::keyPressEvent(event);
        else Base::keyReleaseEvent(event);
    }

protected:
    bool event(QEvent* event) override { return Forward(event); }
};

// A native control that shows its content in a viewport (a tree, a list): the mouse on the
// viewport reaches the window's handlers as client-area messages first, and the control acts on
// it only when a handler asks for the default processing.
template <class Base>
class WndScrollClient : public WndClient<Base>
{
public:
    using WndClient<Base>::WndClient;

protected:
    bool viewportEvent(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return this->ForwardViewport(event, this->viewport(), [this, event] { return Base::viewportEvent(event); });
        default: return Base::viewportEvent(event);
        }
    }
};

// The outer widget of a window: the border, the scroll bars and, inside them, the client.
class WndFrameWidget final : public QWidget
{
public:
    WndFrameWidget(CWnd* owner, QWidget* parent);

    void SetClient(QWidget* client);
    void SetBars(bool horizontal, bool vertical);
    QScrollBar* Bar(int bar) const;
    int BorderWidth() const;
    void Relayout();
    void Detach() { m_owner = nullptr; }
    void Attach(CWnd* owner) { m_owner = owner; }
    CWnd* Owner() const { return m_owner; }
    // A menu bar above the client area, as a frame window has.
    void SetMenuBar(QWidget* menuBar);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CWnd* m_owner;
    QWidget* m_client = nullptr;
    QWidget* m_menuBar = nullptr;
    QScrollBar* m_hBar;
    QScrollBar* m_vBar;
    bool m_hShown = false;
    bool m_vShown = false;
};
