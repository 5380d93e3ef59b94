/*
 * Holds a symbol's bar row and text rows, and flattens them into BarCodeData's pixel string.
 */
#include "BarcodePicture.h"

// m_text takes its width from m_bars after the move; this works because m_bars is declared first.
BarcodePicture::BarcodePicture(std::vector<std::uint8_t> bars, int textHeight)
    : m_bars(std::move(bars))
    , m_text(textHeight, static_cast<int>(m_bars.size()))
{
}

void BarcodePicture::WriteTo(BarCodeData& data) const
{
    if (m_bars.empty())
        return;
    data.width = Width();
    // The bar row is written in place, then the text rows are appended after it.
    data.pixels.resize(static_cast<qsizetype>(m_bars.size()));
    QChar* out = data.pixels.data();
    for (const std::uint8_t bar : m_bars)
        *out++ = bar ? QLatin1Char('1') : QLatin1Char('0');
    m_text.AppendTo(data.pixels);
}
