/*
 * Paints EAN modules one cell each on a device context, with the guards lengthened, then the
 * digits in a selected Arial font under the bars, and returns where it all lies.
 */
#include "EanDrawing.h"

#include "BarPainter.h"
#include "CDC.h"
#include "SelectedArialFont.h"

#include <algorithm>

EanDrawingGeometry DrawEanSymbol(CDC* dc, const CRect& rect, std::span<const int> modules,
    std::span<const EanGuard> guards, std::span<const int> digits, std::span<const int> digitModules, int textHeight,
    bool showText)
{
    EanDrawingGeometry geometry;
    geometry.originX = rect.left;
    geometry.originY = rect.top;
    // Integer division: a 500-wide rectangle over 113 modules gives 4, and a rectangle narrower
    // than the module count would give 0, which is raised to 1.
    geometry.moduleWidth = std::max(1, rect.Width() / std::max<int>(1, static_cast<int>(modules.size())));
    geometry.barHeight = rect.Height() - textHeight;
    geometry.bottom = rect.top + geometry.barHeight;
    if (dc == nullptr)
        return geometry;

    BarPainter painter(*dc);
    const auto isGuard = [&](int module) {
        return std::any_of(guards.begin(), guards.end(),
            [module](const EanGuard& guard) { return module >= guard.firstModule && module <= guard.lastModule; });
    };
    for (int module = 0; module < static_cast<int>(modules.size()); ++module)
    {
        // Guard modules run textHeight / 2 further down, into the text band below bottom.
        const int height = geometry.barHeight + (isGuard(module) ? textHeight / 2 : 0);
        const int x = rect.left + module * geometry.moduleWidth;
        painter.Fill(CRect(x, rect.top, x + geometry.moduleWidth, rect.top + height), modules[module] != 0);
    }
    if (!showText || textHeight <= 0)
        return geometry;

    const SelectedArialFont font(*dc, textHeight, true);
    const std::size_t count = std::min(digits.size(), digitModules.size());
    // Only as many digits as the shorter span holds are drawn, each at its module's left edge, at
    // the bars' bottom.
    for (std::size_t i = 0; i < count; ++i)
        dc->TextOutW(rect.left + digitModules[i] * geometry.moduleWidth, geometry.bottom, QString::number(digits[i]));
    return geometry;
}
