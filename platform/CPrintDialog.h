#pragma once

#include "WinTypes.h"

#include <memory>

class QPrinter;

// The print dialog: DoModal asks the operator for a printer through the program's prompts and
// keeps the one chosen.
class CPrintDialog
{
public:
    explicit CPrintDialog(bool bPrintSetupOnly);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK when a printer was chosen, IDCANCEL otherwise.
    int DoModal();
    // The printer chosen; null before DoModal and after a cancel.
    QPrinter* GetPrinter() const { return m_printer.get(); }

private:
    std::unique_ptr<QPrinter> m_printer;
};
