#include "CTreeCtrl.h"

#include "WndBridge.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// The mouse on the items reaches the window as client-area messages first, as on the tree's own
// window. A right press left to the tree's default processing changes nothing: the tree
// selects with the left button only.
class TreeClient final : public WndScrollClient<QTreeWidget>
{
public:
    using WndScrollClient<QTreeWidget>::WndScrollClient;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        WndScrollClient<QTreeWidget>::mousePressEvent(event);
    }

    // Taking the focus chooses no item: a selection is the operator's or the program's.
    void focusInEvent(QFocusEvent* event) override
    {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        WndScrollClient<QTreeWidget>::focusOutEvent(event);
        viewport()->update();
    }

    // As on the native tree, the selection shows in the highlight colour only while the tree has
    // the keys; without them it shows in the face colour (TVS_SHOWSELALWAYS) or not at all, so
    // the operator sees which pane the keys go to.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (hasFocus()) {
            WndScrollClient<QTreeWidget>::drawRow(painter, option, index);
            return;
        }
        const bool always = Owner() && (Owner()->GetStyle() & TVS_SHOWSELALWAYS);
        QStyleOptionViewItem unfocused = option;
        unfocused.palette.setColor(QPalette::Highlight, palette().color(always ? QPalette::Button : QPalette::Base));
        unfocused.palette.setColor(QPalette::HighlightedText, palette().color(always ? QPalette::ButtonText : QPalette::Text));
        WndScrollClient<QTreeWidget>::drawRow(painter, unfocused, index);
    }

    // The native tree's branches, by its styles: dotted lines joining each item to its parent
    // and its siblings (TVS_HASLINES), a box with + or - beside an item with children
    // (TVS_HASBUTTONS), both for the top-level items too only with TVS_LINESATROOT.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        const DWORD style = Owner() ? Owner()->GetStyle() : 0;
        painter->fillRect(rect, palette().base());
        const bool atRoot = style & TVS_LINESATROOT;
        if (rootIsDecorated() != atRoot) const_cast<TreeClient*>(this)->setRootIsDecorated(atRoot);
        const QTreeWidgetItem* item = itemFromIndex(index);
        if (!item || (!atRoot && !item->parent())) return;
        const int indent = indentation();
        const int midY = rect.top() + rect.height() / 2;
        // Slot 1 is the item's own column at the right of rect, slot 2 its parent's, and so on.
        const auto midX = [&](int slot) { return rect.right() + 1 - indent * slot + indent / 2; };
        if (style & TVS_HASLINES) {
            painter->save();
            QPen dots(QColor(128, 128, 128), 1);
            dots.setDashPattern({ 1, 1 });
            painter->setPen(dots);
            const int x = midX(1);
            const bool above = item->parent() || indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) > 0;
            painter->drawLine(x, above ? rect.top() : midY, x, HasNextSibling(item) ? rect.bottom() : midY);
            painter->drawLine(x, midY, rect.right(), midY);
            // An ancestor with a sibling below carries its line down past this row.
            int slot = 2;
            for (const QTreeWidgetItem* up = item->parent(); up && (atRoot || up->parent()); up = up->parent(), ++slot)
                if (HasNextSibling(up)) painter->drawLine(midX(slot), rect.top(), midX(slot), rect.bottom());
            painter->restore();
        }
        if ((style & TVS_HASBUTTONS) && item->childCount() > 0) {
            const QRect box(midX(1) - 4, midY - 4, 8, 8);
            painter->save();
            painter->setPen(QColor(128, 128, 128));
            painter->setBrush(palette().base());
            painter->drawRect(box);
            painter->setPen(palette().text().color());
            painter->drawLine(box.left() + 2, midY, box.right() - 2, midY);
            if (!item->isExpanded()) painter->drawLine(midX(1), box.top() + 2, midX(1), box.bottom() - 2);
            painter->restore();
        }
    }

