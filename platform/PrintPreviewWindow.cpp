/*
 * Hosts a QPrintPreviewWidget on the job's printer in a top-level window with a toolbar. The
 * widget asks for pages through paintRequested, which runs render on the job. Each preview change
 * and page move calls UpdateButtons, which enables paging and relabels the one/two page toggle.
 * Printing closes the window before print runs.
 */
#include "PrintPreviewWindow.h"

#include "CPrintInfo.h"

#include <QAction>
#include <QKeyEvent>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

PrintPreviewWindow::PrintPreviewWindow(QWidget* owner, std::unique_ptr<CPrintInfo> job,
    std::function<void(CPrintInfo&)> render, std::function<void()> print)
    : QWidget(owner, Qt::Window), m_job(std::move(job)), m_render(std::move(render)), m_print(std::move(print))
{
    // Closing schedules deletion of the window, and with it the job it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Print Preview"));
    m_pages = new QPrintPreviewWidget(m_job->m_printer.get(), this);
    m_pages->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_pages->setZoomMode(QPrintPreviewWidget::FitInView);
    // Every preview refresh renders the whole job again onto the printer the preview draws on.
    QObject::connect(m_pages, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter*) { m_render(*m_job); });
    QObject::connect(m_pages, &QPrintPreviewWidget::previewChanged, this, [this] { UpdateButtons(); });

    auto* buttons = new QToolBar(this);
    buttons->addAction(QStringLiteral("&Print..."), this, [this] { Print(); });
    m_next = buttons->addAction(QStringLiteral("&Next Page"), this, [this] { ShowPage(CurrentPage() + 1); });
    m_previous = buttons->addAction(QStringLiteral("Pre&v Page"), this, [this] { ShowPage(CurrentPage() - 1); });
    // One action flips between single and facing pages; UpdateButtons then relabels it to name the
    // other mode.
    m_pageCount = buttons->addAction(QStringLiteral("&Two Page"), this, [this] {
        const bool two = m_pages->viewMode() == QPrintPreviewWidget::SinglePageView;
        m_pages->setViewMode(two ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
        UpdateButtons();
    });
    buttons->addAction(QStringLiteral("Zoom &In"), m_pages, &QPrintPreviewWidget::zoomIn);
    buttons->addAction(QStringLiteral("Zoom &Out"), m_pages, &QPrintPreviewWidget::zoomOut);
    buttons->addAction(QStringLiteral("&Close"), this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buttons);
    layout->addWidget(m_pages, 1);
    // The preview takes the place of the window it previews.
    if (owner) setGeometry(owner->window()->geometry());
    else resize(800, 900);
}

PrintPreviewWindow::~PrintPreviewWindow()
{
    // The pages draw on the job's printer: they go first.
    delete m_pages;
}

void PrintPreviewWindow::Open()
{
    // Input to every other window is blocked, yet show returns at once, so the caller goes on
    // while the preview stays open.
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
}

int PrintPreviewWindow::PageCount() const
{
    return m_pages->pageCount();
}

int PrintPreviewWindow::CurrentPage() const
{
    return m_pages->currentPage();
}

void PrintPreviewWindow::ShowPage(int page)
{
    m_pages->setCurrentPage(page);
    UpdateButtons();
}

QWidget* PrintPreviewWindow::Pages() const
{
    return m_pages;
}

void PrintPreviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) close();
    else QWidget::keyPressEvent(event);
}

void PrintPreviewWindow::UpdateButtons()
{
    // Pages count from 1, so on page 3 of 3 only Next is disabled, and on page 1 only Previous.
    m_next->setEnabled(CurrentPage() < PageCount());
    m_previous->setEnabled(CurrentPage() > 1);
    const bool two = m_pages->viewMode() != QPrintPreviewWidget::SinglePageView;
    m_pageCount->setText(two ? QStringLiteral("&One Page") : QStringLiteral("&Two Page"));
    // The toggle stays enabled in two-page mode even for a one-page job, so that mode can be left.
    m_pageCount->setEnabled(PageCount() > 1 || two);
}

void PrintPreviewWindow::Print()
{
    // The print asks for its printer as any print does; the preview is gone by then.
    const std::function<void()> print = m_print;
    // print is called from the local copy, not the member, after close has set the window's
    // deletion going.
    close();
    print();
}
