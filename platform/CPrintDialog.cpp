#include "CPrintDialog.h"

#include "Prompts.h"

#include <QPrinter>

CPrintDialog::CPrintDialog(bool /*bPrintSetupOnly*/) { }

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal()
{
    m_printer = ActivePrompts().PrintDialog(false);
    return m_printer ? IDOK : IDCANCEL;
}
