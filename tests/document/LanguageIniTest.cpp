/*
 * Checks that the Language.ini beside the program holds what the program reads from it. Every
 * object type code listed has a name, and every caption and menu key has text. Choice lists that
 * the grid matches by text have distinct entries. Each date format is made only of known tokens
 * and separators. The fixture opens the file through CIni, and SetUp stops a test whose file is
 * absent before its body runs.
 */
#include "CIni.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class LanguageIniTest : public ::testing::Test
{
protected:
    // An ASSERT in SetUp ends the test at once, so a missing file gives one failure instead of
    // every key failing as empty text.
    void SetUp() override { ASSERT_TRUE(QFile::exists(m_ini.GetPathName())); }

    // Builds a numbered key from a printf pattern: "object%02d" with 13 gives "object13", and
    // "DateFormat%d" with 3 gives "DateFormat3".
    QString Key(const char* pattern, int number) const { return QString::asprintf(pattern, number); }

    CIni m_ini { ProgramFolder() + QStringLiteral("Language.ini") };
};

TEST_F(LanguageIniTest, NamesEveryObjectTypeInUse)
{
    // Only these codes must be named, so codes outside the list, such as 9 to 12 or 16 to 24, may
    // have no entry.
    const int usedCodes[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 25, 26, 27, 28, 29, 30, 31, 32 };
    for (const int code : usedCodes)
        EXPECT_FALSE(m_ini.GetString("Item0", Key("object%02d", code)).isEmpty()) << "object type " << code;
}

TEST_F(LanguageIniTest, HoldsEveryCaptionAndMenuText)
{
    const struct
    {
        const char* section;
        QStringList keys;
    } sections[] = {
        { "Item1", { "property01", "property02" } },
        { "Item2", { "position01", "position02", "position03", "position04" } },
        { "Item3", { "cursor00", "cursor01", "cursor02", "cursor03", "cursor04", "cursor05", "cursor06", "cursor07" } },
        { "Item4", { "drag00", "drag01", "drag02" } },
        { "Item5", { "display01", "display02" } },
        { "Item6", { "content" } },
        { "Item7", { "content" } },
        { "Item8", { "counter", "max", "min", "cur" } },
        { "Item9", { "filename", "rgblimit" } },
        { "Item10", { "barstyle", "dispfont", "content" } },
        { "Item11", { "linewidth", "linestyle" } },
        { "Item12", { "menu01", "menu02", "menu03" } },
        { "Item13", { "menu00", "menu01", "menu02", "menu03", "menu04", "menu05", "menu06" } },
        { "Item14", { "menu00", "menu01", "menu02", "menu03", "menu04" } },
        { "Item15", { "menu00", "menu01", "menu02" } },
        { "Item16", { "menu00", "menu01" } },
        { "Item17", { "DialogText", "PreViewText", "Directory", "InfoName", "Btn_OK", "Btn_CANCLE" } },
        { "Item19", { "content0", "content1", "content2", "content3", "content4" } },
        { "Item20", { "FileTransDlgTitle", "InfoMSG" } },
    };
    // Each key of each section must give non-empty text, and the streamed section and key name the
    // entry that failed.
    for (const auto& section : sections)
        for (const QString& key : section.keys)
            EXPECT_FALSE(m_ini.GetString(section.section, key).isEmpty()) << section.section << " " << key.toStdString();

    // The grid matches a chosen text against its list, so the choices of one list must differ.
    for (const auto& [section, pattern, first, last] : { std::tuple { "Item3", "cursor%02d", 1, 7 },
             std::tuple { "Item4", "drag%02d", 1, 2 }, std::tuple { "Item5", "display%02d", 1, 2 } }) {
        QStringList choices;
        // Entry 00 of the cursor and drag lists lies outside the ranges, so it may repeat a later
        // entry.
        for (int i = first; i <= last; ++i) choices.append(m_ini.GetString(section, Key(pattern, i)));
        // removeDuplicates returns how many entries it dropped, so zero means every text in the
        // range is distinct.
        EXPECT_EQ(choices.removeDuplicates(), 0) << section;
    }
    // The property view counts a bold, italic or underline choice as on only for this text.
    EXPECT_EQ(m_ini.GetString("Item5", "display02"), "Yes");
}

TEST_F(LanguageIniTest, OffersDateFormatsMadeOfTokensAndSeparators)
{
    // A missing count reads as 0 and fails the check that follows.
    const int count = m_ini.GetInt("Item18", "DateFormatCount", 0);
    EXPECT_GE(count, 5);
    // At each position the alternatives are tried left to right, so YYYY is taken before YY and Y,
    // and MMM before MM; "YYYY-MM-DD" with its tokens removed leaves "--".
    const QRegularExpression tokens("YYYY|YY|Y|MMM|MM|DD|HH|NN");
    for (int i = 1; i <= count; ++i) {
        const QString format = m_ini.GetString("Item18", Key("DateFormat%d", i));
        SCOPED_TRACE(format.toStdString());
        ASSERT_FALSE(format.isEmpty());
        EXPECT_TRUE(format.contains(tokens));
        // A token letter outside a token would silently vanish from the printed date.
        EXPECT_FALSE(QString(format).remove(tokens).contains(QRegularExpression("[DMYHN]")));
    }
    // The key one past the count must be empty, so the file holds no format beyond the number it
    // declares.
    EXPECT_TRUE(m_ini.GetString("Item18", Key("DateFormat%d", count + 1)).isEmpty());
}

} // namespace
