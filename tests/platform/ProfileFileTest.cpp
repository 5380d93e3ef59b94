/*
 * Tests the profile-file reader and writer against files written byte by byte in a temporary
 * folder. Reads match sections and keys regardless of case and follow the quoting and comment
 * rules. Five encodings are decoded. Writes change only the lines they target and keep the file's
 * line breaks and encoding, and a read always sees the file as it stands now. Malformed names,
 * multi-line values, missing folders, directories and pipes are refused without touching the file.
 * The fixture owns the folder, and WriteBytes and ReadBytes give raw access around each call.
 */
#include "AnsiCodePage.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

class ProfileFileTest : public ::testing::Test
{
protected:
    // Every test file lives in the fixture's temporary folder, which goes away with the fixture.
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Writes the bytes exactly as given, with no encoding or line-break conversion, replacing any
    // earlier file of that name. If the file cannot be opened, the test is marked failed and the
    // path is still returned.
    QString WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return PathOf(name);
    }

    // Raw bytes let tests compare a file's exact encoding and line breaks.
    QByteArray ReadBytes(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
};

// One lookup: the section, the key, and the expected value, or nullopt where the key must read as
// missing.
struct ReadCase
{
    const char* section;
    const char* key;
    std::optional<QString> expected;
};

TEST_F(ProfileFileTest, ReadsValuesWithTheProfileRules)
{
    // A 1000-character value checks that a long value is returned whole.
    const QByteArray longValue(1000, 'x');
    const QString path = WriteBytes("table.ini",
        "; a comment before any section\r\n"
        "Stray=outside any section\r\n"
        "[Names]\r\n"
        "Alpha = one\r\n"
        "alpha=second copy\r\n"
        "Quoted=\"  spaced  \"\r\n"
        "Single='x'\r\n"
        "Inner=say \"hi\"\r\n"
        "Semi=a;b ; c\r\n"
        "Empty=\r\n"
        "  Indented  =  value with blanks  \r\n"
        "Equals=a=b\r\n"
        "Long="
            + longValue
            + "\r\n"
              "NoEquals\r\n"
              "[names]\r\n"
              "Beta=from a second section of the same name\r\n"
              "[ Other ]\r\n"
              "Key=other\r\n"
              " ;Hidden=commented out\r\n"
              "Last=no line break at the end");

    // ALPHA finds Alpha, and the first of two keys differing only in case wins. A pair of matching
    // double or single quotes is stripped, but inner quotes stay. Semicolons after '=' belong to
    // the value. Blanks around key and value are trimmed, and only the first '=' splits. A line
    // without '=', a key in a later section of the same name, a key before any section and an
    // indented ';' line all read as missing.
    const ReadCase cases[] = {
        { "Names", "ALPHA", QStringLiteral("one") },
        { "NAMES", "quoted", QStringLiteral("  spaced  ") },
        { "Names", "Single", QStringLiteral("x") },
        { "Names", "Inner", QStringLiteral("say \"hi\"") },
        { "Names", "Semi", QStringLiteral("a;b ; c") },
        { "Names", "Empty", QStringLiteral("") },
        { "Names", "Indented", QStringLiteral("value with blanks") },
        { "Names", "Equals", QStringLiteral("a=b") },
        { "Names", "Long", QString::fromLatin1(longValue) },
        { "Names", "Missing", std::nullopt },
        { "Names", "NoEquals", std::nullopt },
        { "Names", "Beta", std::nullopt },
        { "Names", "Stray", std::nullopt },
        { "Other", "Key", QStringLiteral("other") },
        { "Other", "Hidden", std::nullopt },
        { "Other", ";Hidden", std::nullopt },
        { "Other", "Last", QStringLiteral("no line break at the end") },
        { "Nowhere", "Key", std::nullopt },
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ProfileFile::ReadValue(path, c.section, c.key), c.expected);
    }
    // A missing file and a directory both read as missing.
    EXPECT_EQ(ProfileFile::ReadValue(PathOf("absent.ini"), "Names", "Alpha"), std::nullopt);
    EXPECT_EQ(ProfileFile::ReadValue(m_dir.path(), "Names", "Alpha"), std::nullopt);

    // Each section name appears once, spelled as first seen; the blanks inside [ Other ] are
    // trimmed.
    EXPECT_EQ(ProfileFile::ReadSectionNames(path), QStringList({ "Names", "Other" }));
    // Keys come from the first Names section only, leaving out NoEquals and the second spelling of
    // alpha.
    EXPECT_EQ(ProfileFile::ReadKeyNames(path, "names"),
        QStringList({ "Alpha", "Quoted", "Single", "Inner", "Semi", "Empty", "Indented", "Equals", "Long" }));
    // Section lines come back as written, with the comment line left out; a missing section gives
    // nullopt, not an empty list.
    const auto lines = ProfileFile::ReadSectionLines(path, "OTHER");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, QStringList({ "Key=other", "Last=no line break at the end" }));
    EXPECT_FALSE(ProfileFile::ReadSectionLines(path, "Nowhere").has_value());
}

