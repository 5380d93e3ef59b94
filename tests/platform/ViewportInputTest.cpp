/*
 * Checks that a click on a list's viewport reaches the window's OnLButtonDown in client
 * coordinates before the list sees it. The list acts on the click only when the handler calls the
 * base CWnd::OnLButtonDown.
 */
#include "CWnd.h"
#include "SyntheticInput.h"
#include "WndBridge.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace {

// A list control built on the toolkit's list: its clicks land in the list's viewport.
class ListWnd : public CWnd
{
public:
    std::vector<CPoint> downs;
    bool passOn = true;

    QListWidget* List() const { return qobject_cast<QListWidget*>(ClientWidget()); }
    void OnLButtonDown(UINT flags, CPoint point) override
    {
        downs.push_back(point);
        if (passOn) CWnd::OnLButtonDown(flags, point);
    }

protected:
    WndClientHost* CreateClient(QWidget* parent) override
    {
        auto* list = new WndScrollClient<QListWidget>(parent, true);
        // A frame around the viewport, so its coordinates differ from the client area's.
        list->setFrameShape(QFrame::Box);
        list->setLineWidth(3);
        list->addItems({ "100", "101", "102" });
        return list;
    }
};

TEST(ViewportInput, ClicksOnAViewportReachTheHandlersFirstAndTheControlOnlyByDefault)
{
    ListWnd list;
    ASSERT_TRUE(list.Create(QString(), QString(), 0, CRect(0, 0, 120, 200), nullptr, 0));
    QListWidget* widget = list.List();
    // The item's centre is in viewport coordinates. Mapping it to the widget adds the frame's
    // offset, which the next assertion checks by requiring a larger y.
    const QPoint center = widget->viewport()->mapTo(widget, widget->visualItemRect(widget->item(1)).center());
    const CPoint point(center.x(), center.y());
    ASSERT_GT(point.y, widget->visualItemRect(widget->item(1)).center().y());

    // Without the base call the click stops at the handler, so no row becomes current. With it,
    // the list selects row 1, which lies under the point.
    list.passOn = false;
    SimulateMouse(&list, WM_LBUTTONDOWN, point);
    SimulateMouse(&list, WM_LBUTTONUP, point);
    ASSERT_EQ(list.downs.size(), 1u);
    EXPECT_EQ(list.downs[0], point) << "in client coordinates";
    EXPECT_EQ(list.List()->currentRow(), -1) << "the handler kept the click from the list";

    list.passOn = true;
    SimulateMouse(&list, WM_LBUTTONDOWN, point);
    SimulateMouse(&list, WM_LBUTTONUP, point);
    EXPECT_EQ(list.List()->currentRow(), 1);
}

} // namespace
