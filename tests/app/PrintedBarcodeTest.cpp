#include "EditorApp.h"

#include "../barcode/BarcodeDecoding.h"
#include "CGridCtrl.h"
#include "CommandIds.h"
#include "FileSystem.h"
#include "MsgObjectType.h"
#include "PrinterBitmap.h"
#include "ScriptedPrompts.h"
#include "WindowImage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <concepts>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// A barcode prints from "1.bin", one printer column for every 4 units of its box. These tests cut
// the box's columns out of the saved file and give them to an independent reader.

namespace {

// Dots of a module in each symbology's bar row, worked out from its element widths in dots.
int ModuleDots(const char* symbology)
{
    const QString name = QString::fromLatin1(symbology);
    if (name == "CODE39") return 6; // narrow 6, wide 18
    if (name == "CODABAR" || name == "ITF14") return 3; // narrow 6 = 2 x 3, wide 15 = 5 x 3
    return 4;
}

// The printer columns of a box: a column is the rendered pixel 2c, which covers units 4c to 4c + 1.
DotRows ColumnsOfBox(const PrinterColumns& columns, const CRect& box)
{
    const int first = (box.left / 2 + 1) / 2;
    const int end = (box.right / 2 + 1) / 2;
    DotRows dots(end - first, kPrinterDots);
    for (int c = first; c < end && c < static_cast<int>(columns.size()); ++c)
        for (int dot = 0; dot < kPrinterDots; ++dot)
            dots.Set(c - first, dot, (columns[static_cast<std::size_t>(c)][dot / 8] >> (dot % 8)) & 1);
    return dots;
}

// A barcode of a table of cases: the row's name, the symbology as the grid names it, and the
// format a reader takes it in.
struct SymbologyCase
{
    const char* name;
    const char* symbology;
    ZXing::BarcodeFormat format;
};

struct PrintedCase : SymbologyCase
{
    // The data the symbol starts with and what the reader gives for it ("123" is the tool's).
    const char* data;
    const char* read;
    const char* longer;
    const char* longerRead;
};

// A row of a table, which shows and names its test by its name.
template <class Case>
concept NamedCase = std::convertible_to<decltype(Case::name), std::string>;

template <NamedCase Case> void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// The editor with a barcode made by the tool, and the operator's hands on it.
class BarcodeOnCanvas
{
protected:
    void MakeBarcode()
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        Command(ID_TOOL_BARCODE);
        id = doc().SelectedId();
        ASSERT_EQ(Barcode().type, OBJ_BARCODE);
    }

    CDravixDoc& doc() const { return *editor.Doc(); }
    CDravixView& canvas() const { return *editor.Canvas(); }
    void Command(UINT command) const { editor.Frame()->SendMessage(WM_COMMAND, command); }
    // Types a value into a row of the property grid as a finished edit of the cell does.
    void Edit(int row, const QString& text) const { editor.Properties()->Grid()->SetItemTextNotify(row, 1, text); }
    MsgObject Barcode() const { return doc().GetMsgObject(id); }
    _VRX_BARCODE_INFO Record() const { return doc().GetBarcodeInfo(id); }
    void SetBox(const CRect& box) const
    {
        MsgObject object = Barcode();
        object.tracker.m_rect = box;
        doc().SetMsgObject(object);
        doc().SetCurrentObject(object);
        doc().UpdateAllViews(nullptr);
    }
    // A pixel on the canvas at the scale, without scrolling.
    CPoint Pixel(int x, int y) const
    {
        return CPoint(static_cast<int>(x / canvas().Scale()) + 30, static_cast<int>(y / canvas().Scale()) + 30);
    }

    void Track(CPoint from, CPoint to) const { TrackMouse(&canvas(), from, to); }

    EditorApp editor;
    int id = 0;
};

