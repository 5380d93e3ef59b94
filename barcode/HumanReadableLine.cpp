/*
 * Shared rules for the human-readable line: a height limit and centring a text block under the
 * bars.
 */
#include "HumanReadableLine.h"

#include "Prompts.h"

#include <algorithm>

int ClampTextHeight(int height)
{
    return std::clamp(height, 0, kMaxTextHeight);
}

QString TextTooWideMessage()
{
    return QStringLiteral("Char buffer length > Barcode buffer length, Generate Barcode buffer without char");
}

std::optional<int> CentreTextBlock(int blockWidth, int barWidth, int& showText, const QString& tooWideMessage)
{
    if (blockWidth > barWidth)
    {
        showText = 0;
        AfxMessageBox(tooWideMessage, MB_OK);
        return std::nullopt;
    }
    // A 100-dot block under 451 dots starts at 175.
    return (barWidth - blockWidth) / 2;
}
