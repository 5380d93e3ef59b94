#include "TextFilePicture.h"

#include "Asc16Font.h"
#include "Prompts.h"

#include <fstream>

void DrawAsc16Text(QString& pixels, int width, int textHeight, const Asc16Font& font,
    const std::vector<PlacedCharacter>& characters)
{
    for (const PlacedCharacter& placed : characters)
    {
        const char16_t code = placed.character.unicode();
        if (code > 0xFF)
            continue;
        for (int y = 0; y < Asc16Font::kHeight && y < textHeight; ++y)
            for (int x = 0; x < Asc16Font::kWidth; ++x)
            {
                const int column = placed.column + x;
                const qsizetype at = static_cast<qsizetype>(y + 1) * width + column;
                if (column >= 0 && column < width && at < pixels.size()
                    && font.Ink(static_cast<std::uint8_t>(code), x, y))
                    pixels[at] = QLatin1Char('1');
            }
    }
}

bool WritePictureTextFile(const QString& path, const QString& firstLine, const QString& pixels, int width)
{
    std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
    if (!file)
    {
        AfxMessageBox(QStringLiteral("open ") + path + QStringLiteral(" failed!"), MB_OK);
        return false;
    }
    file << firstLine.toStdString();
    if (width > 0)
        for (qsizetype at = 0; at + width <= pixels.size(); at += width)
            file << pixels.mid(at, width).toStdString() << '\n';
    file.flush();
    return static_cast<bool>(file);
}
