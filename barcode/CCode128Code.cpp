/*
 * Plain Code 128: Code128Symbol built with false, where GS1-128 passes true.
 */
#include "CCode128Code.h"

CCode128Code::CCode128Code()
    : Code128Symbol(false, 4)
{
}

CCode128Code::~CCode128Code() = default;
