#include "EditorApp.h"

#include "CanvasPainting.h"
#include "Clock.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "SyntheticInput.h"
#include "WindowImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

TEST(CanvasView, ShowsTheStripBesideTheRulersAtTheScaleAndScrollPosition)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CDravixView* canvas = editor.Canvas();
    CDravixDoc* doc = editor.Doc();
    MsgObject box;
    box.id = doc->TakeNextId();
    box.type = OBJ_RECTANGLE;
    box.tracker.m_rect = CRect(600, 60, 1200, 240);
    doc->AddMsgObject(box);
    doc->AddDrawInfo({ box.id, 1, 0 });

    CRect client;
    canvas->GetClientRect(&client);
    ASSERT_GT(client.Width(), 700);
    ASSERT_GT(client.Height(), 100);
    // The rulers: along the whole top, and down the left from 2 pixels inside the top one.
    CRect ruler;
    canvas->HorizontalRuler().GetWindowRect(&ruler);
    canvas->ScreenToClient(&ruler);
    EXPECT_EQ(ruler, CRect(0, 0, client.Width(), 30));
    EXPECT_EQ(canvas->HorizontalRuler().GetTickCount(), client.Width());
    canvas->VerticalRuler().GetWindowRect(&ruler);
    canvas->ScreenToClient(&ruler);
    EXPECT_EQ(ruler, CRect(0, 28, 30, client.Height()));
    EXPECT_EQ(canvas->VerticalRuler().GetStyle(), RWS_VERTICAL | RWS_TICKS_BOTTOM_RIGHT);
    {
        const WindowImage image(*canvas);
        // The rulers cover the bands along the top and the left.
        EXPECT_EQ(image.GetPixel(200, 5), RGB(215, 215, 215));
        EXPECT_EQ(image.GetPixel(5, 60), RGB(215, 215, 215));
        // The strip starts 30 pixels in; the rectangle at units (600, 60) is at pixels (330, 60).
        EXPECT_EQ(image.GetPixel(30 + 6, 30 + 2), kStripColor);
        EXPECT_EQ(image.GetPixel(330, 65), RGB(0, 0, 0));
        EXPECT_EQ(image.GetPixel(329, 65), kStripColor);
    }
    canvas->SetScale(6.0);
    {
        const WindowImage image(*canvas);
        // 304 units make 50 pixels; the rectangle is now at (130, 40).
        EXPECT_EQ(image.GetPixel(30 + 6, 30 + 49), kStripColor);
        EXPECT_NE(image.GetPixel(30 + 6, 30 + 51), kStripColor);
        EXPECT_EQ(image.GetPixel(130, 45), RGB(0, 0, 0));
    }
    // One step of the scroll arrow moves the canvas 100 pixels; the rulers stay where they are.
    canvas->SendMessage(WM_HSCROLL, SB_LINEDOWN);
    EXPECT_EQ(canvas->GetScrollPosition().x, 100);
    {
        const WindowImage image(*canvas);
        EXPECT_EQ(image.GetPixel(30, 45), RGB(0, 0, 0));
        EXPECT_EQ(image.GetPixel(200, 5), RGB(215, 215, 215));
    }
    canvas->SendMessage(WM_HSCROLL, SB_LINEUP);
    canvas->SendMessage(WM_HSCROLL, SB_LINEUP);
    EXPECT_EQ(canvas->GetScrollPosition().x, 0);
    canvas->SendMessage(WM_HSCROLL, SB_BOTTOM);
    // The range holds the ruler band and the whole strip.
    EXPECT_EQ(canvas->GetScrollPosition().x, 6030 - client.Width());
}

