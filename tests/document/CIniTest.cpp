/*
 * Tests CIni against a real file that the fixture writes, with CRLF lines, a comment, a long
 * value, an empty value and a section of number, boolean, double and list values. The reads are
 * checked for case-insensitive names, defaults, parsing in each base, quoting and trimming. The
 * writes are checked to keep every other line of the file in place. Other cases cover copying,
 * moving and deleting sections and keys, hex data blocks, and the static helpers for double-null
 * lists and trimming. Each read follows the file as it is on disk at that moment.
 */
#include "CIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace {

class CIniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("test.ini");
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each case below reads values from these lines, so changing them changes what the tests
        // expect.
        file.write("; kept comment\r\n"
                   "[Item0]\r\n"
                   "object31=Message\r\n"
                   "Long=" + QByteArray(1000, 'L') + "\r\n"
                   "Empty=\r\n"
                   "\r\n"
                   "[Numbers]\r\n"
                   "hex=0x1F\r\n"
                   "bin=101\r\n"
                   "text=12ab\r\n"
                   "neg=-7\r\n"
                   "big=99999999999\r\n"
                   "yes=YES\r\n"
                   "true=True\r\n"
                   "zero=0\r\n"
                   "two=2\r\n"
                   "word=maybe\r\n"
                   "pi= 3.25xyz\r\n"
                   "list= a , b ,,c \r\n");
        m_ini.SetPathName(m_path);
    }

    QByteArray FileBytes() const
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
    QString m_path;
    CIni m_ini;
};

TEST_F(CIniTest, GetStringGivesWholeValuesAndTheDefaultOtherwise)
{
    // Section and key names match regardless of case.
    EXPECT_EQ(m_ini.GetString("item0", "OBJECT31"), "Message");
    EXPECT_EQ(m_ini.GetString("Item0", "Long"), QString(1000, u'L'));
    // A key that is present with an empty value gives "", not the default.
    EXPECT_EQ(m_ini.GetString("Item0", "Empty", "dflt"), "");
    EXPECT_EQ(m_ini.GetString("Item0", "Missing"), "");
    EXPECT_EQ(m_ini.GetString("Item0", "Missing", "dflt"), "dflt");
    EXPECT_EQ(m_ini.GetString(QString(), "object31", "dflt"), "dflt");
    EXPECT_EQ(m_ini.GetString("Item0", QString()), "");

    std::array<QChar, 4> buffer {};
    // The buffer form copies at most the buffer's four characters and returns the count it copied.
    EXPECT_EQ(m_ini.GetString("Item0", "object31", buffer), 4);
    EXPECT_EQ(QString(buffer.data(), 4), "Mess");
    EXPECT_EQ(m_ini.GetPathName(buffer), 4);
}

TEST_F(CIniTest, ReadsSeeWritesAndChangesOnDiskAndARemovedFileGivesDefaults)
{
    ASSERT_EQ(m_ini.GetString("Item0", "object31"), "Message");
    ASSERT_TRUE(m_ini.WriteString("Item0", "object31", "Nachricht"));
    EXPECT_EQ(m_ini.GetString("Item0", "object31"), "Nachricht");

    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray rewritten = "[Item0]\r\nobject31=Mensaje\r\n";
    ASSERT_EQ(file.write(rewritten), rewritten.size());
    file.close();
    // A rewrite of the file outside CIni shows at once, and the [Numbers] section is gone, so the
    // default -1 comes back.
    EXPECT_EQ(m_ini.GetString("Item0", "object31"), "Mensaje");
    EXPECT_EQ(m_ini.GetInt("Numbers", "two", -1), -1);

    ASSERT_TRUE(QFile::remove(m_path));
    EXPECT_EQ(m_ini.GetString("Item0", "object31", "dflt"), "dflt");
    EXPECT_FALSE(m_ini.IsSectionExist("Item0"));
}

TEST_F(CIniTest, SetPathNameWithNoPathEmptiesIt)
{
    // Without a path, reads give empty values and writes fail.
    m_ini.SetPathName(std::nullopt);
    EXPECT_EQ(m_ini.GetPathName(), "");
    EXPECT_EQ(m_ini.GetString("Item0", "object31"), "");
    EXPECT_FALSE(m_ini.WriteString("Item0", "object31", "lost"));

    m_ini.SetPathName(m_path);
    EXPECT_EQ(m_ini.GetPathName(), m_path);
    EXPECT_EQ(m_ini.GetString("Item0", "object31"), "Message");
    EXPECT_EQ(CIni().GetString("Item0", "object31"), "");
}

