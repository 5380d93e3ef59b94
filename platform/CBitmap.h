#pragma once

#include "CSize.h"
#include "WinTypes.h"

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

    // The longest side a bitmap may have: longer than any strip, canvas or picture the system
    // makes, so that a hostile size cannot allocate gigabytes.
    static constexpr int kMaxSide = 1 << 17;

    // A blank (black) bitmap of the given size; false for an empty or absurd size.
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Loads a .bmp file after checking it (see BmpFile.h); false leaves the bitmap as it was.
    bool LoadFromFile(const QString& path);

    bool IsNull() const { return !m_image; }
    CSize GetSize() const;

    // The pixels as 32-bit 0x00RRGGBB values, top row first and left to right, rows unpadded.
    // Copy up to `count` bytes and answer how many were copied (0 for a null bitmap).
    DWORD GetBitmapBits(DWORD count, void* bits) const;
    DWORD SetBitmapBits(DWORD count, const void* bits);

    bool operator==(const CBitmap& other) const { return m_image == other.m_image; }

private:
    friend class CDC;
    explicit CBitmap(std::shared_ptr<QImage> image);

    std::shared_ptr<QImage> m_image;
};
