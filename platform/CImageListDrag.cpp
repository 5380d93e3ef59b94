/*
 * Shows one drag image at a time in its own frameless top-level window, kept in a single
 * function-static DragState. BeginDrag builds the state and window, replacing any earlier drag;
 * DragEnter, DragMove, DragShowNolock and DragLeave change fields and then call Place, and EndDrag
 * destroys the state and window. The position is stored relative to the lock window and turned
 * into screen coordinates on each Place, so the image follows the lock window's origin as it was
 * at that call. The window is visible only while the drag is entered and shown.
 */
#include "CImageList.h"

#include "CWnd.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace {

// A window of its own above all others, so the image shows over every window it passes; the
// mouse goes through it to what lies below.
class DragImageWindow final : public QWidget
{
public:
    explicit DragImageWindow(const QImage& image)
        : QWidget(nullptr,
            Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
        , m_pixmap(QPixmap::fromImage(image))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        resize(m_pixmap.size());
        // Pixels made fully transparent by ToImage fall outside the window's shape, so only the
        // image's opaque part covers what lies below.
        setMask(m_pixmap.mask());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_pixmap);
    }

private:
    QPixmap m_pixmap;
};

struct DragState
{
    std::unique_ptr<DragImageWindow> window;
    CPoint hotSpot;
    CWnd* lock = nullptr;
    CPoint position;
    // False until DragEnter, so a fresh drag stays hidden; shown starts true so DragEnter alone
    // makes it visible.
    bool entered = false;
    bool shown = true;
};

std::unique_ptr<DragState>& Drag()
{
    // Created on first use and shared by every CImageList, so there is only ever one drag.
    static std::unique_ptr<DragState> drag;
    return drag;
}

// The lock window's top-left corner on the screen; the screen's own for the desktop.
CPoint LockOrigin(CWnd* lock)
{
    // A null or invalid lock window places the image in screen coordinates.
    if (!IsWindow(lock)) return CPoint(0, 0);
    CRect rect;
    lock->GetWindowRect(&rect);
    return rect.TopLeft();
}

void Place(DragState& drag)
{
    const CPoint origin = LockOrigin(drag.lock);
    // Lock window at (100, 50), position (20, 30) and hot spot (8, 8) put the window's top-left at
    // (112, 72).
    drag.window->move(origin.x + drag.position.x - drag.hotSpot.x, origin.y + drag.position.y - drag.hotSpot.y);
    drag.window->setVisible(drag.entered && drag.shown);
}

} // namespace

bool CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    const QImage image = ToImage(nImage);
    if (image.isNull()) return false;
    auto drag = std::make_unique<DragState>();
    drag->window = std::make_unique<DragImageWindow>(image);
    drag->hotSpot = ptHotSpot;
    // Assigning over an earlier drag destroys its state and window.
    Drag() = std::move(drag);
    return true;
}

bool CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    DragState* drag = Drag().get();
    if (!drag) return false;
    drag->lock = pWndLock;
    drag->position = point;
    drag->entered = true;
    Place(*drag);
    return true;
}

bool CImageList::DragMove(CPoint pt)
{
    DragState* drag = Drag().get();
    if (!drag) return false;
    drag->position = pt;
    Place(*drag);
    return true;
}

bool CImageList::DragShowNolock(bool bShow)
{
    DragState* drag = Drag().get();
    if (!drag) return false;
    drag->shown = bShow;
    Place(*drag);
    return true;
}

// The lock window is ignored here; the one given to DragEnter stays for any later Place.
bool CImageList::DragLeave(CWnd*)
{
    DragState* drag = Drag().get();
    if (!drag) return false;
    drag->entered = false;
    Place(*drag);
    return true;
}

void CImageList::EndDrag()
{
    Drag().reset();
}

bool CImageList::GetDragImage(CPoint* lpPoint, CPoint* lpPointHotSpot, bool* shown)
{
    const DragState* drag = Drag().get();
    if (!drag) return false;
    if (lpPoint) *lpPoint = drag->position;
    if (lpPointHotSpot) *lpPointHotSpot = drag->hotSpot;
    // Reports the window's real visibility, so it is false before DragEnter or after DragLeave
    // even though the shown flag is still true.
    if (shown) *shown = drag->window->isVisible();
    return true;
}