TEST_F(ProfileFileTest, DecodesEveryAcceptedEncoding)
{
    // Every file holds this same text, so each encoding must give the same value, looked up here
    // as sec and KEY.
    const QString text = QStringLiteral("[Sec]\r\nKey=中文 ü\r\n");
    const QString value = QStringLiteral("中文 ü");
    // ToAnsi's bytes go into gbk.ini with no byte-order mark, unlike the UTF-8 and UTF-16 files
    // that carry one.
    const std::string gbk = ToAnsi(text);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        { "utf8.ini", text.toUtf8() },
        { "utf8bom.ini", "\xEF\xBB\xBF" + text.toUtf8() },
        { "utf16le.ini", "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE).encode(text) },
        { "utf16be.ini", "\xFE\xFF" + QStringEncoder(QStringConverter::Utf16BE).encode(text) },
        { "gbk.ini", QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size())) },
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // Each file is looked up with section and key in other cases than written.
        EXPECT_EQ(ProfileFile::ReadValue(WriteBytes(file.name, file.bytes), "sec", "KEY"), value);
    }
}

TEST_F(ProfileFileTest, WritingKeepsEveryOtherLine)
{
    const QString path = WriteBytes("keep.ini",
        "; header comment\r\n"
        "\r\n"
        "[First]\r\n"
        "a=1 ; not a comment\r\n"
        "; inside comment\r\n"
        "B = 2\r\n"
        "\r\n"
        "[Second]\r\n"
        "c=3");

    // Replaces B's value through a differently cased section and key; the line keeps the spelling
    // B and loses the blanks around '='.
    EXPECT_TRUE(ProfileFile::WriteValue(path, "FIRST", "b", "two"));
    // A new key goes after the last key of its section, before the blank line that ends the
    // section.
    EXPECT_TRUE(ProfileFile::WriteValue(path, "first", "New", "added"));
    // c=3 had no line break, so one is added before d=4 is appended.
    EXPECT_TRUE(ProfileFile::WriteValue(path, "Second", "d", "4"));
    // A missing section is appended after a blank line, and a value with outer blanks is quoted so
    // it reads back unchanged.
    EXPECT_TRUE(ProfileFile::WriteValue(path, "Third", "e", "  padded  "));
    EXPECT_EQ(ReadBytes(path),
        "; header comment\r\n"
        "\r\n"
        "[First]\r\n"
        "a=1 ; not a comment\r\n"
        "; inside comment\r\n"
        "B=two\r\n"
        "New=added\r\n"
        "\r\n"
        "[Second]\r\n"
        "c=3\r\n"
        "d=4\r\n"
        "\r\n"
        "[Third]\r\n"
        "e=\"  padded  \"\r\n");
    EXPECT_EQ(ProfileFile::ReadValue(path, "Third", "e"), QStringLiteral("  padded  "));

    // DeleteKey drops only the a=1 line and keeps the comment after it. DeleteSection drops
    // [Second], its keys and one of the blank lines around it.
    EXPECT_TRUE(ProfileFile::DeleteKey(path, "first", "A"));
    EXPECT_TRUE(ProfileFile::DeleteSection(path, "second"));
    // Deleting a key that is not there still returns true.
    EXPECT_TRUE(ProfileFile::DeleteKey(path, "first", "NotThere"));
    EXPECT_EQ(ReadBytes(path),
        "; header comment\r\n"
        "\r\n"
        "[First]\r\n"
        "; inside comment\r\n"
        "B=two\r\n"
        "New=added\r\n"
        "\r\n"
        "[Third]\r\n"
        "e=\"  padded  \"\r\n");
}

