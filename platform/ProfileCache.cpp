#include "ProfileCache.h"

#include "FileSystem.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A program reads a few profiles; more than this many files in turn are read again as needed.
constexpr std::size_t kKeptFiles = 8;

// A file system may keep times as coarsely as in two-second steps (FAT): a file whose times lie
// closer than this to the moment it was read may change again without its stamp changing.
constexpr std::int64_t kSettlingNs = 2'000'000'000;

struct Kept
{
    QString path;
    FileSystem::FileStamp stamp;
    std::int64_t readAtNs = 0; // taken before the file was opened
    std::string bytes; // what the text was parsed from
    std::shared_ptr<const ProfileText> text;

    bool Settled() const { return std::max(stamp.modifiedNs, stamp.changedNs) < readAtNs - kSettlingNs; }
};

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::mutex g_mutex;
std::vector<Kept> g_kept; // the file read last first

std::vector<Kept>::iterator Find(const QString& path)
{
    return std::find_if(g_kept.begin(), g_kept.end(), [&path](const Kept& kept) { return kept.path == path; });
}

} // namespace

namespace ProfileCache {

std::shared_ptr<const ProfileText> Text(const QString& path)
{
    const std::lock_guard lock(g_mutex);
    auto kept = Find(path);
    const auto stamp = FileSystem::StampOf(path);
    if (kept != g_kept.end() && stamp && kept->stamp == *stamp && kept->Settled()) {
        std::rotate(g_kept.begin(), kept, kept + 1);
        return g_kept.front().text;
    }

    const std::int64_t readAtNs = NowNs();
    auto file = stamp ? FileSystem::ReadStampedFile(path, ProfileText::kMaxBytes) : std::nullopt;
    if (!file) {
        if (kept != g_kept.end()) g_kept.erase(kept);
        return nullptr;
    }
    if (kept == g_kept.end()) {
        if (g_kept.size() == kKeptFiles) g_kept.pop_back();
        kept = g_kept.insert(g_kept.end(), Kept { path, {}, 0, {}, nullptr });
    }
    // Bytes as they were keep their parsed text.
    if (!kept->text || kept->bytes != file->bytes) {
        kept->text = std::make_shared<const ProfileText>(ProfileText::FromBytes(file->bytes));
        kept->bytes = std::move(file->bytes);
    }
    kept->stamp = file->stamp;
    kept->readAtNs = readAtNs;
    std::rotate(g_kept.begin(), kept, kept + 1);
    return g_kept.front().text;
}

void Forget(const QString& path)
{
    const std::lock_guard lock(g_mutex);
    if (const auto kept = Find(path); kept != g_kept.end()) g_kept.erase(kept);
}

} // namespace ProfileCache