class PrintedBarcode : public BarcodeOnCanvas, public testing::TestWithParam<PrintedCase>
{
protected:
    void SetUp() override
    {
        MakeBarcode();
        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("printed.VRX")));
    }

    // Saves the message and checks the barcode's columns of "1.bin": as wide as `columns` printer
    // columns a module, every module printed as exactly that many columns, and read back as
    // `read`.
    void ExpectPrinted(int columns, const char* read) const
    {
        const PrintedCase& c = GetParam();
        const _VRX_BARCODE_INFO record = Record();
        const CRect box = Barcode().tracker.m_rect;
        const int modules = record.width / ModuleDots(c.symbology);
        ASSERT_EQ(record.width % ModuleDots(c.symbology), 0);
        EXPECT_EQ(box.Width(), 4 * columns * modules);

        Command(ID_FILE_SAVE);
        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages.front().text.toStdString();
        const auto bytes = FileSystem::ReadFile(work.filePath(QStringLiteral("printed/1.bin")), 1 << 24);
        ASSERT_TRUE(bytes);
        const auto file = ParsePrinterBitmap(QByteArray::fromStdString(*bytes));
        ASSERT_TRUE(file);
        const DotRows printed = ColumnsOfBox(*file, box);
        ASSERT_EQ(printed.Width(), columns * modules);
        // A row of dots through the bars (a dot is 2 rows of the record): column x prints the
        // module x / columns of the symbol.
        constexpr int kBarDot = 40;
        for (int x = 0; x < printed.Width(); ++x)
            ASSERT_EQ(printed.At(x, kBarDot), record.rows->At(x / columns * ModuleDots(c.symbology), 2 * kBarDot))
                << "column " << x;

        ZXing::DecodeHints hints = OnlyFormats(c.format);
        hints.setReturnCodabarStartEnd(true);
        const Decoded decoded = DecodeDots(printed, hints, 3);
        EXPECT_TRUE(decoded.valid);
        EXPECT_EQ(decoded.text, read);
    }

    // The canvas at its scale shows the barcode as a reader reads it.
    void ExpectShownOnTheCanvas(const char* read) const
    {
        const CRect box = Barcode().tracker.m_rect;
        const CPoint topLeft = Pixel(box.left, box.top);
        const CPoint bottomRight = Pixel(box.right, box.bottom);
        const WindowImage image(canvas());
        DotRows shown(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                shown.Set(x, y, image.GetPixel(topLeft.x + x, topLeft.y + y) == RGB(0, 0, 0) ? 1 : 0);
        ZXing::DecodeHints hints = OnlyFormats(GetParam().format);
        hints.setReturnCodabarStartEnd(true);
        const Decoded decoded = DecodeDots(shown, hints);
        EXPECT_TRUE(decoded.valid);
        EXPECT_EQ(decoded.text, read);
    }

    QTemporaryDir work;
    ScriptedPrompts prompts;
};

