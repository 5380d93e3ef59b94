/*
 * Checks that the grid writes its cells to a separated text file and reads them back, and that a
 * save or load which cannot work is reported. The fixture adds a temporary folder for the files
 * and a ScriptedPrompts that collects the messages the grid shows. The first test compares the
 * exact bytes on disk, then rewrites the file with a semicolon separator and loads it into a fresh
 * CGridCtrl. The second test points save and load at unusable paths and counts the messages.
 */
#include "FileSystem.h"
#include "GdiConstants.h"
#include "GridFixture.h"
#include "ScriptedPrompts.h"

#include <QTemporaryDir>

namespace {

class GridTextFileTest : public PropertyGridTest
{
protected:
    // Deleted with the fixture, so every test starts with fresh files.
    QTemporaryDir folder;
    // Collects what the grid shows the user; the tests count its entries to tell a silent success
    // from a reported failure.
    ScriptedPrompts prompts;
};

TEST_F(GridTextFileTest, SavesEveryRowAsSeparatedTextAndReadsItBack)
{
    grid->SetRowCount(2);
    grid->SetColumnCount(3);
    const char* texts[2][3] = { { "", "Name", "Value" }, { "Row 1", "a b", "7" } };
    for (int row = 0; row < 2; row++) {
        for (int col = 0; col < 3; col++)
            grid->SetItemText(row, col, texts[row][col]);
    }
    const QString path = folder.filePath("grid.txt");
    ASSERT_TRUE(grid->Save(path));
    // The empty first cell still gives a leading separator, a comma is used when no separator is
    // given, and each row ends in CR LF.
    EXPECT_EQ(FileSystem::ReadFile(path, 1000), std::string(",Name,Value\r\nRow 1,a b,7\r\n"));

    // A line far longer than any reading buffer comes back whole, as one row.
    const QString longText(2000, 'x');
    grid->SetItemText(1, 2, longText);
    ASSERT_TRUE(grid->Save(path, ';'));
    CGridCtrl loaded;
    ASSERT_TRUE(loaded.Load(path, ';'));
    ASSERT_EQ(loaded.GetRowCount(), 2);
    ASSERT_EQ(loaded.GetColumnCount(), 3);
    EXPECT_EQ(loaded.GetItemText(0, 1), "Name");
    EXPECT_EQ(loaded.GetItemText(1, 0), "Row 1");
    EXPECT_EQ(loaded.GetItemText(1, 1), "a b");
    EXPECT_EQ(loaded.GetItemText(1, 2), longText);
    // The first row comes back centred and single-line; the mask ignores any other format bits.
    EXPECT_EQ(loaded.GetItemFormat(0, 1) & (DT_CENTER | DT_VCENTER | DT_SINGLELINE), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(GridTextFileTest, FilesThatCannotBeWrittenOrReadAreReported)
{
    // A folder stands where the file should be.
    ASSERT_TRUE(FileSystem::CreateFolder(folder.filePath("taken")));
    // Saving onto a folder's name must fail and show exactly one message.
    EXPECT_FALSE(grid->Save(folder.filePath("taken")));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Unable to save grid list");

    EXPECT_FALSE(grid->Load(folder.filePath("missing.txt")));
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(grid->GetRowCount(), 21) << "a failed load leaves the grid as it was";
}

} // namespace
