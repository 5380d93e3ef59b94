#pragma once

#include "CSplitterWnd.h"

// The splitters of the main frame.
class CExSplitterWnd : public CSplitterWnd
{
};
