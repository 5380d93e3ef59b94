#pragma once

#include "CRect.h"
#include "EanPicture.h"

#include <span>

class CDC;

// Where an EAN symbol was painted on a device context.
struct EanDrawingGeometry
{
    int originX = 0;
    int originY = 0;
    int moduleWidth = 1;
    int barHeight = 0;
    int bottom = 0;
};

// Paints EAN modules into a rectangle: module width = rectangle width / module count (at least
// 1), bars as high as the rectangle less the text height, guards half the text height longer;
// with `showText`, each digit in "Arial" of the text height under the bars at its module.
EanDrawingGeometry DrawEanSymbol(CDC* dc, const CRect& rect, std::span<const int> modules,
    std::span<const EanGuard> guards, std::span<const int> digits, std::span<const int> digitModules, int textHeight,
    bool showText);
