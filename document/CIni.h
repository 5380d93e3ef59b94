#pragma once

#include "CPoint.h"
#include "CRect.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Access to an INI file with the Windows profile rules. Reads see the file as it stands on disk; the
// parsed file is kept in memory until it changes there or is written through this class.
// A null section or key (QString()) makes a read give its default and a write fail.
// Numbers are read and written in base 2, 8, 10 or 16; any other base counts as 10.
class CIni
{
public:
    CIni() = default;
    explicit CIni(const QString& path);
    virtual ~CIni() = default;

    // A path replaces the stored one; no path empties it.
    void SetPathName(const std::optional<QString>& path);
    QString GetPathName() const { return m_path; }
    // Copies as much of the path as the buffer holds; returns the number of characters copied.
    qsizetype GetPathName(std::span<QChar> buffer) const;

    // The whole value, however long; a missing file, section or key gives the default.
    QString GetString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // Copies as much of the value as the buffer holds; returns the number of characters copied.
    qsizetype GetString(const QString& section, const QString& key, std::span<QChar> buffer,
        const QString& defaultValue = QString()) const;
    // A null value is written as "".
    bool WriteString(const QString& section, const QString& key, const QString& value) const;
    bool AppendString(const QString& section, const QString& key, const QString& text) const;

    QStringList GetArray(const QString& section, const QString& key, const QString& delimiter = QStringLiteral(","),
        bool trim = true) const;
    bool WriteArray(const QString& section, const QString& key, const QStringList& values,
        const QString& delimiter = QStringLiteral(",")) const;

    int GetInt(const QString& section, const QString& key, int defaultValue, int base = 10) const;
    unsigned GetUInt(const QString& section, const QString& key, unsigned defaultValue, int base = 10) const;
    bool WriteInt(const QString& section, const QString& key, int value, int base = 10) const;
    bool WriteUInt(const QString& section, const QString& key, unsigned value, int base = 10) const;
    bool IncreaseInt(const QString& section, const QString& key, int increase = 1, int base = 10) const;
    bool IncreaseUInt(const QString& section, const QString& key, unsigned increase = 1, int base = 10) const;

    // "true" and "yes" in any case are true, any other text is true when its number is not 0.
    bool GetBool(const QString& section, const QString& key, bool defaultValue) const;
    bool WriteBool(const QString& section, const QString& key, bool value) const;
    bool InvertBool(const QString& section, const QString& key) const;

    double GetDouble(const QString& section, const QString& key, double defaultValue) const;
    // A precision above 0 gives that many decimals, otherwise six.
    bool WriteDouble(const QString& section, const QString& key, double value, int precision = -1) const;
    bool IncreaseDouble(const QString& section, const QString& key, double increase, int precision = -1) const;

    QChar GetChar(const QString& section, const QString& key, QChar defaultValue) const;
    bool WriteChar(const QString& section, const QString& key, QChar value) const;

    // Bytes stored as pairs of hexadecimal digits. Reading starts at a byte offset and stops at
    // the end of the value, at the first pair that is not hexadecimal, or after maxBytes bytes.
    std::vector<std::uint8_t> GetDataBlock(const QString& section, const QString& key, std::size_t maxBytes,
        std::size_t offset = 0) const;
    bool WriteDataBlock(const QString& section, const QString& key, std::span<const std::uint8_t> data) const;
    bool AppendDataBlock(const QString& section, const QString& key, std::span<const std::uint8_t> data) const;
    // A point is 8 bytes and a rectangle 16: 32-bit little-endian coordinates.
    CPoint GetPoint(const QString& section, const QString& key, CPoint defaultValue) const;
    CRect GetRect(const QString& section, const QString& key, const CRect& defaultValue) const;
    bool WritePoint(const QString& section, const QString& key, CPoint value) const;
    bool WriteRect(const QString& section, const QString& key, const CRect& value) const;

    QStringList GetKeyLines(const QString& section) const;
    QStringList GetKeyNames(const QString& section) const;
    QStringList GetSectionNames() const;

    bool DeleteSection(const QString& section) const;
    bool DeleteKey(const QString& section, const QString& key) const;
    bool IsSectionExist(const QString& section) const;
    bool IsKeyExist(const QString& section, const QString& key) const;

    // Copying fails onto the same name, from a missing source, and onto an existing destination
    // when told to; otherwise the destination is replaced. Moving is copying, then deleting the source.
    bool CopySection(const QString& source, const QString& destination, bool failIfExist) const;
    bool CopyKey(const QString& sourceSection, const QString& sourceKey, const QString& destinationSection,
        const QString& destinationKey, bool failIfExist) const;
    bool MoveSection(const QString& source, const QString& destination, bool failIfExist = true) const;
    bool MoveKey(const QString& sourceSection, const QString& sourceKey, const QString& destinationSection,
        const QString& destinationKey, bool failIfExist = true) const;

    // Calls the callback for each string of a list of strings ended by '\0', up to the first
    // empty string or the end; false when the callback stopped the walk by returning false.
    static bool ParseDNTString(QStringView list, const std::function<bool(QStringView)>& callback);
    // Strips spaces, tabs, CR and LF at both ends.
    static void TrimString(QString& text);

private:
    std::optional<QString> Read(const QString& section, const QString& key) const;

    QString m_path;
};
