#pragma once

class CanvasOperations;

// What the document asks of the views it cannot see. The main frame implements it by reaching
// its panes; a pane that does not exist is skipped. With nothing attached, as in tests, the
// document works alone.
class DocumentViews
{
public:
    virtual ~DocumentViews() = default;

    // Canvas view.
    virtual void SelectFirstObject() = 0;
    // The canvas, for the forwarded tool commands; null while it does not exist.
    virtual CanvasOperations* Canvas() { return nullptr; }
    // The main frame's ready flag: the creating tools and File Open wait for it.
    virtual bool IsReady() const { return true; }
    // Property view.
    virtual void InitGrid() = 0;
    virtual void FillRootProperties() = 0;
    // Ends an edit still open in the grid, as Enter would, so that a save holds what it shows.
    virtual void EndPropertyEdit() { }
    // Object tree.
    virtual void AddObjectItem() = 0;
    virtual void RebuildFromDocument() = 0;
    virtual void DeleteSelectedItem() = 0;
};
