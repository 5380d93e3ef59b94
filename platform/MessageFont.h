#pragma once

#include "LOGFONTW.h"

// The font the system uses for message boxes and dialogs: the application's default font.
LOGFONTW GetMessageFont();
