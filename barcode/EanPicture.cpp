/*
 * Turns a data text into EAN digits and the digits back into text, and builds the dot picture: 4
 * dots per module, digit glyphs placed in the text rows, then the guards drawn down into them.
 */
#include "EanPicture.h"

#include "TextMatrix.h"

#include <algorithm>

void TakeEanDigits(const QString& data, std::span<int> digits)
{
    // Zeroing first makes short data read as trailing zeros: "12a3" taken into 8 digits gives
    // 1,2,3,0,0,0,0,0.
    std::fill(digits.begin(), digits.end(), 0);
    std::size_t next = 0;
    for (const QChar c : data)
    {
        if (next == digits.size())
            break;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits[next++] = c.unicode() - '0';
    }
}

QString EanDigitsText(std::span<const int> digits)
{
    QString text;
    for (const int digit : digits)
        text.append(QString::number(digit));
    return text;
}

BarcodePicture MakeEanPicture(std::span<const int> modules, std::span<const int> digits,
    std::span<const int> digitColumns, std::span<const EanGuard> guards, int textHeight, bool showText)
{
    std::vector<std::uint8_t> bars;
    bars.reserve(modules.size() * kEanDotsPerModule);
    for (const int module : modules)
        bars.insert(bars.end(), kEanDotsPerModule, module ? 1 : 0);
    BarcodePicture picture(std::move(bars), textHeight);

    TextMatrix& text = picture.Text();
    if (showText)
    {
        const std::size_t count = std::min(digits.size(), digitColumns.size());
        for (std::size_t i = 0; i < count; ++i)
            text.PlaceCharacter(QString::number(digits[i]), digitColumns[i]);
    }
    // Guards go in after the glyphs, so on the top textHeight / 2 rows their dots, spaces
    // included, overwrite any glyph ink.
    for (int row = 0; row < textHeight / 2; ++row)
        for (const EanGuard& guard : guards)
            for (int module = guard.firstModule; module <= guard.lastModule; ++module)
                for (int dot = 0; dot < kEanDotsPerModule; ++dot)
                    text.Set(module * kEanDotsPerModule + dot, row, modules[module] ? 1 : 0);
    return picture;
}