TEST_P(PrintedBarcode, ScansAfterCreationADataChangeAndAResize)
{
    const PrintedCase& c = GetParam();
    Edit(7, QString::fromLatin1(c.symbology));
    if (QString::fromLatin1(c.data) != Record().data) Edit(9, QString::fromLatin1(c.data));
    // A change to CODABAR says that the tool's data got its start and stop characters.
    prompts.messages.clear();
    {
        SCOPED_TRACE("created");
        ExpectPrinted(1, c.read);
        ExpectShownOnTheCanvas(c.read);
    }

    Edit(9, QString::fromLatin1(c.longer));
    {
        SCOPED_TRACE("longer data");
        ExpectPrinted(1, c.longerRead);
        ExpectShownOnTheCanvas(c.longerRead);
    }

    // Its right handle dragged to about 2.4 times its width, at scale 4 where it fits the window.
    canvas().SetScale(4.0);
    doc().UpdateAllViews(nullptr);
    const CRect box = Barcode().tracker.m_rect;
    const int middle = (box.top + box.bottom) / 2;
    Track(Pixel(box.right, middle) - CPoint(2, 0), Pixel(box.left + box.Width() * 12 / 5, middle));
    EXPECT_EQ(Barcode().tracker.m_rect.left, box.left);
    {
        SCOPED_TRACE("resized");
        ExpectPrinted(2, c.longerRead);
    }

    // A box of two columns a module keeps them for new data.
    Edit(9, QString::fromLatin1(c.data));
    {
        SCOPED_TRACE("data changed at two columns a module");
        ExpectPrinted(2, c.read);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PrintedBarcode,
    testing::Values(PrintedCase { { "Code39", "CODE39", ZXing::BarcodeFormat::Code39 }, "123", "123", "LOT-7.DRAVIX",
                        "LOT-7.DRAVIX" },
        PrintedCase { { "Codabar", "CODABAR", ZXing::BarcodeFormat::Codabar }, "A40156B", "A40156B", "B4015612345C",
            "B4015612345C" },
        PrintedCase { { "Itf14", "ITF14", ZXing::BarcodeFormat::ITF }, "123", "12300000000000", "1234567890123456",
            "1234567890123456" },
        PrintedCase {
            { "Code128", "CODE128", ZXing::BarcodeFormat::Code128 }, "123", "123", "Lot-2026-12-31", "Lot-2026-12-31" },
        PrintedCase { { "Ean128", "EAN128", ZXing::BarcodeFormat::Code128 }, "123", "123", "0195012345678903",
            "0195012345678903" },
        PrintedCase { { "Ean13", "EAN13", ZXing::BarcodeFormat::EAN13 }, "123", "1230000000000", "590123412345",
            "5901234123457" },
        PrintedCase { { "Ean8", "EAN8", ZXing::BarcodeFormat::EAN8 }, "123", "12300006", "9638507", "96385074" }),
    kCaseName);

class BarcodeBoxEditing : public BarcodeOnCanvas, public testing::Test
{
protected:
    void SetUp() override { MakeBarcode(); }
};

// EAN-13 "123": 113 modules, 452 units a column a module.
TEST_F(BarcodeBoxEditing, TheLeftHandleKeepsTheRightEdgeAndTheSizeCommandsStepByWholeSizes)
{
    canvas().SetScale(3.0);
    SetBox(CRect(1000, 0, 1452, 150));
    // The left handle dragged to about 2.3 times the width: two columns a module, ending where it did.
    Track(Pixel(1000, 75) + CPoint(2, 0), Pixel(1452 - 1040, 75));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(548, 0, 1452, 150));
    // Dragged to the strip's origin: as many columns as fit left of the right edge.
    Track(Pixel(548, 75) + CPoint(2, 0), Pixel(0, 75) + CPoint(2, 0));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(96, 0, 1452, 150));

    Command(ID_WIDTH_DECREASE);
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(96, 0, 96 + 904, 150));
    Command(ID_WIDTH_INCREASE);
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(96, 0, 96 + 1356, 150));
    Command(ID_WIDTH_DECREASE);
    Command(ID_WIDTH_DECREASE);
    Command(ID_WIDTH_DECREASE);
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(96, 0, 96 + 452, 150)) << "never below one column a module";

    // A box too near the origin for even one column a module is left as it was.
    SetBox(CRect(0, 0, 300, 150));
    Track(Pixel(0, 75) + CPoint(2, 0), Pixel(40, 75));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(0, 0, 300, 150));
}