private:
    bool HasNextSibling(const QTreeWidgetItem* item) const
    {
        const QTreeWidgetItem* parent = item->parent();
        auto* self = const_cast<QTreeWidgetItem*>(item);
        return parent ? parent->indexOfChild(self) + 1 < parent->childCount()
                      : indexOfTopLevelItem(self) + 1 < topLevelItemCount();
    }
};

LPARAM ItemData(QTreeWidgetItem* item)
{
    return item ? static_cast<LPARAM>(item->data(0, Qt::UserRole).toULongLong()) : 0;
}

QTreeWidgetItem* Item(HTREEITEM item)
{
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

HTREEITEM Handle(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(item);
}

bool IsSpecial(HTREEITEM item)
{
    return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == TVI_SORT;
}

// Where a new item goes among the children of parent (null: the top level) for TVI_SORT.
int SortedIndex(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text)
{
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* sibling = parent ? parent->child(i) : tree->topLevelItem(i);
        if (QString::compare(sibling->text(0), text, Qt::CaseInsensitive) > 0) return i;
    }
    return count;
}

bool IsDescendant(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        if (up == ancestor) return true;
    return false;
}

QTreeWidgetItem* SelectionAfterDeleting(QTreeWidget& tree, QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item->parent();
    const int index = parent ? parent->indexOfChild(item) : tree.indexOfTopLevelItem(item);
    const auto sibling = [&](int at) { return parent ? parent->child(at) : tree.topLevelItem(at); };
    if (QTreeWidgetItem* next = sibling(index + 1)) return next;
    if (parent) return parent;
    return index > 0 ? sibling(index - 1) : nullptr;
}

} // namespace

bool CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    // The tree keeps its scroll bars itself and shows each only while its items need it.
    const DWORD bars = WS_HSCROLL | WS_VSCROLL;
    if (!CWnd::Create(QStringLiteral("SysTreeView32"), QString(), style & ~bars, rect, parent, id)) return false;
    if (style & WS_HSCROLL) {
        // Items keep their whole width, and the tree scrolls sideways to those wider than it.
        QHeaderView* header = Tree()->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    return true;
}

WndClientHost* CTreeCtrl::CreateTreeClient(QWidget* parent)
{
    auto* client = new TreeClient(parent, true);
    client->setHeaderHidden(true);
    client->setColumnCount(1);
    client->setRootIsDecorated(true);
    client->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(client, &QTreeWidget::currentItemChanged, client,
        [client](QTreeWidgetItem* now, QTreeWidgetItem* before) {
            CWnd* window = client->Owner();
            if (!IsWindow(window)) return;
            NMTREEVIEW notify;
            notify.itemOld.hItem = Handle(before);
            notify.itemOld.lParam = ItemData(before);
            notify.itemNew.hItem = Handle(now);
            notify.itemNew.lParam = ItemData(now);
            window->SendNotifyToOwner(TVN_SELCHANGEDW, &notify.hdr);
        });
    return client;
}

QTreeWidget* CTreeCtrl::Tree() const
{
    return qobject_cast<QTreeWidget*>(m_window.ClientWidget());
}

HTREEITEM CTreeCtrl::InsertItem(const QString& text, HTREEITEM parent, HTREEITEM after)
{
    QTreeWidget* tree = Tree();
    if (!tree) return nullptr;
    auto* item = new QTreeWidgetItem(QStringList { text });
    if (!parent || parent == TVI_ROOT) {
        if (after == TVI_SORT) tree->insertTopLevelItem(SortedIndex(tree, nullptr, text), item);
        else if (after == TVI_FIRST) tree->insertTopLevelItem(0, item);
        else tree->addTopLevelItem(item);
    } else if (after == TVI_SORT) {
        Item(parent)->insertChild(SortedIndex(tree, Item(parent), text), item);
    } else if (after == TVI_FIRST) {
        Item(parent)->insertChild(0, item);
    } else {
        Item(parent)->addChild(item);
    }
    return Handle(item);
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (!item || IsSpecial(item)) return false;
    Item(item)->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(data));
    return true;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    if (!item || IsSpecial(item)) return 0;
    return static_cast<DWORD_PTR>(Item(item)->data(0, Qt::UserRole).toULongLong());
}

