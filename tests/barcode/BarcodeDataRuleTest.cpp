/*
 * Checks SymbologyCarries and SymbologyDataRule against each symbology's character set and length
 * limit. Each string in kCarried must be accepted, rendered through Rendered and read back by the
 * zxing-cpp judge in BarcodeDecoding.h with only the expected format allowed, so that acceptance
 * is tied to a symbol that really scans. Each string in kRefused must be rejected. A third test
 * ties each rule text to the symbology's display name and pins how symbology 7, which has no rule,
 * behaves.
 */
#include "BarcodeDataRule.h"
#include "BarcodeDecoding.h"
#include "BarcodeSymbology.h"
#include "SymbolPictures.h"

#include <gtest/gtest.h>

namespace {

using ZXing::BarcodeFormat;

// Data at the edges of what a symbology takes, and what a reader makes of its symbol (a Codabar
// reader leaves out the start and stop characters).
struct CarriedCase
{
    std::int32_t symbology;
    QString data;
    BarcodeFormat format;
    // The text the reader returns, which may differ from the data: short EAN data comes back
    // padded with zeros, and twelve EAN-13 digits come back with a thirteenth added.
    std::string read;
};

// Ten characters repeated five times make 50, the longest Code 128 data carried here;
// kFiftyCode128 with one more character, 51 in all, is refused below.
const QString kFiftyCode128 = QStringLiteral("Lot-42/x~!").repeated(5);
// Twelve characters repeated four times plus "AB" make 50 for Code 39; adding one more character
// gives the 51 that kRefused rejects.
const QString kFiftyCode39 = QStringLiteral("CODE-39.$/+%").repeated(4) + QStringLiteral("AB");

const CarriedCase kCarried[] = {
    { SYMBOLOGY_EAN8, "", BarcodeFormat::EAN8, "00000000" },
    { SYMBOLOGY_EAN8, "12345670", BarcodeFormat::EAN8, "12345670" },
    { SYMBOLOGY_EAN13, "123", BarcodeFormat::EAN13, "1230000000000" },
    { SYMBOLOGY_EAN13, "590123412345", BarcodeFormat::EAN13, "5901234123457" },
    { SYMBOLOGY_CODE128, kFiftyCode128, BarcodeFormat::Code128, kFiftyCode128.toStdString() },
    { SYMBOLOGY_CODE128, "a", BarcodeFormat::Code128, "a" },
    { SYMBOLOGY_EAN128, "0112345678901231", BarcodeFormat::Code128, "0112345678901231" },
    { SYMBOLOGY_CODABAR, "A40156B", BarcodeFormat::Codabar, "40156" },
    { SYMBOLOGY_CODABAR, "D-$:/.+0123456789C", BarcodeFormat::Codabar, "-$:/.+0123456789" },
    { SYMBOLOGY_CODE39, kFiftyCode39, BarcodeFormat::Code39, kFiftyCode39.toStdString() },
    { SYMBOLOGY_ITF14, "1234567890123", BarcodeFormat::ITF, "12345678901230" },
    { SYMBOLOGY_ITF14, "12345678901231", BarcodeFormat::ITF, "12345678901231" },
    { SYMBOLOGY_ITF14, "123456789012345678", BarcodeFormat::ITF, "123456789012345678" },
};

// Data each symbology refuses: a character outside its set, or more characters than it holds.
struct RefusedCase
{
    std::int32_t symbology;
    QString data;
};

// The Codabar length case puts 49 digits between a start and a stop letter, 51 characters in all.
const RefusedCase kRefused[] = {
    { SYMBOLOGY_EAN8, "ABC" },
    { SYMBOLOGY_EAN8, QStringLiteral(u"\u00C4\u20AC\u4E16") },
    { SYMBOLOGY_EAN8, "123456789" },
    { SYMBOLOGY_EAN13, "ABC" },
    { SYMBOLOGY_EAN13, "12345678901234" },
    { SYMBOLOGY_EAN13, "12 3" },
    { SYMBOLOGY_CODE128, "" },
    { SYMBOLOGY_CODE128, kFiftyCode128 + "1" },
    { SYMBOLOGY_CODE128, "Lot 42" },
    { SYMBOLOGY_CODE128, "a^b" },
    { SYMBOLOGY_CODE128, "a\tb" },
    { SYMBOLOGY_CODE128, QStringLiteral(u"caf\u00E9") },
    { SYMBOLOGY_EAN128, "" },
    { SYMBOLOGY_EAN128, "(01) 123" },
    { SYMBOLOGY_CODABAR, "" },
    { SYMBOLOGY_CODABAR, "A12B34C" },
    { SYMBOLOGY_CODABAR, "a123b" },
    { SYMBOLOGY_CODABAR, "A12*3B" },
    { SYMBOLOGY_CODABAR, "A" + QString(49, u'1') + "B" },
    { SYMBOLOGY_CODE39, "" },
    { SYMBOLOGY_CODE39, "abc" },
    { SYMBOLOGY_CODE39, "AB C" },
    { SYMBOLOGY_CODE39, "A*B" },
    { SYMBOLOGY_CODE39, kFiftyCode39 + "A" },
    { SYMBOLOGY_ITF14, "123456789012345" },
    { SYMBOLOGY_ITF14, "12345678901234567890" },
    { SYMBOLOGY_ITF14, "12-3" },
};

} // namespace

TEST(BarcodeDataRule, CarriedDataPrintsAsASymbolThatReads)
{
    for (const CarriedCase& c : kCarried) {
        SCOPED_TRACE(testing::Message() << c.symbology << " " << c.data.toStdString());
        EXPECT_TRUE(SymbologyCarries(c.symbology, c.data));
        const _VRX_BARCODE_INFO record = Rendered(c.symbology, c.data);
        // The picture is reached through rows, so a record without one stops this case before
        // decoding.
        ASSERT_TRUE(record.rows);
        const Decoded decoded = DecodeDots(*record.rows, OnlyFormats(c.format));
        EXPECT_TRUE(decoded.valid);
        EXPECT_EQ(decoded.text, c.read);
    }
}

TEST(BarcodeDataRule, DataOutsideTheSetOrBeyondTheLengthIsRefused)
{
    for (const RefusedCase& c : kRefused)
        EXPECT_FALSE(SymbologyCarries(c.symbology, c.data)) << c.symbology << " " << c.data.toStdString();
}

TEST(BarcodeDataRule, EachSymbologySaysWhatItTakesAndAnUnknownOneRefusesNothing)
{
    const QStringList names = BarcodeSymbologyNames();
    for (int symbology = 0; symbology < names.size(); ++symbology)
        EXPECT_TRUE(SymbologyDataRule(symbology).startsWith(names[symbology] + " takes ")) << symbology;
    EXPECT_TRUE(SymbologyCarries(7, "anything at all"));
    EXPECT_TRUE(SymbologyDataRule(7).isEmpty());
}
