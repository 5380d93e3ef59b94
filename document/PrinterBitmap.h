#pragma once

#include "MsgObject.h"
#include "ObjectRecords.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CBitmap;

// The printer's picture format: a 16-byte header whose first three bytes hold the column count
// big-endian (the rest zero), then 19 bytes per column of 152 dots, dot 8j + k in bit k of
// byte j, the top dot first. A set bit prints.
constexpr int kPrinterDots = 152;
constexpr int kPrinterColumnBytes = 19;
constexpr int kPrinterHeaderBytes = 16;
constexpr int kMaxPrinterColumns = 0xFFFFFF;

using PrinterColumn = std::array<std::uint8_t, kPrinterColumnBytes>;
using PrinterColumns = std::vector<PrinterColumn>;

// The first `count` columns of a rendered picture; every pixel that is not pure white is a dot.
PrinterColumns ColumnsFromPicture(const CBitmap& picture, int count);

// Every second column, starting with the first; an odd last column goes.
PrinterColumns HalveColumns(const PrinterColumns& columns);
// Every second column, digit cell by digit cell: the ten cells of a digit strip keep the same
// number of columns each.
PrinterColumns ShrinkDigitColumns(const PrinterColumns& columns);

// The file's bytes, header and columns; empty when there are more columns than the header holds.
QByteArray PrinterBitmapBytes(const PrinterColumns& columns);
// The columns of a file's bytes; nothing when the bytes are not exactly a header and the
// columns it announces.
std::optional<PrinterColumns> ParsePrinterBitmap(const QByteArray& bytes);

// Writes the file under a temporary name and renames it into place.
bool WritePrinterBitmap(const QString& path, const PrinterColumns& columns);

// Rewrite a file with HalveColumns or ShrinkDigitColumns: 1 when done, 0 when the file cannot
// be read, is not a printer bitmap, or cannot be written (it is then left as it was).
int HalveBinFile(const QString& path);
int ShrinkVarBinFile(const QString& path);

// The two writers below write their file without flushing it: a save writes them into its
// staging folder and flushes that as a whole (FolderCommit).

// "1.bin": the fixed content of the message (texts, the literal texts of date/time groups,
// images, barcodes and shapes) rendered at scale 2 over messageLength units and halved.
bool ExportMessageBin(
    const QString& path, const std::vector<MsgObject>& objects, int messageLength, const ObjectRecords& records);

// The digit strip of a variable object: "0123456789" in the object's font and band, ten cells
// as wide as one of its characters, shrunk cell by cell. Written to DigitStripPath(folder, line).
bool ExportVarBin(const QString& folder, MsgObject object, int line, const ObjectRecords& records);
QString DigitStripPath(const QString& folder, int line);
