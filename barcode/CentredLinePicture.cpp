/*
 * Lays the bar row into a picture with blank text rows, asks CentreTextBlock for a left offset for
 * a line of characters at a fixed pitch, and, if the line fits and is shown, computes each
 * character's column. Drawing into the picture is optional; the columns are always answered so
 * callers can draw with another font.
 */
#include "CentredLinePicture.h"


#include <algorithm>
#include <climits>

std::vector<PlacedCharacter> MakeCentredLinePicture(BarcodePicture& picture, std::vector<std::uint8_t> bars,
    const CentredLine& line, int textHeight, int& showText, bool drawText, const QString& tooWideMessage)
{
    picture = BarcodePicture(std::move(bars), textHeight);
    const int width = picture.Width();

    std::vector<PlacedCharacter> placed;
    // The block width is computed in long long and clamped to INT_MAX, so a long text cannot
    // overflow int before the fit check rejects it.
    const long long block = static_cast<long long>(line.characters.size()) * line.pitch;
    const auto offset
        = CentreTextBlock(static_cast<int>(std::min<long long>(block, INT_MAX)), width, showText, tooWideMessage);
    // With no offset (the line is too wide) or the text hidden, no characters are placed and an
    // empty list is answered.
    if (offset && showText != 0)
    {
        placed.reserve(static_cast<std::size_t>(line.characters.size()));
        for (qsizetype i = 0; i < line.characters.size(); ++i)
            placed.push_back({line.characters[i], *offset + static_cast<int>(i) * line.pitch});
        if (drawText)
            for (std::size_t i = 0; i < placed.size(); ++i)
            {
                // Only the last character gets half the text height, and only when the line asks
                // for it.
                const bool half = line.halfLastCell && i + 1 == placed.size();
                picture.Text().PlaceCharacter(
                    QString(placed[i].character), placed[i].column, half ? textHeight / 2 : textHeight);
            }
    }
    return placed;
}