TEST_F(ProfileFileTest, WritingKeepsLineFeedsAndCreatesMissingFiles)
{
    // The file uses bare line feeds, and the rewritten line keeps \n.
    const QString path = WriteBytes("lf.ini", "[S]\nk=1\n");
    // Quotes at both ends of a value are doubled on writing, so the read strips one pair and
    // returns the quoted text.
    EXPECT_TRUE(ProfileFile::WriteValue(path, "S", "k", "\"quoted\""));
    EXPECT_EQ(ReadBytes(path), "[S]\nk=\"\"quoted\"\"\n");
    EXPECT_EQ(ProfileFile::ReadValue(path, "S", "k"), QStringLiteral("\"quoted\""));

    const QString fresh = PathOf("fresh.ini");
    // Writing to a missing file creates it.
    EXPECT_TRUE(ProfileFile::WriteValue(fresh, "S", "k", "v"));
    EXPECT_EQ(ProfileFile::ReadValue(fresh, "s", "K"), QStringLiteral("v"));
    // Deleting from a missing file succeeds and does not create it.
    EXPECT_TRUE(ProfileFile::DeleteKey(PathOf("never.ini"), "S", "k"));
    EXPECT_FALSE(QFile::exists(PathOf("never.ini")));
}

TEST_F(ProfileFileTest, RewritingKeepsTheEncoding)
{
    // UTF-16 LE with its byte-order mark: the appended line must keep both the mark and the
    // encoding.
    const QString utf16 = WriteBytes("u16.ini", "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE).encode(u"[S]\r\nk=ü\r\n"));
    EXPECT_TRUE(ProfileFile::WriteValue(utf16, "S", "n", QStringLiteral("中")));
    EXPECT_EQ(ReadBytes(utf16), "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE).encode(u"[S]\r\nk=ü\r\nn=中\r\n"));

    // Code-page text with no mark: writing a character the code page holds keeps the file in the
    // code page.
    const std::string gbkText = ToAnsi(QStringLiteral("[S]\r\nk=中文\r\n"));
    const QString gbk = WriteBytes("gbk.ini", QByteArray(gbkText.data(), static_cast<qsizetype>(gbkText.size())));
    EXPECT_TRUE(ProfileFile::WriteValue(gbk, "S", "n", QStringLiteral("值")));
    const std::string expected = ToAnsi(QStringLiteral("[S]\r\nk=中文\r\nn=值\r\n"));
    EXPECT_EQ(ReadBytes(gbk), QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));

    // A character the code page cannot hold is not turned into '?': the file changes to UTF-8.
    EXPECT_TRUE(ProfileFile::WriteValue(gbk, "S", "e", QStringLiteral("😀")));
    // After the switch, the file starts with the UTF-8 byte-order mark, and the earlier value
    // still reads the same.
    EXPECT_TRUE(ReadBytes(gbk).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(ProfileFile::ReadValue(gbk, "S", "k"), QStringLiteral("中文"));
    EXPECT_EQ(ProfileFile::ReadValue(gbk, "S", "e"), QStringLiteral("😀"));
}

// Every section, key and value of a file, as the profile rules read them: "[section] key=value".
QStringList ReadWhole(const QString& path)
{
    QStringList entries;
    for (const QString& section : ProfileFile::ReadSectionNames(path))
        for (const QString& key : ProfileFile::ReadKeyNames(path, section))
            entries.append(QStringLiteral("[%1] %2=%3")
                               .arg(section, key, ProfileFile::ReadValue(path, section, key).value_or("?")));
    return entries;
}

TEST_F(ProfileFileTest, AWriteNeverChangesHowTheRestOfAGbkFileReads)
{
    // "值" and "钱" are GBK bytes that are also valid UTF-8; "中" is not. Each write below takes
    // away or replaces the only text that kept the file from reading as UTF-8.
    const struct
    {
        const char* what;
        const char16_t* text;
        // Returns the write's result, which each case requires to be true.
        std::function<bool(const QString&)> write;
        // Entries in ReadWhole's form, in file order.
        QStringList expected;
    } cases[] = {
        { "deleting a key", u"[S]\r\nbad=中\r\n值=钱\r\n",
            [](const QString& p) { return ProfileFile::DeleteKey(p, "S", "bad"); }, { u"[S] 值=钱"_qs } },
        { "replacing a value", u"[S]\r\nbad=中\r\nk=值\r\n",
            [](const QString& p) { return ProfileFile::WriteValue(p, "S", "bad", "x"); },
            { u"[S] bad=x"_qs, u"[S] k=值"_qs } },
        { "writing a value that reads as UTF-8", u"[S]\r\nk=中\r\n",
            [](const QString& p) { return ProfileFile::WriteValue(p, "S", "k", u"值"_qs); }, { u"[S] k=值"_qs } },
        { "deleting a section", u"[A]\r\nbad=中\r\n[钱]\r\nk=值\r\n",
            [](const QString& p) { return ProfileFile::DeleteSection(p, "A"); }, { u"[钱] k=值"_qs } },
        { "replacing a section's lines", u"[A]\r\nbad=中\r\n[B]\r\nk=值\r\n",
            [](const QString& p) { return ProfileFile::WriteSectionLines(p, "A", { "n=1" }); },
            { u"[A] n=1"_qs, u"[B] k=值"_qs } },
        { "a write that keeps the GBK text", u"[S]\r\nk=中\r\n",
            [](const QString& p) { return ProfileFile::WriteValue(p, "S", "n", u"文"_qs); },
            { u"[S] k=中"_qs, u"[S] n=文"_qs } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case rewrites the same gbk.ini, and opening it write-only truncates the previous
        // case's bytes.
        const QString path = WriteBytes("gbk.ini", QByteArray::fromStdString(ToAnsi(QString::fromUtf16(c.text))));
        ASSERT_TRUE(c.write(path));
        EXPECT_EQ(ReadWhole(path), c.expected);
    }
}

TEST_F(ProfileFileTest, AReadSeesTheFileAsItStandsNowHoweverItChanged)
{
    const QByteArray original = "[S]\r\nk=1\r\n";
    const struct
    {
        const char* what;
        std::function<void(const QString&)> change;
        std::optional<QString> expected;
    } cases[] = {
        { "rewritten in place with as many bytes",
            [this](const QString& p) { WriteBytes(QFileInfo(p).fileName(), "[S]\r\nk=2\r\n"); }, u"2"_qs },
        { "rewritten in place, its modification time put back",
            [this](const QString& p) {
                // Saves the access and modification times so the rewrite can be given the old
                // stamps.
                struct stat before {};
                ASSERT_EQ(::stat(p.toLocal8Bit().constData(), &before), 0);
                WriteBytes(QFileInfo(p).fileName(), "[S]\r\nk=3\r\n");
                // With the times put back and k=3 the same size as k=1, neither stamp nor size
                // shows the change, only the content.
                const timespec times[] = { before.st_atim, before.st_mtim };
                ASSERT_EQ(::utimensat(AT_FDCWD, p.toLocal8Bit().constData(), times, 0), 0);
            },
            u"3"_qs },
        { "replaced by another file", [this](const QString& p) {
             // The new file is renamed over the removed one, so the path now names another file.
             const QString other = WriteBytes("other.ini", "[S]\r\nk=four\r\n");
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QFile::rename(other, p));
         }, u"four"_qs },
        { "written through the layer", [](const QString& p) { ASSERT_TRUE(ProfileFile::WriteValue(p, "S", "k", "5")); },
            u"5"_qs },
        { "written through the layer under another name",
            [this](const QString& p) {
                // The /./ part names the same file by another path; the read through the plain
                // path must still see 6.
                ASSERT_TRUE(ProfileFile::WriteValue(m_dir.path() + "/./" + QFileInfo(p).fileName(), "S", "k", "6"));
            },
            u"6"_qs },
        { "its key deleted through the layer",
            [](const QString& p) { ASSERT_TRUE(ProfileFile::DeleteKey(p, "S", "k")); }, std::nullopt },
        { "removed", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }, std::nullopt },
    };
    // Fresh files may change again within one tick of the file system's clock; settled ones
    // are known by their stamp alone.
    for (const bool settled : { false, true }) {
        QStringList paths;
        for (std::size_t i = 0; i < std::size(cases); ++i)
            paths.append(WriteBytes(QStringLiteral("%1-%2.ini").arg(settled).arg(i), original));
        // Sleeping 2100 ms puts the settled files' stamps more than two seconds in the past before
        // their first read.
        if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        // Each file is read once before its change, so the read after the change must not return
        // what the first read saw.
        for (const QString& path : paths) ASSERT_EQ(ProfileFile::ReadValue(path, "S", "k"), u"1"_qs);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(std::string(cases[i].what) + (settled ? ", settled" : ", fresh"));
            cases[i].change(paths[i]);
            EXPECT_EQ(ProfileFile::ReadValue(paths[i], "S", "k"), cases[i].expected);
        }
    }
}

