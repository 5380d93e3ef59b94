/*
 * Writes a barcode picture to a text file as rows of '0' and '1'. The caller's callback builds the
 * picture and says where the human-readable characters go, and the ASC16 font inks them into the
 * text rows. An optional size line heads the file. The font loads first, so when it is missing the
 * callback is never run and nothing is written. ReportPictureFile turns the result into a message
 * for the operator.
 */
#include "TextFilePicture.h"

#include "Asc16Font.h"
#include "FileSystem.h"
#include "Prompts.h"

#include <string>

namespace {

// Rows 1 .. textHeight of the pixel string, each `width` characters, are the text rows.
void DrawAsc16Text(QString& pixels, int width, int textHeight, const Asc16Font& font,
    const std::vector<PlacedCharacter>& characters)
{
    for (const PlacedCharacter& placed : characters)
    {
        const char16_t code = placed.character.unicode();
        // Only codes up to 0xFF are drawn with the font; other characters are skipped, and their
        // columns keep what the picture drew.
        if (code > 0xFF)
            continue;
        for (int y = 0; y < Asc16Font::kHeight && y < textHeight; ++y)
            for (int x = 0; x < Asc16Font::kWidth; ++x)
            {
                const int column = placed.column + x;
                // Glyph row y lands on pixel row y + 1; with width 100, glyph row 0 of a character
                // at column 5 lands at index 1 * 100 + 5 = 105.
                const qsizetype at = static_cast<qsizetype>(y + 1) * width + column;
                if (column >= 0 && column < width && at < pixels.size()
                    && font.Ink(static_cast<std::uint8_t>(code), x, y))
                    pixels[at] = QLatin1Char('1');
            }
    }
}

bool WritePictureTextFile(const QString& path, const QString& firstLine, const QString& pixels, int width)
{
    std::string text = firstLine.toStdString();
    // Only whole rows are written, so a trailing partial row is dropped; a width of 0 writes the
    // first line alone.
    if (width > 0)
        for (qsizetype at = 0; at + width <= pixels.size(); at += width)
            text += pixels.mid(at, width).toStdString() + '\n';
    return FileSystem::WriteFile(path, text);
}

QString SizeLine(PictureSizeLine sizeLine, int width, int textHeight)
{
    if (sizeLine == PictureSizeLine::None)
        return {};
    const QString separator = sizeLine == PictureSizeLine::TabSeparated ? QStringLiteral("\t") : QStringLiteral(" ");
    return QString::number(width) + separator + QString::number(textHeight) + QLatin1Char('\n');
}

} // namespace

PictureFileResult SavePictureTextFile(const QString& path, const QString& fontPath, PictureSizeLine sizeLine,
    int textHeight, const std::function<std::vector<PlacedCharacter>(BarcodePicture&)>& makePicture)
{
    Asc16Font font;
    if (!font.Load(fontPath))
        return PictureFileResult::FontMissing;
    BarcodePicture made;
    const std::vector<PlacedCharacter> placed = makePicture(made);
    if (made.Width() == 0)
        return PictureFileResult::NothingToWrite;
    BarCodeData picture;
    made.WriteTo(picture);
    DrawAsc16Text(picture.pixels, picture.width, textHeight, font, placed);
    return WritePictureTextFile(path, SizeLine(sizeLine, picture.width, textHeight), picture.pixels, picture.width)
        ? PictureFileResult::Written
        : PictureFileResult::NotWritten;
}

// A missing font and a failed write each show one message box; NothingToWrite shows nothing, and
// like every result but Written it returns false.
bool ReportPictureFile(PictureFileResult result, const QString& path, const QString& fontMissingMessage)
{
    switch (result)
    {
    case PictureFileResult::FontMissing:
        AfxMessageBox(fontMissingMessage, MB_OK);
        break;
    case PictureFileResult::NotWritten:
        AfxMessageBox(QStringLiteral("open ") + path + QStringLiteral(" failed!"), MB_OK);
        break;
    case PictureFileResult::Written:
    case PictureFileResult::NothingToWrite:
        break;
    }
    return result == PictureFileResult::Written;
}
