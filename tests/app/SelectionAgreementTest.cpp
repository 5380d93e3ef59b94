#include "EditorApp.h"

#include "CGridCtrl.h"
#include "CMenu.h"
#include "CanvasGeometry.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"
#include "VirtualKeys.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Whatever the operator does with the mouse and keys, the three panes show one selection: the
// grid names the document's current object, the tree highlights its item (or its root), and the
// canvas frames it.

namespace {

enum class Act {
    ClickObject, // a: object id; a press on the middle of its visible part
    ClickCanvas, // a press and release at `from`
    DragShape, // a: tool command; the button, then a drag on the canvas from `from` to `to`
    ClickTreeItem, // a: 0 for the root item, n for its n-th child
    Button, // a: command of a toolbar button
    ClickCell, // a: row of the grid's value column
    Key, // a: virtual key
    CtrlKey, // a: virtual key pressed with Ctrl
    Open, // the open button, answered with a message file of every object kind
    CanvasMenu, // a: command picked (0 for none) from the menu of a right click on the canvas at `from`
    TreeMenu, // a: the same for a right click on the tree at `from`
    DoubleClickCell, // a: row of the grid's value column
};

struct Step
{
    Act act;
    int a = 0;
    CPoint from {};
    CPoint to {};
};

std::string Describe(const Step& step)
{
    static const char* const kNames[] = { "ClickObject", "ClickCanvas", "DragShape", "ClickTreeItem", "Button",
        "ClickCell", "Key", "CtrlKey", "Open", "CanvasMenu", "TreeMenu", "DoubleClickCell" };
    std::ostringstream text;
    text << "{ Act::" << kNames[static_cast<int>(step.act)] << ", " << step.a;
    if (step.act == Act::ClickCanvas || step.act == Act::DragShape || step.act == Act::CanvasMenu
        || step.act == Act::TreeMenu)
        text << ", { " << step.from.x << ", " << step.from.y << " }, { " << step.to.x << ", " << step.to.y << " }";
    text << " }";
    return text.str();
}

constexpr UINT kButtons[] = { ID_TOOL_TEXT, ID_TOOL_DATETIME, ID_TOOL_DAY_OF_YEAR, ID_TOOL_COUNTER, ID_TOOL_IMAGE,
    ID_TOOL_BARCODE, ID_TOOL_LINE, ID_TOOL_RECTANGLE, ID_TOOL_ELLIPSE, ID_TOOL_SELECT, ID_DELETE_SELECTED, ID_FILE_NEW,
    ID_ZOOM_IN, ID_ZOOM_OUT, ID_HEIGHT_INCREASE, ID_HEIGHT_DECREASE, ID_WIDTH_INCREASE, ID_WIDTH_DECREASE, ID_MOVE_UP,
    ID_MOVE_DOWN, ID_MOVE_LEFT, ID_MOVE_RIGHT };
constexpr UINT kShapeTools[] = { ID_TOOL_LINE, ID_TOOL_RECTANGLE, ID_TOOL_ELLIPSE };
constexpr UINT kKeys[] = { VK_DELETE, VK_RETURN, VK_ESCAPE, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_TAB, VK_F2, '7' };
// Ctrl+Z deletes the selected object, Ctrl+N starts a new message.
constexpr UINT kCtrlKeys[] = { 'Z', 'N' };
// What the object menu offers, or nothing picked.
constexpr UINT kMenuPicks[] = { ID_DELETE_SELECTED, ID_LOCK_SELECTED, ID_SET_FONT, 0 };

// The running editor with the shipped texts, driven through the toolkit's own event path.
class SelectionAgreement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        PumpMessages();
    }

    CDravixDoc& doc() const { return *editor.Doc(); }
    CGridCtrl& grid() const { return *editor.Properties()->Grid(); }
    CTreeCtrl& tree() const { return editor.Tree()->GetTreeCtrl(); }

    // A press somewhere closes an open drop-down list first, as a click outside a popup does.
    static void ClosePopup()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            const QPointF outside(-10, -10);
            QMouseEvent press(QEvent::MouseButtonPress, outside, popup->mapToGlobal(outside), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(popup, &press);
            PumpMessages();
        }
    }

    // A press on the canvas that the tracker may take over: the rest of the gesture arrives
    // while it follows the mouse, or right after the press when nothing follows it.
    void CanvasGesture(CPoint from, CPoint to) const
    {
        CDravixView* canvas = editor.Canvas();
        QTimer::singleShot(0, [canvas, from, to] {
            if (to != from) {
                SimulateMouse(canvas, WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
                SimulateMouse(canvas, WM_MOUSEMOVE, to);
            }
            SimulateMouse(canvas, WM_LBUTTONUP, to);
        });
        SimulateMouse(canvas, WM_LBUTTONDOWN, from);
    }

    static void Click(CWnd* wnd, CPoint point)
    {
        SimulateMouse(wnd, WM_LBUTTONDOWN, point);
        SimulateMouse(wnd, WM_LBUTTONUP, point);
    }

    // The part of the canvas below and right of the rulers.
    CRect CanvasArea() const
    {
        CRect client;
        editor.Canvas()->GetClientRect(&client);
        client.left = client.top = CanvasGeometry::kRulerSize;
        return client;
    }

    std::vector<HTREEITEM> TreeItems() const
    {
        std::vector<HTREEITEM> items;
        const HTREEITEM root = editor.Tree()->RootItem();
        if (!root) return items;
        items.push_back(root);
        for (HTREEITEM item = tree().GetChildItem(root); item; item = tree().GetNextSiblingItem(item))
            items.push_back(item);
        return items;
    }

    void ClickButton(UINT command) const
    {
        for (CToolBar* bar : { &editor.Frame()->StandardToolBar(), &editor.Frame()->ObjectToolBar() }) {
            const int index = bar->CommandToIndex(command);
            if (index < 0) continue;
            CRect button;
            bar->GetItemRect(index, &button);
            Click(bar, button.CenterPoint());
            return;
        }
        ADD_FAILURE() << "no button carries " << command;
    }

    void Run(const Step& step)
    {
        if (step.act != Act::Key) ClosePopup();
        switch (step.act) {
        case Act::ClickObject: {
            const MsgObject object = doc().GetMsgObject(step.a);
            CRect pixels = object.tracker.m_rect;
            CanvasGeometry::UnitsToScreen(pixels, editor.Canvas()->Scale());
            CanvasGeometry::AddRulerOffset(pixels);
            pixels.OffsetRect(-editor.Canvas()->GetScrollPos(SB_HORZ), 0);
            pixels.NormalizeRect();
            CRect visible;
            if (object.id >= 0 && visible.IntersectRect(pixels, CanvasArea()))
                CanvasGesture(visible.CenterPoint(), visible.CenterPoint());
            break;
        }
        case Act::ClickCanvas:
            CanvasGesture(step.from, step.to);
            break;
        case Act::DragShape:
            ClickButton(static_cast<UINT>(step.a));
            PumpMessages();
            CanvasGesture(step.from, step.to);
            break;
        case Act::ClickTreeItem: {
            const std::vector<HTREEITEM> items = TreeItems();
            CRect rect;
            if (static_cast<std::size_t>(step.a) < items.size() && tree().GetItemRect(items[step.a], &rect))
                Click(editor.Tree(), rect.CenterPoint());
            break;
        }
        case Act::Button:
            ClickButton(static_cast<UINT>(step.a));
            break;
        case Act::ClickCell: {
            CRect cell;
            if (grid().GetCellRect(step.a, 1, &cell)) {
                // An open editor over the cell takes the click, as it would on the screen.
                const CPoint at = cell.CenterPoint();
                QWidget* under = grid().ClientWidget()->childAt(at.x, at.y);
                if (!under) {
                    Click(&grid(), at);
                    break;
                }
                const QPoint local = under->mapFrom(grid().ClientWidget(), QPoint(at.x, at.y));
                for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
                    QMouseEvent event(type, local, under->mapToGlobal(local), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(under, &event);
                }
            }
            break;
        }
        case Act::Key:
            PressKeyAsDelivered(static_cast<UINT>(step.a));
            break;
        case Act::CtrlKey:
            PressKeyAsDelivered(static_cast<UINT>(step.a), Qt::ControlModifier);
            break;
        case Act::Open:
            prompts.fileAnswers.push_back(FixturePath("golden_message.VRX"));
            ClickButton(ID_FILE_OPEN);
            break;
        case Act::CanvasMenu:
        case Act::TreeMenu: {
            const UINT pick = static_cast<UINT>(step.a);
            SetPopupMenuChooser([pick](const CMenu&, CPoint) { return pick; });
            CWnd* pane = step.act == Act::CanvasMenu ? static_cast<CWnd*>(editor.Canvas()) : editor.Tree();
            SimulateMouse(pane, WM_RBUTTONDOWN, step.from);
            SimulateMouse(pane, WM_RBUTTONUP, step.from);
            SetPopupMenuChooser({});
            break;
        }
        case Act::DoubleClickCell: {
            CRect cell;
            if (grid().GetCellRect(step.a, 1, &cell)) {
                Click(&grid(), cell.CenterPoint());
                SimulateMouse(&grid(), WM_LBUTTONDBLCLK, cell.CenterPoint());
                SimulateMouse(&grid(), WM_LBUTTONUP, cell.CenterPoint());
            }
            break;
        }
        }
        PumpMessages();
    }

    Step RandomStep(std::mt19937& random) const
    {
        const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        const CRect area = CanvasArea();
        const auto anywhere = [&] { return CPoint(area.left + below(area.Width()), area.top + below(area.Height())); };
        const int roll = below(100);
        if (roll < 20) {
            const std::vector<MsgObject>& objects = doc().Objects();
            return { Act::ClickObject, objects[static_cast<std::size_t>(below(static_cast<int>(objects.size())))].id };
        }
        if (roll < 28) {
            const CPoint at = anywhere();
            return { Act::ClickCanvas, 0, at, at };
        }
        if (roll < 34) return { Act::DragShape, static_cast<int>(kShapeTools[below(3)]), anywhere(), anywhere() };
        if (roll < 52) return { Act::ClickTreeItem, below(static_cast<int>(TreeItems().size())) };
        if (roll < 66) return { Act::Button, static_cast<int>(kButtons[below(std::size(kButtons))]) };
        if (roll < 80) return { Act::ClickCell, 1 + below(12) };
        if (roll < 92) return { Act::Key, static_cast<int>(kKeys[below(std::size(kKeys))]) };
        if (roll < 94) return { Act::CtrlKey, static_cast<int>(kCtrlKeys[below(std::size(kCtrlKeys))]) };
        if (roll < 95) return { Act::Open };
        const int pick = static_cast<int>(kMenuPicks[below(std::size(kMenuPicks))]);
        if (roll < 97) return { Act::CanvasMenu, pick, anywhere() };
        if (roll < 99) {
            CRect client;
            editor.Tree()->GetClientRect(&client);
            return { Act::TreeMenu, pick, CPoint(below(client.Width()), below(std::min(client.Height(), 200))) };
        }
        return { Act::DoubleClickCell, 1 + below(12) };
    }

    // What disagrees with the document's selection; empty when the panes agree.
    std::string Disagreement() const
    {
        std::vector<std::string> faults;
        const auto fault = [&faults](const std::string& text) { faults.push_back(text); };
        const int selected = doc().SelectedId();
        const MsgObject& current = doc().CurrentObject();
        const std::vector<MsgObject>& objects = doc().Objects();
        const auto stored = std::find_if(
            objects.begin(), objects.end(), [selected](const MsgObject& object) { return object.id == selected; });
        // The canvas frames the object of the selected id, the grid shows the current object.
        if (stored == objects.end())
            return "the canvas frames nothing: no object has the selected id " + std::to_string(selected);
        if (current.id != selected || current.type != stored->type || current.tracker.m_rect != stored->tracker.m_rect)
            return "the current object (id " + std::to_string(current.id) + ", type " + std::to_string(current.type)
                + ") is not the selected object (id " + std::to_string(selected) + ", type "
                + std::to_string(stored->type) + ")";

        const std::string title = grid().GetItemText(0, 1).toStdString();
        if (current.type == OBJ_MESSAGE) {
            const std::string caption = grid().GetItemText(1, 0).toStdString();
            if (title != doc().Ini().GetString(QStringLiteral("Item1"), QStringLiteral("property02")).toStdString()
                || caption != doc().GetObjectName(OBJ_MESSAGE).toStdString())
                fault("the grid shows \"" + title + "\" / \"" + caption + "\" for the message root");
        } else {
            const std::string name = doc().GetObjectName(current.type).toStdString();
            if (title != name) fault("the grid names \"" + title + "\", the current object is \"" + name + "\"");
            const CRect& rect = current.tracker.m_rect;
            const int edges[] = { rect.left, rect.top, rect.right, rect.bottom };
            for (int row = 1; row <= 4; ++row) {
                const std::string shown = grid().GetItemText(row, 1).toStdString();
                if (shown != QString::asprintf("%05d", edges[row - 1]).toStdString())
                    fault("grid row " + std::to_string(row) + " shows \"" + shown + "\", the edge is "
                        + std::to_string(edges[row - 1]));
            }
        }

        // An item without its object would select one that is gone.
        std::vector<int> listed;
        for (HTREEITEM child = tree().GetChildItem(editor.Tree()->RootItem()); child;
             child = tree().GetNextSiblingItem(child))
            listed.push_back(static_cast<int>(tree().GetItemData(child)));
        std::vector<int> ids;
        for (const MsgObject& object : objects)
            ids.push_back(object.id);
        if (listed != ids) fault("the tree lists other objects than the message holds");

        const HTREEITEM item = tree().GetSelectedItem();
        const int itemId = static_cast<int>(tree().GetItemData(item));
        if (item && item != editor.Tree()->RootItem() && itemId != selected)
            fault("the tree highlights \"" + tree().GetItemText(item).toStdString() + "\" of id "
                + std::to_string(itemId) + ", the selected id is " + std::to_string(selected));

        std::string joined;
        for (const std::string& text : faults)
            joined += (joined.empty() ? "" : "; ") + text;
        return joined;
    }

    // Runs the steps, checking after each; the first disagreement fails with the steps that led to it.
    void RunChecked(const std::vector<Step>& steps, const std::string& origin, std::size_t first = 0)
    {
        for (std::size_t i = first; i < steps.size(); ++i) {
            Run(steps[i]);
            const std::string fault = Disagreement();
            if (fault.empty()) continue;
            std::ostringstream trail;
            for (std::size_t j = 0; j <= i; ++j)
                trail << "\n    " << Describe(steps[j]) << ",";
            FAIL() << origin << ", after step " << i + 1 << ": " << fault << "\nsteps:" << trail.str();
        }
    }

    EditorApp editor;
    ScriptedPrompts prompts;
};

