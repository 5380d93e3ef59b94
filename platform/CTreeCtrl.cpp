#include "CTreeCtrl.h"

#include "CWnd.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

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
    return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST;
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
        if (after == TVI_FIRST) tree->insertTopLevelItem(0, item);
        else tree->addTopLevelItem(item);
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
