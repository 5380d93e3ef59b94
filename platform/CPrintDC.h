#pragma once

#include "CDC.h"

#include <QPainter>
#include <QString>

class QPrinter;

// A context on the pages of a printer: StartDoc opens the job, each StartPage after the first
// begins a new sheet, EndDoc sends the job off.
class CPrintDC : public CDC
{
public:
    explicit CPrintDC(QPrinter* printer);
    ~CPrintDC() override;

    // Positive on success, like the system's calls; 0 or less on failure.
    // Marks the context as printing and opens the job.
    int StartDoc(const QString& documentName);
    int StartPage();
    int EndPage();
    int EndDoc();
    // Ends the job without the pages not yet finished; false when no job runs.
    int AbortDoc();
    int GetDeviceCaps(int index) const override;
    // The page's printable area in device pixels.
    CRect PageRect() const;

private:
    QPrinter* m_printer;
    QPainter m_painter;
    int m_pagesStarted = 0;
};
