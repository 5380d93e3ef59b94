#include "PrinterSetup.h"

#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<QPrinter> PrinterSetup::MakePrinter() const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printerName))
        printer->setPrinterName(printerName);
    if (pageLayout && !printer->setPageLayout(*pageLayout)) {
        // Another printer may not reach the margins chosen for the last one: keep the paper and
        // its orientation.
        printer->setPageSize(pageLayout->pageSize());
        printer->setPageOrientation(pageLayout->orientation());
    }
    return printer;
}

PrinterSetup PrinterSetup::Of(const QPrinter& printer)
{
    PrinterSetup setup;
    if (printer.outputFormat() == QPrinter::NativeFormat) setup.printerName = printer.printerName();
    setup.pageLayout = printer.pageLayout();
    return setup;
}
