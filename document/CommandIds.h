#pragma once

#include "WinTypes.h"

// Command ids the document handles.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 32842;
constexpr UINT ID_DELETE_SELECTED = 32816;
constexpr UINT ID_LOCK_SELECTED = 32818;
constexpr UINT ID_SET_FONT = 32820;
