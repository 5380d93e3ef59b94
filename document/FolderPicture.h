#pragma once

#include "ImgContent.h"

#include <QString>

// A message folder unpacked from an archive made on Windows names its pictures' files in the
// code page, as "1.VRX" names the pictures; a folder the editor wrote names them as the system
// spells file names. Both are found, and a save keeps each file under the name it has.

// The file of the picture named name in folder: the file of that name where there is one, else
// one whose name is the name's bytes in the code page, else the file of that name (missing).
QString PictureFileInFolder(const QString& folder, const QString& name);

// The name a picture's file keeps in a message folder: the record's file name, or its spelling
// in the code page where the picture's file (its source) is named so.
QString PictureFileName(const ImgContent& image);
