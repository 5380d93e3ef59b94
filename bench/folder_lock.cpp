// Holding a message folder of a work folder that holds 20,000 others, as every save and copy does:
// the lock spells the folder as its drive lists it, which on a drive that keeps case takes no
// listing of the work folder.
#include "FileSystem.h"
#include "FolderLock.h"
#include "OffscreenBenchmarks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kOtherFolders = 20000;

void AMessageFolderAmongManyOthers(benchmark::State& state)
{
    QTemporaryDir root;
    const QString work = root.filePath("Work");
    bool made = FileSystem::CreateFolder(work);
    for (int i = 0; made && i < kOtherFolders; ++i)
        made = FileSystem::CreateFolder(work + QStringLiteral("/Label%1").arg(i));
    const QString folder = work + QStringLiteral("/Label7");
    if (!made) {
        state.SkipWithError("the work folder could not be made");
        return;
    }
    for (auto _ : state)
        if (FolderLock(folder, std::chrono::milliseconds(0)).GetState() != FolderLock::State::Held) {
            state.SkipWithError("the folder could not be held");
            break;
        }
}

BENCHMARK(AMessageFolderAmongManyOthers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
