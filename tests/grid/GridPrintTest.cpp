#include "CPrintDC.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "GdiConstants.h"
#include "GridFixture.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// A grid of 40 value rows under a caption row, printed into a PDF file.
class GridPrintTest : public PropertyGridTest
{
protected:
    void SetUp() override
    {
        PropertyGridTest::SetUp();
        grid->SetRowCount(41);
        for (int row = 1; row < 41; row++) {
            grid->SetRowHeight(row, 30);
            grid->SetItemText(row, 0, QString("Row %1").arg(row));
            grid->SetItemText(row, 1, QString("value %1").arg(row));
        }
        grid->SetItemText(0, 0, "Name");
        grid->SetItemText(0, 1, "Value");
        pdf = folder.filePath("grid.pdf");
    }
    QTemporaryDir folder;
    QString pdf;
    ScriptedPrompts prompts;
};

// Pages as the page set-up counts them: rows walked down the room the page leaves for them.
TEST_F(GridPrintTest, FortyRowsScaledToTheGridWidthTakeTwoPages)
{
    // Scaled to a grid 600 pixels wide, a page has room for about 25 rows of 30.
    grid->SetColumnWidth(1, 500);
    grid->Print();
    EXPECT_EQ(PdfPages(pdf), -1) << "without a printer chosen nothing is printed";

    prompts.printAnswers.push_back(pdf);
    grid->Print();
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(GridPrintTest, PageCountsFollowTheRoomOfAPage)
{
    // The print steps run by hand on a printer of a known page, as a view would run them.
    CPrintDialog dialog(false);
    prompts.printAnswers.push_back(pdf);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CPrintDC dc(dialog.GetPrinter());
    ASSERT_GT(dc.StartDoc("grid"), 0);
    CPrintInfo info;
    grid->OnBeginPrinting(&dc, &info);
    const UINT scaled = info.m_nMaxPage;

    // The same grid at true size: the text height and the page's height in screen pixels decide.
    grid->SetWysiwygPrinting(true);
    grid->OnBeginPrinting(&dc, &info);
    const CSize letters = [&] {
        CDC measure;
        measure.CreateCompatibleDC(nullptr);
        LOGFONTW lf;
        lf.lfHeight = -10;
        lf.lfWeight = 400;
        lf.SetFaceName("Arial");
        CFont font;
        font.CreateFontIndirectW(&lf);
        measure.SelectObject(font);
        return measure.GetTextExtent("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    }();
    const int charHeight = letters.cy;
    const int charWidth = letters.cx / 52;
    const int pageHeight = static_cast<int>(static_cast<long long>(dc.GetDeviceCaps(VERTRES)) * 96
        / dc.GetDeviceCaps(LOGPIXELSY) * 3 / 4);
    const int room = pageHeight - 30 - (2 + 2 + 2) * charHeight;
    const int rowsPerPage = room / 30;
    EXPECT_EQ(info.m_nMaxPage, static_cast<UINT>((40 + rowsPerPage - 1) / rowsPerPage));
    EXPECT_NE(info.m_nMaxPage, scaled);

    // Wider than a page at true size: column pages multiply the row pages.
    grid->SetColumnCount(12);
    for (int col = 1; col < 12; col++)
        grid->SetColumnWidth(col, 200);
    grid->OnBeginPrinting(&dc, &info);
    const int widthRoom = static_cast<int>(static_cast<long long>(dc.GetDeviceCaps(HORZRES)) * 96
                              / dc.GetDeviceCaps(LOGPIXELSX) * 3 / 4)
        - 100 - 8 * charWidth;
    const int columnsPerPage = widthRoom / 200;
    EXPECT_EQ(info.m_nMaxPage, static_cast<UINT>((40 + rowsPerPage - 1) / rowsPerPage * ((11 + columnsPerPage - 1) / columnsPerPage)));
    grid->OnEndPrinting(&dc, &info);
    dc.EndDoc();
}

TEST_F(PropertyGridTest, PrintMarginsKeepWhatANegativeValueLeaves)
{
    int values[7];
    grid->GetPrintMarginInfo(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
    EXPECT_EQ(std::vector<int>(values, values + 7), (std::vector<int> { 2, 2, 4, 4, 1, 1, 1 }));
    grid->SetPrintMarginInfo(3, -1, 0, -5, 2, -1, 4);
    grid->GetPrintMarginInfo(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
    EXPECT_EQ(std::vector<int>(values, values + 7), (std::vector<int> { 3, 2, 0, 4, 2, 1, 4 }));
}

} // namespace
