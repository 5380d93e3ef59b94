/*
 * Runs the print or page-setup prompt on a fresh printer built from the stored setup. Only on
 * confirmation is the chosen setup copied back and the printer kept for GetPrinter or TakePrinter.
 */
#include "CPrintDialog.h"

#include "Prompts.h"

#include <QPrinter>

CPrintDialog::CPrintDialog(bool bPrintSetupOnly) : m_setupOnly(bPrintSetupOnly) { }

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal()
{
    // Clearing first means a cancel leaves no printer from an earlier run.
    m_printer.reset();
    std::unique_ptr<QPrinter> printer = m_setup.MakePrinter();
    const bool confirmed
        = m_setupOnly ? ActivePrompts().PageSetupDialog(*printer) : ActivePrompts().PrintDialog(*printer, false);
    if (!confirmed) return IDCANCEL;
    m_setup = PrinterSetup::Of(*printer);
    m_printer = std::move(printer);
    return IDOK;
}

std::unique_ptr<QPrinter> CPrintDialog::TakePrinter()
{
    return std::move(m_printer);
}
