#include "Asc16Font.h"

#include "ProgramFolder.h"

#include <fstream>
#include <iterator>

QString Asc16Font::DefaultPath()
{
    return ProgramFolder() + QStringLiteral("ASC16");
}

bool Asc16Font::Load(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    if (!file)
        return false;
    constexpr std::size_t kFullSize = 256 * kHeight;
    m_bytes.assign(kFullSize, 0);
    file.read(reinterpret_cast<char*>(m_bytes.data()), static_cast<std::streamsize>(kFullSize));
    return !file.bad();
}

bool Asc16Font::Ink(std::uint8_t character, int x, int y) const
{
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || m_bytes.empty())
        return false;
    const std::uint8_t row = m_bytes[static_cast<std::size_t>(character) * kHeight + static_cast<std::size_t>(y)];
    return (row & (0x80 >> x)) != 0;
}
