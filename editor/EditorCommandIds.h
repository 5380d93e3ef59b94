#pragma once

#include "WinTypes.h"

// Commands of the editor window that the document does not handle.
constexpr UINT ID_BLANK_BUTTON2 = 32790;
constexpr UINT ID_BLANK_BUTTON3 = 32791;
constexpr UINT ID_SET_WORK_PATH = 32792;
constexpr UINT ID_BLANK_BUTTON = 32804;
constexpr UINT ID_FILE_TRANSFER = 32838;
constexpr UINT ID_FILE_FIRST_ITEM = 32839;
