#include "BarcodeDataRule.h"

#include "BarcodeSymbology.h"
#include "CodabarPatterns.h"
#include "Code39Patterns.h"

#include <iterator>

namespace {

// Code 128 encodes at most this many characters; the other symbologies of any length are held to
// the same, so that every symbol stays within a box the message file can store.
constexpr qsizetype kMaxVariableLength = 50;

constexpr int kFirstCodabarStartStop = 16;

struct DataRule
{
    // Whether data of this many characters is carried.
    bool (*holds)(qsizetype length);
    // Whether the character at `at` of data `length` long belongs to the symbology's data.
    bool (*takes)(QChar c, qsizetype at, qsizetype length);
    // What it takes, after the symbology's name.
    const char* text;
};

bool UpToEight(qsizetype length)
{
    return length <= 8;
}

bool UpToThirteen(qsizetype length)
{
    return length <= 13;
}

bool OneToFifty(qsizetype length)
{
    return length >= 1 && length <= kMaxVariableLength;
}

// Up to 14 digits are filled up to 14. Longer data makes a longer symbol of digit pairs, whose
// digits fit under the bars up to 18.
bool Itf14Length(qsizetype length)
{
    return length <= 14 || (length % 2 == 0 && length <= 18);
}

bool IsDigit(QChar c, qsizetype, qsizetype)
{
    return c >= u'0' && c <= u'9';
}

// The message file reads a barcode's data up to the first blank and breaks its lines at '^', so
// neither can stand in data that is to open again as it was saved.
bool IsCode128Character(QChar c, qsizetype, qsizetype)
{
    return c > u' ' && c <= u'~' && c != u'^';
}

bool IsCode39Character(QChar c, qsizetype, qsizetype)
{
    return c != u' ' && Code39Value(c) >= 0;
}

// The start and stop characters A to D stand only at the ends.
bool IsCodabarCharacter(QChar c, qsizetype at, qsizetype length)
{
    const int value = CodabarValue(c);
    if (value >= kFirstCodabarStartStop) return at == 0 || at == length - 1;
    return value >= 0;
}

constexpr const char* kCode128Takes = "takes 1 to 50 ASCII letters, digits and signs, without blanks and without ^.";

// Indexed by symbology, EAN8 to ITF14.
constexpr DataRule kRules[] = {
    { UpToEight, IsDigit, "takes up to 8 digits, 0 to 9." },
    { UpToThirteen, IsDigit, "takes up to 13 digits, 0 to 9." },
    { OneToFifty, IsCode128Character, kCode128Takes },
    { OneToFifty, IsCode128Character, kCode128Takes },
    { OneToFifty, IsCodabarCharacter,
        "takes 1 to 50 of the characters 0 to 9 - $ : / . +, with A, B, C or D only as the first or "
        "the last character." },
    { OneToFifty, IsCode39Character,
        "takes 1 to 50 of the characters 0 to 9, A to Z (capitals) and - . $ / + %, without blanks." },
    { Itf14Length, IsDigit, "takes up to 14 digits, 0 to 9, or 16 or 18 of them." },
};

static_assert(std::size(kRules) == SYMBOLOGY_ITF14 + 1);

const DataRule* RuleOf(int symbology)
{
    return symbology >= 0 && symbology < static_cast<int>(std::size(kRules)) ? &kRules[symbology] : nullptr;
}

} // namespace

bool SymbologyCarries(int symbology, const QString& data)
{
    const DataRule* rule = RuleOf(symbology);
    if (!rule) return true;
    const qsizetype length = data.size();
    if (!rule->holds(length)) return false;
    for (qsizetype at = 0; at < length; ++at) {
        if (!rule->takes(data.at(at), at, length)) return false;
    }
    return true;
}

QString SymbologyDataRule(int symbology)
{
    const DataRule* rule = RuleOf(symbology);
    return rule ? BarcodeSymbologyNames().value(symbology) + u' ' + QString::fromLatin1(rule->text) : QString();
}
