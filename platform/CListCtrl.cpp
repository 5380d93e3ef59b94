/*
 * Provides a list view on a QListWidget that serves as the window's client widget. Each item keeps
 * its state bits and image index in item data roles, while selection and focus are read from and
 * written to the widget itself. Icons come from whichever image list the view style selects,
 * converted through ToImage, and are refreshed when an image list is set and when an item is
 * inserted. ControlDefault follows a left-button press until it becomes an NM_CLICK or an
 * LVN_BEGINDRAG notification to the owner. Most methods answer false, -1, 0 or an empty value when
 * the client widget is missing.
 */
#include "CListCtrl.h"

#include "CDC.h"
#include "CImageList.h"
#include "WndBridge.h"

#include <QListWidget>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <cstdlib>

namespace {

// Per-item data: the state bits the list keeps itself and the image index.
constexpr int kStateRole = Qt::UserRole + 1;
// Roles above Qt::UserRole do not collide with the roles Qt itself uses.
constexpr int kImageRole = Qt::UserRole + 2;
// A press becomes a drag once the mouse has moved this far, as the system's drag rectangle says.
constexpr int kDragDistance = 2;
// Room for an icon and two lines of text below it, as the system spaces icons.
constexpr QSize kIconSpacing(75, 64);

// The drop target is shown as the selection is.
class DropHighlightDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // An item marked LVIS_DROPHILITED is painted as selected and active, whether or not the
        // list has focus.
        if (index.data(kStateRole).toUInt() & LVIS_DROPHILITED) option->state |= QStyle::State_Selected | QStyle::State_Active;
    }
};

QListWidget* List(const CWnd& wnd)
{
    // Null while the client widget is missing or is not a QListWidget.
    return qobject_cast<QListWidget*>(wnd.ClientWidget());
}

} // namespace

bool CListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(QStringLiteral("SysListView32"), QString(), style, rect, parent, id);
}

WndClientHost* CListCtrl::CreateClient(QWidget* parent)
{
    auto* list = new WndScrollClient<QListWidget>(parent, true);
    // The style is read once here, so the view mode, icon size and grid are fixed at creation.
    const bool icons = (GetStyle() & LVS_TYPEMASK) == LVS_ICON;
    list->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    // Qt's own item dragging is off; drags are reported to the owner through ControlDefault
    // instead.
    list->setDragEnabled(false);
    list->setWordWrap(true);
    // Matches ShownImages: 32 x 32 for the icon view's normal images, 16 x 16 otherwise.
    list->setIconSize(icons ? QSize(32, 32) : QSize(16, 16));
    if (icons) list->setGridSize(kIconSpacing);
    list->setSelectionMode(GetStyle() & LVS_SINGLESEL ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setItemDelegate(new DropHighlightDelegate(list));
    return list;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int imageListKind)
{
    // Any kind other than LVSIL_SMALL selects the normal list; the list is only referenced, never
    // owned.
    CImageList*& slot = imageListKind == LVSIL_SMALL ? m_smallImages : m_normalImages;
    CImageList* previous = slot;
    slot = list;
    // Existing items pick up pictures from the new list at once.
    RefreshIcons();
    return previous;
}

CImageList* CListCtrl::GetImageList(int imageListKind) const
{
    return imageListKind == LVSIL_SMALL ? m_smallImages : m_normalImages;
}

// An icon view shows the normal images, every other view the small ones.
const CImageList* CListCtrl::ShownImages() const
{
    return (GetStyle() & LVS_TYPEMASK) == LVS_ICON ? m_normalImages : m_smallImages;
}

void CListCtrl::RefreshIcons()
{
    QListWidget* list = List(*this);
    if (!list) return;
    for (int i = 0; i < list->count(); ++i)
        RefreshIcon(i);
}

void CListCtrl::RefreshIcon(int item)
{
    // Expects an existing widget and a valid row, as both callers guarantee.
    QListWidgetItem* entry = List(*this)->item(item);
    // ToImage answers a null image for -1 or an index the list lacks, which leaves the item
    // without an icon.
    const QImage picture = ShownImages() ? ShownImages()->ToImage(entry->data(kImageRole).toInt()) : QImage();
    entry->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

int CListCtrl::InsertItem(int index, const QString& text, int image)
{
    QListWidget* list = List(*this);
    if (!list || index < 0) return -1;
    // An index past the end appends: with 3 items, index 10 inserts at 3.
    const int at = std::min(index, list->count());
    auto* item = new QListWidgetItem(text);
    item->setData(kImageRole, image);
    item->setData(kStateRole, 0u);
    list->insertItem(at, item);
    RefreshIcon(at);
    return at;
}

int CListCtrl::GetItemCount() const
{
    const QListWidget* list = List(*this);
    return list ? list->count() : 0;
}

QString CListCtrl::GetItemText(int item, int subItem) const
{
    const QListWidget* list = List(*this);
    // Only subitem 0 has text; any other subitem answers an empty string.
    const QListWidgetItem* entry = list && subItem == 0 ? list->item(item) : nullptr;
    return entry ? entry->text() : QString();
}

bool CListCtrl::DeleteAllItems()
{
    QListWidget* list = List(*this);
    if (!list) return false;
    list->clear();
    return true;
}

bool CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    QListWidget* list = List(*this);
    // -1 is the only negative index accepted; on an empty list it changes nothing and still
    // answers true.
    if (!list || item < -1 || item >= list->count()) return false;
    const int first = item < 0 ? 0 : item;
    const int last = item < 0 ? list->count() - 1 : item;
    for (int i = first; i <= last; ++i) {
        QListWidgetItem* entry = list->item(i);
        const UINT kept = entry->data(kStateRole).toUInt();
        // Bits outside mask are kept: stored 0x9 with mask 0x8 and state 0 leaves 0x1.
        entry->setData(kStateRole, (kept & ~mask) | (state & mask));
        if (mask & LVIS_SELECTED) entry->setSelected(state & LVIS_SELECTED);
        // Focus is only ever set here, never cleared; NoUpdate moves the current item without
        // changing the selection.
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED)) list->setCurrentItem(entry, QItemSelectionModel::NoUpdate);
    }
    return true;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    const QListWidget* list = List(*this);
    const QListWidgetItem* entry = list ? list->item(item) : nullptr;
    if (!entry) return 0;
    // Selection and focus are taken from the widget rather than the stored bits, since clicks
    // change them without going through SetItemState.
    UINT state = entry->data(kStateRole).toUInt() & ~(LVIS_SELECTED | LVIS_FOCUSED);
    if (entry->isSelected()) state |= LVIS_SELECTED;
    if (list->currentItem() == entry) state |= LVIS_FOCUSED;
    return state & mask;
}

