/*
 * Saves EAN-8 symbols as text pictures: the shared template builds the bars, and the save step
 * adds each digit at its layout column when the text is shown. When the text is hidden, no
 * positions are passed on.
 */
#include "CEAN8Code.h"

#include "TextFilePicture.h"

CEAN8Code::CEAN8Code() = default;

CEAN8Code::~CEAN8Code() = default;

bool CEAN8Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    const PictureFileResult result = SavePictureTextFile(fileName, fontPath, PictureSizeLine::SpaceSeparated,
        m_textHeight, [this](BarcodePicture& picture) {
            picture = MakePicture(false);
            std::vector<PlacedCharacter> digits;
            if (m_showText)
                for (int i = 0; i < kDigits; ++i)
                    digits.push_back({m_text[i], Ean8Layout::kDigitColumns[i]});
            return digits;
        });
    return ReportPictureFile(result, fileName, QStringLiteral("open ASC16 font file failed!"));
}
