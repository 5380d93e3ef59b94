#include "CDravixView.h"

#include "BarcodeBox.h"
#include "CDravixDoc.h"
#include "CMainFrame.h"
#include "CObjectView.h"
#include "CanvasGeometry.h"
#include "ContextMenu.h"
#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "ObjectEditing.h"
#include "VirtualKeys.h"

#include <algorithm>

namespace {

// The tool mask bits of the line, rectangle and ellipse tools.
constexpr std::uint64_t kShapeTools = 0x70000000;
constexpr int kPositionPane = 1;
constexpr int kSizePane = 2;

// A barcode that the tracker made wider or narrower snaps to a whole size. When only its left
// edge was dragged, its right edge stays where it was. False when the change must be dropped.
bool SnapTrackedBarcode(MsgObject& object, const CRect& before, bool leftEdgeDragged, const CDravixDoc& doc)
{
    CRect& box = object.tracker.m_rect;
    if (object.type != OBJ_BARCODE || box.Width() == before.Width()) return true;
    if (leftEdgeDragged) box.right = before.right;
    return BarcodeBox::Snap(box, doc.GetBarcodeInfo(object.id), leftEdgeDragged);
}

} // namespace

CRect CDravixView::ObjectPixelRect(const MsgObject& object) const
{
    CRect rect = object.tracker.m_rect;
    CanvasGeometry::UnitsToScreen(rect, m_scale);
    CanvasGeometry::AddRulerOffset(rect);
    const CPoint scroll = GetScrollPosition();
    rect.OffsetRect(-scroll.x, -scroll.y);
    return rect;
}

CPoint CDravixView::PointToUnits(CPoint pixel) const
{
    return CanvasGeometry::ScreenToUnits(pixel, GetScrollPosition(), m_scale);
}

bool CDravixView::HitsObject(const MsgObject& object, CPoint pixel) const
{
    CRectTracker tracker = object.tracker;
    tracker.m_rect = ObjectPixelRect(object);
    return tracker.HitTest(pixel) != CRectTracker::hitNothing;
}

CRectTracker CDravixView::SelectionTracker() const
{
    CRectTracker tracker;
    tracker.m_rect = ObjectPixelRect(m_pDoc->CurrentObject());
    tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
    tracker.m_nHandleSize = m_handleSize;
    return tracker;
}

namespace {

// A corner of a shape being dragged out stays where the message file holds an edge.
CPoint HeldCorner(CPoint at)
{
    return { static_cast<int>(std::clamp<long long>(at.x, Fields::Left.Lowest(), Fields::Left.Highest())),
        static_cast<int>(std::clamp<long long>(at.y, Fields::Top.Lowest(), Fields::Top.Highest())) };
}

} // namespace

void CDravixView::SetStatusPane(int pane, const QString& text)
{
    if (m_pMainFrame) m_pMainFrame->StatusBar().SetPaneText(pane, text);
}

void CDravixView::OnLButtonDown(UINT, CPoint point)
{
    // A message box raised as the press ended an edit elsewhere took the button's release: the
    // press then starts no drag, which the next click would end somewhere else.
    if (GetKeyState(VK_LBUTTON) >= 0) {
        Default();
        return;
    }
    if (m_pDoc && (m_toolMask & kShapeTools)) {
        StartShape(point);
        SetStatusPane(kSizePane, QString());
    } else {
        m_toolMask = 1;
        if (m_pDoc) SelectAndTrack(point);
    }
    Default();
}

void CDravixView::StartShape(CPoint pixel)
{
    const int type = HasTool(OBJ_LINE) ? OBJ_LINE : HasTool(OBJ_RECTANGLE) ? OBJ_RECTANGLE : OBJ_ELLIPSE;
    m_dragStart = HeldCorner(PointToUnits(pixel));
    MsgObject shape;
    shape.id = m_pDoc->TakeNextId();
    shape.type = type;
    shape.name = m_pDoc->GetObjectName(type);
    shape.drag = 1;
    shape.tracker.m_rect = CRect(m_dragStart.x, m_dragStart.y, m_dragStart.x, m_dragStart.y);
    m_pDoc->AddMsgObject(shape);
    m_pDoc->AddDrawInfo({ shape.id, 1, 0 });
    m_pDoc->SetCurrentObject(shape);
    SelectHere(shape.id);
    if (m_pObjectView) m_pObjectView->AddObjectItem();
    m_shapeDrag = 1;
}

