#pragma once

#include "ImgContent.h"

#include <QString>

// Copies an image's bitmap file (its sourcePath) into a save's staging folder under its fileName
// (spelt in the code page where the source is named so: PictureFileName), where no file of that
// name stands yet, without a flush of its own: the commit flushes all staged files at once.
// Refuses an empty folder, a file name that would leave the folder or that a save writes itself
// ("1.VRX", "1.bin", "v<n>.bin"), and a name already taken; false when nothing was copied.
bool StageImageInFolder(const QString& folder, const ImgContent& image);
