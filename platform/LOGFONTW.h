#pragma once

#include <QString>

#include <cstdint>

constexpr int LF_FACESIZE = 32;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t FF_SWISS = 0x20;

// The logical font record of GDI, field for field. The face name holds at most 31 characters
// and is always terminated.
struct LOGFONTW
{
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char16_t lfFaceName[LF_FACESIZE] = {};

    QString FaceName() const;
    // Copies at most 31 characters of the name; the rest is cut, never inside a surrogate pair.
    void SetFaceName(const QString& name);

    bool operator==(const LOGFONTW&) const = default;
};
