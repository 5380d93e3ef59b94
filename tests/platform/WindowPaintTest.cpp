/*
 * Checks painting through a window. A child draws with a CPaintDC in OnPaint, and WindowImage
 * captures the parent with its child. The pixels show each window's erase colour and the GDI rule
 * that fills and lines leave out their far edge. A CPaintDC made outside a real paint has an empty
 * paint rectangle.
 */
#include "CPaintDC.h"
#include "CWnd.h"
#include "WindowImage.h"

#include <gtest/gtest.h>

namespace {

class PaintingWnd : public CWnd
{
public:
    CRect seenPaintRect;
    void OnPaint() override
    {
        CPaintDC dc(this);
        seenPaintRect = dc.m_ps.rcPaint;
        dc.FillSolidRect(CRect(2, 2, 6, 6), RGB(255, 0, 0));
        dc.MoveTo(0, 10);
        dc.LineTo(8, 10);
    }
};

TEST(WindowPaint, PaintDcDrawsThroughTheWindowWithGdiPixelRules)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create(QString(), QString(), 0, CRect(0, 0, 60, 40), nullptr, 0));
    parent.SetBackgroundColor(RGB(0, 0, 255));
    PaintingWnd wnd;
    ASSERT_TRUE(wnd.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(20, 5, 40, 25), &parent, 1));

    const WindowImage image(parent);
    ASSERT_EQ(image.GetSize(), CSize(60, 40));
    EXPECT_EQ(image.GetPixel(0, 0), RGB(0, 0, 255)) << "the parent's erase colour";
    EXPECT_EQ(image.GetPixel(20, 5), RGB(255, 255, 255)) << "the child's default erase";
    // The child sits at (20,5). The fill from (2,2) to (6,6) therefore covers parent pixels 22 to
    // 25 across and 7 to 10 down. The line at y 10 from x 0 to 7 lands on y 15, from x 20 to 27.
    EXPECT_EQ(image.GetPixel(22, 7), RGB(255, 0, 0));
    EXPECT_EQ(image.GetPixel(25, 10), RGB(255, 0, 0));
    EXPECT_EQ(image.GetPixel(26, 11), RGB(255, 255, 255)) << "fills leave out right and bottom";
    EXPECT_EQ(image.GetPixel(27, 15), RGB(0, 0, 0));
    EXPECT_EQ(image.GetPixel(28, 15), RGB(255, 255, 255)) << "LineTo leaves out its end point";
    EXPECT_EQ(wnd.seenPaintRect, CRect(0, 0, 20, 20));
}

TEST(WindowPaint, PaintDcOutsideAPaintDrawsNowhere)
{
    PaintingWnd wnd;
    ASSERT_TRUE(wnd.Create(QString(), QString(), 0, CRect(0, 0, 20, 20), nullptr, 0));
    wnd.SendMessage(WM_PAINT);
    EXPECT_EQ(wnd.seenPaintRect, CRect());
}

} // namespace
