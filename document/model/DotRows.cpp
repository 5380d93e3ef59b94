/*
 * Builds dot grids with negative sizes clamped to zero, so m_dots holds width times height bytes.
 */
#include "DotRows.h"

#include <algorithm>

DotRows::DotRows(int width, int height)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_dots(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0)
{
}

DotRows::DotRows(int width, int height, std::vector<std::uint8_t> dots)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_dots(std::move(dots))
{
    // For example, a 3x2 grid given 5 bytes is rebuilt as six zero bytes.
    if (m_dots.size() != static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height))
        *this = DotRows(width, height);
}
