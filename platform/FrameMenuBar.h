#pragma once

#include <QMenuBar>

// The menu bar of a frame window, used from the keyboard as the system's menu bar is. The
// toolkit's bar already drops a menu on Alt with a title's letter, selects its first title on a
// lone Alt, and moves along titles and items and runs them with the arrows, Enter, letters and
// Esc. This one also selects its first title on F10 and leaves the bar and its menus on the
// next, shows a title selected without its menu as selected, and once it is left gives the
// keyboard back to the window that has the focus.
class FrameMenuBar final : public QMenuBar
{
public:
    explicit FrameMenuBar(QWidget* parent);

    // A title with its menu, whose keys and closing the bar watches.
    QMenu* AddMenu(const QString& title);
    // Selects the first title without dropping its menu, or leaves the bar when it is selected.
    void SelectFromKeyboard();

protected:
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    bool MenuEvent(QMenu* menu, QEvent* event);
    void ReturnFocusWhenLeft();

    // Watches the menus, apart from the filter through which the toolkit's bar watches for Alt.
    QObject* m_menuWatch;
};
