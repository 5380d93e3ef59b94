/*
 * Finds the running executable through the /proc/self/exe link, and the folder holding it; a
 * failed read gives an empty path and an empty folder.
 */
#include "ProgramFolder.h"

#include "FileSystem.h"

#include <filesystem>
#include <system_error>

QString ProgramFilePath()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QString() : FileSystem::NameFromNative(path.native());
}

QString ProgramFolder()
{
    const QString path = ProgramFilePath();
    return path.left(path.lastIndexOf(u'/') + 1);
}
