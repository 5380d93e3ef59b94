#include "AnsiCodePage.h"
#include "WToI.h"

#include <gtest/gtest.h>

TEST(AnsiCodePage, ChineseTextRoundTripsThroughGbkBytes)
{
    const QString text = QStringLiteral("生产日期 A1");
    const std::string bytes = ToAnsi(text);
    EXPECT_EQ(bytes, std::string("\xC9\xFA\xB2\xFA\xC8\xD5\xC6\xDA A1"));
    EXPECT_EQ(FromAnsi(bytes), text);
}

TEST(AnsiCodePage, EachUnmappableCharacterBecomesOneQuestionMark)
{
    // A Thai letter and an emoji (a surrogate pair) have no GBK bytes.
    EXPECT_EQ(ToAnsi(QStringLiteral("a\u0E01b") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c")), "a?b?c");
    // The characters after one that GBK cannot hold keep their bytes.
    EXPECT_EQ(ToAnsi(QStringLiteral("\u00DF\u751F\u00E9")), "?\xC9\xFA\xA8\xA6");
}

// What a save writes for a character GBK cannot hold, so the text stores as it reads.
TEST(AnsiCodePage, ABrokenSequenceReadsAsAQuestionMark)
{
    EXPECT_EQ(FromAnsi("abc\xD6"), QStringLiteral("abc?"));
    EXPECT_EQ(FromAnsi("\xD6"), QStringLiteral("?"));
    // The same byte as the second half of a character is no lead byte.
    EXPECT_EQ(FromAnsi("\xD6\xD6"), QStringLiteral("种"));
    EXPECT_EQ(FromAnsi("\xD6\xD6\xD6"), QStringLiteral("种?"));
    // A lead byte followed by a byte that cannot be a second byte: the lead alone is broken.
    EXPECT_EQ(FromAnsi("\x81 A"), QStringLiteral("? A"));
    EXPECT_EQ(FromAnsi("a\x81\x7F"), QStringLiteral("a?\x7F"));
    // A four-byte sequence of the larger Chinese code pages is no GBK character.
    EXPECT_EQ(FromAnsi("\x81\x30\x81\x30"), QStringLiteral("?0?0"));
    EXPECT_EQ(ToAnsi(FromAnsi("\x81 A")), "? A");
}

TEST(WToI, ReadsLikeTheCRuntime)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        { "", 0 },
        { "abc", 0 },
        { "42", 42 },
        { "  -17", -17 },
        { "+8x", 8 },
        { "5 6", 5 },
        { "99999999999", 2147483647 },
        { "-99999999999", -2147483647 - 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WToI(QString::fromLatin1(c.text)), c.value) << c.text;
}
