/*
 * Names the symbologies in enum order, so a symbology's value indexes its name.
 */
#include "BarcodeSymbology.h"

QStringList BarcodeSymbologyNames()
{
    return {"EAN8", "EAN13", "EAN128", "CODE128", "CODABAR", "CODE39", "ITF14"};
}
