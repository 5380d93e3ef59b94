/*
 * Tells the operator, in a warning box with OK, whether the print never started or stopped part
 * way.
 */
#include "PrintFailure.h"

#include "Prompts.h"

void ReportPrintFailure(PrintFailure failure)
{
    AfxMessageBox(failure == PrintFailure::NotStarted
            ? QStringLiteral("The document could not be printed: the printer did not start the job.")
            : QStringLiteral("The document could not be printed completely."),
        MB_OK | MB_ICONWARNING);
}