bool CListCtrl::RedrawItems(int first, int last)
{
    QListWidget* list = List(*this);
    if (!list || first > last) return false;
    // A first below zero or a last past the end is clamped; update only schedules the repaint,
    // unlike Update.
    for (int i = std::max(first, 0); i <= last && i < list->count(); ++i)
        list->viewport()->update(list->visualItemRect(list->item(i)));
    return true;
}

bool CListCtrl::Update(int item)
{
    QListWidget* list = List(*this);
    if (!list || !list->item(item)) return false;
    list->viewport()->repaint(list->visualItemRect(list->item(item)));
    return true;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    const QListWidget* list = List(*this);
    int hit = -1;
    if (list) {
        // Client coordinates are relative to the list widget, while itemAt expects viewport
        // coordinates.
        const QPoint inViewport = list->viewport()->mapFrom(list, QPoint(point.x, point.y));
        if (const QListWidgetItem* item = list->itemAt(inViewport)) hit = list->row(item);
    }
    if (flags) *flags = hit < 0 ? LVHT_NOWHERE : LVHT_ONITEM;
    return hit;
}

bool CListCtrl::GetItemRect(int item, CRect* rect) const
{
    const QListWidget* list = List(*this);
    if (!list || !rect || !list->item(item)) return false;
    const QRect r = list->visualItemRect(list->item(item));
    // Maps the viewport rectangle back to the list widget's coordinates, as HitTest expects.
    const QPoint topLeft = list->viewport()->mapTo(list, r.topLeft());
    *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + r.width(), topLeft.y() + r.height());
    return true;
}

std::unique_ptr<CImageList> CListCtrl::CreateDragImage(int item, CPoint* upperLeft) const
{
    const QListWidget* list = List(*this);
    CRect rect;
    if (!list || !GetItemRect(item, &rect)) return nullptr;
    const QSize iconSize = list->iconSize();
    auto image = std::make_unique<CImageList>();
    if (!image->Create(iconSize.width(), iconSize.height(), ILC_MASK, 1, 1)) return nullptr;
    const CImageList* images = ShownImages();
    const int index = list->item(item)->data(kImageRole).toInt();
    // The item's own picture, or an empty one when the list has none.
    CDC dc;
    CBitmap bitmap;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, iconSize.width(), iconSize.height()))
        return nullptr;
    dc.SelectObject(bitmap);
    constexpr COLORREF kClear = RGB(255, 0, 255);
    // Pixels the image list leaves unpainted (masked ones, or all when there is no list or image)
    // keep the fill and become the new list's mask.
    dc.FillSolidRect(0, 0, iconSize.width(), iconSize.height(), kClear);
    if (images) images->Draw(&dc, index, CPoint(0, 0), ILD_NORMAL);
    // Releases the DC before Add selects the same bitmap into a DC of its own.
    dc.DeleteDC();
    if (image->Add(&bitmap, kClear) < 0) return nullptr;
    // Centred across the item and aligned to its top: an item at left 10, 75 wide, with a 32-wide
    // icon gives 31.
    if (upperLeft) *upperLeft = CPoint(rect.left + (rect.Width() - iconSize.width()) / 2, rect.top);
    return image;
}

bool CListCtrl::ControlDefault(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_LBUTTONDOWN:
        // The press is only recorded; false is answered as for messages this method does not act
        // on.
        m_pressed = true;
        m_pressItem = HitTest(point);
        m_pressPoint = point;
        return false;
    case WM_MOUSEMOVE: {
        if (!m_pressed) return false;
        // The button was released without a WM_LBUTTONUP reaching here, so the pending press is
        // dropped.
        if (!(wParam & MK_LBUTTON)) {
            m_pressed = false;
            return false;
        }
        // Within 2 pixels on both axes the press stays pending: from (10, 10), a move to (12, 9)
        // waits and (13, 10) starts a drag.
        if (std::abs(point.x - m_pressPoint.x) <= kDragDistance && std::abs(point.y - m_pressPoint.y) <= kDragDistance)
            return true;
        m_pressed = false;
        // A press beside every item ends with neither a drag nor a later click.
        if (m_pressItem < 0) return true;
        NMLISTVIEW notify;
        notify.iItem = m_pressItem;
        notify.ptAction = m_pressPoint;
        SendNotifyToOwner(LVN_BEGINDRAG, &notify.hdr);
        return true;
    }
    case WM_LBUTTONUP: {
        if (!m_pressed) return false;
        m_pressed = false;
        NMITEMACTIVATE notify;
        notify.iItem = m_pressItem;
        notify.ptAction = m_pressPoint;
        SendNotifyToOwner(NM_CLICK, &notify.hdr);
        return !m_hWnd;
    }
    default:
        return false;
    }
}
