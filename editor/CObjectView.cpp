/*
 * Keeps a tree control in step with the document's objects. The initial update takes the tree and
 * the document, styles the tree and inserts a root item named by GetObjectName(0). AddObjectItem
 * appends the current object under that root, and RebuildFromDocument lays out every object again;
 * each child stores its object's id as item data. When the tree's selection changes, the id is
 * written back as the document's selected and current object and every view is updated. OnUpdate
 * then highlights the item for the selected id, which FindItemById finds by walking the root's
 * children.
 */
#include "CObjectView.h"

#include "CDravixDoc.h"
#include "ContextMenu.h"

IMPLEMENT_DYNCREATE(CObjectView, CTreeView)

CObjectView::CObjectView() = default;
CObjectView::~CObjectView() = default;

CDravixDoc* CObjectView::Doc() const
{
    return static_cast<CDravixDoc*>(GetDocument());
}

void CObjectView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_pTree = &GetTreeCtrl();
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_FULLROWSELECT);
    m_pDoc = Doc();
    ResetTree();
    // This flag is set last, so OnUpdate ignores updates until the tree pointer, the document
    // pointer and the root item all exist.
    m_initialised = 1;
}

void CObjectView::OnDraw(CDC*) { }

void CObjectView::ResetTree()
{
    // The old items are removed only when there are any. The root is always inserted afresh, so
    // m_hRoot names the current root.
    if (m_pTree->GetCount() > 0) m_pTree->DeleteAllItems();
    m_hRoot = m_pTree->InsertItem(m_pDoc->GetObjectName(0));
    m_pTree->Expand(m_hRoot, TVE_EXPAND);
    SetFocus();
}

void CObjectView::AddObjectItem()
{
    if (!m_pTree) return;
    const MsgObject& current = m_pDoc->CurrentObject();
    const HTREEITEM item = m_pTree->InsertItem(current.name, m_hRoot, TVI_LAST);
    m_pTree->SetItemData(item, static_cast<DWORD_PTR>(static_cast<std::intptr_t>(current.id)));
    m_pTree->Expand(m_hRoot, TVE_EXPAND);
}

void CObjectView::RebuildFromDocument()
{
    // An empty tree means ResetTree has not run yet through the initial update, so nothing is
    // built before that.
    if (!m_pTree || m_pTree->GetCount() == 0) return;
    ResetTree();
    for (const MsgObject& object : m_pDoc->Objects()) {
        const HTREEITEM item = m_pTree->InsertItem(object.name, m_hRoot, TVI_LAST);
        m_pTree->SetItemData(item, static_cast<DWORD_PTR>(static_cast<std::intptr_t>(object.id)));
    }
    m_pTree->Expand(m_hRoot, TVE_EXPAND);
}

HTREEITEM CObjectView::FindItemById(int id) const
{
    // A negative id, or a root without children, answers null straight away. The walk looks only
    // at the root's direct children, and the first item with a matching id wins.
    if (id < 0 || !m_pTree || !m_pTree->ItemHasChildren(m_hRoot)) return nullptr;
    for (HTREEITEM item = m_pTree->GetChildItem(m_hRoot); item; item = m_pTree->GetNextSiblingItem(item))
        if (static_cast<int>(m_pTree->GetItemData(item)) == id) return item;
    return nullptr;
}

void CObjectView::OnUpdate(CView*, long)
{
    if (!m_initialised) return;
    // While the document is busy, the tree shows only its root item and nothing is highlighted.
    if (m_pDoc->IsBusy()) {
        ResetTree();
        return;
    }
    if (const HTREEITEM item = FindItemById(m_pDoc->SelectedId())) m_pTree->SelectItem(item);
}

void CObjectView::DeleteSelectedItem()
{
    // The item of the object being deleted goes, wherever the tree's highlight is: an item left
    // behind would select an object that no longer exists.
    if (const HTREEITEM item = FindItemById(m_pDoc ? m_pDoc->SelectedId() : -1)) m_pTree->DeleteItem(item);
}

bool CObjectView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_NOTIFY) return CTreeView::OnChildNotify(message, wParam, lParam, result);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == TVN_SELCHANGED) {
        *result = OnSelChanged(*reinterpret_cast<const NMTREEVIEW*>(lParam));
        return true;
    }
    if (header->code == TVN_KEYDOWN) {
        *result = OnKeyDown(*reinterpret_cast<const NMTVKEYDOWN*>(lParam));
        return true;
    }
    return CTreeView::OnChildNotify(message, wParam, lParam, result);
}

LRESULT CObjectView::OnSelChanged(const NMTREEVIEW& notify)
{
    const HTREEITEM item = notify.itemNew.hItem;
    // The root item carries no object id, so selecting it leaves the document's selection
    // unchanged.
    if (item && item != m_hRoot) {
        const int id = static_cast<int>(m_pTree->GetItemData(item));
        m_pDoc->SetSelectedId(id);
        m_pDoc->SetCurrentObject(m_pDoc->GetMsgObject(id));
        m_pDoc->UpdateAllViews(nullptr);
    }
    return 0;
}

LRESULT CObjectView::OnKeyDown(const NMTVKEYDOWN& notify)
{
    // Only the Delete key acts; every key notification answers 0.
    if (notify.wVKey == VK_DELETE) m_pDoc->OnDeleteSelected();
    return 0;
}

void CObjectView::OnRButtonDown(UINT flags, CPoint point)
{
    const HTREEITEM item = m_pTree->HitTest(point);
    if (!item) return;
    // A right-click on the root neither selects it nor opens the menu. The base handler still runs
    // for any click that hits an item.
    if (item != m_hRoot) {
        m_pTree->SelectItem(item);
        ShowContextMenu(this, m_pDoc->Ini());
    }
    CTreeView::OnRButtonDown(flags, point);
}
