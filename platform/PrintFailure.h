#pragma once

// How a print job went wrong, as the operator is told.
enum class PrintFailure { NotStarted, Incomplete };

void ReportPrintFailure(PrintFailure failure);
