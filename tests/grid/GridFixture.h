#pragma once

#include "CGridCellNumeric.h"
#include "CGridCtrl.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One notification as the owner saw it.
struct Notice
{
    int code;
    int row;
    int col;
    bool operator==(const Notice&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notice& n)
{
    return out << "(" << n.code << ", " << n.row << ", " << n.col << ")";
}

// A grid that counts the edits it is told have ended, per cell.
class CountingGrid : public CGridCtrl
{
public:
    std::map<std::pair<int, int>, int> endedEdits;
    int Ended(int row, int col) { return endedEdits[{ row, col }]; }
    void OnEndEditCell(int nRow, int nCol, QString str) override
    {
        endedEdits[{ nRow, nCol }]++;
        CGridCtrl::OnEndEditCell(nRow, nCol, str);
    }
};

// The grid's owner: logs every notification and, inside the end-of-edit one, rebuilds the edited
// cell with a new type and text, as the property view does.
class OwnerWnd : public CWnd
{
public:
    CGridCtrl* grid = nullptr;
    std::vector<Notice> notices;
    LRESULT beginAnswer = 0;
    LRESULT endAnswer = 0;
    bool rebuildOnEnd = true;
    // Rebuilding the rows also drops the selection, as a refill of the whole grid does.
    bool clearSelectionOnEnd = false;
    // The edited cell's text while the owner handled -176.
    QString seenText;

    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!grid || header->hwndFrom != grid) return CWnd::OnNotify(wParam, lParam, result);
        const auto* notify = reinterpret_cast<const GridNotify*>(header);
        notices.push_back({ static_cast<int>(header->code), notify->iRow, notify->iColumn });
        *result = 0;
        if (header->code == LVN_BEGINLABELEDITW) *result = beginAnswer;
        if (header->code == LVN_ENDLABELEDITW) {
            seenText = grid->GetItemText(notify->iRow, notify->iColumn);
            *result = endAnswer;
            if (rebuildOnEnd) {
                grid->SetCellType(notify->iRow, notify->iColumn, RUNTIME_CLASS(CGridCellNumeric));
                grid->SetItemText(notify->iRow, notify->iColumn, seenText);
                grid->SetItemState(notify->iRow, notify->iColumn,
                    grid->GetItemState(notify->iRow, notify->iColumn) & ~GridCellState::ReadOnly);
            }
            if (clearSelectionOnEnd) grid->SetSelectedRange(-1, -1, -1, -1);
        }
        return true;
    }

    std::vector<Notice> Take() { return std::exchange(notices, {}); }
    // Only the codes given, in order.
    std::vector<Notice> Take(std::initializer_list<int> codes)
    {
        std::vector<Notice> kept;
        for (const Notice& n : Take()) {
            for (int code : codes)
                if (n.code == code) kept.push_back(n);
        }
        return kept;
    }
};

// The property grid: 21 rows by 2 columns, a caption row and a caption column, list mode,
// single-row selection, rows of 30 pixels. The client area is sized exactly.
class PropertyGridTest : public ::testing::Test
{
protected:
    static constexpr int kClientWidth = 300;
    static constexpr int kClientHeight = 400;

    void SetUp() override { Build(kClientWidth, kClientHeight); }

    void Build(int clientWidth, int clientHeight)
    {
        ASSERT_TRUE(owner.Create(QString(), "owner", 0, CRect(0, 0, 700, 900), nullptr, 0));
        grid = std::make_unique<CountingGrid>();
        owner.grid = grid.get();
        ASSERT_TRUE(grid->Create(CRect(0, 0, clientWidth, clientHeight), &owner, 1101, 0x50010000));
        CRect client;
        grid->GetClientRect(&client);
        grid->MoveWindow(0, 0, 2 * clientWidth - client.Width(), 2 * clientHeight - client.Height());
        grid->SetGridBkColor(RGB(255, 255, 255));
        grid->SetEditable(true);
        grid->SetSingleRowSelection(true);
        grid->SetDefCellMargin(5);
        grid->SetDefCellHeight(30);
        grid->SetListMode(true);
        grid->SetRowCount(21);
        grid->SetColumnCount(2);
        grid->SetColumnWidth(0, 100);
        grid->SetColumnWidth(1, clientWidth - 100 - GetSystemMetrics(SM_CXVSCROLL));
        grid->SetFixedColumnCount(1);
        grid->SetFixedRowCount(1);
        for (int row = 0; row < 21; row++)
            grid->SetRowHeight(row, 30);
        for (int row = 1; row < 21; row++) {
            grid->SetItemText(row, 0, QString("Row %1").arg(row));
            grid->SetItemText(row, 1, QString("v%1").arg(row));
        }
        grid->SetFocus();
        owner.Take();
    }

    void TearDown() override
    {
        grid.reset();
        PumpMessages();
    }

    // The middle of a cell, in client coordinates.
    CPoint CellPoint(int row, int col)
    {
        CRect rect;
        EXPECT_TRUE(grid->GetCellRect(row, col, &rect));
        return rect.CenterPoint();
    }
    void Click(int row, int col, UINT modifiers = 0)
    {
        SimulateMouse(grid.get(), WM_LBUTTONDOWN, CellPoint(row, col), modifiers);
        SimulateMouse(grid.get(), WM_LBUTTONUP, CellPoint(row, col), modifiers);
    }
    // The open editor of a cell, if any.
    CWnd* Editor(int row, int col)
    {
        CGridCellBase* cell = grid->GetCell(row, col);
        return cell && cell->IsEditing() ? cell->GetEditWnd() : nullptr;
    }
    CCellRange Selection() { return grid->GetSelectedCellRange(); }

    OwnerWnd owner;
    std::unique_ptr<CountingGrid> grid;
};

// The property grid run once per case of a table; a case's name field names its test.
template <class Case> class PropertyGridCases : public PropertyGridTest, public ::testing::WithParamInterface<Case>
{
};

struct CaseName
{
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
