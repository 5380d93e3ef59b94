#include "EanDrawing.h"

#include "CDC.h"

#include <algorithm>

EanDrawingGeometry DrawEanSymbol(CDC* dc, const CRect& rect, std::span<const int> modules,
    std::span<const EanGuard> guards, std::span<const int> digits, std::span<const int> digitModules, int textHeight,
    bool showText)
{
    EanDrawingGeometry geometry;
    geometry.originX = rect.left;
    geometry.originY = rect.top;
    geometry.moduleWidth = std::max(1, rect.Width() / std::max<int>(1, static_cast<int>(modules.size())));
    geometry.barHeight = rect.Height() - textHeight;
    geometry.bottom = rect.top + geometry.barHeight;
    if (dc == nullptr)
        return geometry;

    CBrush black;
    black.CreateStockObject(BLACK_BRUSH);
    CBrush white;
    white.CreateStockObject(WHITE_BRUSH);
    const auto isGuard = [&](int module) {
        return std::any_of(guards.begin(), guards.end(),
            [module](const EanGuard& guard) { return module >= guard.firstModule && module <= guard.lastModule; });
    };
    for (int module = 0; module < static_cast<int>(modules.size()); ++module)
    {
        const int height = geometry.barHeight + (isGuard(module) ? textHeight / 2 : 0);
        const int x = rect.left + module * geometry.moduleWidth;
        dc->FillRect(CRect(x, rect.top, x + geometry.moduleWidth, rect.top + height), modules[module] ? &black : &white);
    }
    if (!showText || textHeight <= 0)
        return geometry;

    LOGFONTW logFont;
    logFont.lfHeight = textHeight;
    logFont.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&logFont);
    const CFont oldFont = dc->SelectObject(font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const std::size_t count = std::min(digits.size(), digitModules.size());
    for (std::size_t i = 0; i < count; ++i)
        dc->TextOutW(rect.left + digitModules[i] * geometry.moduleWidth, geometry.bottom, QString::number(digits[i]));
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
    return geometry;
}
