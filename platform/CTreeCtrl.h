#pragma once

#include "CWnd.h"

#include <QString>

#include <cstdint>

class QTreeWidget;

// An item of a tree control, as a handle.
struct TreeItem;
using HTREEITEM = TreeItem*;
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

using DWORD_PTR = std::uintptr_t;

// Tree styles.
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr DWORD TVS_FULLROWSELECT = 0x1000;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_CARET = 0x0009;

// Notifications, with the codes Win32 gives them.
constexpr UINT TVN_SELCHANGEDW = static_cast<UINT>(-400 - 51);
constexpr UINT TVN_SELCHANGED = TVN_SELCHANGEDW;
constexpr UINT TVN_KEYDOWN = static_cast<UINT>(-400 - 12);

struct TVITEM
{
    HTREEITEM hItem = nullptr;
    LPARAM lParam = 0;
};

struct NMTREEVIEW
{
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
};

struct NMTVKEYDOWN
{
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// A tree control: a window of its own (made by Create or by a dialog template), or the
// operations on the tree that another window shows (a tree view's own). Items carry a text and a
// number of item data. Selection changes reach the owner of the window as TVN_SELCHANGEDW.
class CTreeCtrl : public CWnd
{
public:
    CTreeCtrl() : m_window(*this) { }
    explicit CTreeCtrl(CWnd& window) : m_window(window) { }

    // The tree shows each scroll bar only while its items need it; with WS_HSCROLL it scrolls
    // sideways to items wider than it, which it otherwise cuts short.
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    // The client widget of every window that shows a tree.
    static WndClientHost* CreateTreeClient(QWidget* parent);

    // TVI_SORT puts the item among its siblings in the order of their texts, ignoring case.

    HTREEITEM InsertItem(const QString& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    bool SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    QString GetItemText(HTREEITEM item) const;
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    UINT GetCount() const;
    bool ItemHasChildren(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    bool SelectItem(HTREEITEM item);
    bool Expand(HTREEITEM item, UINT code);
    bool IsExpanded(HTREEITEM item) const;
    // The item at a point of the client area, or null.
    HTREEITEM HitTest(CPoint point) const;
    // Where an item lies in the client area; an empty rectangle when it is not shown.
    bool GetItemRect(HTREEITEM item, CRect* rect) const;

protected:
    WndClientHost* CreateClient(QWidget* parent) override { return CreateTreeClient(parent); }

private:
    QTreeWidget* Tree() const;

    CWnd& m_window;
};
