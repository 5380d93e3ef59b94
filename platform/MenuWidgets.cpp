/*
 * Builds toolkit menus from CMenu models and descends into each popup. Every popup is rebuilt from
 * its model each time it is about to open, after beforeShow has had the chance to change that
 * model.
 */
#include "MenuWidgets.h"

#include "CMenu.h"

#include <QMenu>

QString MenuBarCaption(const QString& caption)
{
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

void FillQtMenu(QMenu& target, CMenu& menu, const std::function<void(CMenu&)>& beforeShow)
{
    // Clearing first makes a rebuild from aboutToShow replace the items instead of adding to them.
    target.clear();
    for (const CMenu::Item& item : menu.Items()) {
        if (item.separator) {
            target.addSeparator();
        } else if (item.popup) {
            QMenu* sub = target.addMenu(item.text);
            CMenu* model = item.popup.get();
            FillQtMenu(*sub, *model, beforeShow);
            // Each opening lets beforeShow update the model first, then refills this popup from
            // it.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, model, beforeShow] {
                if (beforeShow) beforeShow(*model);
                FillQtMenu(*sub, *model, beforeShow);
            });
        } else {
            QAction* action = target.addAction(item.text);
            action->setData(item.id);
            action->setEnabled(!item.grayed);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
        }
    }
}
