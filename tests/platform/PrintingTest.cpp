#include "CDC.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "CWinApp.h"
#include "FrameworkIds.h"
#include "PrintPreviewWindow.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>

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

// Black over the upper half of page 1 and the lower half of page 2, so a page shows which it is.
class HalfPageView : public TwoPageView
{
public:
    HalfPageView()
    {
        OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        TwoPageView::OnPrint(dc, info);
        CRect half = info->m_rectDraw;
        if (info->m_nCurPage == 1) half.bottom = half.CenterPoint().y;
        else half.top = half.CenterPoint().y;
        dc->FillSolidRect(half, RGB(0, 0, 0));
    }
};

int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The width and height of the first page of a PDF file, in points.
QSizeF PdfPageSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
                                            .match(QString::fromLatin1(file.readAll()));
    return box.hasMatch() ? QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()) : QSizeF();
}

// The open print preview, or null.
PrintPreviewWindow* OpenPreview()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = dynamic_cast<PrintPreviewWindow*>(window); preview && preview->isVisible()) return preview;
    return nullptr;
}

// Whether the shown page is black at a height (a fraction of the pages' view) in its middle.
bool BlackAt(PrintPreviewWindow& preview, double height)
{
    const QImage shown = preview.Pages()->grab().toImage();
    return shown.pixelColor(shown.width() / 2, static_cast<int>(shown.height() * height)) == Qt::black;
}

// The first black band down the middle of the pages shown: as high as it runs down the middle,
// as wide as it runs across its own middle.
QRect FirstBlackBand(const QImage& image)
{
    const auto black = [&image](int x, int y) { return image.pixelColor(x, y) == Qt::black; };
    const int middle = image.width() / 2;
    int top = 0;
    while (top < image.height() && !black(middle, top)) ++top;
    int bottom = top;
    while (bottom < image.height() && black(middle, bottom)) ++bottom;
    const int row = (top + bottom) / 2;
    int left = middle;
    while (left > 0 && black(left - 1, row)) --left;
    int right = middle;
    while (right < image.width() && black(right, row)) ++right;
    return QRect(left, top, right - left, bottom - top);
}

void Trigger(PrintPreviewWindow& preview, const QString& button)
{
    for (QAction* action : preview.findChild<QToolBar*>()->actions())
        if (action->text() == button) action->trigger();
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

TEST(Printing, PreviewShowsThePagesThePrintDrawsAndPrintsThemOnRequest)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    ScriptedPrompts prompts;
    HalfPageView view;
    view.OnFilePrintPreview();
    PrintPreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    // The same run as a print, asking nothing: the preview is of the printer as set up.
    EXPECT_EQ(view.calls, (QStringList { "prepare", "begin page", "page 1", "page 2", "end" }));
    EXPECT_EQ(preview->PageCount(), 2);
    EXPECT_TRUE(preview->isModal()) << "the document stays as previewed while the preview is open";
    EXPECT_TRUE(BlackAt(*preview, 0.3));
    EXPECT_FALSE(BlackAt(*preview, 0.7));
    Trigger(*preview, QStringLiteral("&Next Page"));
    EXPECT_EQ(preview->CurrentPage(), 2);
    EXPECT_FALSE(BlackAt(*preview, 0.3));
    EXPECT_TRUE(BlackAt(*preview, 0.7));
    EXPECT_TRUE(prompts.messages.empty());

    // Print closes the preview and prints as the print command does.
    prompts.printAnswers.push_back(pdf);
    view.calls.clear();
    Trigger(*preview, QStringLiteral("&Print..."));
    EXPECT_EQ(OpenPreview(), nullptr);
    EXPECT_EQ(view.calls, (QStringList { "prepare", "begin page", "page 1", "page 2", "end" }));
    EXPECT_EQ(PdfPages(pdf), 2);
}

TEST(Printing, PreviewGoesWithItsViewAndEscClosesIt)
{
    ScriptedPrompts prompts;
    {
        HalfPageView view;
        view.OnFilePrintPreview();
        ASSERT_NE(OpenPreview(), nullptr);
    }
    EXPECT_EQ(OpenPreview(), nullptr);

    HalfPageView view;
    view.OnFilePrintPreview();
    PrintPreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : preview, &escape);
    EXPECT_EQ(OpenPreview(), nullptr);
}

TEST(Printing, PrintSetupIsWhereTheLaterPrintsAndPreviewsStart)
{
    QTemporaryDir folder;
    CWinApp app;
    ScriptedPrompts prompts;
    const QPageLayout a5Landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    prompts.pageSetupAnswers = { a5Landscape, std::nullopt };
    app.OnFilePrintSetup();
    ASSERT_TRUE(app.GetPrinterSetup().pageLayout);
    EXPECT_TRUE(app.GetPrinterSetup().pageLayout->pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
    EXPECT_EQ(app.GetPrinterSetup().pageLayout->orientation(), QPageLayout::Landscape);
    // A cancelled setup keeps the one before.
    app.OnFilePrintSetup();
    EXPECT_EQ(app.GetPrinterSetup().pageLayout->orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(prompts.pageSetupAnswers.empty());

    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    prompts.printAnswers.push_back(pdf);
    TwoPageView view;
    view.OnFilePrint();
    // A5 across: 210 by 148 mm.
    const QSizeF page = PdfPageSize(pdf);
    EXPECT_NEAR(page.width(), 210 / 25.4 * 72, 1);
    EXPECT_NEAR(page.height(), 148 / 25.4 * 72, 1);

    // The preview's page is the same: the black upper half of its printable area (190 by 128 mm)
    // is about three times as wide as high.
    HalfPageView previewed;
    previewed.OnFilePrintPreview();
    PrintPreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const QRect black = FirstBlackBand(preview->Pages()->grab().toImage());
    EXPECT_NEAR(static_cast<double>(black.width()) / black.height(), 190.0 / 64, 0.15);
    preview->close();
}
