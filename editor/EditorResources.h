#pragma once

#include "WinTypes.h"

// Resource ids of the editor window.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_OBJECTBAR = 130;
constexpr UINT IDR_CONTEXTMENU = 146;

// Registers the editor's menus, toolbars and accelerators under their resource ids. The menu
// captions registered here are placeholders: the frame and the views put the texts of
// "Language.ini" in their place.
void RegisterEditorResources();
