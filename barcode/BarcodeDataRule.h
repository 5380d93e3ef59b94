#pragma once

#include <QString>

// What data each symbology carries as it prints and as the message file keeps it: the characters
// of its set, and how many. Data shorter than EAN-8, EAN-13 or ITF-14 hold is filled up by the
// symbology and is carried. An unknown symbology makes no symbol and refuses nothing.
bool SymbologyCarries(int symbology, const QString& data);

// What a symbology takes, said for the operator; empty for an unknown symbology.
QString SymbologyDataRule(int symbology);
