/*
 * Loads the 8 x 16 ASC16 bitmap font from the program's folder and answers, pixel by pixel,
 * whether a glyph has ink.
 */
#include "Asc16Font.h"

#include "FileSystem.h"
#include "ProgramFolder.h"

#include <algorithm>

QString Asc16Font::DefaultPath()
{
    return ProgramFolder() + QStringLiteral("ASC16");
}

bool Asc16Font::Load(const QString& path)
{
    constexpr std::size_t kFullSize = 256 * kHeight;
    const auto bytes = FileSystem::ReadFileStart(path, kFullSize);
    if (!bytes)
        return false;
    // Zero-filled to the full 4096 bytes first, so glyphs a short file does not reach stay blank.
    m_bytes.assign(kFullSize, 0);
    std::copy(bytes->begin(), bytes->end(), m_bytes.begin());
    return true;
}

bool Asc16Font::Ink(std::uint8_t character, int x, int y) const
{
    // A font that was never loaded has no ink anywhere.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || m_bytes.empty())
        return false;
    const std::uint8_t row = m_bytes[static_cast<std::size_t>(character) * kHeight + static_cast<std::size_t>(y)];
    // Bit 7 is column 0: for x = 3 the mask is 0x80 >> 3 = 0x10.
    return (row & (0x80 >> x)) != 0;
}
