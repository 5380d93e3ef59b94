#pragma once

#include <QString>

#include <optional>

// The tallest human-readable line a symbology draws; taller ones (only a hand-edited message file
// can ask for them) are cut to it, so a text height can never make a picture of unbounded size.
constexpr int kMaxTextHeight = 300;

// The text height a symbology works with: the asked height limited to 0 .. kMaxTextHeight.
int ClampTextHeight(int height);

// Told to the operator when a human-readable line is wider than its bars.
QString TextTooWideMessage();

// The rule shared by the symbologies that centre their human-readable line under the bars:
// the first column of a text block `blockWidth` dots wide under `barWidth` dots of bars. When the
// block is wider than the bars, the operator is told `tooWideMessage`, `showText` is cleared and
// nothing is returned; the bars are made all the same.
std::optional<int> CentreTextBlock(int blockWidth, int barWidth, int& showText, const QString& tooWideMessage);
