/*
 * Keeps the recent-file list in memory and moves it to and from a profile section. Add reorders
 * the list by use, ReadList rebuilds it from the numbered keys, and WriteList replaces the section
 * with them.
 */
#include "CRecentFileList.h"

#include "ProfileFile.h"
#include "ProfileText.h"

#include <QFileInfo>

CRecentFileList::CRecentFileList(const QString& section, int size) : m_section(section), m_size(size < 0 ? 0 : size) { }

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty() || m_size == 0) return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending keeps each path once; a list of size 3 holding A, B, C gives B,
    // A, C when B is added again.
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size)
        m_files.removeLast();
}

void CRecentFileList::ReadList(const QString& profilePath)
{
    m_files.clear();
    for (int i = 1; i <= m_size; ++i) {
        const auto file = ProfileFile::ReadValue(profilePath, m_section, QStringLiteral("File%1").arg(i));
        // Missing or empty keys and repeated paths are skipped, so the list read back has no gaps
        // even when the profile has.
        if (file && !file->isEmpty() && !m_files.contains(*file)) m_files.append(*file);
    }
}

bool CRecentFileList::WriteList(const QString& profilePath) const
{
    QStringList lines;
    for (int i = 0; i < m_files.size(); ++i)
        lines.append(QStringLiteral("File%1=%2").arg(i + 1).arg(ProfileText::Quoted(m_files[i])));
    return ProfileFile::WriteSectionLines(profilePath, m_section, lines);
}
