/*
 * Loads the object context menu and replaces each caption of its first popup with a text from the
 * language file. It then tracks the menu at the mouse position, sending the chosen command to
 * owner.
 */
#include "ContextMenu.h"

#include "CIni.h"
#include "CMenu.h"
#include "Cursors.h"
#include "EditorResources.h"

void ShowContextMenu(CWnd* owner, const CIni& texts)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXTMENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        const UINT id = popup->GetMenuItemID(i);
        // Keys come from each item's position: the first item reads "menu01" and the tenth reads
        // "menu10".
        const QString key = QStringLiteral("menu%1").arg(i + 1, 2, 10, QChar(u'0'));
        popup->ModifyMenu(id, MF_BYCOMMAND | MF_STRING, id, texts.GetString(QStringLiteral("Item12"), key));
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    popup->TrackPopupMenu(0, cursor.x, cursor.y, owner);
    menu.DestroyMenu();
}