bool CDravixView::SelectObjectAt(CPoint pixel)
{
    // The current object is tried first, so it wins over every object it overlaps; then the
    // list from the head, where the objects painted first lie.
    if (HitsObject(m_pDoc->CurrentObject(), pixel)) return true;
    const std::vector<MsgObject>& objects = m_pDoc->Objects();
    const auto hit = std::find_if(
        objects.begin(), objects.end(), [&](const MsgObject& object) { return HitsObject(object, pixel); });
    if (hit == objects.end()) return false;
    SelectHere(hit->id);
    m_pDoc->SetCurrentObject(*hit);
    return true;
}

void CDravixView::SelectAndTrack(CPoint pixel)
{
    if (!SelectObjectAt(pixel)) {
        if (!m_pDoc->Objects().empty()) SetStatusPane(kSizePane, QString());
        return;
    }
    CRect size = ObjectPixelRect(m_pDoc->CurrentObject());
    size.NormalizeRect();
    if (m_pDoc->CurrentObject().drag == 1) TrackCurrentObject(pixel);
    SetStatusPane(kSizePane, QString::asprintf("CX=%d,CY=%d", size.Width(), size.Height()));
    m_pDoc->UpdateAllViews(nullptr);
}

void CDravixView::TrackCurrentObject(CPoint pixel)
{
    // The handles that can be dragged are the ones the selection frame shows.
    CRectTracker tracker = SelectionTracker();
    // A move keeps the corners where they are, so a line keeps its direction; only a resize
    // puts them in order.
    const bool moving = tracker.HitTest(pixel) == CRectTracker::hitMiddle;
    if (tracker.Track(this, pixel, moving)) ApplyTrackedRect(tracker.m_rect);
}

void CDravixView::ApplyTrackedRect(const CRect& tracked)
{
    const CPoint scroll = GetScrollPosition();
    const double left = (tracked.left + scroll.x - m_rulerSize) * m_scale;
    const double right = (tracked.right + scroll.x - m_rulerSize) * m_scale;
    // A moved line may hold its left edge in its right; neither end may leave the strip.
    if (std::min(left, right) < 0.0) return;
    MsgObject object = m_pDoc->CurrentObject();
    const CRect before = object.tracker.m_rect;
    const CRect shown = ObjectPixelRect(object);
    const std::vector<float> ratios = ObjectEditing::MemberRatios(object);
    object.tracker.m_rect = CRect(static_cast<int>(left),
        static_cast<int>((tracked.top + scroll.y - m_rulerSize) * m_scale), static_cast<int>(right),
        static_cast<int>((tracked.bottom + scroll.y - m_rulerSize) * m_scale));
    ObjectEditing::RelayMembers(object, ratios);
    const bool leftEdgeDragged = tracked.left != shown.left && tracked.right == shown.right;
    if (!SnapTrackedBarcode(object, before, leftEdgeDragged, *m_pDoc)) return;
    // Nor may an edge pass what the message file holds.
    if (!LineHoldsRect(object)) return;
    m_pDoc->SetCurrentObject(object);
    m_pDoc->SetMsgObject(object);
}

void CDravixView::OnMouseMove(UINT, CPoint point)
{
    const CPoint at = PointToUnits(point);
    SetStatusPane(kPositionPane, QString::asprintf("[X:%05d , Y:%05d]", at.x, at.y));
    if (m_pDoc) {
        if ((m_toolMask & kShapeTools) && m_shapeDrag == 1) {
            MsgObject shape = m_pDoc->CurrentObject();
            const CPoint corner = HeldCorner(at);
            shape.tracker.m_rect = CRect(m_dragStart.x, m_dragStart.y, corner.x, corner.y);
            m_pDoc->SetCurrentObject(shape);
            m_pDoc->SetMsgObject(shape);
        }
        m_pDoc->UpdateAllViews(nullptr);
    }
    Default();
}

void CDravixView::OnLButtonUp(UINT, CPoint point)
{
    m_dragEnd = HeldCorner(PointToUnits(point));
    if (m_pDoc && m_shapeDrag == 1 && (m_toolMask & kShapeTools)) {
        // Not put in order: a line keeps its start in left and top, its end in right and bottom.
        MsgObject shape = m_pDoc->CurrentObject();
        shape.tracker.m_rect = CRect(m_dragStart.x, m_dragStart.y, m_dragEnd.x, m_dragEnd.y);
        m_pDoc->SetCurrentObject(shape);
        m_pDoc->SetMsgObject(shape);
        m_toolMask = 1;
    }
    m_shapeDrag = 0;
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
    Default();
}

bool CDravixView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (m_toolMask == 1 && wnd == this && m_pDoc && SelectionTracker().SetCursor(this, hitTest)) return true;
    return CScrollView::OnSetCursor(wnd, hitTest, message);
}

