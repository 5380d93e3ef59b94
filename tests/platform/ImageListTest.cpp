/*
 * Checks an image list against a strip of two images drawn in memory. Adding a bitmap cuts it into
 * images as wide as the list. Drawing puts one image onto a memory context. The mask colour stays
 * transparent only in lists created with ILC_MASK.
 */
#include "CDC.h"
#include "CImageList.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A memory context over a fresh bitmap, filled with one colour.
struct Surface
{
    CDC dc;
    CBitmap bitmap;
    Surface(int width, int height, COLORREF fill)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
};

// A strip of two 4 x 3 images: red with a magenta top-left pixel, then blue.
CBitmap Strip()
{
    Surface strip(8, 3, kRed);
    strip.dc.FillSolidRect(4, 0, 4, 3, kBlue);
    strip.dc.SetPixel(0, 0, kMagenta);
    return strip.bitmap;
}

TEST(ImageList, StripIsCutIntoImagesOfTheListsWidth)
{
    CImageList list;
    // A zero width is refused, so the list is then created again with a valid 4 x 3 size.
    EXPECT_FALSE(list.Create(0, 3, ILC_MASK, 1, 1));
    ASSERT_TRUE(list.Create(4, 3, ILC_MASK, 1, 1));
    const CBitmap strip = Strip();
    EXPECT_EQ(list.Add(&strip, kMagenta), 0);
    // The strip is 8 wide and each image 4, so each Add yields two images and returns the first
    // one's index: 0, then 2, four in all.
    EXPECT_EQ(list.Add(&strip, kMagenta), 2);
    EXPECT_EQ(list.GetImageCount(), 4);
    IMAGEINFO info;
    ASSERT_TRUE(list.GetImageInfo(3, &info));
    // The images lie side by side, so image 3, the fourth, spans x 12 to 16.
    EXPECT_EQ(info.rcImage, CRect(12, 0, 16, 3));
    EXPECT_FALSE(list.GetImageInfo(4, &info));
    EXPECT_FALSE(list.GetImageInfo(-1, &info));

    Surface target(10, 10, kWhite);
    EXPECT_TRUE(list.Draw(&target.dc, 1, CPoint(5, 5), ILD_NORMAL));
    EXPECT_EQ(target.dc.GetPixel(5, 5), kBlue);
    // Image 1 is blue and 4 x 3, so drawn at (5,5) it covers x 5 to 8 and y 5 to 7; (9,8) falls
    // outside it and stays white.
    EXPECT_EQ(target.dc.GetPixel(8, 7), kBlue);
    EXPECT_EQ(target.dc.GetPixel(9, 8), kWhite);
    // Index 4 is one past the last of the four images, so nothing is drawn.
    EXPECT_FALSE(list.Draw(&target.dc, 4, CPoint(0, 0), ILD_NORMAL));
}

TEST(ImageList, MaskColourStaysTransparentOnlyInMaskedLists)
{
    const CBitmap strip = Strip();
    for (const UINT flags : { ILC_MASK, 0u }) {
        CImageList list;
        ASSERT_TRUE(list.Create(4, 3, flags, 1, 1));
        list.Add(&strip, kMagenta);
        Surface target(4, 3, kWhite);
        list.Draw(&target.dc, 0, CPoint(0, 0), ILD_NORMAL);
        // With ILC_MASK the magenta pixel at (0,0) lets the white show through; with no flags it
        // is drawn as magenta.
        EXPECT_EQ(target.dc.GetPixel(0, 0), flags ? kWhite : kMagenta) << flags;
        EXPECT_EQ(target.dc.GetPixel(1, 0), kRed) << flags;
    }
}

} // namespace
