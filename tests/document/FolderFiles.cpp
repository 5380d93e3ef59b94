/*
 * Helpers that write, read and list files on disk for the save tests. Snapshot walks a tree into a
 * name-to-content map, so two folders compare with one equality.
 */
#include "FolderFiles.h"

#include "FileSystem.h"

#include <fstream>

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> Snapshot(const fs::path& root, const fs::path& skip)
{
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        // The skipped entry is left out and, when it is a folder, never descended into.
        if (!skip.empty() && path == skip) {
            it.disable_recursion_pending();
            continue;
        }
        // Lexically: a link's own name, never where it leads.
        const std::string name = path.lexically_relative(root).string();
        // Tested before is_regular_file, which follows a link and would record its target's bytes.
        if (it->is_symlink())
            entries[name] = "-> " + fs::read_symlink(path).string();
        else if (it->is_regular_file())
            entries[name] = Get(path);
        else
            entries[name] = "<folder>";
    }
    return entries;
}

QString Q(const fs::path& path)
{
    return FileSystem::NameFromNative(path.native());
}