TEST_F(ProfileFileTest, ABareCarriageReturnEndsALine)
{
    // Bare \r breaks lines, and the empty line between k=1 and [T] is skipped.
    const QString path = WriteBytes("cr.ini", "[S]\rk=1\r\r[T]\rm=2\rlast=x");
    EXPECT_EQ(ReadWhole(path), QStringList({ "[S] k=1", "[T] m=2", "[T] last=x" }));
    // New lines take the file's own line break; the others stay as they were.
    EXPECT_TRUE(ProfileFile::WriteValue(path, "S", "n", "3"));
    EXPECT_TRUE(ProfileFile::WriteValue(path, "T", "m", "4"));
    EXPECT_TRUE(ProfileFile::WriteValue(path, "T", "z", "5"));
    // n=3 goes after k=1 and before the blank line; m=4 keeps its \r, and last=x, which had no
    // break, gains \r before z=5.
    EXPECT_EQ(ReadBytes(path), "[S]\rk=1\rn=3\r\r[T]\rm=4\rlast=x\rz=5\r");

    const QString mixed = WriteBytes("mixed.ini", "[S]\r\nk=1\nm=2\rend=3");
    // Removing m=2 takes its \r with it, and the other lines keep their \r\n and \n.
    EXPECT_TRUE(ProfileFile::DeleteKey(mixed, "S", "m"));
    EXPECT_EQ(ReadBytes(mixed), "[S]\r\nk=1\nend=3");
}

