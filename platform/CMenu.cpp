/*
 * Holds menus as a tree of items in which popup entries own their submenus and each submenu points
 * back to its parent, so Changed can call the listener of a menu and of every menu above it. Find
 * looks up an item either by position in one menu or by command id, searching depth-first through
 * the popups. TrackPopupMenu sends WM_INITMENUPOPUP to the owner, lets the installed chooser or a
 * QMenu pick a command, then answers the command or sends WM_COMMAND. UpdateMenuItems asks a
 * command target through CCmdUI whether each item is enabled and checked.
 */
#include "CMenu.h"

#include "CCmdTarget.h"
#include "CWnd.h"
#include "MenuWidgets.h"

#include <QMenu>

namespace {

PopupMenuChooser& Chooser()
{
    // Empty until SetPopupMenuChooser installs one; while empty, TrackPopupMenu shows a QMenu.
    static PopupMenuChooser chooser;
    return chooser;
}

} // namespace

void SetPopupMenuChooser(PopupMenuChooser chooser)
{
    Chooser() = std::move(chooser);
}

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

bool CMenu::LoadMenu(UINT resourceId)
{
    const auto* resource = FindMenuResource(resourceId);
    if (!resource) return false;
    m_items.clear();
    // The menu becomes valid even when the resource yields no items; Fill does not call Changed,
    // so listeners hear once after the whole tree is built.
    m_valid = true;
    Fill(*resource);
    Changed();
    return true;
}

void CMenu::Fill(const std::vector<MenuTemplateItem>& items)
{
    for (const MenuTemplateItem& source : items) {
        Item item;
        item.id = source.id;
        item.text = source.text;
        item.separator = source.separator;
        if (!source.popup.empty()) {
            item.popup = std::make_unique<CMenu>();
            item.popup->m_valid = true;
            // Submenus built from the resource report their changes upward through this pointer.
            item.popup->m_parent = this;
            item.popup->Fill(source.popup);
        }
        m_items.push_back(std::move(item));
    }
}

bool CMenu::CreateMenu()
{
    m_items.clear();
    m_valid = true;
    return true;
}

bool CMenu::CreatePopupMenu()
{
    return CreateMenu();
}

bool CMenu::DestroyMenu()
{
    const bool was = m_valid;
    m_items.clear();
    m_valid = false;
    return was;
}

bool CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, const QString& text)
{
    // A menu never created, or destroyed, accepts no items.
    if (!m_valid) return false;
    Item item;
    if (flags & MF_SEPARATOR) {
        item.separator = true;
    } else {
        item.id = static_cast<UINT>(idNewItem);
        item.text = text;
        item.grayed = flags & MF_GRAYED;
        item.checked = flags & MF_CHECKED;
    }
    m_items.push_back(std::move(item));
    Changed();
    return true;
}

bool CMenu::AppendPopup(const QString& text, std::unique_ptr<CMenu> popup)
{
    if (!m_valid || !popup) return false;
    Item item;
    item.text = text;
    // The popup is taken over and marked valid even if it was never created.
    popup->m_parent = this;
    popup->m_valid = true;
    item.popup = std::move(popup);
    m_items.push_back(std::move(item));
    Changed();
    return true;
}

CMenu::Item* CMenu::Find(UINT item, UINT flags)
{
    return const_cast<Item*>(static_cast<const CMenu*>(this)->Find(item, flags));
}

const CMenu::Item* CMenu::Find(UINT item, UINT flags) const
{
    // By position only this menu's own entries count, separators and popups included; by id the
    // first match in a depth-first search wins, and separators and popup entries never match.
    if (flags & MF_BYPOSITION) return item < m_items.size() ? &m_items[item] : nullptr;
    for (const Item& entry : m_items) {
        if (!entry.separator && !entry.popup && entry.id == item) return &entry;
        if (entry.popup)
            if (const Item* found = entry.popup->Find(item, flags)) return found;
    }
    return nullptr;
}

