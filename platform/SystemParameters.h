#pragma once

#include "WinTypes.h"

// The system settings the program reads, by their Win32 action codes.
constexpr UINT SPI_GETWORKAREA = 0x0030;
constexpr UINT SPI_GETDRAGFULLWINDOWS = 0x0026;

// Fills value with the setting; false for an action this layer does not know. Windows are
// dragged and sized with their contents shown, as desktops do today. The work area (a CRect) is
// the primary screen less the panels and docks of the desktop.
bool SystemParametersInfo(UINT action, UINT param, void* value, UINT winIni);