// A typed edge snaps as a drag of that edge does, the other edge staying put.
TEST_F(BarcodeBoxEditing, ATypedLeftOrRightSnapsToAWholeSize)
{
    SetBox(CRect(1000, 0, 1452, 150));
    Edit(3, QStringLiteral("2000"));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(1000, 0, 1000 + 904, 150));
    Edit(1, QStringLiteral("600"));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(1904 - 1356, 0, 1904, 150));
    Edit(3, QStringLiteral("700"));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(548, 0, 548 + 452, 150)) << "never below one column a module";
    SetBox(CRect(0, 0, 452, 150));
    Edit(1, QStringLiteral("100"));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(0, 0, 452, 150));
    // A box narrower than the smallest size, its right edge too near the origin for it.
    SetBox(CRect(0, 0, 300, 150));
    ScriptedPrompts prompts;
    Edit(1, QStringLiteral("10"));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(0, 0, 300, 150));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
        "\"10\" cannot be the left edge, so the barcode was not changed. At its narrowest the barcode is 452 units "
        "wide, so with its right edge at 300 it would start before the strip.");
}

TEST_F(BarcodeBoxEditing, AStoredBoxIsKeptUntilTheOperatorResizesIt)
{
    ScriptedPrompts prompts;
    prompts.fileAnswers.push_back(FixturePath("golden_message.VRX"));
    Command(ID_FILE_OPEN);
    const auto stored = std::find_if(doc().Objects().begin(), doc().Objects().end(),
        [](const MsgObject& object) { return object.type == OBJ_BARCODE; });
    ASSERT_NE(stored, doc().Objects().end());
    id = stored->id;
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(710, 0, 900, 150));

    // Moved by its body, it keeps its width; a change of its symbol refits it.
    Track(Pixel(800, 75), Pixel(820, 85));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(730, 10, 920, 160));
    EXPECT_EQ(doc().SelectedId(), id);
    Edit(7, QStringLiteral("CODE128"));
    EXPECT_EQ(Barcode().tracker.m_rect, CRect(730, 10, 730 + 352, 160));
    EXPECT_EQ(Record().symbology, 3);
}

// The operator's hands on a new barcode: the property grid's cells clicked and typed into, keys
// going where the keyboard delivers them, the message saved and its "1.bin" read.
class BarcodeTypedInTheGrid : public BarcodeOnCanvas, public testing::Test
{
protected:
    void SetUp() override
    {
        MakeBarcode();
        PumpMessages();
    }

    CGridCtrl& grid() const { return *editor.Properties()->Grid(); }

    void Click(int row) const
    {
        CRect cell;
        ASSERT_TRUE(grid().GetCellRect(row, 1, &cell));
        SimulateMouse(&grid(), WM_LBUTTONDOWN, cell.CenterPoint());
        SimulateMouse(&grid(), WM_LBUTTONUP, cell.CenterPoint());
        PumpMessages();
    }

    // Types into a row's value cell a key at a time, each handled before the next comes, as from
    // a keyboard, and ends the edit with Enter; the messages it gave.
    std::vector<QString> Type(int row, const QString& typed)
    {
        prompts.messages.clear();
        Click(row);
        // A click on the cell that has the focus opens its edit on the text it shows: the typing
        // replaces that text.
        if (grid().IsItemEditing(row, 1)) {
            EXPECT_TRUE(PressKeyAsDelivered('A', Qt::ControlModifier));
            PumpMessages();
        }
        for (const QChar c : typed) {
            EXPECT_TRUE(TypeAsDelivered(QString(c)));
            PumpMessages();
        }
        EXPECT_TRUE(grid().IsItemEditing(row, 1));
        EXPECT_TRUE(PressKeyAsDelivered(VK_RETURN));
        PumpMessages();
        std::vector<QString> texts;
        for (const ScriptedPrompts::Message& message : prompts.messages)
            texts.push_back(message.text);
        return texts;
    }

    void ExpectKeysInTheGrid() const
    {
        EXPECT_EQ(CWnd::GetFocus(), &grid());
        EXPECT_EQ(QApplication::focusWidget(), grid().ClientWidget());
    }

