#include "EditorApp.h"

#include "CIni.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "SyntheticInput.h"
#include "WindowImage.h"

#include <QTreeView>

#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Movable texts of the same name after the root, each with its tree item, the last selected.
void AddTexts(EditorApp& editor, int count)
{
    CDravixDoc& doc = *editor.Doc();
    for (int i = 0; i < count; ++i) {
        MsgObject text;
        text.id = doc.TakeNextId();
        text.type = OBJ_TEXT;
        text.name = doc.GetObjectName(OBJ_TEXT);
        text.drag = 1;
        doc.AddMsgObject(text);
        doc.SetCurrentObject(text);
        doc.SetSelectedId(text.id);
        editor.Tree()->AddObjectItem();
    }
    doc.UpdateAllViews(nullptr);
}

// The root, then two texts, the second selected.
class ObjectTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        AddTexts(editor, 2);
    }
    void TearDown() override { SetPopupMenuChooser({}); }

    CDravixDoc& doc() { return *editor.Doc(); }
    CObjectView& view() { return *editor.Tree(); }
    CTreeCtrl& tree() { return editor.Tree()->GetTreeCtrl(); }
    CPoint CentreOf(HTREEITEM item)
    {
        CRect rect;
        tree().GetItemRect(item, &rect);
        return rect.CenterPoint();
    }

    EditorApp editor;
};

} // namespace

TEST_F(ObjectTree, SelectionGoesBothWays)
{
    // The document's selection shows in the tree.
    EXPECT_EQ(tree().GetSelectedItem(), view().FindItemById(2));
    doc().SetSelectedId(1);
    doc().UpdateAllViews(nullptr);
    EXPECT_EQ(tree().GetSelectedItem(), view().FindItemById(1));
    // Choosing an item selects its object; two objects of one name differ by their item data.
    EXPECT_EQ(tree().GetItemText(view().FindItemById(1)), tree().GetItemText(view().FindItemById(2)));
    SimulateMouse(&view(), WM_LBUTTONDOWN, CentreOf(view().FindItemById(2)));
    SimulateMouse(&view(), WM_LBUTTONUP, CentreOf(view().FindItemById(2)));
    EXPECT_EQ(doc().SelectedId(), 2);
    EXPECT_EQ(doc().CurrentObject().id, 2);
    // Choosing the root item changes nothing.
    tree().SelectItem(view().RootItem());
    EXPECT_EQ(doc().SelectedId(), 2);
    EXPECT_EQ(view().FindItemById(-1), nullptr);
    EXPECT_EQ(view().FindItemById(7), nullptr);
}

TEST_F(ObjectTree, DeleteKeyDeletesTheSelectedObjectAndItsItem)
{
    view().SetFocus();
    SimulateKey(VK_DELETE);
    ASSERT_EQ(doc().Objects().size(), 2u);
    EXPECT_EQ(view().FindItemById(2), nullptr);
    // The object before it is selected now, in the document and in the tree.
    EXPECT_EQ(doc().SelectedId(), 1);
    EXPECT_EQ(tree().GetSelectedItem(), view().FindItemById(1));

    // With the root item chosen, Delete still deletes the document's selected object, and
    // its item goes with it, so no item is left to select an object that is gone.
    tree().SelectItem(view().RootItem());
    SimulateKey(VK_DELETE);
    EXPECT_EQ(doc().Objects().size(), 1u);
    EXPECT_EQ(view().FindItemById(1), nullptr);
    EXPECT_NE(view().FindItemById(0), nullptr);
    EXPECT_EQ(doc().SelectedId(), 0);
    EXPECT_EQ(tree().GetSelectedItem(), view().FindItemById(0));
}

