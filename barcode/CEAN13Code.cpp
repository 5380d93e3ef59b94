/*
 * EAN-13 symbols come wholly from the shared EanCode template; the spare-text setter is an empty
 * body.
 */
#include "CEAN13Code.h"

CEAN13Code::CEAN13Code() = default;

CEAN13Code::~CEAN13Code() = default;

void CEAN13Code::SetSpareText(const QString&)
{
}
