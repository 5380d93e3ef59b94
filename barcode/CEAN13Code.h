#pragma once

#include "EanCode.h"
#include "EanLayouts.h"

#include <QString>

// EAN-13: the first 13 digits of the data, the thirteenth replaced by the computed check digit,
// as 113 modules (quiet zones included) of 4 dots each, with the 13 digits under the symbol.
class CEAN13Code : public EanCode<Ean13Layout>
{
public:
    CEAN13Code();
    ~CEAN13Code() override;

    // Kept for callers of the older interface; the text has no effect.
    void SetSpareText(const QString& text);
};
