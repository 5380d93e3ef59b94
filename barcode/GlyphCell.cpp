/*
 * A square ink grid per character; a negative size gives an empty cell.
 */
#include "GlyphCell.h"

#include <algorithm>

GlyphCell::GlyphCell(int size)
    : m_size(std::max(size, 0))
    , m_ink(static_cast<std::size_t>(m_size) * static_cast<std::size_t>(m_size), 0)
{
}
