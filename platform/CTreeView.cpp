#include "CTreeView.h"

#include "WndBridge.h"

#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// The mouse on the items reaches the view as client-area messages first, as on the tree's own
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
};

} // namespace

CTreeView::CTreeView() : m_tree(*this) { }

CTreeView::~CTreeView() = default;

WndClientHost* CTreeView::CreateClient(QWidget* parent)
{
    auto* client = new TreeClient(parent, true);
    client->setHeaderHidden(true);
    client->setColumnCount(1);
    client->setRootIsDecorated(true);
    client->setFocusPolicy(Qt::StrongFocus);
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
