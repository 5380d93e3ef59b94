/*
 * Copies a picture's source file into a folder under its stored name, atomically, and refuses an
 * empty folder or an unsafe name.
 */
#include "CopyImageToFolder.h"

#include "AtomicFile.h"

namespace {

bool StaysInFolder(const QString& fileName)
{
    return !fileName.isEmpty() && fileName != u"." && fileName != u".." && !fileName.contains(u'/')
        && !fileName.contains(u'\\');
}

} // namespace

QString PathInFolder(const QString& folder, const QString& fileName)
{
    // The '/' is added only when missing: "a/" and "a" both give "a/x.bmp".
    return folder.endsWith(u'/') ? folder + fileName : folder + u'/' + fileName;
}

bool CopyImageToFolder(const QString& folder, const ImgContent& image)
{
    if (folder.isEmpty() || !StaysInFolder(image.fileName)) return false;
    return CopyFileAtomically(image.sourcePath, PathInFolder(folder, image.fileName));
}
