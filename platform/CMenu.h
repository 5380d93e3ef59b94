#pragma once

#include "CRect.h"
#include "Resources.h"
#include "WinTypes.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CCmdTarget;
class CWnd;

// Menu flags, as Win32 numbers them.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_BYPOSITION = 0x0400;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

// A menu: items with a command id and a caption, separators and popups. The menu is a model;
// the frame shows it as its menu bar and TrackPopupMenu shows it as a popup.
class CMenu
{
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Builds the menu registered under the resource id; false when there is none.
    bool LoadMenu(UINT resourceId);
    bool CreateMenu();
    bool CreatePopupMenu();
    bool DestroyMenu();
    bool IsValid() const { return m_valid; }

    // MF_STRING with a command id, MF_SEPARATOR, or MF_POPUP with a popup made by this call's
    // caller (ownership passes to this menu).
    bool AppendMenu(UINT flags, UINT_PTR idNewItem = 0, const QString& text = QString());
    bool AppendPopup(const QString& text, std::unique_ptr<CMenu> popup);
    // Replaces an item's caption and id. A popup item keeps its popup.
    bool ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem = 0, const QString& text = QString());
    int GetMenuItemCount() const;
    // The item's command; 0 for a separator and 0xFFFFFFFF for a popup.
    UINT GetMenuItemID(int position) const;
    CMenu* GetSubMenu(int position) const;
    QString GetMenuString(UINT item, UINT flags) const;
    // MF_GRAYED and MF_CHECKED bits of the item; 0xFFFFFFFF when there is no such item.
    UINT GetMenuState(UINT item, UINT flags) const;
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);

    // Shows the menu as a popup at a screen point and waits for a choice; the chosen command
    // goes to owner as WM_COMMAND, or with TPM_RETURNCMD is the answer. Before the menu (and
    // each of its popups) shows, owner gets WM_INITMENUPOPUP unless TPM_NONOTIFY is given.
    UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const CRect* rect = nullptr);

    // Called after any change of this menu or its popups.
    void SetChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }

    struct Item
    {
        UINT id = 0;
        QString text;
        bool separator = false;
        bool grayed = false;
        bool checked = false;
        std::unique_ptr<CMenu> popup;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    Item* Find(UINT item, UINT flags);
    const Item* Find(UINT item, UINT flags) const;
    void Fill(const std::vector<MenuTemplateItem>& items);
    void Changed();

    std::vector<Item> m_items;
    CMenu* m_parent = nullptr;
    bool m_valid = false;
    std::function<void()> m_listener;
};

// Runs the update handlers of a popup's items through target's command route, as a popup does
// before it opens: an item whose command nobody on the route handles is grayed.
void UpdateMenuItems(CMenu& popup, CCmdTarget* target);

// How popups are answered: by default a toolkit menu the operator picks from; tests install a
// chooser that answers at once (0 for none). Passing an empty function restores the default.
using PopupMenuChooser = std::function<UINT(const CMenu& menu, CPoint screenPoint)>;
void SetPopupMenuChooser(PopupMenuChooser chooser);
