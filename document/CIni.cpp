#include "CIni.h"

#include "ProfileFile.h"

CIni::CIni(const QString& path) : m_path(path) { }

void CIni::SetPathName(const std::optional<QString>& path)
{
    m_path = path.value_or(QString());
}

QString CIni::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    if (section.isNull() || key.isNull()) return defaultValue;
    return ProfileFile::ReadValue(m_path, section, key).value_or(defaultValue);
}
