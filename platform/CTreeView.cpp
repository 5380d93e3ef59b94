#include "CTreeView.h"

#include "WndBridge.h"

#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// Right presses on the items reach the view as WM_RBUTTONDOWN, as a tree control's parent
// sees them; everything else is the tree's own.
class RightButtonFilter final : public QObject
{
public:
    RightButtonFilter(CWnd* view, QTreeWidget* tree) : QObject(tree), m_view(view), m_tree(tree) { }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) return false;
        const QPoint point = m_tree->viewport()->mapTo(m_tree, mouse->position().toPoint());
        m_view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x(), point.y()));
        return true;
    }

private:
    CWnd* m_view;
    QTreeWidget* m_tree;
};

} // namespace

CTreeView::CTreeView() : m_tree(*this) { }

CTreeView::~CTreeView() = default;

WndClientHost* CTreeView::CreateClient(QWidget* parent)
{
    auto* client = new WndClient<QTreeWidget>(parent, true);
    client->setHeaderHidden(true);
    client->setColumnCount(1);
    client->setRootIsDecorated(true);
    client->setFocusPolicy(Qt::StrongFocus);
    client->viewport()->installEventFilter(new RightButtonFilter(this, client));
    QObject::connect(client, &QTreeWidget::currentItemChanged, client,
        [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
            NotifySelChanged(reinterpret_cast<HTREEITEM>(before), reinterpret_cast<HTREEITEM>(now));
        });
    return client;
}

void CTreeView::NotifySelChanged(HTREEITEM oldItem, HTREEITEM newItem)
{
    NMTREEVIEW notify;
    notify.itemOld.hItem = oldItem;
    notify.itemOld.lParam = static_cast<LPARAM>(m_tree.GetItemData(oldItem));
    notify.itemNew.hItem = newItem;
    notify.itemNew.lParam = static_cast<LPARAM>(m_tree.GetItemData(newItem));
    SendNotifyToOwner(TVN_SELCHANGEDW, &notify.hdr);
}

void CTreeView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    NMTVKEYDOWN notify;
    notify.wVKey = static_cast<WORD>(nChar);
    SendNotifyToOwner(TVN_KEYDOWN, &notify.hdr);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}
