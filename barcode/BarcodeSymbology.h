#pragma once

#include <QStringList>

#include <cstdint>

// The symbology of a barcode record; also the order of the choices in the property grid.
enum BarcodeSymbology : std::int32_t
{
    SYMBOLOGY_EAN8 = 0,
    SYMBOLOGY_EAN13 = 1,
    SYMBOLOGY_EAN128 = 2,
    SYMBOLOGY_CODE128 = 3,
    SYMBOLOGY_CODABAR = 4,
    SYMBOLOGY_CODE39 = 5,
    SYMBOLOGY_ITF14 = 6,
};

// "EAN8", "EAN13", "EAN128", "CODE128", "CODABAR", "CODE39", "ITF14", indexed by symbology.
QStringList BarcodeSymbologyNames();
