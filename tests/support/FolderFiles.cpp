/*
 * Writes and reads test files with the standard library, and turns folder trees into maps from
 * relative name to content so a folder can be compared before and after a save. Lay writes back
 * what Snapshot produces. WithSetAsideBack and FilesLost read the staging folder's aside and new
 * subfolders.
 */
#include "FolderFiles.h"

#include "FileSystem.h"

#include <fstream>
#include <functional>

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // Opens with truncation, so an existing file is replaced whole.
    std::ofstream(path, std::ios::binary) << bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    Put(fs::path(path.toStdString()), bytes.toStdString());
}

std::string Get(const fs::path& path)
{
    std::error_code error;
    // is_regular_file follows links; with the error_code overload, a missing path gives false
    // instead of throwing.
    if (!fs::is_regular_file(path, error)) return std::string();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QByteArray ReadBytes(const QString& path)
{
    return QByteArray::fromStdString(Get(fs::path(path.toStdString())));
}

namespace {

std::string FingerprintOf(const std::string& bytes)
{
    // For example, "abc" becomes "3 bytes #" followed by its hash. std::hash values depend on the
    // library build, so fingerprints compare only within one build.
    return std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string> {}(bytes));
}

} // namespace

std::string Fingerprint(const fs::path& path)
{
    return fs::is_regular_file(path) ? FingerprintOf(Get(path)) : "<no file>";
}

std::map<std::string, std::string> Snapshot(const fs::path& root, const fs::path& skip, FileDetail detail)
{
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (!skip.empty() && path == skip) {
            // Keeps the iterator from entering the skipped folder, so its whole subtree is left
            // out, not only its own entry.
            it.disable_recursion_pending();
            continue;
        }
        // Lexically: a link's own name, never where it leads.
        const std::string name = path.lexically_relative(root).string();
        // Tested before is_regular_file, which follows links, so a link is shown by its target and
        // never by the content it leads to.
        if (it->is_symlink()) {
            entries[name] = "-> " + fs::read_symlink(path).string();
        } else if (it->is_regular_file()) {
            const std::string bytes = Get(path);
            entries[name] = detail == FileDetail::Bytes ? bytes : FingerprintOf(bytes);
        } else {
            entries[name] = "<folder>";
        }
    }
    return entries;
}

void Lay(const fs::path& folder, const std::map<std::string, std::string>& entries)
{
    fs::create_directories(folder);
    for (const auto& [name, bytes] : entries) {
        // A value of exactly "<folder>" always makes a folder, so a file whose bytes are that
        // string is laid as a folder.
        if (bytes == "<folder>") fs::create_directories(folder / name);
        else Put(folder / name, bytes);
    }
}

QString Q(const fs::path& path)
{
    return FileSystem::NameFromNative(path.native());
}

std::map<std::string, std::string> WithSetAsideBack(const std::filesystem::path& folder, const std::string& staging)
{
    std::map<std::string, std::string> files = Snapshot(folder, folder / staging);
    // Entries from aside overwrite same-named entries of the folder.
    for (const auto& [name, bytes] : Snapshot(folder / staging / "aside"))
        files[name] = bytes;
    return files;
}

std::vector<std::string> FilesLost(
    const std::filesystem::path& folder, const std::string& staging, const std::map<std::string, std::string>& files)
{
    const std::map<std::string, std::string> now = Snapshot(folder);
    const auto holds = [&](const std::string& name, const std::string& bytes) {
        const auto found = now.find(name);
        return found != now.end() && found->second == bytes;
    };
    std::vector<std::string> lost;
    for (const auto& [name, bytes] : files)
        if (!holds(name, bytes) && !holds(staging + "/new/" + name, bytes)) lost.push_back(name);
    return lost;
}
