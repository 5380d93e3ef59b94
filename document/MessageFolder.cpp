#include "MessageFolder.h"

#include "FileSystem.h"

#include <QRegularExpression>

namespace {

constexpr QStringView kExtension = u".VRX";

bool HoldsFile(const QStringList& names, const QString& folder, QStringView wanted)
{
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0
            && FileSystem::KindOf(folder + name) == FileSystem::EntryKind::File)
            return true;
    return false;
}

} // namespace

const QString& MessageFileName()
{
    static const QString name = QStringLiteral("1.VRX");
    return name;
}

QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

std::optional<QString> MessageFolderFor(const QString& chosenPath)
{
    QString parent = FolderOf(chosenPath);
    QString name = chosenPath.mid(parent.size());
    if (parent.isEmpty()) parent = FileSystem::CurrentFolder() + u'/';
    if (name.endsWith(kExtension, Qt::CaseInsensitive)) name.chop(kExtension.size());
    if (name.isEmpty() || name == u"." || name == u"..") return std::nullopt;

    const QString folder = parent + name + u'/';
    switch (FileSystem::KindOf(parent + name)) {
    case FileSystem::EntryKind::Missing:
        return folder;
    case FileSystem::EntryKind::Folder:
        if (FileSystem::IsRoot(folder)) return std::nullopt;
        if (!FolderHasEntries(folder) || IsMessageFolder(folder)) return folder;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool IsMessageFolder(const QString& folder)
{
    if (!FileSystem::IsRealFolder(folder) || FileSystem::IsRoot(folder)) return false;
    const auto names = FileSystem::ListFolder(folder);
    return names && HoldsFile(*names, folder, MessageFileName()) && HoldsFile(*names, folder, u"1.bin");
}

bool IsMessageFolderFile(const QString& path)
{
    const QString folder = FolderOf(path);
    return path.mid(folder.size()).compare(MessageFileName(), Qt::CaseInsensitive) == 0 && IsMessageFolder(folder);
}

bool IsSavedFileName(const QString& name)
{
    static const QRegularExpression saved(QStringLiteral("^(1\\.vrx|1\\.bin|v[0-9]+\\.bin)$"),
        QRegularExpression::CaseInsensitiveOption);
    return saved.match(name).hasMatch();
}

bool FolderHasEntries(const QString& path)
{
    if (!FileSystem::IsRealFolder(path)) return false;
    const auto names = FileSystem::ListFolder(path);
    return names && !names->isEmpty();
}
