#pragma once

#include "DotRows.h"

#include <QString>

#include <cstdint>
#include <memory>

// Side record of an image: the bitmap it came from, its size in pixels, the black threshold in
// percent and its rows of dots. Copies share the rows.
struct ImgContent
{
    std::int32_t id = 0;
    QString sourcePath;
    QString fileName;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t threshold = 0;
    std::shared_ptr<const DotRows> rows;

    bool operator==(const ImgContent&) const = default;
};
