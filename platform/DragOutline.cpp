#include "DragOutline.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace {

// A window above all others whose mask leaves only the border of its rectangle; the border is
// the half-tone pattern of the desktop's drag rectangle.
class OutlineWindow final : public QWidget
{
public:
    OutlineWindow()
        : QWidget(nullptr,
            Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
};

} // namespace

DragOutline::DragOutline() = default;

DragOutline::~DragOutline() = default;

void DragOutline::Show(const CRect& rect, int thickness)
{
    if (!m_window) m_window = std::make_unique<OutlineWindow>();
    const QRect outer(0, 0, rect.Width(), rect.Height());
    const QRect inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    m_window->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    m_window->setMask(inner.isValid() ? QRegion(outer).subtracted(QRegion(inner)) : QRegion(outer));
    m_window->show();
    m_window->update();
    m_shown = rect;
}

void DragOutline::Hide()
{
    // The window lives only while a drag shows it.
    m_window.reset();
    m_shown.reset();
}
