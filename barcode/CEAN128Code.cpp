/*
 * GS1-128: Code128Symbol built with true, which is what sets it apart from plain Code 128.
 */
#include "CEAN128Code.h"

CEAN128Code::CEAN128Code()
    : Code128Symbol(true, 3)
{
}

CEAN128Code::~CEAN128Code() = default;
