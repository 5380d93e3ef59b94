#pragma once

#include <QString>

#include <optional>

// Access to an INI file with the Windows profile rules. Every read goes to the file: nothing is cached.
class CIni
{
public:
    CIni() = default;
    explicit CIni(const QString& path);
    virtual ~CIni() = default;

    // A path replaces the stored one; no path empties it.
    void SetPathName(const std::optional<QString>& path);
    QString GetPathName() const { return m_path; }

    // The whole value, however long; a missing file, section or key gives the default.
    QString GetString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;

private:
    QString m_path;
};
