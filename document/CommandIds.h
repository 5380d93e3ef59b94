/*
 * Fixed UINT command ids the document dispatches on: the file, delete, lock and font commands it
 * handles itself, then the tool, zoom, size and nudge commands it forwards to the canvas.
 */
#pragma once

#include "WinTypes.h"

// Command ids the document handles.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
// The first block is not in value order; ID_FILE_SAVE_AS and the three commands below it sit far
// from the 576xx file ids.
constexpr UINT ID_FILE_SAVE_AS = 32842;
constexpr UINT ID_DELETE_SELECTED = 32816;
constexpr UINT ID_LOCK_SELECTED = 32818;
constexpr UINT ID_SET_FONT = 32820;

// Tool, zoom, size and nudge commands: the document hands them to the canvas, so they work
// whichever pane has the focus.
constexpr UINT ID_TOOL_TEXT = 32771;
constexpr UINT ID_TOOL_DATETIME = 32772;
constexpr UINT ID_TOOL_MONTH = 32773;
constexpr UINT ID_TOOL_DAY = 32774;
constexpr UINT ID_TOOL_HOUR = 32775;
constexpr UINT ID_TOOL_MINUTE = 32776;
constexpr UINT ID_TOOL_EXPIRY_YEAR = 32777;
constexpr UINT ID_TOOL_EXPIRY_MONTH = 32778;
constexpr UINT ID_TOOL_EXPIRY_DAY = 32779;
constexpr UINT ID_TOOL_DAY_OF_YEAR = 32780;
constexpr UINT ID_TOOL_COUNTER8 = 32781;
constexpr UINT ID_TOOL_COUNTER4 = 32782;
constexpr UINT ID_TOOL_IMAGE = 32783;
constexpr UINT ID_TOOL_BARCODE = 32784;
constexpr UINT ID_ZOOM_CYCLE = 32793;
// ID_TOOL_COUNTER sits by value after the zoom-cycle id, away from ID_TOOL_COUNTER8 and
// ID_TOOL_COUNTER4.
constexpr UINT ID_TOOL_COUNTER = 32803;
constexpr UINT ID_TOOL_SELECT = 32810;
constexpr UINT ID_TOOL_LINE = 32811;
constexpr UINT ID_TOOL_RECTANGLE = 32812;
constexpr UINT ID_TOOL_ELLIPSE = 32813;
constexpr UINT ID_ZOOM_IN = 32814;
constexpr UINT ID_ZOOM_OUT = 32815;
constexpr UINT ID_HEIGHT_INCREASE = 32821;
constexpr UINT ID_HEIGHT_DECREASE = 32822;
constexpr UINT ID_WIDTH_INCREASE = 32823;
constexpr UINT ID_WIDTH_DECREASE = 32824;
// The four nudge ids run in a row, 32832 to 32835, in the order up, down, left and right.
constexpr UINT ID_MOVE_UP = 32832;
constexpr UINT ID_MOVE_DOWN = 32833;
constexpr UINT ID_MOVE_LEFT = 32834;
constexpr UINT ID_MOVE_RIGHT = 32835;