bool CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem, const QString& text)
{
    Item* item = Find(position, flags);
    if (!item) return false;
    item->separator = flags & MF_SEPARATOR;
    // A separator loses its text; a popup entry keeps its id.
    item->text = item->separator ? QString() : text;
    if (!item->popup) item->id = static_cast<UINT>(idNewItem);
    item->grayed = flags & MF_GRAYED;
    item->checked = flags & MF_CHECKED;
    Changed();
    return true;
}

int CMenu::GetMenuItemCount() const
{
    return m_valid ? static_cast<int>(m_items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    // 0xFFFFFFFF for an out-of-range position or a popup and 0 for a separator, which
    // UpdateMenuItems uses to skip both.
    if (position < 0 || position >= static_cast<int>(m_items.size())) return 0xFFFFFFFF;
    const Item& item = m_items[static_cast<size_t>(position)];
    if (item.popup) return 0xFFFFFFFF;
    return item.separator ? 0 : item.id;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<size_t>(position)].popup.get();
}

QString CMenu::GetMenuString(UINT item, UINT flags) const
{
    const Item* found = Find(item, flags);
    return found ? found->text : QString();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Item* found = Find(item, flags);
    if (!found) return 0xFFFFFFFF;
    return (found->grayed ? MF_GRAYED : 0) | (found->checked ? MF_CHECKED : 0) | (found->separator ? MF_SEPARATOR : 0)
        | (found->popup ? MF_POPUP : 0);
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    // Only the MF_BYPOSITION bit is passed to Find; the rest of enable decides the state.
    Item* found = Find(item, enable & MF_BYPOSITION);
    if (!found) return 0xFFFFFFFF;
    const UINT previous = found->grayed ? MF_GRAYED : MF_ENABLED;
    // MF_DISABLED is kept as grayed, so a later call reports it as MF_GRAYED.
    found->grayed = enable & (MF_GRAYED | MF_DISABLED);
    Changed();
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    Item* found = Find(item, check & MF_BYPOSITION);
    if (!found) return 0xFFFFFFFF;
    const UINT previous = found->checked ? MF_CHECKED : MF_UNCHECKED;
    found->checked = check & MF_CHECKED;
    Changed();
    return previous;
}

void CMenu::Changed()
{
    for (CMenu* menu = this; menu; menu = menu->m_parent)
        if (menu->m_listener) menu->m_listener();
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const CRect*)
{
    if (!m_valid) return 0;
    const auto initPopup = [flags, owner](CMenu& menu) {
        // The menu goes to the owner in wParam; the same callback is handed to FillQtMenu.
        if (!(flags & TPM_NONOTIFY) && IsWindow(owner)) owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&menu), 0);
    };
    initPopup(*this);
    UINT chosen = 0;
    if (Chooser()) {
        // The chooser gets the menu and the requested point and answers a command id, 0 for none.
        chosen = Chooser()(*this, CPoint(x, y));
    } else {
        QMenu popup;
        FillQtMenu(popup, *this, initPopup);
        if (QAction* action = popup.exec(QPoint(x, y))) chosen = action->data().toUInt();
    }
    // With TPM_RETURNCMD the command is only answered; otherwise it goes to the owner as
    // WM_COMMAND with the id in the low word, and 1 or 0 is answered.
    if (flags & TPM_RETURNCMD) return chosen;
    if (chosen && IsWindow(owner)) owner->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(chosen), 0), 0);
    return chosen ? 1 : 0;
}

void UpdateMenuItems(CMenu& popup, CCmdTarget* target)
{
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const UINT id = popup.GetMenuItemID(i);
        // Skips separators (0) and popups (0xFFFFFFFF).
        if (id == 0 || id == 0xFFFFFFFF) continue;
        CCmdUI ui(id);
        ui.DoUpdate(target, true);
        // Changes are made by position, because a lookup by id would search depth-first and could
        // hit an item with the same id elsewhere.
        popup.EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | (ui.IsEnabled() ? MF_ENABLED : MF_GRAYED));
        popup.CheckMenuItem(static_cast<UINT>(i), MF_BYPOSITION | (ui.Checked() ? MF_CHECKED : MF_UNCHECKED));
    }
}
