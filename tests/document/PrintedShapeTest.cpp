#include "CDravixDoc.h"
#include "DrawingTestSupport.h"
#include "MsgObjectType.h"
#include "PrinterBitmap.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

// Lines, rectangles and ellipses as "1.bin" prints them. A printer column is 4 units, two
// pixels of the rendering; whichever of the two a one-pixel stroke falls on, the column must
// print it, and the file must reach the rightmost stroke.
namespace {

struct ShapeCase
{
    int type;
    int width;
    int height;
    int leftModFour;
    int pen;
    bool draggedBackwards;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c)
{
    return out << "type " << c.type << ", " << c.width << " x " << c.height << " at left 400 + " << c.leftModFour
               << ", pen " << c.pen << (c.draggedBackwards ? ", dragged backwards" : "");
}

std::vector<ShapeCase> Cases()
{
    struct Shape
    {
        int type;
        int width;
        int height;
    };
    // A shallow line inks one pixel in each pixel column, a steep one one in each dot row.
    const Shape shapes[]
        = { { OBJ_LINE, 602, 260 }, { OBJ_LINE, 150, 260 }, { OBJ_RECTANGLE, 602, 260 }, { OBJ_ELLIPSE, 602, 260 } };
    std::vector<ShapeCase> cases;
    for (const Shape& shape : shapes)
        for (int left = 0; left < 4; ++left)
            for (int pen : { 1, 3 })
                for (bool backwards : { false, true })
                    cases.push_back({ shape.type, shape.width, shape.height, left, pen, backwards });
    return cases;
}

using Ink = std::vector<std::array<bool, kPrinterDots>>;

Ink InkOf(const PrinterColumns& columns)
{
    Ink ink(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int dot = 0; dot < kPrinterDots; ++dot)
            ink[c][dot] = (columns[c][dot / 8] >> (dot % 8)) & 1;
    return ink;
}

// Pieces of ink that touch no other piece, corners counting as touching.
int Pieces(Ink ink)
{
    int pieces = 0;
    const int columns = static_cast<int>(ink.size());
    for (int c = 0; c < columns; ++c)
        for (int d = 0; d < kPrinterDots; ++d) {
            if (!ink[c][d]) continue;
            ++pieces;
            std::vector<std::pair<int, int>> open { { c, d } };
            ink[c][d] = false;
            while (!open.empty()) {
                const auto [x, y] = open.back();
                open.pop_back();
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    for (int ny = y - 1; ny <= y + 1; ++ny)
                        if (nx >= 0 && nx < columns && ny >= 0 && ny < kPrinterDots && ink[nx][ny]) {
                            ink[nx][ny] = false;
                            open.emplace_back(nx, ny);
                        }
            }
        }
    return pieces;
}

int DotsInColumn(const Ink& ink, int column, int top, int bottom)
{
    int dots = 0;
    for (int d = top; d < bottom; ++d)
        dots += ink[column][d] ? 1 : 0;
    return dots;
}

class PrintedShape : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(PrintedShape, EveryStrokeIsWholeAndTheFileReachesIt)
{
    const ShapeCase c = GetParam();
    const CRect box(400 + c.leftModFour, 20, 400 + c.leftModFour + c.width, 20 + c.height);
    CDravixDoc doc;
    MsgObject shape = MakeObject(c.type, 1, box);
    // A drag from the bottom right to the top left keeps its start in left and top.
    if (c.draggedBackwards) shape.tracker.m_rect = CRect(box.right, box.bottom, box.left, box.top);
    doc.AddMsgObject(shape);
    doc.AddDrawInfo({ 1, c.pen, PS_SOLID });

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("1.VRX"));
    ASSERT_EQ(doc.WriteMessage(folder.path() + u'/', path), CDravixDoc::WriteResult::Written);
    const auto columns = ParsePrinterBitmap(ReadBytes(folder.filePath(QStringLiteral("1.bin"))));
    ASSERT_TRUE(columns);
    const Ink ink = InkOf(*columns);

    // The shape's pixels at 2 units a pixel; pixel x prints in column x / 2.
    const int top = box.top / 2;
    const int bottom = box.bottom / 2;
    // A line leaves out its end point, so one drawn leftwards need not ink its left end's pixel.
    const int leftmostPixel = box.left / 2 + (c.type == OBJ_LINE && c.draggedBackwards ? 1 : 0);
    const int firstColumn = leftmostPixel / 2;
    const int lastColumn = (box.right / 2 - 1) / 2;
    ASSERT_GT(static_cast<int>(ink.size()), lastColumn);
    for (int column = firstColumn; column <= lastColumn; ++column)
        EXPECT_GT(DotsInColumn(ink, column, 0, kPrinterDots), 0) << "column " << column;
    EXPECT_GT(DotsInColumn(ink, static_cast<int>(ink.size()) - 1, 0, kPrinterDots), 0) << "the last column";
    EXPECT_EQ(Pieces(ink), 1);
    if (c.type == OBJ_RECTANGLE) {
        for (int side : { firstColumn, lastColumn })
            EXPECT_EQ(DotsInColumn(ink, side, top, bottom), bottom - top) << "side in column " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLeftEdgeModuloFourUnits, PrintedShape, ::testing::ValuesIn(Cases()));

} // namespace