// Sequences that once left the panes disagreeing.
struct Sequence
{
    const char* what;
    std::vector<Step> steps;
};

const Sequence kFound[] = {
    { "Delete with the tree's root item highlighted takes the deleted object's item too",
        { { Act::Button, ID_TOOL_TEXT }, { Act::Button, ID_TOOL_COUNTER }, { Act::ClickTreeItem, 0 },
            { Act::Key, VK_DELETE }, { Act::ClickTreeItem, 3 } } },
    { "An edit left open while a button makes another object puts that object's value back",
        { { Act::Button, ID_TOOL_TEXT }, { Act::ClickCell, 1 }, { Act::ClickCell, 1 }, { Act::Key, '7' },
            { Act::Button, ID_TOOL_COUNTER }, { Act::ClickCell, 7 } } },
};

void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.what;
}

class FoundSequence : public SelectionAgreement, public ::testing::WithParamInterface<Sequence>
{
};

TEST_P(FoundSequence, LeavesThePanesAgreeing)
{
    RunChecked(GetParam().steps, GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(Once, FoundSequence, ::testing::ValuesIn(kFound));

// Painting a debug build costs more than the rest of a step and moves no selection, so the
// random runs hold the panes' paints back.
class PaintHold : public QObject
{
public:
    PaintHold() { qApp->installEventFilter(this); }
    ~PaintHold() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
    }
};

// Each seed is a run of its own from start-up, so that "seed S, step N" replays a failure.
class RandomSelectionAgreement : public SelectionAgreement, public ::testing::WithParamInterface<unsigned>
{
};

TEST_P(RandomSelectionAgreement, HoldsAfterEveryStep)
{
    constexpr int kSteps = 250;
    std::mt19937 random(GetParam());
    std::vector<Step> steps;
    const PaintHold paintHold;
    for (int i = 0; i < kSteps && !HasFailure(); ++i) {
        steps.push_back(RandomStep(random));
        RunChecked(steps, "seed " + std::to_string(GetParam()), steps.size() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSelectionAgreement, ::testing::Range(1u, 9u));

} // namespace
