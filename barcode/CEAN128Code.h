#pragma once

#include "Code128Symbol.h"

// GS1-128: Code 128 with the function character FNC1 right after the start, which marks the data
// as application identifiers and their fields; the data is encoded as Code 128 encodes it.
class CEAN128Code : public Code128Symbol
{
public:
    CEAN128Code();
    ~CEAN128Code() override;
};
