#include "GlyphCell.h"

#include <algorithm>

GlyphCell::GlyphCell(int size)
    : m_size(std::max(size, 0))
    , m_ink(static_cast<std::size_t>(m_size) * static_cast<std::size_t>(m_size), 0)
{
}

void GlyphCell::Clear()
{
    std::fill(m_ink.begin(), m_ink.end(), std::uint8_t{0});
}
