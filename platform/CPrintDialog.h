#pragma once

#include "PrinterSetup.h"
#include "WinTypes.h"

#include <memory>

class QPrinter;

// The print dialog, or with bPrintSetupOnly the print-setup dialog: DoModal asks the operator
// through the program's prompts, starting from the setup given, and keeps the printer as chosen.
class CPrintDialog
{
public:
    explicit CPrintDialog(bool bPrintSetupOnly);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK when confirmed, IDCANCEL otherwise.
    int DoModal();
    // The printer and page the dialog starts from; the system's default printer unless set.
    void SetPrinterSetup(const PrinterSetup& setup) { m_setup = setup; }
    // The setup chosen; the one given while the dialog has not been confirmed.
    const PrinterSetup& GetPrinterSetup() const { return m_setup; }
    // The printer chosen; null before DoModal and after a cancel.
    QPrinter* GetPrinter() const { return m_printer.get(); }
    std::unique_ptr<QPrinter> TakePrinter();

private:
    bool m_setupOnly;
    PrinterSetup m_setup;
    std::unique_ptr<QPrinter> m_printer;
};