TEST_F(ProfileFileTest, ALeadByteAtTheEndOfAGbkFileReadsAsAQuestionMark)
{
    // The lone \xD6 at the end has no trail byte to pair with.
    const QString path = WriteBytes("tail.ini", "[S]\r\nk=\xD6\xD0\r\nend=a\xD6");
    EXPECT_EQ(ProfileFile::ReadValue(path, "S", "end"), QStringLiteral("a?"));
}

TEST_F(ProfileFileTest, RefusedWritesLeaveTheFileAlone)
{
    const QByteArray original = "[S]\r\nk=1\r\n";
    const QString path = WriteBytes("refuse.ini", original);
    // Refused inputs: a value with a line break, a key with '=' or a leading ';', a section name
    // with ']', and a section line that is itself a header.
    EXPECT_FALSE(ProfileFile::WriteValue(path, "S", "k", "two\r\nlines"));
    EXPECT_FALSE(ProfileFile::WriteValue(path, "S", "a=b", "v"));
    EXPECT_FALSE(ProfileFile::WriteValue(path, "S", ";k", "v"));
    EXPECT_FALSE(ProfileFile::WriteValue(path, "S]", "k", "v"));
    EXPECT_FALSE(ProfileFile::WriteSectionLines(path, "S", { "[T]" }));
    // None of the refused writes changed a byte.
    EXPECT_EQ(ReadBytes(path), original);

    // A missing folder is not created.
    EXPECT_FALSE(ProfileFile::WriteValue(PathOf("missing/folder.ini"), "S", "k", "v"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dir.ini"));
    // A directory standing at the file's path refuses both writes and deletes.
    EXPECT_FALSE(ProfileFile::WriteValue(PathOf("dir.ini"), "S", "k", "v"));
    EXPECT_FALSE(ProfileFile::DeleteSection(PathOf("dir.ini"), "S"));
    // An empty path is refused.
    EXPECT_FALSE(ProfileFile::WriteValue(QString(), "S", "k", "v"));

    // A pipe is no profile: it reads as missing and takes no write, without waiting for a writer.
    const QString pipe = PathOf("pipe.ini");
    // Makes a named pipe that only its owner can read and write (mode 0600).
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(ProfileFile::ReadValue(pipe, "S", "k"), std::nullopt);
    EXPECT_FALSE(ProfileFile::WriteValue(pipe, "S", "k", "v"));
    EXPECT_FALSE(ProfileFile::DeleteKey(pipe, "S", "k"));
}

} // namespace
