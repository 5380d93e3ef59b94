#pragma once

#include "CView.h"

// The pane of the selected object's properties, below the canvas. Its grid comes with the
// property editing; until then the pane is empty and its grid operations do nothing.
class CPropertyView : public CView
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CPropertyView();
    ~CPropertyView() override;

    void OnDraw(CDC* dc) override;

    void InitGrid();
    void FillRootProperties();
};
