/*
 * Finds a picture's file in a message folder under either its own name or the name its code-page
 * bytes spell on disk, and picks which of the two spellings a save keeps.
 */
#include "FolderPicture.h"

#include "AnsiCodePage.h"
#include "FileSystem.h"

namespace {

// The name whose bytes on disk are the name's bytes in the code page.
QString CodePageSpelling(const QString& name)
{
    return FileSystem::NameFromNative(ToAnsi(name));
}

} // namespace

QString PictureFileInFolder(const QString& folder, const QString& name)
{
    const QString path = FileSystem::PathInFolder(folder, name);
    if (FileSystem::KindOf(path) == FileSystem::EntryKind::File) return path;
    const QString spelling = CodePageSpelling(name);
    // When the code-page spelling equals the name, there is no second file to try, so the path of
    // the missing file is returned.
    if (spelling == name) return path;
    const QString codePagePath = FileSystem::PathInFolder(folder, spelling);
    return FileSystem::KindOf(codePagePath) == FileSystem::EntryKind::File ? codePagePath : path;
}

QString PictureFileName(const ImgContent& image)
{
    const QString sourceName = image.sourcePath.mid(image.sourcePath.lastIndexOf(u'/') + 1);
    // The source's spelling is kept only when it differs from fileName yet matches fileName's
    // code-page spelling.
    return sourceName != image.fileName && sourceName == CodePageSpelling(image.fileName) ? sourceName : image.fileName;
}
