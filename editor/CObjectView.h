#pragma once

#include "CTreeView.h"

class CDravixDoc;

// The tree of the message's objects: one root item, then one child per object, whose item data
// is the object's id. Selecting an item selects its object; Delete deletes the selected object.
class CObjectView : public CTreeView
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CObjectView();
    ~CObjectView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, long hint) override;
    void OnDraw(CDC* dc) override;

    void ResetTree();
    void AddObjectItem();
    void RebuildFromDocument();
    HTREEITEM FindItemById(int id) const;
    // Removes the item of the document's selected object, called as that object is deleted.
    void DeleteSelectedItem();

    bool IsInitialised() const { return m_initialised != 0; }
    HTREEITEM RootItem() const { return m_hRoot; }

protected:
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    LRESULT OnSelChanged(const NMTREEVIEW& notify);
    LRESULT OnKeyDown(const NMTVKEYDOWN& notify);
    CDravixDoc* Doc() const;

    CTreeCtrl* m_pTree = nullptr;
    CDravixDoc* m_pDoc = nullptr;
    HTREEITEM m_hRoot = nullptr;
    int m_initialised = 0;
};
