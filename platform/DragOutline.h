#pragma once

#include "CRect.h"

#include <memory>
#include <optional>

class QWidget;

// The hollow rectangle that shows where a dragged bar would land, drawn over every window on
// the screen as the desktop's drag rectangle is: the mouse passes through it, and it takes
// neither the focus nor the activation.
class DragOutline
{
public:
    DragOutline();
    ~DragOutline();
    DragOutline(const DragOutline&) = delete;
    DragOutline& operator=(const DragOutline&) = delete;

    // Shows the rectangle (screen coordinates) with a border of the given thickness.
    void Show(const CRect& rect, int thickness);
    void Hide();
    // The rectangle shown now, if any.
    std::optional<CRect> Shown() const { return m_shown; }

private:
    std::unique_ptr<QWidget> m_window;
    std::optional<CRect> m_shown;
};