TEST_F(ObjectTree, RightButtonSelectsTheItemAndShowsTheObjectMenu)
{
    doc().Ini().SetPathName(FixturePath("self_naming_texts.ini"));
    std::vector<std::vector<std::pair<UINT, QString>>> shown;
    std::vector<UINT> movableStates;
    SetPopupMenuChooser([&shown, &movableStates](const CMenu& menu, CPoint) -> UINT {
        std::vector<std::pair<UINT, QString>> items;
        for (const CMenu::Item& item : menu.Items())
            items.emplace_back(item.id, item.text);
        shown.push_back(items);
        movableStates.push_back(menu.GetMenuState(ID_LOCK_SELECTED, MF_BYCOMMAND));
        return ID_LOCK_SELECTED;
    });

    SimulateMouse(&view(), WM_RBUTTONDOWN, CentreOf(view().FindItemById(1)));
    SimulateMouse(&view(), WM_RBUTTONUP, CentreOf(view().FindItemById(1)));
    EXPECT_EQ(doc().SelectedId(), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
        (std::vector<std::pair<UINT, QString>> { { ID_DELETE_SELECTED, "Item12.menu01" },
            { ID_LOCK_SELECTED, "Item12.menu02" }, { ID_SET_FONT, "Item12.menu03" } }));
    // The chosen command acts on the object the press selected.
    EXPECT_EQ(doc().GetMsgObject(1).drag, 0);
    // The menu shows the object's movable flag, ticked while it is 1, before it opens.
    SimulateMouse(&view(), WM_RBUTTONDOWN, CentreOf(view().FindItemById(1)));
    SimulateMouse(&view(), WM_RBUTTONUP, CentreOf(view().FindItemById(1)));
    EXPECT_EQ(movableStates, (std::vector<UINT> { MF_CHECKED, MF_UNCHECKED }));
    EXPECT_EQ(doc().GetMsgObject(1).drag, 1);

    // The root item and empty space show no menu.
    SimulateMouse(&view(), WM_RBUTTONDOWN, CentreOf(view().RootItem()));
    SimulateMouse(&view(), WM_RBUTTONUP, CentreOf(view().RootItem()));
    CRect client;
    view().GetClientRect(&client);
    SimulateMouse(&view(), WM_RBUTTONDOWN, CPoint(client.right - 5, client.bottom - 5));
    SimulateMouse(&view(), WM_RBUTTONUP, CPoint(client.right - 5, client.bottom - 5));
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(doc().SelectedId(), 1);
}

TEST(ObjectTreeDeletion, TheTreeSelectionAndTheCurrentObjectStayTogetherSoMovableActsOnTheNewSelection)
{
    // The root (id 0, not movable), then texts 1, 2 and 3 (movable).
    const struct {
        const char* what;
        int deleted;
        int selectedAfter;
        int dragAfterMovable;
    } cases[] = {
        { "last", 3, 2, 0 },
        { "first after the root", 1, 0, 1 },
        { "middle", 2, 1, 0 },
    };
    for (const auto& c : cases) {
        EditorApp editor;
        ASSERT_TRUE(editor.started);
        editor.Tick();
        AddTexts(editor, 3);
        CDravixDoc& doc = *editor.Doc();
        CObjectView& view = *editor.Tree();
        doc.SetSelectedId(c.deleted);
        doc.UpdateAllViews(nullptr);
        ASSERT_EQ(doc.CurrentObject().id, c.deleted) << c.what;

        editor.Frame()->SendMessage(WM_COMMAND, ID_DELETE_SELECTED);
        EXPECT_EQ(doc.SelectedId(), c.selectedAfter) << c.what;
        EXPECT_EQ(doc.CurrentObject().id, c.selectedAfter) << c.what;
        EXPECT_EQ(view.GetTreeCtrl().GetSelectedItem(), view.FindItemById(c.selectedAfter)) << c.what;

        editor.Frame()->SendMessage(WM_COMMAND, ID_LOCK_SELECTED);
        EXPECT_EQ(doc.GetMsgObject(c.selectedAfter).drag, c.dragAfterMovable) << c.what;
    }
}

