/*
 * Swaps three cell types into the fixture's value column with SetCellType and drives each one. A
 * check cell toggles only for a click inside its box, a URL cell opens the address under a click
 * and colours links, and a date-time cell formats a fixed clock time by the locale and edits in a
 * picker. Each hit-testing test paints the grid once through WindowImage before reading
 * placements. The URL opener and the clock are replaced for a test and put back afterwards.
 */
#include "CDateTimeCtrl.h"
#include "CGridCellCheck.h"
#include "CGridCellDateTime.h"
#include "CGridURLCell.h"
#include "Clock.h"
#include "GdiConstants.h"
#include "GridFixture.h"
#include "SysColors.h"
#include "ShellExecute.h"
#include "WindowImage.h"

#include <QLocale>

namespace {

TEST_F(PropertyGridTest, CheckCellFlipsOnlyForAClickInTheBoxOfAnEditableCell)
{
    ASSERT_TRUE(grid->SetCellType(3, 1, RUNTIME_CLASS(CGridCellCheck)));
    auto* check = dynamic_cast<CGridCellCheck*>(grid->GetCell(3, 1));
    ASSERT_NE(check, nullptr);
    const WindowImage drawn(*grid);
    const CRect box = check->GetCheckPlacement();
    ASSERT_FALSE(box.IsRectEmpty());
    CRect cell;
    grid->GetCellRect(3, 1, &cell);
    // The box starts one cell margin, 5 pixels, from the cell's left edge.
    EXPECT_EQ(box.left, cell.left + 5) << "one margin in";

    const auto clickAt = [&](CPoint point) {
        SimulateMouse(grid.get(), WM_LBUTTONDOWN, point);
        SimulateMouse(grid.get(), WM_LBUTTONUP, point);
        // Clears the focus after each click so every click starts from the same state.
        grid->SetFocusCell(-1, -1);
    };
    clickAt(box.CenterPoint());
    EXPECT_TRUE(check->GetCheck());
    clickAt(CPoint(cell.right - 3, cell.CenterPoint().y));
    EXPECT_TRUE(check->GetCheck()) << "a click beside the box changes nothing";
    clickAt(box.CenterPoint());
    EXPECT_FALSE(check->GetCheck());

    // Adds ReadOnly to the cell's existing state bits.
    grid->SetItemState(3, 1, grid->GetItemState(3, 1) | GridCellState::ReadOnly);
    clickAt(box.CenterPoint());
    EXPECT_FALSE(check->GetCheck()) << "a read-only cell keeps its state";
    // SetCheck answers false here, but afterwards the box reads checked.
    EXPECT_FALSE(check->SetCheck(true));
    EXPECT_TRUE(check->GetCheck());

    // The text begins after the box.
    CRect text = cell;
    check->GetTextRect(&text);
    // The text starts after the box width and two 5-pixel margins.
    EXPECT_EQ(text.left, cell.left + GetSystemMetrics(SM_CXHSCROLL) + 10);
}

struct UrlCase
{
    const char* name;
    const char* text;
    UINT format;
    // Click position across the cell, counted from its left edge.
    int x;
    // Expected target, or null when the click must open nothing.
    const char* opened;
};

using GridUrlTest = PropertyGridCases<UrlCase>;

// The value column is 300 - 100 - bar width wide; x is relative to the cell.
TEST_P(GridUrlTest, AClickOpensTheAddressUnderTheMouse)
{
    const UrlCase& c = GetParam();
    ASSERT_TRUE(grid->SetCellType(4, 1, RUNTIME_CLASS(CGridURLCell)));
    auto* url = dynamic_cast<CGridURLCell*>(grid->GetCell(4, 1));
    grid->SetItemText(4, 1, c.text);
    grid->SetItemFormat(4, 1, c.format);
    const WindowImage drawn(*grid);

    QStringList opened;
    // Records each target rather than opening it, and keeps the previous opener so it can be put
    // back.
    const UrlOpener previous = SetUrlOpener([&](const QString& target) {
        opened << target;
        return true;
    });
    url->OnClick(CPoint(c.x, 10));
    SetUrlOpener(previous);
    EXPECT_EQ(opened, c.opened ? QStringList { c.opened } : QStringList());
}

// Texts measure with the cell's margins: "see www.x.org" is about 80 pixels wide in the default font.
INSTANTIATE_TEST_SUITE_P(HitTests, GridUrlTest,
    ::testing::Values(UrlCase { "FirstWordIsNoAddress", "see www.x.org", DT_LEFT, 8, nullptr },
        UrlCase { "SecondWordOpens", "see www.x.org", DT_LEFT, 45, "www.x.org" },
        UrlCase { "RightOfTheTextOpensNothing", "see www.x.org", DT_LEFT, 170, nullptr },
        UrlCase { "MailAddress", "mailto:a@b.c", DT_LEFT, 20, "mailto:a@b.c" },
        UrlCase { "NoPrefix", "example.org", DT_LEFT, 20, nullptr },
        UrlCase { "EmptyTextAnswersNo", "", DT_LEFT, 2, nullptr },
        UrlCase { "LeftOfCentredText", "www.x.org", DT_CENTER, 4, nullptr },
        UrlCase { "OnCentredText", "www.x.org", DT_CENTER, 90, "www.x.org" }),
    CaseName());

TEST_F(PropertyGridTest, UrlCellsShowAddressesInTheHighlightColourAndAreNeverEdited)
{
    ASSERT_TRUE(grid->SetCellType(4, 1, RUNTIME_CLASS(CGridURLCell)));
    CGridCellBase* cell = grid->GetCell(4, 1);
    grid->SetItemText(4, 1, "plain text");
    const WindowImage plain(*grid);
    // Text that holds no address keeps the default colour.
    EXPECT_EQ(cell->GetTextClr(), CLR_DEFAULT);
    grid->SetItemText(4, 1, "http://x");
    const WindowImage linked(*grid);
    EXPECT_EQ(cell->GetTextClr(), GetSysColor(COLOR_HIGHLIGHT));

    grid->SetFocusCell(4, 1);
    // F2 opens no editor on a URL cell.
    SimulateKey(VK_F2);
    EXPECT_EQ(Editor(4, 1), nullptr);
}

TEST_F(PropertyGridTest, DateTimeCellShowsTheLocalesDateOrTimeAndEditsInAPicker)
{
    const QDateTime now(QDate(2026, 3, 9), QTime(14, 5, 6));
    // Every time the cell reads comes from this fixed moment until Clock::Restore.
    Clock::Override([now] { return now; });
    CGridCellDateTime date(DTS_SHORTDATEFORMAT);
    EXPECT_EQ(date.GetText(), QLocale().toString(now, QLocale().dateFormat(QLocale::ShortFormat)));
    CGridCellDateTime time(DTS_TIMEFORMAT);
    // The long time format has Qt's time-zone letter 't' removed and is trimmed before formatting.
    EXPECT_EQ(time.GetText(), QLocale().toString(now, QLocale().timeFormat(QLocale::LongFormat).remove('t').trimmed()));
    EXPECT_TRUE(time.GetText().contains("05:06") || time.GetText().contains("5:06")) << time.GetText().toStdString();
    EXPECT_EQ(time.GetFormat(), 0x8825u);

    ASSERT_TRUE(grid->SetCellType(6, 1, RUNTIME_CLASS(CGridCellDateTime)));
    auto* cell = dynamic_cast<CGridCellDateTime*>(grid->GetCell(6, 1));
    cell->Init(DTS_SHORTDATEFORMAT);
    grid->SetFocusCell(6, 1);
    SimulateKey(VK_F2);
    auto* picker = dynamic_cast<CDateTimeCtrl*>(Editor(6, 1));
    ASSERT_NE(picker, nullptr);
    // The picker opened by F2 uses up-down arrows.
    EXPECT_TRUE(picker->GetStyle() & DTS_UPDOWN);
    picker->SetTime(now.addDays(2));
    owner.rebuildOnEnd = false;
    // Esc ends the edit and keeps the picked day.
    SimulateKey(VK_ESCAPE);
    // Lets the messages from ending the edit run before the cell is read.
    PumpMessages();
    EXPECT_EQ(Editor(6, 1), nullptr);
    EXPECT_EQ(cell->GetTime().date(), now.addDays(2).date());
    EXPECT_EQ(grid->GetItemText(6, 1), CDateTimeCtrl::FormatTime(now.addDays(2), DTS_SHORTDATEFORMAT));
    Clock::Restore();
}

} // namespace
