#include "StageImageInFolder.h"

#include "FileSystem.h"
#include "FolderPicture.h"
#include "MessageFolder.h"

#include <cerrno>

namespace {

// A picture never takes the place of a file of the message itself, nor leaves the folder.
bool IsPictureName(const QString& fileName)
{
    return !fileName.isEmpty() && fileName != u"." && fileName != u".." && !fileName.contains(u'/')
        && !fileName.contains(u'\\') && !IsSavedFileName(fileName);
}

} // namespace

bool StageImageInFolder(const QString& folder, const ImgContent& image)
{
    const QString name = PictureFileName(image);
    if (folder.isEmpty() || !IsPictureName(image.fileName) || !IsPictureName(name)) {
        FileSystem::SetLastError(EINVAL);
        return false;
    }
    return FileSystem::CopyToNewFile(image.sourcePath, FileSystem::PathInFolder(folder, name));
}
