#pragma once

#include "CSplitterWnd.h"

// The splitters of the main frame; a pane's view may be exchanged for a view of another class.
class CExSplitterWnd : public CSplitterWnd
{
public:
    CExSplitterWnd();
    ~CExSplitterWnd() override;

    // Destroys the view in the pane and makes one of the given class there on the same
    // document, then lays out, initialises and repaints it. False when the pane holds no view
    // or the new view cannot be made.
    bool ReplaceView(int row, int column, const CRuntimeClass* viewClass, CSize size);
};
