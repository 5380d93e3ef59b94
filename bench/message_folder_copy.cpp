// Copying a message into a slot that holds 50,000 files beside its message, all of which the
// operator lets go: the copy holds the slot's lock throughout, and another program waits for it.
// With the argument 1 the message brings files of those very names (a copy made again).
// The folders lie under TMPDIR; where that drive is slow to delete files, most of the time goes
// to the 50,000 deletions every copy of this kind needs.
#include "FileSystem.h"
#include "MessageFolderCopy.h"
#include "OffscreenBenchmarks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStrayFiles = 50000;

bool WriteStrayFiles(const QString& folder)
{
    for (int i = 0; i < kStrayFiles; ++i)
        if (!FileSystem::WriteFile(folder + QStringLiteral("/stray%1.txt").arg(i), "x")) return false;
    return true;
}

bool FillSlot(const QString& slot)
{
    if (!FileSystem::CreateFolder(slot) && !FileSystem::IsRealFolder(slot)) return false;
    if (!FileSystem::WriteFile(slot + QStringLiteral("/1.VRX"), "old message") || !WriteStrayFiles(slot))
        return false;
    // Files long on the drive: the copy's own flushes need not write them out.
    return FileSystem::FlushFileSystem(slot);
}

void CopyOverManyStrayFiles(benchmark::State& state)
{
    QTemporaryDir root;
    const QString source = root.filePath("work/message");
    const QString slot = root.filePath("MSG1/100");
    if (!FileSystem::CreateFolder(root.filePath("work")) || !FileSystem::CreateFolder(root.filePath("MSG1"))
        || !FileSystem::CreateFolder(source) || !FileSystem::WriteFile(source + "/1.VRX", "new message")
        || !FileSystem::WriteFile(source + "/1.bin", "printer file") || (state.range(0) && !WriteStrayFiles(source))) {
        state.SkipWithError("the message could not be made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool filled = FillSlot(slot);
        const auto found = SurveyDestination(ListedFolder(slot), CopyDestination::Slot);
        state.ResumeTiming();
        if (!filled || !found || found->others.size() != kStrayFiles) {
            state.SkipWithError("the slot could not be filled");
            break;
        }
        if (CopyMessageFolder(source, slot, CopyDestination::Slot, found->others) != CopyResult::Copied) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
}

BENCHMARK(CopyOverManyStrayFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