    // Saves the message and reads the barcode's columns of "1.bin" as `format`.
    Decoded SavedAndRead(ZXing::BarcodeFormat format)
    {
        prompts.messages.clear();
        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("typed.VRX")));
        Command(ID_FILE_SAVE);
        EXPECT_TRUE(prompts.messages.empty());
        const auto bytes = FileSystem::ReadFile(work.filePath(QStringLiteral("typed/1.bin")), 1 << 24);
        if (!bytes) return {};
        const auto file = ParsePrinterBitmap(QByteArray::fromStdString(*bytes));
        if (!file) return {};
        ZXing::DecodeHints hints = OnlyFormats(format);
        hints.setReturnCodabarStartEnd(true);
        return DecodeDots(ColumnsOfBox(*file, Barcode().tracker.m_rect), hints, 3);
    }

    // Opens the saved message again and selects its barcode: the grid shows its data.
    QString ReopenedData()
    {
        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("typed/1.VRX")));
        Command(ID_FILE_OPEN);
        const auto found = std::find_if(doc().Objects().begin(), doc().Objects().end(),
            [](const MsgObject& object) { return object.type == OBJ_BARCODE; });
        if (found == doc().Objects().end()) return QString();
        doc().SetCurrentObject(*found);
        doc().SetSelectedId(found->id);
        doc().UpdateAllViews(nullptr);
        return grid().GetItemText(9, 1);
    }

    ScriptedPrompts prompts;
    QTemporaryDir work;
};

struct CheckDigitCase : SymbologyCase
{
    const char* wrong;
    const char* right;
};

class CheckDigitTyped : public BarcodeTypedInTheGrid, public testing::WithParamInterface<CheckDigitCase>
{
};

// Data whose last digit is not the check digit the symbol prints is refused, naming the digit;
// the keys stay in the grid, and the data that is taken prints, saves and reopens as shown.
TEST_P(CheckDigitTyped, AWrongCheckDigitIsRefusedAndTheRightOnePrintsAsShown)
{
    const CheckDigitCase& c = GetParam();
    ASSERT_TRUE(Type(7, QString::fromLatin1(c.symbology)).empty());
    const QString right = QString::fromLatin1(c.right);
    const std::vector<QString> refused = Type(9, QString::fromLatin1(c.wrong));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("check digit, which must be %1").arg(right.back())))
        << refused[0].toStdString();
    EXPECT_TRUE(refused[0].contains(u'"' + right + u'"'));
    EXPECT_EQ(Record().data, "123");
    EXPECT_EQ(grid().GetItemText(9, 1), "123");
    ExpectKeysInTheGrid();

    EXPECT_TRUE(Type(9, right).empty());
    EXPECT_EQ(grid().GetItemText(9, 1), right);
    const Decoded read = SavedAndRead(c.format);
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(QString::fromStdString(read.text), right);
    EXPECT_EQ(ReopenedData(), right);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckDigitTyped,
    testing::Values(
        CheckDigitCase { { "Ean13", "EAN13", ZXing::BarcodeFormat::EAN13 }, "5901234123458", "5901234123457" },
        CheckDigitCase { { "Ean8", "EAN8", ZXing::BarcodeFormat::EAN8 }, "96385073", "96385074" }),
    kCaseName);

