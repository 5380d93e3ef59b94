#pragma once

#include "ImgContent.h"
#include "MsgObject.h"
#include "_VRX_BARCODE_INFO.h"
#include "_VRX_COUNTER_INFO.h"
#include "_VRX_DRAW_INFO.h"

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

// A message file is small (at most 999 lines); anything far larger is not one.
constexpr std::size_t kMaxMessageFileBytes = 16 * 1024 * 1024;

// What a "1.VRX" holds, as records. The object of line n has id n - 1 (every line counts, group
// members and unreadable lines included), so members find their group by its line number.
// Image and barcode records come without dots: making those is the caller's business.
struct MessageFileContent
{
    std::vector<MsgObject> objects;
    std::vector<_VRX_COUNTER_INFO> counters;
    std::vector<_VRX_DRAW_INFO> shapes;
    std::vector<_VRX_BARCODE_INFO> barcodes;
    std::vector<ImgContent> images;
    // Number of lines read: the next free object id.
    int lineCount = 0;
};

// Reads the lines of a message file. Each line is read on its own: a short, damaged, overlong or
// unknown line is dropped or read as far as it goes and never touches another line. CR LF, LF and
// a bare CR each end a line; the last line needs no line end.
MessageFileContent ReadMessageText(std::string_view bytes);

// The number of lines ReadMessageText reads in the bytes, without reading them.
int CountMessageLines(std::string_view bytes);

// The message name from the first line of a message file: "Null" for an empty file or one that
// does not start with a message root; output unchanged when the file cannot be read.
void PeekMessageFileText(const QString& path, QString& output);
