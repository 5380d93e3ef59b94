/*
 * Gives a marker's rectangle, 2 × halfWidth + 1 pixels wide, across the ruler's whole depth.
 */
#include "RulerMarker.h"

CRect MarkerRect(bool vertical, const CRect& client, int place, int halfWidth)
{
    if (vertical) return CRect(client.left, place - halfWidth, client.right, place + halfWidth + 1);
    return CRect(place - halfWidth, client.top, place + halfWidth + 1, client.bottom);
}
