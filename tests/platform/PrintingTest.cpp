#include "CDC.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A view of two pages that writes down what the print run asks of it.
class TwoPageView : public CView
{
public:
    bool OnPreparePrinting(CPrintInfo* info) override
    {
        info->m_nMaxPage = 2;
        calls.push_back(QStringLiteral("prepare"));
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC*, CPrintInfo* info) override
    {
        calls.push_back(QStringLiteral("begin %1").arg(info->m_rectDraw.IsRectEmpty() ? "empty" : "page"));
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        calls.push_back(QStringLiteral("page %1").arg(info->m_nCurPage));
        CView::OnPrint(dc, info);
    }
    void OnDraw(CDC* dc) override { dc->Rectangle(100, 100, 400, 400); }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back(QStringLiteral("end")); }

    QStringList calls;
};

int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

TEST(Printing, RunsEveryPageThroughTheViewOntoTheChosenPrinter)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    ScriptedPrompts prompts;
    prompts.printAnswers.push_back(pdf);
    TwoPageView view;
    view.OnFilePrint();
    EXPECT_EQ(view.calls, (QStringList { "prepare", "begin page", "page 1", "page 2", "end" }));
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(Printing, CancelledDialogPrintsNothingAndAFailingJobIsReported)
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    prompts.printAnswers.push_back(std::nullopt);
    TwoPageView view;
    view.OnFilePrint();
    EXPECT_EQ(view.calls, QStringList { "prepare" });
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // A folder stands where the print file must go: the job cannot start.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.pdf")));
    prompts.printAnswers.push_back(folder.filePath(QStringLiteral("taken.pdf")));
    view.calls.clear();
    view.OnFilePrint();
    EXPECT_EQ(view.calls, QStringList { "prepare" });
    ASSERT_EQ(prompts.messages.size(), 1u);
}
