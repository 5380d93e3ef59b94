/*
 * Builds the caret-separated lines of a message file and writes them to disk for the tests. Header
 * gives every object line its first eight fields: line number, type, the rectangle's four
 * coordinates, a mode and a fixed 001. Each line kind then appends its own fixed fields, and
 * WriteMessageFile joins the lines into one Latin-1 file.
 */
#include "MessageFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Fields 9 to 22 that every line kind below leaves at zero.
const char* const kZeroTail = "^00000000^00000000^00000000^00000000^0000^0000^0000^000^000";

QString Header(int line, int type, const CRect& rect, int mode)
{
    return QString::asprintf("%03d^%03d^%05d^%05d^%05d^%05d^%1X^001", line, type, rect.left, rect.top, rect.right,
        rect.bottom, mode);
}

} // namespace

QString RootLine(int line, const char* name)
{
    return QString::asprintf("%03d^031^00000^00000^00000^00000^0^000^000^000^000^000^000"
                             "^00000000^00000000^00000000^00000000^0000^0000^0000^000^%s",
        line, name);
}

QString CounterLine(int line, const CRect& stored, int digits, int current)
{
    return Header(line, 2, stored, 0)
        + QString::asprintf("^%03d^000^000^000^000^99999999^00000000^%08d^00000000^0000^0000^0000^000^000", digits, current);
}

QString ShapeLine(int line, int type, const CRect& rect, int mode)
{
    return Header(line, type, rect, mode) + QStringLiteral("^001^000^000^000^000") + QString::fromLatin1(kZeroTail);
}

QString ImageLine(int line, const CRect& rect, const char* fileName)
{
    return Header(line, 26, rect, 0) + QString::asprintf("^008^050^000^000^%s", fileName) + QString::fromLatin1(kZeroTail);
}

void WriteMessageFile(const QString& folder, const QString& fileName, const QStringList& lines)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    // An ASSERT failure here returns from this helper only, not from the calling test.
    WriteTextFile(folder + u'/' + fileName, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

void WriteTextFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

QStringList Entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
