#pragma once

#include <QString>

// What data each symbology carries as it prints and as the message file keeps it: the characters
// of its set, and how many. Data shorter than EAN-8, EAN-13 or ITF-14 hold is filled up by the
// symbology and is carried; data as long as EAN-8 or EAN-13 hold must end in the check digit
// that prints. An unknown symbology makes no symbol and refuses nothing.
bool SymbologyCarries(int symbology, const QString& data);

// Data as the editor keeps it for a symbology: a reader takes a Codabar symbol only between a
// start and a stop character, so Codabar data without them gets "A" in front and "B" behind.
// Other data stays as it is.
QString SymbologyData(int symbology, const QString& data);

// What a symbology takes, said for the operator; empty for an unknown symbology.
QString SymbologyDataRule(int symbology);

// Why a symbology does not carry the data, said for the operator: for EAN-8 and EAN-13 data
// whose last digit is not its check digit, which digit that is; else what the symbology takes.
// Empty when it carries the data.
QString SymbologyRefusal(int symbology, const QString& data);
