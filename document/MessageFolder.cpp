/*
 * Decides which files and folders belong to a saved message: it recognizes message files, printer
 * files and digit strips, picks a folder's message file by one fixed rule, and maps a path chosen
 * in the save dialog to the folder a save may write into. MessageFolderFor, IsMessageFolder and
 * IsMessageFolderFile all go through MessageFileIn, so every check agrees on which file is the
 * message file. Folder strings carry a trailing '/', as FolderOf returns them.
 */
#include "MessageFolder.h"

#include "FileSystem.h"

#include <algorithm>

namespace {

// A digit strip: "v", one or more digits, ".bin".
bool IsDigitStripName(QStringView name)
{
    constexpr QStringView end = u".bin";
    // At least one digit is required: "v.bin" has 5 characters and is rejected, while "v1.bin" has
    // 6.
    if (name.size() <= end.size() + 1 || (name.front() != u'v' && name.front() != u'V')
        || !name.endsWith(end, Qt::CaseInsensitive))
        return false;
    // The part between the leading 'v' and ".bin": for "V12.bin" (size 7) this is mid(1, 2),
    // giving "12".
    const QStringView digits = name.mid(1, name.size() - 1 - end.size());
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString FolderOf(const QString& path)
{
    // Without any '/', lastIndexOf gives -1 and the result is empty; MessageFolderFor then falls
    // back to the current folder.
    return path.left(path.lastIndexOf(u'/') + 1);
}

const QString& MessageFileName()
{
    static const QString name = QStringLiteral("1.VRX");
    return name;
}

const QString& PrinterFileName()
{
    static const QString name = QStringLiteral("1.bin");
    return name;
}

bool IsMessageFileName(const QString& name)
{
    // The name must be longer than the extension, so ".vrx" alone is not a message file.
    return name.size() > kMessageFileExtension.size() && name.endsWith(kMessageFileExtension, Qt::CaseInsensitive);
}

QString PrinterFileOf(const QString& messageFile)
{
    // "Label7.VRX" becomes "Label7.bin"; the last four characters are cut whatever they are.
    return messageFile.chopped(kMessageFileExtension.size()) + QStringLiteral(".bin");
}

QString MessageFileIn(const QString& folder)
{
    return MessageFileIn(ListedFolder(folder));
}

QString MessageFileIn(const ListedFolder& folder)
{
    QStringList names = folder.Names();
    // One order on every disk, whatever order the folder lists them in.
    names.sort();
    QString found;
    for (const QString& name : names) {
        if (!IsMessageFileName(name) || folder.Kind(name) != FileSystem::EntryKind::File) continue;
        // The exact saved name ends the search at once.
        if (name == MessageFileName()) return name;
        const bool saved = name.compare(MessageFileName(), Qt::CaseInsensitive) == 0;
        // Otherwise the first name in sorted order is kept, unless a case variant of "1.VRX" comes
        // later: with "0.VRX" and "1.vrx", "1.vrx" replaces "0.VRX", and once a variant is held it
        // is never replaced.
        if (found.isEmpty() || (saved && found.compare(MessageFileName(), Qt::CaseInsensitive) != 0)) found = name;
    }
    return found;
}

std::optional<QString> MessageFolderFor(const QString& chosenPath)
{
    // "C:/x/Label7.VRX" gives parent "C:/x/" and name "Label7", and therefore the folder
    // "C:/x/Label7/".
    QString parent = FolderOf(chosenPath);
    QString name = chosenPath.mid(parent.size());
    if (parent.isEmpty()) parent = FileSystem::CurrentFolder() + u'/';
    if (name.endsWith(kMessageFileExtension, Qt::CaseInsensitive)) name.chop(kMessageFileExtension.size());
    if (name.isEmpty() || name == u"." || name == u"..") return std::nullopt;

    const QString folder = parent + name + u'/';
    // The path is checked without its trailing '/', so a file or any other non-folder entry at
    // that name is seen as such and refused.
    switch (FileSystem::KindOf(parent + name)) {
    case FileSystem::EntryKind::Missing:
        return folder;
    case FileSystem::EntryKind::Folder:
        if (FileSystem::IsRoot(folder)) return std::nullopt;
        // Only an empty folder or one that is already a message folder is accepted, because a save
        // removes the saved-kind files it finds there.
        if (!FolderHasEntries(folder) || IsMessageFolder(folder)) return folder;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool IsMessageFolder(const QString& folder)
{
    // Its "1.bin" may be missing (a folder copied without it): the save makes it again, and its
    // clean-up takes only the kinds of files a save writes.
    return FileSystem::IsRealFolder(folder) && !FileSystem::IsRoot(folder)
        && MessageFileIn(folder).compare(MessageFileName(), Qt::CaseInsensitive) == 0;
}

bool IsMessageFolderFile(const QString& path)
{
    const QString folder = FolderOf(path);
    // The name part must be "1.VRX" in any case, and its folder must pass the full message-folder
    // test.
    return path.mid(folder.size()).compare(MessageFileName(), Qt::CaseInsensitive) == 0 && IsMessageFolder(folder);
}

bool IsSavedFileName(const QString& name)
{
    return IsMessageFileName(name) || name.compare(PrinterFileName(), Qt::CaseInsensitive) == 0
        || IsDigitStripName(name);
}

bool BelongsToMessage(const QString& name, const QString& messageFile, const QSet<QString>& pictures)
{
    // The printer file named after the message file counts only when messageFile really is a
    // message file name, because PrinterFileOf cuts the extension blindly.
    return IsSavedFileName(name) || (IsMessageFileName(messageFile) && name == PrinterFileOf(messageFile))
        || pictures.contains(name);
}

bool FolderHasEntries(const QString& path)
{
    if (!FileSystem::IsRealFolder(path)) return false;
    const auto names = FileSystem::ListFolder(path);
    // A folder whose listing cannot be read counts as having no entries.
    return names && !names->isEmpty();
}
