#pragma once

#include "CButton.h"

#include <functional>

class CDC;

// A black frame of the dialog that shows a preview: each paint draws the preview through the
// given painter and then the frame around it.
class PreviewSurface final : public CStatic
{
public:
    using Painter = std::function<void(CWnd* surface, CDC& dc)>;
    void SetPainter(Painter painter) { m_painter = std::move(painter); }

    void OnPaint() override;

private:
    Painter m_painter;
};
