#pragma once

#include "CTreeCtrl.h"
#include "CView.h"

// A view that is a tree control. Selection changes and keys arrive at its parent as the tree
// notifications TVN_SELCHANGEDW and TVN_KEYDOWN, which the parent reflects back to the view.
class CTreeView : public CView
{
public:
    CTreeView();
    ~CTreeView() override;

    CTreeCtrl& GetTreeCtrl() { return m_tree; }
    const CTreeCtrl& GetTreeCtrl() const { return m_tree; }

    void OnDraw(CDC*) override { }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

protected:
    WndClientHost* CreateClient(QWidget* parent) override;

private:
    CTreeCtrl m_tree;
};
