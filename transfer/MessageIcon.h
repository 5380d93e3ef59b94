#pragma once

#include "Resources.h"

// The picture of a message folder in the file-transfer dialog's lists and drag image: a folder
// with a printed label, drawn at the given size in pixels.
IconResource MessageIcon(int size);
