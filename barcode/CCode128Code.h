#pragma once

#include "Code128Symbol.h"

// Code 128: the data cut into runs of digits, control characters, lower case and the rest, with
// start and code-set switches chosen by fixed rules, the modulo-103 check value and the stop; 4 dots
// per module, quiet zones of 10 modules, and the data text centred under the bars.
class CCode128Code : public Code128Symbol
{
public:
    CCode128Code();
    ~CCode128Code() override;
};
