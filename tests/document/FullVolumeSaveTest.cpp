#include "CDravixDoc.h"
#include "FolderFiles.h"
#include "GoldenMessage.h"
#include "ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every entry below root, its files as fingerprints, so a failure reads short.
std::map<std::string, std::string> Fingerprints(const fs::path& root)
{
    return Snapshot(root, {}, FileDetail::Fingerprint);
}

// Writes past `bytes` into any one file fail as they would on a full disk, with a short write
// first: the size limit of the process, its signal ignored so the write returns an error.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// The golden message saved once into `folder`, whose files the later saves must leave alone.
class FullVolumeSave : public ::testing::Test
{
public:
    void SetUpMessage(const fs::path& folder)
    {
        FillGoldenMessage(doc, FixturePath(QStringLiteral("logo.bmp")));
        prompts.fileAnswers.push_back(Q(folder.string() + ".VRX"));
        doc.OnFileSave();
        ASSERT_TRUE(prompts.messages.empty());
        ASSERT_EQ(doc.FilePath(), Q(folder / "1.VRX"));
        // A later save writes something different, so a half-done one shows.
        MsgObject root = doc.GetMsgObject(0);
        root.text = QStringLiteral("changed");
        doc.SetMsgObject(root);
        expected = SavedWithRoom();
        for (const auto& entry : fs::directory_iterator(folder))
            largestFile = std::max(largestFile, static_cast<std::uintmax_t>(entry.file_size()));
    }

    // The files of the changed message as a save with room to spare writes them.
    std::map<std::string, std::string> SavedWithRoom()
    {
        QTemporaryDir elsewhere;
        prompts.fileAnswers.push_back(elsewhere.filePath(QStringLiteral("msg.VRX")));
        doc.OnFileSaveAs();
        EXPECT_TRUE(prompts.messages.empty());
        return Fingerprints(fs::path(elsewhere.path().toStdString()) / "msg");
    }

    // One save: either it worked, said nothing and wrote every file whole, or it said so once,
    // naming the system's reason, and left the folder as it was. True when it worked.
    bool SaveIsAllOrNothing(
        const fs::path& folder, const std::map<std::string, std::string>& before, const QString& reason)
    {
        prompts.messages.clear();
        doc.OnFileSave();
        const auto after = Fingerprints(folder.parent_path());
        if (prompts.messages.empty()) {
            EXPECT_EQ(Fingerprints(folder), expected);
            return true;
        }
        EXPECT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages.front().text.contains(QStringLiteral("could not be saved")));
        EXPECT_TRUE(prompts.messages.front().text.contains(reason)) << prompts.messages.front().text.toStdString();
        EXPECT_EQ(after, before);
        return false;
    }

    ScriptedPrompts prompts;
    CDravixDoc doc;
    std::map<std::string, std::string> expected;
    std::uintmax_t largestFile = 0;
};

TEST_F(FullVolumeSave, AWriteCutShortAnywhereFailsTheWholeSave)
{
    QTemporaryDir dir;
    const fs::path work(dir.path().toStdString());
    const fs::path folder = work / "msg";
    SetUpMessage(folder);
    const auto before = Fingerprints(work);

    for (std::uintmax_t limit = 0; limit < largestFile; limit += 53) {
        SCOPED_TRACE(limit);
        bool saved = false;
        {
            const FileSizeLimit cut(limit);
            saved = SaveIsAllOrNothing(folder, before, QStringLiteral("File too large"));
        }
        EXPECT_FALSE(saved);
    }
    const FileSizeLimit roomy(largestFile);
    EXPECT_TRUE(SaveIsAllOrNothing(folder, before, {}));
}

// A real full volume, where the kernel may also refuse a folder or a rename: a small tmpfs with
// less and less room. Mounting needs root; elsewhere the test is skipped.
TEST_F(FullVolumeSave, SaveOntoAFillingVolumeIsAllOrNothing)
{
    QTemporaryDir dir;
    const fs::path volume(dir.path().toStdString());
    if (geteuid() != 0 || mount("dravix-test", volume.c_str(), "tmpfs", 0, "size=256k,nr_inodes=64") != 0)
        GTEST_SKIP() << "a tmpfs volume cannot be mounted here";
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> unmount(
        &volume, [](const fs::path* mounted) { umount2(mounted->c_str(), MNT_DETACH); });
    const fs::path folder = volume / "msg";
    SetUpMessage(folder);
    const auto before = Fingerprints(volume);

    struct statvfs info {};
    ASSERT_EQ(statvfs(volume.c_str(), &info), 0);
    const std::uintmax_t free = std::uintmax_t { info.f_bavail } * info.f_frsize;
    int failed = 0;
    for (std::uintmax_t room = 0; room < free; room += info.f_frsize) {
        SCOPED_TRACE(room);
        {
            std::ofstream filler(volume / "filler", std::ios::binary);
            filler << std::string(free - room, 'x');
        }
        const bool saved = SaveIsAllOrNothing(folder, [&] {
            auto expected = before;
            expected["filler"] = Fingerprints(volume).at("filler");
            return expected;
        }(), QStringLiteral("No space left on device"));
        fs::remove(volume / "filler");
        if (saved) break;
        ++failed;
    }
    EXPECT_GT(failed, 0);
}

} // namespace
