#pragma once

#include "CCmdTarget.h"

class CDocument;

// A view of a document: it refreshes itself from the document when told to.
class CView : public CCmdTarget
{
public:
    virtual void OnUpdate(CView* sender, long hint) = 0;
};
