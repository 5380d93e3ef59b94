#pragma once

#include "ImgContent.h"

#include <QString>

#include <vector>

// The name under which a picked bitmap is kept in the message folder and stored in "1.VRX".
// It is the picked file's name where that takes no other file's place, made one that a line of
// "1.VRX" carries and reads back as itself: every character that is a blank or control, one of
// ^ / \ : * ? " < > |, or no character of the code page (or one whose bytes hold a '^' or '\')
// becomes '_', and ".VRX", which the transfer takes for a message file, becomes "_VRX". When
// that name is one the save writes itself ("1.VRX", "1.bin", "v<n>.bin"), or names a different
// picture of the message or an entry of the folder other than a file with the same bytes, the
// first free one of name-2, name-3, ... (before the extension) is taken. Names are compared in
// any case, as the printer's drive does; a picture or file with the same bytes under the name in
// another case gives its own spelling, so the two share one copy.
// folder: the message folder, empty while the message has none; images: the message's records.
QString ChooseImageFileName(const QString& pickedPath, const QString& folder, const std::vector<ImgContent>& images);

// The name under which a picture not yet in the folder (a picked one, or one of a message saved
// elsewhere) is copied there by a save: its own name by the same rules, or the first free variant.
QString ImageFileNameIn(const ImgContent& image, const QString& folder, const std::vector<ImgContent>& images);
