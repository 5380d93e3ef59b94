#include "EditorApp.h"

#include "CView.h"

#include <gtest/gtest.h>

namespace {

// A view that remembers whether the splitter initialised it.
class ProbeView : public CView
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    void OnInitialUpdate() override { initialised = true; }
    void OnDraw(CDC*) override { }
    bool initialised = false;
};

IMPLEMENT_DYNCREATE(ProbeView, CView)

} // namespace

TEST(ReplaceView, PaneGetsANewViewOnTheSameDocument)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CDravixDoc* doc = editor.Doc();
    CExSplitterWnd& inner = editor.Frame()->InnerSplitter();
    ASSERT_TRUE(inner.ReplaceView(0, 1, ProbeView::GetThisClass(), CSize(100, 100)));

    auto* probe = dynamic_cast<ProbeView*>(inner.GetPane(0, 1));
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->initialised);
    EXPECT_EQ(probe->GetDocument(), doc);
    EXPECT_EQ(editor.Frame()->ObjectView(), nullptr);
    // The document lives on and refreshes the new view with the others.
    EXPECT_NO_FATAL_FAILURE(doc->UpdateAllViews(nullptr, 0));
    // A pane out of range or a class that is no view changes nothing.
    EXPECT_FALSE(inner.ReplaceView(3, 0, ProbeView::GetThisClass(), CSize(10, 10)));
    EXPECT_FALSE(inner.ReplaceView(0, 1, nullptr, CSize(10, 10)));
    EXPECT_EQ(inner.GetPane(0, 1), probe);
}