void CDravixView::OnKeyDown(UINT key, UINT, UINT)
{
    switch (key) {
    case VK_RETURN:
    case VK_ESCAPE:
        m_toolMask = 1;
        if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
        break;
    case VK_LEFT:
        OnMoveLeft();
        break;
    case VK_UP:
        OnMoveUp();
        break;
    case VK_RIGHT:
        OnMoveRight();
        break;
    case VK_DOWN:
        OnMoveDown();
        break;
    case VK_DELETE:
        if (m_pDoc) m_pDoc->OnDeleteSelected();
        break;
    default:
        break;
    }
    Default();
}

void CDravixView::OnRButtonDown(UINT, CPoint point)
{
    // The menu acts on the object under the mouse, which is selected first, as in the object
    // tree; on empty canvas it acts on the selection there is.
    if (m_pDoc) {
        const int selected = m_pDoc->SelectedId();
        if (SelectObjectAt(point) && m_pDoc->SelectedId() != selected) m_pDoc->UpdateAllViews(nullptr);
        ShowContextMenu(this, m_pDoc->Ini());
    }
    Default();
}

void CDravixView::ChangeCurrentObject(const std::function<bool(MsgObject&)>& change)
{
    if (!m_pDoc) return;
    MsgObject object = m_pDoc->CurrentObject();
    // An object that the window showed whole stays in view as the keys or buttons move it on,
    // so that the operator keeps seeing what the next step acts on.
    const bool shownWhole = ShowsWhole(CanvasGeometry::ObjectPixels(object, m_scale));
    if (!change(object)) return;
    // A step stops where the message file would no longer hold the object's edges, as it stops
    // at the strip's origin.
    if (!LineHoldsRect(object) && LineHoldsRect(m_pDoc->CurrentObject())) return;
    m_pDoc->SetCurrentObject(object);
    m_pDoc->SetMsgObject(object);
    m_pDoc->UpdateAllViews(nullptr);
    if (shownWhole && GetSafeHwnd()) ScrollIntoView(CanvasGeometry::ObjectPixels(object, m_scale));
}

namespace {

// An editing step that always applies.
std::function<bool(MsgObject&)> Always(std::function<void(MsgObject&)> step)
{
    return [step = std::move(step)](MsgObject& object) {
        step(object);
        return true;
    };
}

} // namespace

void CDravixView::OnMoveUp()
{
    ChangeCurrentObject(Always([](MsgObject& object) { ObjectEditing::Move(object, 0, -ObjectEditing::kStep); }));
}

void CDravixView::OnMoveDown()
{
    ChangeCurrentObject(Always([](MsgObject& object) { ObjectEditing::Move(object, 0, ObjectEditing::kStep); }));
}

void CDravixView::OnMoveLeft()
{
    ChangeCurrentObject(ObjectEditing::MoveLeft);
}

void CDravixView::OnMoveRight()
{
    ChangeCurrentObject(Always([](MsgObject& object) { ObjectEditing::Move(object, ObjectEditing::kStep, 0); }));
}

void CDravixView::OnHeightIncrease()
{
    ChangeCurrentObject(Always([](MsgObject& object) { ObjectEditing::ChangeHeight(object, ObjectEditing::kStep); }));
}

void CDravixView::OnHeightDecrease()
{
    ChangeCurrentObject(Always([](MsgObject& object) { ObjectEditing::ChangeHeight(object, -ObjectEditing::kStep); }));
}

void CDravixView::OnWidthIncrease()
{
    ChangeWidth(ObjectEditing::Widen, 1);
}

void CDravixView::OnWidthDecrease()
{
    ChangeWidth(ObjectEditing::Narrow, -1);
}

void CDravixView::ChangeWidth(void (*change)(MsgObject&), int barcodeStep)
{
    // A barcode steps from one whole size to the next, since a step of 4 units would not print.
    ChangeCurrentObject(Always([this, change, barcodeStep](MsgObject& object) {
        if (object.type == OBJ_BARCODE)
            BarcodeBox::Step(object.tracker.m_rect, m_pDoc->GetBarcodeInfo(object.id), barcodeStep);
        else
            change(object);
    }));
}

// A larger scale shows the strip smaller; the scale stays within 1 to 6 in whole steps.
void CDravixView::OnZoomOut()
{
    if (m_scale <= 5.0) SetScale(m_scale + 1.0);
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
}

void CDravixView::OnZoomIn()
{
    if (m_scale >= 2.0) SetScale(m_scale - 1.0);
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
}

void CDravixView::OnZoomCycle()
{
    SetScale(m_scale == 3.0 ? 2.0 : m_scale == 2.0 ? 1.0 : 3.0);
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
}