// At every scale and window size the scroll bars reach the strip's far corner, which then shows
// at the window's corner; the rulers' ticks move with the canvas.
TEST(CanvasView, TheScrollRangesReachTheWholeStripAtEveryScaleAndWindowSize)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CDravixView* canvas = editor.Canvas();
    const CSize sizes[] = { { 0, 0 }, { 900, 600 }, { 500, 340 } };
    for (const CSize size : sizes) {
        if (size.cx > 0) editor.Frame()->MoveWindow(0, 0, size.cx, size.cy, true);
        PumpMessages();
        // From the start scale 2 in to 1, then out step by step to 6.
        editor.Frame()->SendMessage(WM_COMMAND, ID_ZOOM_IN);
        for (int scale = 1; scale <= 6; ++scale) {
            if (scale > 1) editor.Frame()->SendMessage(WM_COMMAND, ID_ZOOM_OUT);
            ASSERT_EQ(canvas->Scale(), scale);
            SCOPED_TRACE(testing::Message() << "window " << size.cx << "x" << size.cy << ", scale " << scale);
            canvas->SendMessage(WM_HSCROLL, SB_BOTTOM);
            canvas->SendMessage(WM_VSCROLL, SB_BOTTOM);
            const CPoint scroll = canvas->GetScrollPosition();
            CRect client;
            canvas->GetClientRect(&client);
            // The last pixel of the empty message's strip, 6000 pixels wide, where the window shows it.
            const int stripHeight = 304 / scale;
            const CPoint corner(30 + 5999 - scroll.x, 30 + stripHeight - 1 - scroll.y);
            // Scrolled no further than the strip: its corner is at the window's edge, or the
            // strip fits and does not scroll.
            EXPECT_EQ(corner, CPoint(client.right - 1, std::min<int>(client.bottom, 30 + stripHeight) - 1));
            const COLORREF shown = WindowImage(*canvas).GetPixel(corner.x, corner.y);
            EXPECT_TRUE(shown == kStripColor || shown == kGuideColor) << std::hex << shown;
            EXPECT_EQ(canvas->HorizontalRuler().GetTickShift(), scroll.x);
            EXPECT_EQ(canvas->VerticalRuler().GetTickShift(), scroll.y);
            canvas->SendMessage(WM_HSCROLL, SB_TOP);
            canvas->SendMessage(WM_VSCROLL, SB_TOP);
        }
        canvas->SetScale(2.0);
    }
}

TEST(CanvasView, StartUpFillsTheFontNamesAndTheStatusBarHasItsPanes)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    EXPECT_TRUE(g_fontNames.contains(QStringLiteral("DejaVu Sans")));
    EXPECT_FALSE(g_fontNames.contains(QString()));

    CStatusBar& bar = editor.Frame()->StatusBar();
    ASSERT_EQ(bar.GetCount(), 5);
    for (int i = 0; i < 4; ++i) {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        bar.GetPaneInfo(i, id, style, width);
        EXPECT_EQ(id, 2025u + static_cast<UINT>(i));
        EXPECT_EQ(width, 150);
    }
    EXPECT_EQ(bar.GetItemID(4), ID_INDICATOR_SCRL);
}

TEST(CanvasView, EachClockTickStoresTheTimeAndTheDayOfTheYearInCalendarDays)
{
    // A zone with daylight-saving time: 1 January is in winter time, 1 July in summer time.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    const struct {
        QDateTime now;
        int day;
    } cases[] = {
        { QDateTime(QDate(2025, 1, 1), QTime(0, 30)), 1 },
        { QDateTime(QDate(2025, 3, 1), QTime(12, 0)), 60 },
        { QDateTime(QDate(2024, 12, 31), QTime(23, 59)), 366 },
        // Half an hour after midnight in summer time is less than 182 x 24 hours after New Year.
        { QDateTime(QDate(2025, 7, 1), QTime(0, 30)), 182 },
        { QDateTime(QDate(2025, 3, 30), QTime(3, 30)), 89 },
    };
    for (const auto& c : cases) {
        Clock::Override([&c] { return c.now; });
        editor.Tick();
        EXPECT_EQ(editor.Canvas()->Now(), c.now);
        EXPECT_EQ(editor.Canvas()->DayOfYear(), c.day) << c.now.toString().toStdString();
    }
    Clock::Restore();
    if (zone.isNull()) qunsetenv("TZ");
    else qputenv("TZ", zone);
    tzset();
}