// A new barcode becomes a Codabar that scans by the grid alone, its symbology chosen before or
// after its data: the start and stop characters a reader needs are added, and the operator told.
TEST_F(BarcodeTypedInTheGrid, CodabarIsReachedInEitherOrderAndAlwaysScans)
{
    std::vector<QString> told = Type(7, QStringLiteral("CODABAR"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains(QStringLiteral("\"A123B\": "))) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral(", so both were added."))) << told[0].toStdString();
    EXPECT_EQ(grid().GetItemText(9, 1), "A123B");
    // Typed whole, or with one end or both left out, it is taken as it is or completed, and the
    // operator is told exactly which end was added.
    const struct
    {
        const char* typed;
        const char* kept;
        const char* told;
    } typedCases[] = {
        { "40156", "A40156B", ", so both were added." },
        { "A40156", "A40156B", ", so the stop character was added." },
        { "C40156D", "C40156D", nullptr },
        { "40156D", "A40156D", ", so the start character was added." },
    };
    for (const auto& c : typedCases) {
        SCOPED_TRACE(c.typed);
        told = Type(9, QString::fromLatin1(c.typed));
        EXPECT_EQ(grid().GetItemText(9, 1), c.kept);
        EXPECT_EQ(Record().data, c.kept);
        EXPECT_EQ(Barcode().charCount, 7u);
        if (!c.told) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.kept))));
        EXPECT_TRUE(told[0].endsWith(QString::fromLatin1(c.told))) << told[0].toStdString();
    }
    // Too short a symbol for a reader, or a start character inside, is refused.
    for (const char* refused : { "1", "A1B", "4A0156" }) {
        told = Type(9, QString::fromLatin1(refused));
        ASSERT_EQ(told.size(), 1u) << refused;
        EXPECT_TRUE(told[0].contains(QStringLiteral("cannot be printed as CODABAR")));
        EXPECT_EQ(Record().data, "A40156D");
    }
    Decoded read = SavedAndRead(ZXing::BarcodeFormat::Codabar);
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(read.text, "A40156D");
    EXPECT_EQ(ReopenedData(), "A40156D");

    // Data first, while the symbology is still EAN13.
    Command(ID_TOOL_BARCODE);
    id = doc().SelectedId();
    PumpMessages();
    EXPECT_TRUE(Type(9, QStringLiteral("40156")).empty());
    EXPECT_EQ(Type(7, QStringLiteral("CODABAR")).size(), 1u);
    EXPECT_EQ(Record().symbology, 4);
    EXPECT_EQ(grid().GetItemText(9, 1), "A40156B");
    read = SavedAndRead(ZXing::BarcodeFormat::Codabar);
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(read.text, "A40156B");
}

// Code 128 "123": 88 modules, 352 units at a column a module.
TEST_F(BarcodeTypedInTheGrid, ARefitStaysWithinWhatTheMessageFileStoresOrIsRefused)
{
    ASSERT_TRUE(Type(7, QStringLiteral("CODE128")).empty());
    const int left = Barcode().tracker.m_rect.left;
    ASSERT_TRUE(Type(3, QStringLiteral("90000")).empty());
    ASSERT_GT(Barcode().tracker.m_rect.right, 89000);
    // Fifty letters (start, 50 characters, check, stop and the quiet zones: 605 modules) keep as
    // many columns a module as end within the file, not the 255 the box had.
    const QString fifty(50, u'A');
    EXPECT_TRUE(Type(9, fifty).empty());
    constexpr int kFiftyLettersWidth = 605 * 4;
    EXPECT_EQ(Barcode().tracker.m_rect,
        CRect(left, 0, left + (99999 - left) / kFiftyLettersWidth * kFiftyLettersWidth, 150));
    Decoded read = SavedAndRead(ZXing::BarcodeFormat::Code128);
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(QString::fromStdString(read.text), fifty);

    // Near the end of the file not even a column a module fits: the edit is refused.
    ASSERT_TRUE(Type(9, QStringLiteral("123")).empty());
    ASSERT_TRUE(Type(3, QStringLiteral("99900")).empty());
    ASSERT_TRUE(Type(1, QString::number(Barcode().tracker.m_rect.right - 400)).empty());
    const CRect nearTheEnd = Barcode().tracker.m_rect;
    EXPECT_EQ(nearTheEnd.Width(), 352);
    const std::vector<QString> refused = Type(9, fifty);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("so the barcode was not changed"))) << refused[0].toStdString();
    EXPECT_EQ(Record().data, "123");
    EXPECT_EQ(Barcode().tracker.m_rect, nearTheEnd);
    EXPECT_EQ(grid().GetItemText(9, 1), "123");
    ExpectKeysInTheGrid();
    read = SavedAndRead(ZXing::BarcodeFormat::Code128);
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(read.text, "123");
}

} // namespace