QString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item && !IsSpecial(item) ? Item(item)->text(0) : QString();
}

bool CTreeCtrl::DeleteItem(HTREEITEM item)
{
    QTreeWidget* tree = Tree();
    if (!tree || !item) return false;
    if (item == TVI_ROOT) return DeleteAllItems();
    QTreeWidgetItem* doomed = Item(item);
    QTreeWidgetItem* current = tree->currentItem();
    const bool holdsSelection = current && (current == doomed || IsDescendant(current, doomed));
    // As the native tree does, the selection moves on to the next sibling, else to the parent,
    // else to the previous sibling, and the owner hears of that move like any other.
    QTreeWidgetItem* successor = holdsSelection ? SelectionAfterDeleting(*tree, doomed) : nullptr;
    {
        const QSignalBlocker quiet(tree);
        if (holdsSelection) tree->setCurrentItem(nullptr);
        delete doomed;
    }
    if (successor) tree->setCurrentItem(successor);
    return true;
}

bool CTreeCtrl::DeleteAllItems()
{
    QTreeWidget* tree = Tree();
    if (!tree) return false;
    const QSignalBlocker quiet(tree);
    tree->clear();
    return true;
}

UINT CTreeCtrl::GetCount() const
{
    QTreeWidget* tree = Tree();
    if (!tree) return 0;
    UINT count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++count;
    return count;
}

bool CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return item && !IsSpecial(item) && Item(item)->childCount() > 0;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    QTreeWidget* tree = Tree();
    if (!tree) return nullptr;
    switch (code) {
    case TVGN_ROOT:
        return Handle(tree->topLevelItem(0));
    case TVGN_CARET:
        return Handle(tree->currentItem());
    case TVGN_CHILD:
        if (!item || item == TVI_ROOT) return Handle(tree->topLevelItem(0));
        return Handle(Item(item)->child(0));
    case TVGN_NEXT: {
        if (!item || IsSpecial(item)) return nullptr;
        QTreeWidgetItem* parent = Item(item)->parent();
        if (!parent) {
            const int index = tree->indexOfTopLevelItem(Item(item));
            return Handle(tree->topLevelItem(index + 1));
        }
        return Handle(parent->child(parent->indexOfChild(Item(item)) + 1));
    }
    default:
        return nullptr;
    }
}

bool CTreeCtrl::SelectItem(HTREEITEM item)
{
    QTreeWidget* tree = Tree();
    if (!tree || IsSpecial(item)) return false;
    tree->setCurrentItem(Item(item));
    return true;
}

bool CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    if (!item || IsSpecial(item)) return false;
    Item(item)->setExpanded(code == TVE_EXPAND);
    return true;
}

bool CTreeCtrl::IsExpanded(HTREEITEM item) const
{
    return item && !IsSpecial(item) && Item(item)->isExpanded();
}

HTREEITEM CTreeCtrl::HitTest(CPoint point) const
{
    QTreeWidget* tree = Tree();
    if (!tree) return nullptr;
    const QPoint inViewport = tree->viewport()->mapFrom(tree, QPoint(point.x, point.y));
    return Handle(tree->itemAt(inViewport));
}

bool CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect) const
{
    QTreeWidget* tree = Tree();
    if (!tree || !rect || !item || IsSpecial(item)) return false;
    const QRect r = tree->visualItemRect(Item(item));
    if (r.isEmpty()) {
        *rect = CRect();
        return false;
    }
    const QPoint topLeft = tree->viewport()->mapTo(tree, r.topLeft());
    *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + r.width(), topLeft.y() + r.height());
    return true;
}
