#pragma once

#include <QString>
#include <QStringList>

// The most recently used files, newest first, at most a fixed number of them, kept in a section
// of the application's profile as File1, File2, ...
class CRecentFileList
{
public:
    CRecentFileList(const QString& section, int size);

    int GetSize() const { return m_size; }
    const QStringList& Files() const { return m_files; }
    // Puts the file first (as an absolute path), dropping an older entry of the same file and
    // whatever falls off the end.
    void Add(const QString& path);
    void ReadList(const QString& profilePath);
    // False when the profile cannot be written.
    bool WriteList(const QString& profilePath) const;

private:
    QString m_section;
    int m_size;
    QStringList m_files;
};
