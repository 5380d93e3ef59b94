#pragma once

#include "ImgContent.h"

#include <QString>

// Copies an image's bitmap file (its sourcePath) into a folder under its fileName, replacing a
// file of that name. Refuses an empty folder, a file name that would leave the folder or that a
// save writes itself ("1.VRX", "1.bin", "v<n>.bin"), and a copy of a file onto itself; false when
// nothing was copied.
bool CopyImageToFolder(const QString& folder, const ImgContent& image);

// The same copy into a save's staging folder, where no file of that name stands yet: without a
// flush of its own, as the commit flushes all staged files at once.
bool StageImageInFolder(const QString& folder, const ImgContent& image);
