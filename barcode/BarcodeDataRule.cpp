#include "BarcodeDataRule.h"

#include "BarcodeSymbology.h"
#include "CEAN13Code.h"
#include "CEAN8Code.h"
#include "CodabarPatterns.h"
#include "Code39Patterns.h"

#include <iterator>

namespace {

// Code 128 encodes at most this many characters; the other symbologies of any length are held to
// the same, so that every symbol stays within a box the message file can store.
constexpr qsizetype kMaxVariableLength = 50;

constexpr int kFirstCodabarStartStop = 16;
// Readers take a Codabar symbol of a start, two data characters and a stop, and none shorter.
constexpr qsizetype kMinCodabarLength = 4;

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
    return length <= CEAN8Code::kDigits;
}

bool UpToThirteen(qsizetype length)
{
    return length <= CEAN13Code::kDigits;
}

bool OneToFifty(qsizetype length)
{
    return length >= 1 && length <= kMaxVariableLength;
}

bool CodabarLength(qsizetype length)
{
    return length >= kMinCodabarLength && length <= kMaxVariableLength;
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

bool IsCodabarStartStop(QChar c)
{
    return CodabarValue(c) >= kFirstCodabarStartStop;
}

// The start and stop characters A to D stand at the ends, and only there.
bool IsCodabarCharacter(QChar c, qsizetype at, qsizetype length)
{
    if (at == 0 || at == length - 1) return IsCodabarStartStop(c);
    return CodabarValue(c) >= 0 && !IsCodabarStartStop(c);
}

constexpr const char* kCode128Takes = "takes 1 to 50 ASCII letters, digits and signs, without blanks and without ^.";

// Indexed by symbology, EAN8 to ITF14.
constexpr DataRule kRules[] = {
    { UpToEight, IsDigit, "takes up to 8 digits, 0 to 9; the 8th is the check digit." },
    { UpToThirteen, IsDigit, "takes up to 13 digits, 0 to 9; the 13th is the check digit." },
    { OneToFifty, IsCode128Character, kCode128Takes },
    { OneToFifty, IsCode128Character, kCode128Takes },
    { CodabarLength, IsCodabarCharacter,
        "takes 2 to 48 of the characters 0 to 9 - $ : / . + between a start and a stop character, each "
        "A, B, C or D." },
    { OneToFifty, IsCode39Character,
        "takes 1 to 50 of the characters 0 to 9, A to Z (capitals) and - . $ / + %, without blanks." },
    { Itf14Length, IsDigit, "takes up to 14 digits, 0 to 9, or 16 or 18 of them." },
};

static_assert(std::size(kRules) == SYMBOLOGY_ITF14 + 1);

const DataRule* RuleOf(int symbology)
{
    return symbology >= 0 && symbology < static_cast<int>(std::size(kRules)) ? &kRules[symbology] : nullptr;
}

bool InTheSet(const DataRule& rule, const QString& data)
{
    const qsizetype length = data.size();
    if (!rule.holds(length)) return false;
    for (qsizetype at = 0; at < length; ++at) {
        if (!rule.takes(data.at(at), at, length)) return false;
    }
    return true;
}

// The digits an EAN symbol prints for the data, its check digit last.
template <class Code> QString PrintedDigits(const QString& data)
{
    Code code;
    code.SetData(data);
    code.CalcCheckDigit();
    return code.Text();
}

// For data of all the digits of an EAN symbol, the digits it prints; empty for other data, which
// the symbol fills up with its check digit.
QString EanPrintedDigits(int symbology, const QString& data)
{
    if (symbology == SYMBOLOGY_EAN13 && data.size() == CEAN13Code::kDigits) return PrintedDigits<CEAN13Code>(data);
    if (symbology == SYMBOLOGY_EAN8 && data.size() == CEAN8Code::kDigits) return PrintedDigits<CEAN8Code>(data);
    return QString();
}

} // namespace

bool SymbologyCarries(int symbology, const QString& data)
{
    const DataRule* rule = RuleOf(symbology);
    if (!rule) return true;
    if (!InTheSet(*rule, data)) return false;
    const QString printed = EanPrintedDigits(symbology, data);
    return printed.isEmpty() || printed == data;
}

QString SymbologyData(int symbology, const QString& data)
{
    if (symbology != SYMBOLOGY_CODABAR) return data;
    QString completed = data;
    if (completed.isEmpty() || !IsCodabarStartStop(completed.front())) completed.prepend(u'A');
    if (completed.size() < 2 || !IsCodabarStartStop(completed.back())) completed.append(u'B');
    return completed;
}

QString SymbologyDataRule(int symbology)
{
    const DataRule* rule = RuleOf(symbology);
    return rule ? BarcodeSymbologyNames().value(symbology) + u' ' + QString::fromLatin1(rule->text) : QString();
}

QString SymbologyRefusal(int symbology, const QString& data)
{
    if (SymbologyCarries(symbology, data)) return QString();
    const DataRule* rule = RuleOf(symbology);
    if (InTheSet(*rule, data)) {
        const QString printed = EanPrintedDigits(symbology, data);
        return QStringLiteral("The last digit is the check digit, which must be %1 for the digits before it: type "
                              "\"%2\", or leave it out and it is added.")
            .arg(QString(printed.back()), printed);
    }
    return SymbologyDataRule(symbology);
}
