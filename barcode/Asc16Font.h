#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The 8 x 16 bitmap font of the file "ASC16" that the text-file pictures are drawn with: 256
// glyphs of 16 bytes, one byte per row from the top, the most significant bit leftmost. A file
// shorter than 4096 bytes leaves the glyphs it does not reach blank.
class Asc16Font
{
public:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 16;

    // The font file beside the program.
    static QString DefaultPath();

    // False when the file cannot be read.
    bool Load(const QString& path);
    bool Ink(std::uint8_t character, int x, int y) const;

private:
    std::vector<std::uint8_t> m_bytes;
};
