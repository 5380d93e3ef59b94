#pragma once

#include "CSize.h"

#include <QString>

#include <memory>

class CDC;
class QImage;

// A bitmap as a handle: copies refer to the same pixels, the way GDI handles do. Pixels are
// 32-bit RGB; a device context draws into the bitmap selected into it.
class CBitmap
{
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&);
    CBitmap& operator=(const CBitmap&);

    // A blank (black) bitmap of the given size; false for an empty or absurd size.
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Loads a .bmp file after checking it (see BmpFile.h); false leaves the bitmap as it was.
    bool LoadFromFile(const QString& path);

    bool IsNull() const { return !m_image; }
    CSize GetSize() const;

    bool operator==(const CBitmap& other) const { return m_image == other.m_image; }

private:
    friend class CDC;
    explicit CBitmap(std::shared_ptr<QImage> image);

    std::shared_ptr<QImage> m_image;
};
