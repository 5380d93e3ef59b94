#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;

// The printer and page a print starts from, kept by the application between prints.
struct PrinterSetup
{
    // Empty: the system's default printer.
    QString printerName;
    // None: the printer's own default page.
    std::optional<QPageLayout> pageLayout;

    // A printer set up this way; a printer that has gone since gives way to the default one.
    std::unique_ptr<QPrinter> MakePrinter() const;
    // What a printer is set up for; output to a file keeps no printer name.
    static PrinterSetup Of(const QPrinter& printer);
};
