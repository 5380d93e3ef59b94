#pragma once

#include "BarCodeData.h"
#include "CBarCodeBasedClass.h"
#include "CRectTracker.h"
#include "EanDrawing.h"
#include "EanPicture.h"
#include "EanTables.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CDC;

// What EAN-13 and EAN-8 are made of: digits taken from the data, the last one replaced by the
// computed check digit, laid out as modules of 4 dots each with the digits under the symbol.
// `Layout` says where the parts of the one or the other symbol lie (EanLayouts.h).
template <class Layout>
class EanCode : public CBarCodeBasedClass
{
public:
    static constexpr int kDigits = Layout::kDigits;
    static constexpr int kModules = Layout::kModules;
    static constexpr int kWidth = kEanDotsPerModule * kModules;

    void SetBarCodeData(BarCodeData data)
    {
        m_textHeight = ClampTextHeight(data.textHeight);
        m_showText = data.showText;
        SetData(data.data);
    }

    void GenerateBarCodeBuffer(BarCodeData& data) { GenerateBarCodePicture().WriteTo(data); }
    // The same picture as dots.
    BarcodePicture GenerateBarCodePicture() { return MakePicture(m_showText != 0); }

    // Takes a data text as SetBarCodeData does, keeping text height and flag.
    void SetData(const QString& data)
    {
        TakeEanDigits(data, m_digits);
        m_text = EanDigitsText(m_digits);
    }

    // Takes the text height, the flag and the data text from a packed parameter block.
    void SetBarCodeData2(std::span<const std::uint8_t> block) { SetBarCodeData(UnpackBarCodeData(block)); }

    // The printer byte image of the symbol, with the symbology's kind in the header, in place of
    // a pixel string.
    void GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
    {
        BarCodeData picture;
        GenerateBarCodeBuffer(picture);
        PackPrinterColumns(picture.pixels, picture.width, m_textHeight, Layout::kPrintKind, header, columns);
    }

    // Paints the symbol into the tracker's rectangle.
    void Draw(CDC* dc)
    {
        EncodeModules();
        m_drawing = DrawEanSymbol(dc, m_tracker.m_rect, m_modules, Layout::kGuards, m_digits, Layout::kDigitModules,
            m_textHeight, m_showText != 0);
    }

    // Lays out the modules; computes the check digit on the way.
    void EncodeModules()
    {
        const auto put = [this](int at, std::span<const int> values) {
            std::copy(values.begin(), values.end(), m_modules.begin() + at);
            return at + static_cast<int>(values.size());
        };
        constexpr int outerGuard[] = {1, 0, 1};
        constexpr int centreGuard[] = {0, 1, 0, 1, 0};
        constexpr int first = Layout::kLeadingDigitSelectsParity ? 1 : 0;
        constexpr int half = (kDigits - first) / 2;

        m_modules.fill(0);
        int at = put(Layout::kGuards[0].firstModule, outerGuard);
        for (int k = 0; k < half; ++k)
        {
            const bool setB = Layout::kLeadingDigitSelectsParity && kEan13ParityIsB[m_digits[0]][k];
            at = put(at, setB ? kEanNumberSetB[m_digits[first + k]] : kEanNumberSetA[m_digits[first + k]]);
        }
        at = put(at, centreGuard);
        for (int k = first + half; k < kDigits - 1; ++k)
            at = put(at, kEanNumberSetC[m_digits[k]]);
        at = put(at, kEanNumberSetC[CalcCheckDigit()]);
        put(at, outerGuard);
    }

    // Computes the check digit from the other digits and stores it as the last: weight 3 on the
    // digit next to it and on every second one from there, weight 1 on the rest.
    int CalcCheckDigit()
    {
        int sum = 0;
        for (int i = 0; i < kDigits - 1; ++i)
            sum += m_digits[i] * ((kDigits - 1 - i) % 2 == 1 ? 3 : 1);
        const int check = (10 - sum % 10) % 10;
        m_digits[kDigits - 1] = check;
        m_text[kDigits - 1] = QLatin1Char(static_cast<char>('0' + check));
        return check;
    }

    const QString& Text() const { return m_text; }
    CRectTracker& Tracker() { return m_tracker; }
    const EanDrawingGeometry& DrawingGeometry() const { return m_drawing; }
    const std::array<int, kModules>& Modules() const { return m_modules; }

protected:
    EanCode()
        : m_text(kDigits, QLatin1Char('0'))
    {
        m_tracker.m_rect = CRect(0, 0, Layout::kTrackerWidth, 200);
    }

    // Lays out the modules and makes the picture, the digits drawn when `showText`.
    BarcodePicture MakePicture(bool showText)
    {
        EncodeModules();
        return MakeEanPicture(m_modules, m_digits, Layout::kDigitColumns, Layout::kGuards, m_textHeight, showText);
    }

    std::array<int, kDigits> m_digits{};
    std::array<int, kModules> m_modules{};
    int m_showText = 1;
    int m_textHeight = 16;
    EanDrawingGeometry m_drawing;
    QString m_text;
    CRectTracker m_tracker;
};
