#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QPrintPreviewWidget;
struct CPrintInfo;

// The print preview: the pages of a print job in a window of their own, drawn by the same run
// that prints them. Its buttons print the pages, page through them, show one or two at a time,
// zoom, and close the preview; Esc closes it too. It deletes itself when closed.
class PrintPreviewWindow final : public QWidget
{
public:
    // render draws the job's pages onto the job's printer; print runs once the preview has
    // closed, when the operator asks to print.
    PrintPreviewWindow(QWidget* owner, std::unique_ptr<CPrintInfo> job, std::function<void(CPrintInfo&)> render,
        std::function<void()> print);
    ~PrintPreviewWindow() override;

    // Shows the preview, keeping the rest of the program from input while it is open, and
    // returns at once.
    void Open();

    int PageCount() const;
    int CurrentPage() const;
    void ShowPage(int page);
    // The pages as the window shows them.
    QWidget* Pages() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateButtons();
    void Print();

    std::unique_ptr<CPrintInfo> m_job;
    std::function<void(CPrintInfo&)> m_render;
    std::function<void()> m_print;
    QPrintPreviewWidget* m_pages = nullptr;
    QAction* m_next = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_pageCount = nullptr;
};
