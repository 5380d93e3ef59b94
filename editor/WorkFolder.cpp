/*
 * Picks the starting work folder, trims a picked folder and makes a folder current. StartFolder
 * falls back to the home folder; Enter reports failure as nothing.
 */
#include "WorkFolder.h"

#include "FileSystem.h"

namespace WorkFolder {

QString StartFolder(const QString& programFolder)
{
    if (!programFolder.isEmpty() && FileSystem::IsWritableFolder(programFolder)) return programFolder;
    QString home = FileSystem::HomeFolder();
    if (!home.endsWith(u'/')) home += u'/';
    return home;
}

QString FromPicked(const QString& picked)
{
    QString folder = picked;
    // The size check keeps the root "/" whole.
    if (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

std::optional<QString> Enter(const QString& folder)
{
    if (folder.isEmpty() || !FileSystem::SetCurrentFolder(folder)) return std::nullopt;
    return folder;
}

} // namespace WorkFolder
