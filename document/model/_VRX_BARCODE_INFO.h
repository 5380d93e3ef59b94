#pragma once

#include "DotRows.h"

#include <QString>

#include <cstdint>
#include <memory>

// Side record of a barcode. height is set by the caller from the object's rectangle before
// rendering; width and rows come out of rendering. Copies share the rows.
struct _VRX_BARCODE_INFO
{
    std::int32_t id = 0;
    QString data;
    std::int32_t symbology = 1;
    std::int32_t showText = 1;
    std::int32_t textHeight = 24;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::shared_ptr<const DotRows> rows;

    bool operator==(const _VRX_BARCODE_INFO&) const = default;
};