TEST_F(ObjectTree, DrawsLinesAndButtonsByItsStyles)
{
    auto* widget = qobject_cast<QTreeView*>(view().ClientWidget());
    ASSERT_NE(widget, nullptr);
    const int indent = widget->indentation();
    CRect root;
    CRect middle;
    ASSERT_TRUE(tree().GetItemRect(view().RootItem(), &root));
    ASSERT_TRUE(tree().GetItemRect(view().FindItemById(1), &middle));
    // Dark pixels along a line between two points of the tree's client area.
    const auto darkAlong = [&](CPoint from, CPoint to) {
        const WindowImage image(view());
        int dark = 0;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                if (GetRValue(image.GetPixel(x, y)) < 200) ++dark;
        return dark;
    };
    const int lineX = middle.left - indent / 2;
    const int midY = middle.top + middle.Height() / 2;
    const int buttonX = root.left - indent / 2;
    const int rootMidY = root.top + root.Height() / 2;
    const auto measure = [&] {
        return std::array<int, 3> { darkAlong(CPoint(lineX, middle.top), CPoint(lineX, middle.bottom - 1)),
            darkAlong(CPoint(lineX + 1, midY), CPoint(middle.left - 1, midY)),
            darkAlong(CPoint(buttonX - 4, rootMidY - 4), CPoint(buttonX - 4, rootMidY + 4)) };
    };
    // A middle child's dotted line runs through its whole row, with a dotted arm to its text; the
    // root item, which has children, shows a box.
    const std::array<int, 3> styled = measure();
    EXPECT_GE(styled[0], middle.Height() / 3);
    EXPECT_GE(styled[1], (indent / 2 - 1) / 3);
    EXPECT_GE(styled[2], 8);
    // Without the styles there is nothing there.
    view().ModifyStyle(TVS_HASLINES | TVS_HASBUTTONS, 0);
    EXPECT_EQ(measure(), (std::array<int, 3> { 0, 0, 0 }));
}

// The selected item shows in the highlight colour while the tree has the keys, and in the face
// colour once F6 has passed them on, so the operator sees which pane they go to; a tree without
// TVS_SHOWSELALWAYS hides its selection then.
TEST_F(ObjectTree, SelectionShowsWhetherTheTreeHasTheKeys)
{
    auto* widget = qobject_cast<QTreeView*>(view().ClientWidget());
    ASSERT_NE(widget, nullptr);
    const auto colour = [&](QPalette::ColorRole role) {
        const QColor c = widget->palette().color(role);
        return RGB(c.red(), c.green(), c.blue());
    };
    ASSERT_NE(colour(QPalette::Highlight), colour(QPalette::Button));
    CRect item;
    ASSERT_TRUE(tree().GetItemRect(view().FindItemById(2), &item));
    CRect client;
    view().GetClientRect(&client);
    // Beside the item's text, where its row shows only the selection's colour.
    const CPoint beside(client.right - 4, item.top + item.Height() / 2);
    // The style may shade the highlight by a step.
    const auto shows = [&](QPalette::ColorRole role) {
        const COLORREF pixel = WindowImage(view()).GetPixel(beside.x, beside.y);
        const COLORREF wanted = colour(role);
        return std::abs(GetRValue(pixel) - GetRValue(wanted)) <= 2 && std::abs(GetGValue(pixel) - GetGValue(wanted)) <= 2
            && std::abs(GetBValue(pixel) - GetBValue(wanted)) <= 2;
    };

    view().SetFocus();
    PumpMessages();
    EXPECT_TRUE(shows(QPalette::Highlight));
    ASSERT_TRUE(PressKeyAsDelivered(VK_F6));
    PumpMessages();
    ASSERT_NE(CWnd::GetFocus(), &view());
    EXPECT_TRUE(shows(QPalette::Button));
    view().ModifyStyle(TVS_SHOWSELALWAYS, 0);
    EXPECT_TRUE(shows(QPalette::Base));
    ASSERT_TRUE(PressKeyAsDelivered(VK_F6, Qt::ShiftModifier));
    PumpMessages();
    ASSERT_EQ(CWnd::GetFocus(), &view());
    EXPECT_TRUE(shows(QPalette::Highlight));
}