TEST_F(CIniTest, ReadsNumbersBooleansAndDoubles)
{
    // A "0x" prefix is accepted in base 16.
    EXPECT_EQ(m_ini.GetInt("Numbers", "hex", -1, 16), 31);
    EXPECT_EQ(m_ini.GetInt("Numbers", "bin", -1, 2), 5);
    EXPECT_EQ(m_ini.GetInt("Numbers", "bin", -1, 8), 65);
    // Base 7 is not taken as a base: "101" would be 50 there, but it reads as decimal 101.
    EXPECT_EQ(m_ini.GetInt("Numbers", "bin", -1, 7), 101);
    EXPECT_EQ(m_ini.GetInt("Numbers", "text", -1), 12);
    EXPECT_EQ(m_ini.GetInt("Numbers", "neg", 0), -7);
    // 99999999999 is clamped to INT_MAX, and -7 read as unsigned wraps to 2^32 - 7.
    EXPECT_EQ(m_ini.GetInt("Numbers", "big", 0), 2147483647);
    EXPECT_EQ(m_ini.GetUInt("Numbers", "neg", 0), 4294967289u);
    // Text with no digits reads as 0, and the default comes back only when the key is missing.
    EXPECT_EQ(m_ini.GetInt("Numbers", "word", 5), 0);
    EXPECT_EQ(m_ini.GetInt("Numbers", "missing", 5), 5);

    EXPECT_TRUE(m_ini.GetBool("Numbers", "yes", false));
    EXPECT_TRUE(m_ini.GetBool("Numbers", "true", false));
    // "YES", "True" and any nonzero number are true, while "maybe" is false.
    EXPECT_TRUE(m_ini.GetBool("Numbers", "two", false));
    EXPECT_FALSE(m_ini.GetBool("Numbers", "zero", true));
    EXPECT_FALSE(m_ini.GetBool("Numbers", "word", true));
    EXPECT_TRUE(m_ini.GetBool("Numbers", "missing", true));

    EXPECT_DOUBLE_EQ(m_ini.GetDouble("Numbers", "pi", 0.0), 3.25);
    EXPECT_DOUBLE_EQ(m_ini.GetDouble("Numbers", "missing", 1.5), 1.5);
    EXPECT_EQ(m_ini.GetChar("Numbers", "word", u'?'), u'm');
    EXPECT_EQ(m_ini.GetChar("Item0", "Empty", u'?'), u'?');
    // The whole value is trimmed first and then split on ",", and empty items are kept. Without
    // item trimming, "a " and " b " keep their inner spaces.
    EXPECT_EQ(m_ini.GetArray("Numbers", "list"), QStringList({ "a", "b", "", "c" }));
    EXPECT_EQ(m_ini.GetArray("Numbers", "list", ",", false), QStringList({ "a ", " b ", "", "c" }));
}

