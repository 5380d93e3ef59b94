#pragma once

#include "MsgObject.h"

#include <QString>

class CDravixDoc;

// A date/time group built from a date format: one member per token ("YYYY", "YY", "Y", "MM",
// "DD", "HH", "NN", each at its first occurrence; "MMM" adds nothing) and one literal text
// member per run of characters that are not token letters, laid edge to edge from x in the
// order they stand in the format, each as high as the group. Widths follow the print-line mode.
// Takes the document's next id and adds nothing to the document: the caller stores the group.
MsgObject BuildDateGroup(CDravixDoc& doc, int x, int y, int mode, QString format);
