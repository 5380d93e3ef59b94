/*
 * Checks how CopyMessageFolder treats slots on an exFAT drive, where names that differ only in
 * case open the same file. Each test skips when ExfatVolume says it cannot be had, lays files with
 * Lay, and compares Snapshot maps of name to contents before and after. The cases cover a copy
 * into a slot whose files are spelt otherwise, a copy out of such a slot, and a copy whose source
 * and destination are one folder under two spellings.
 */
#include "ExfatVolume.h"
#include "FolderFiles.h"
#include "MessageFolderCopy.h"
#include "MessageFolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Slots on an exFAT drive, whose files other tools spell in other cases than a copy does.
TEST(CaselessSlot, ACopyReplacesFilesSpeltInOtherCasesAndStopsAtAKeptOne)
{
    const ExfatVolume volume;
    // A drive that cannot be mounted skips the test rather than failing it, and the skip carries
    // the reason.
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    // The copy's own spellings: ".VRX" upper case and ".bin" lower case. The expected slot after a
    // copy is exactly this map, so every old spelling must be gone.
    const Files message { { "1.VRX", "new message" }, { "1.bin", "new picture" }, { "v4.bin", "new strip" },
        { "logo.bmp", "new logo" }, { "notes.txt", "new notes" } };
    // The old message names its picture in another case than the file is spelt.
    const std::string namingLogo
        = (RootLine(1, "old") + "\r\n" + ImageLine(2, CRect(0, 0, 10, 10), "logo.bmp") + "\r\n").toStdString();
    // Per case: the files in the slot before, the names the operator lets go, the result expected,
    // and the names the copy reports as kept in its way.
    const struct
    {
        const char* what;
        Files before;
        QStringList removable;
        CopyResult result;
        QStringList inTheWay;
    } cases[] = {
        { "the message's files in other cases",
            { { "1.vrx", namingLogo }, { "1.BIN", "old picture" }, { "V4.BIN", "old strip" },
                { "LOGO.BMP", "old logo" } },
            {}, CopyResult::Copied, {} },
        { "a file of the operator's, let go", { { "1.vrx", "old message" }, { "NOTES.TXT", "mine" } }, { "NOTES.TXT" },
            CopyResult::Copied, {} },
        { "a file of the operator's, kept", { { "1.vrx", "old message" }, { "NOTES.TXT", "mine" } }, {},
            CopyResult::KeptFileInTheWay, { "NOTES.TXT" } },
    };
    QTemporaryDir work;
    const fs::path source = fs::path(work.path().toStdString()) / "message";
    Lay(source, message);
    // Each case gets a slot of its own (100, then 101, then 102), so what one case leaves cannot
    // meet the next.
    int slot = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path destination = volume.Root() / "MSG1" / std::to_string(slot++);
        Lay(destination, c.before);
        QStringList inTheWay;
        // The last argument collects the names that stopped the copy; it must stay empty unless
        // the result is KeptFileInTheWay.
        EXPECT_EQ(CopyMessageFolder(Q(source), Q(destination), CopyDestination::Slot, c.removable, &inTheWay),
            c.result);
        EXPECT_EQ(inTheWay, c.inTheWay);
        // On Copied the slot holds the message exactly, under its spellings; otherwise it still
        // holds exactly what was laid, untouched.
        EXPECT_EQ(Snapshot(destination), c.result == CopyResult::Copied ? message : c.before);
        EXPECT_EQ(Snapshot(source), message);
    }
}

TEST(CaselessSlot, ACopyFromASlotBringsItsPrinterFileAs1bin)
{
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    // On this drive "1.bin" beside "1.vrx" opens "1.BIN": that is the message's printer file.
    const fs::path slot = volume.Root() / "MSG1" / "100";
    // Upper-case printer file and strip beside a lower-case message file.
    Lay(slot, { { "1.vrx", "message" }, { "1.BIN", "picture" }, { "V4.BIN", "strip" } });
    QTemporaryDir work;
    const fs::path destination = fs::path(work.path().toStdString()) / "message";
    EXPECT_EQ(CopyMessageFolder(Q(slot), Q(destination), CopyDestination::WorkFolder), CopyResult::Copied);
    // The message file comes out as "1.VRX" and the printer file as "1.bin", while the strip keeps
    // the spelling it had in the slot.
    EXPECT_EQ(Snapshot(destination), (Files { { "1.VRX", "message" }, { "1.bin", "picture" }, { "V4.BIN", "strip" } }));
}

TEST(CaselessSlot, ACopyOntoItselfUnderAnotherSpellingIsRefused)
{
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    // A work folder chosen as the drive's "msg1" shows the slots as its own folders.
    const Files message { { "Label7.VRX", "message" }, { "Label7.bin", "picture" }, { "notes.txt", "notes" } };
    const fs::path slot = volume.Root() / "MSG1" / "100";
    Lay(slot, message);
    // "msg1" and "MSG1" reach the same folder here, so the copy must see source and destination as
    // one, answer SameFolder and leave the files as laid.
    EXPECT_EQ(CopyMessageFolder(Q(volume.Root() / "msg1" / "100"), Q(slot), CopyDestination::WorkFolder),
        CopyResult::SameFolder);
    EXPECT_EQ(Snapshot(slot), message);
}

} // namespace