TEST_F(CIniTest, WritesNumbersInEachBaseAndReadsThemBack)
{
    const struct
    {
        int value;
        int base;
        const char* text;
    } cases[] = {
        { 255, 16, "FF" }, { 255, 8, "377" }, { 5, 2, "101" }, { -3, 10, "-3" }, { 42, 3, "42" }, { -1, 16, "FFFFFFFF" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(m_ini.WriteInt("Out", "n", c.value, c.base));
        EXPECT_EQ(m_ini.GetString("Out", "n"), c.text);
        EXPECT_EQ(m_ini.GetInt("Out", "n", 0, c.base), c.value);
    }
    ASSERT_TRUE(m_ini.WriteUInt("Out", "u", 4294967295u, 2));
    EXPECT_EQ(m_ini.GetString("Out", "u"), QString(32, u'1'));
    // 4294967295 + 2 wraps to 1, which is written in base 2.
    ASSERT_TRUE(m_ini.IncreaseUInt("Out", "u", 2, 2));
    EXPECT_EQ(m_ini.GetString("Out", "u"), "1");
    // A missing key starts from 0, so -4 + 1 gives -3.
    ASSERT_TRUE(m_ini.IncreaseInt("Out", "i", -4));
    ASSERT_TRUE(m_ini.IncreaseInt("Out", "i", 1));
    EXPECT_EQ(m_ini.GetInt("Out", "i", 0), -3);

    ASSERT_TRUE(m_ini.WriteBool("Out", "b", true));
    EXPECT_EQ(m_ini.GetString("Out", "b"), "1");
    ASSERT_TRUE(m_ini.InvertBool("Out", "b"));
    EXPECT_EQ(m_ini.GetString("Out", "b"), "0");
    ASSERT_TRUE(m_ini.WriteDouble("Out", "d", 2.5));
    EXPECT_EQ(m_ini.GetString("Out", "d"), "2.500000");
    // 2.5 + 0.126 = 2.626, written with 2 decimals.
    ASSERT_TRUE(m_ini.IncreaseDouble("Out", "d", 0.126, 2));
    EXPECT_EQ(m_ini.GetString("Out", "d"), "2.63");
    ASSERT_TRUE(m_ini.WriteChar("Out", "c", u'Z'));
    EXPECT_EQ(m_ini.GetString("Out", "c"), "Z");
    ASSERT_TRUE(m_ini.WriteArray("Out", "a", { "x", "", "y" }, "|"));
    EXPECT_EQ(m_ini.GetArray("Out", "a", "|"), QStringList({ "x", "", "y" }));
    ASSERT_TRUE(m_ini.AppendString("Out", "c", "Y"));
    EXPECT_EQ(m_ini.GetString("Out", "c"), "ZY");
}

TEST_F(CIniTest, DataBlocksArePairsOfHexDigits)
{
    const std::uint8_t bytes[] = { 0x00, 0xAB, 0xFF };
    ASSERT_TRUE(m_ini.WriteDataBlock("Blob", "data", bytes));
    // Each byte becomes two uppercase hex digits.
    EXPECT_EQ(m_ini.GetString("Blob", "data"), "00ABFF");
    const std::uint8_t more[] = { 0x7E };
    ASSERT_TRUE(m_ini.AppendDataBlock("Blob", "data", more));
    EXPECT_EQ(m_ini.GetDataBlock("Blob", "data", 10), std::vector<std::uint8_t>({ 0x00, 0xAB, 0xFF, 0x7E }));
    // At most 2 bytes, starting from byte offset 1; an offset past the end gives nothing.
    EXPECT_EQ(m_ini.GetDataBlock("Blob", "data", 2, 1), std::vector<std::uint8_t>({ 0xAB, 0xFF }));
    EXPECT_TRUE(m_ini.GetDataBlock("Blob", "data", 10, 9).empty());
    ASSERT_TRUE(m_ini.WriteString("Blob", "bad", "01zz02"));
    // Decoding stops at the first pair that is not hex.
    EXPECT_EQ(m_ini.GetDataBlock("Blob", "bad", 10), std::vector<std::uint8_t>({ 0x01 }));

    ASSERT_TRUE(m_ini.WritePoint("Blob", "pt", CPoint(-2, 300)));
    // The point is stored as two little-endian 32-bit values: -2 gives FE FF FF FF and 300 gives
    // 2C 01 00 00.
    EXPECT_EQ(m_ini.GetString("Blob", "pt"), "FEFFFFFF2C010000");
    EXPECT_EQ(m_ini.GetPoint("Blob", "pt", CPoint()), CPoint(-2, 300));
    ASSERT_TRUE(m_ini.WriteRect("Blob", "rc", CRect(1, -2, 3, 70000)));
    EXPECT_EQ(m_ini.GetRect("Blob", "rc", CRect()), CRect(1, -2, 3, 70000));
    // A value holding only a point's eight bytes is not read as a rect, so the default comes back.
    EXPECT_EQ(m_ini.GetRect("Blob", "pt", CRect(9, 9, 9, 9)), CRect(9, 9, 9, 9));
}

TEST_F(CIniTest, WritesKeepTheOtherLines)
{
    ASSERT_TRUE(m_ini.WriteString("Item0", "object31", "Root"));
    ASSERT_TRUE(m_ini.WriteString("Item0", "object32", QString()));
    EXPECT_FALSE(m_ini.WriteString(QString(), "k", "v"));
    EXPECT_FALSE(m_ini.WriteString("Item0", QString(), "v"));
    EXPECT_TRUE(FileBytes().startsWith("; kept comment\r\n"
                                       "[Item0]\r\n"
                                       "object31=Root\r\n"
                                       "Long="));
    // A new key goes after the section's last key and before the blank line that ends the section.
    EXPECT_TRUE(FileBytes().contains("Empty=\r\nobject32=\r\n\r\n[Numbers]\r\nhex=0x1F\r\n"));
    EXPECT_TRUE(m_ini.IsKeyExist("item0", "OBJECT32"));
    EXPECT_FALSE(m_ini.IsKeyExist("item0", "object33"));
}

TEST_F(CIniTest, CopiesMovesAndDeletesSectionsAndKeys)
{
    ASSERT_TRUE(m_ini.WriteString("Src", "a", "  spaced  "));
    ASSERT_TRUE(m_ini.WriteString("Src", "b", "2"));
    ASSERT_TRUE(m_ini.WriteString("Dst", "old", "gone"));

    // A name that differs only in case is the same section.
    EXPECT_FALSE(m_ini.CopySection("Src", "SRC", false));
    EXPECT_FALSE(m_ini.CopySection("Nowhere", "Dst", false));
    // With true the copy refuses because Dst exists. With false, Dst ends up holding only Src's
    // keys, and "old" is gone.
    EXPECT_FALSE(m_ini.CopySection("Src", "Dst", true));
    ASSERT_TRUE(m_ini.CopySection("Src", "Dst", false));
    EXPECT_EQ(m_ini.GetKeyNames("Dst"), QStringList({ "a", "b" }));
    EXPECT_EQ(m_ini.GetString("Dst", "a"), "  spaced  ");

    EXPECT_FALSE(m_ini.CopyKey("Src", "a", "src", "A", false));
    EXPECT_FALSE(m_ini.CopyKey("Src", "missing", "Dst", "c", false));
    // Moving onto an existing key fails.
    EXPECT_FALSE(m_ini.MoveKey("Src", "a", "Dst", "b"));
    ASSERT_TRUE(m_ini.MoveKey("Src", "a", "Dst", "c"));
    EXPECT_EQ(m_ini.GetString("Dst", "c"), "  spaced  ");
    EXPECT_FALSE(m_ini.IsKeyExist("Src", "a"));

    ASSERT_TRUE(m_ini.MoveSection("Dst", "Moved"));
    EXPECT_FALSE(m_ini.IsSectionExist("dst"));
    EXPECT_TRUE(m_ini.IsSectionExist("MOVED"));
    // Values with leading or trailing spaces are written in quotes and read back without them.
    EXPECT_EQ(m_ini.GetKeyLines("Moved"), QStringList({ "a=\"  spaced  \"", "b=2", "c=\"  spaced  \"" }));
    EXPECT_EQ(m_ini.GetSectionNames(), QStringList({ "Item0", "Numbers", "Src", "Moved" }));

    ASSERT_TRUE(m_ini.DeleteKey("Numbers", "HEX"));
    EXPECT_FALSE(m_ini.IsKeyExist("Numbers", "hex"));
    ASSERT_TRUE(m_ini.DeleteSection("numbers"));
    EXPECT_FALSE(m_ini.IsSectionExist("Numbers"));
    EXPECT_EQ(m_ini.GetString("Item0", "object31"), "Message");
}

TEST(CIniHelpers, WalksDoubleNullListsAndTrims)
{
    QStringList seen;
    // The string is 15 characters with embedded nulls. The walk stops at the double null, so
    // "three" is never seen.
    const QString list = QStringView(u"one\0two\0\0three", 15).toString();
    EXPECT_TRUE(CIni::ParseDNTString(list, [&](QStringView item) {
        seen.append(item.toString());
        return true;
    }));
    EXPECT_EQ(seen, QStringList({ "one", "two" }));
    EXPECT_FALSE(CIni::ParseDNTString(list, [](QStringView) { return false; }));

    // Spaces, tabs, CR and LF are trimmed from both ends, and the inner spaces stay.
    QString text = QStringLiteral(" \t\r\nkeep  inner \n");
    CIni::TrimString(text);
    EXPECT_EQ(text, "keep  inner");
}

} // namespace
