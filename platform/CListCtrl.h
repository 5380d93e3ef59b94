#pragma once

#include "CWnd.h"

#include <QString>

#include <memory>

class CImageList;

// List-view styles, item states and image-list kinds, as Win32 numbers them.
constexpr DWORD LVS_ICON = 0x0000;
constexpr DWORD LVS_SMALLICON = 0x0002;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_AUTOARRANGE = 0x0100;

constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_DROPHILITED = 0x0008;

constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;

constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEM = 0x000E;

// What LVN_BEGINDRAG carries: the dragged item and where the press was.
struct NMLISTVIEW
{
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    CPoint ptAction;
    LPARAM lParam = 0;
};

// What NM_CLICK carries: the item under the press (-1 beside the items) and where it was.
struct NMITEMACTIVATE : NMLISTVIEW
{
    UINT uKeyFlags = 0;
};

// A list view showing items as large icons with their text below (LVS_ICON) or as small icons
// with their text beside (LVS_SMALLICON), arranged in rows. A click tells the owner NM_CLICK
// when the button comes up; pressing on an item and moving the mouse a few pixels tells it
// LVN_BEGINDRAG instead, and the owner then runs the drag. The image lists are not owned.
class CListCtrl : public CWnd
{
public:
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // Answers the list it replaces.
    CImageList* SetImageList(CImageList* list, int imageListKind);
    CImageList* GetImageList(int imageListKind) const;

    // Answers the new item's index, or -1.
    int InsertItem(int index, const QString& text, int image = -1);
    int GetItemCount() const;
    QString GetItemText(int item, int subItem = 0) const;
    bool DeleteAllItems();

    // An item of -1 changes every item.
    bool SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    bool RedrawItems(int first, int last);
    // Repaints the item now.
    bool Update(int item);

    // The item at a point of the client area, or -1.
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    // The item's icon and text, in client coordinates; false for an unknown item.
    bool GetItemRect(int item, CRect* rect) const;
    // One image of the item's icon; upperLeft receives where the icon lies in the client area.
    std::unique_ptr<CImageList> CreateDragImage(int item, CPoint* upperLeft) const;

protected:
    WndClientHost* CreateClient(QWidget* parent) override;
    bool ControlDefault(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const CImageList* ShownImages() const;
    void RefreshIcons();
    void RefreshIcon(int item);

    CImageList* m_normalImages = nullptr;
    CImageList* m_smallImages = nullptr;
    // The press that may become a click or a drag.
    bool m_pressed = false;
    int m_pressItem = -1;
    CPoint m_pressPoint;
};
