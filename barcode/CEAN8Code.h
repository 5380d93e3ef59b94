#pragma once

#include "Asc16Font.h"
#include "EanCode.h"
#include "EanLayouts.h"

#include <QString>

// EAN-8: the first 8 digits of the data, the eighth replaced by the computed check digit, as 81
// modules (quiet zones included) of 4 dots each, with the 8 digits under the symbol.
class CEAN8Code : public EanCode<Ean8Layout>
{
public:
    CEAN8Code();
    ~CEAN8Code() override;

    // Writes "W T" and then the picture as lines of '0' and '1', the digits drawn with the
    // ASC16 font. Tells the operator and answers false when the font or the file cannot be opened.
    bool SaveToTextFile(const QString& fileName, const QString& fontPath = Asc16Font::DefaultPath());
};
