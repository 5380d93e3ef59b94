/*
 * Shared base of the per-character symbologies. The setters store the data text, height and flag.
 * BarRow expands the derived class's element string to dots at m_narrow and m_wide. DrawCharacters
 * paints each character's own pattern using widths fitted to that element string, so the derived
 * class must build m_elements before drawing for the widths to match.
 */
#include "CharacterPatternCode.h"

#include "BarPainter.h"
#include "CDC.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "SelectedArialFont.h"

CharacterPatternCode::CharacterPatternCode(const Defaults& defaults)
    : m_wide(defaults.wide)
    , m_ratio(defaults.ratio)
    , m_drawingOffset(defaults.drawingOffset)
    , m_elements(defaults.initialElements, QLatin1Char('0'))
{
    // Rectangle width comes from the defaults and is 200 pixels tall.
    m_tracker.m_rect = CRect(0, 0, defaults.trackerWidth, 200);
}

void CharacterPatternCode::SetBarCodeData(BarCodeData data)
{
    m_text = data.data;
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
}

void CharacterPatternCode::SetData(const QString& data)
{
    m_text = data;
}

void CharacterPatternCode::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    SetBarCodeData(UnpackBarCodeData(block));
}

std::vector<std::uint8_t> CharacterPatternCode::BarRow() const
{
    return ExpandElements(m_elements, m_narrow, m_wide);
}

void CharacterPatternCode::DrawCharacters(CDC& dc, const QString& characters, const char* (*pattern)(QChar)) const
{
    const CRect& rect = m_tracker.m_rect;
    // Widths fit the whole built element string into the rectangle less m_drawingOffset on each
    // side, with no quiet elements added.
    const ElementWidths widths = FitElements(m_elements, m_ratio, rect.Width() - 2 * m_drawingOffset, 0);
    const int barHeight = rect.Height() - m_textHeight;

    BarPainter painter(dc);
    const SelectedArialFont font(dc, m_textHeight, false);
    int x = rect.left + m_drawingOffset;
    for (const QChar c : characters)
    {
        const QString elements = ElementsOfPattern(pattern(c));
        // A character without a pattern is skipped entirely: no text, no bars, and x does not
        // move.
        if (elements.isEmpty())
            continue;
        if (m_showText != 0)
            dc.TextOutW(x, rect.top + barHeight, QString(c));
        // x moves to just past this character's elements, where the next character starts.
        x = painter.PaintElements(elements, x, rect.top, barHeight, widths);
    }
}
