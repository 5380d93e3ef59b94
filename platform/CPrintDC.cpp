/*
 * Connects a printer to the drawing context. StartDoc names the job, opens one painter on the
 * printer and attaches that painter with the printable area. StartPage asks for a new sheet on
 * every call after the first, and EndDoc or AbortDoc end the painter. GetDeviceCaps answers size
 * and resolution queries from the printer's page layout.
 */
#include "CPrintDC.h"

#include <QPrinter>

CPrintDC::CPrintDC(QPrinter* printer) : m_printer(printer) { }

CPrintDC::~CPrintDC()
{
    if (m_painter.isActive()) m_painter.end();
}

int CPrintDC::StartDoc(const QString& documentName)
{
    // A second StartDoc while a job is open fails, and so does a context built without a printer.
    if (!m_printer || m_painter.isActive()) return 0;
    m_printer->setDocName(documentName);
    m_bPrinting = true;
    if (!m_painter.begin(m_printer)) return 0;
    AttachPainter(&m_painter, PageRect());
    return 1;
}

int CPrintDC::StartPage()
{
    if (!m_painter.isActive()) return 0;
    // The first sheet comes with the job.
    if (m_pagesStarted++ > 0 && !m_printer->newPage()) return 0;
    return 1;
}

int CPrintDC::EndPage()
{
    // Nothing is finished per page; the next StartPage begins the new sheet.
    return m_painter.isActive() ? 1 : 0;
}

int CPrintDC::EndDoc()
{
    if (!m_painter.isActive()) return 0;
    return m_painter.end() ? 1 : 0;
}

int CPrintDC::AbortDoc()
{
    if (!m_painter.isActive()) return 0;
    // The printer is told to abort before the painter ends, and the call reports success whatever
    // either returns.
    m_printer->abort();
    m_painter.end();
    return 1;
}

int CPrintDC::GetDeviceCaps(int index) const
{
    if (!m_printer) return CDC::GetDeviceCaps(index);
    switch (index) {
    case HORZRES:
        return PageRect().Width();
    case VERTRES:
        return PageRect().Height();
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_printer->resolution();
    case NUMCOLORS:
        // Only grayscale reports a colour count; every other colour mode gives -1.
        return m_printer->colorMode() == QPrinter::GrayScale ? 2 : -1;
    default:
        return CDC::GetDeviceCaps(index);
    }
}

CRect CPrintDC::PageRect() const
{
    if (!m_printer) return CRect();
    // The paint rectangle is taken at the printer's own resolution so its size is in device
    // pixels; the origin is then put at 0,0.
    const QRect page = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    return CRect(0, 0, page.width(), page.height());
}
