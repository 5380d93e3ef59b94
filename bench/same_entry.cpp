// Asking whether two different files of a folder holding 20,000 others are one entry, as the
// picture naming of a save asks of a picked file and a file of its folder.
#include "FileSystem.h"
#include "OffscreenBenchmarks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOtherFiles = 20000;

void TwoFilesOfABigFolder(benchmark::State& state)
{
    QTemporaryDir root;
    const QString folder = root.filePath("pictures");
    bool made = FileSystem::CreateFolder(folder);
    for (int i = 0; made && i < kOtherFiles; ++i)
        made = FileSystem::WriteFile(folder + QStringLiteral("/other%1.bmp").arg(i), "x");
    const QString a = folder + QStringLiteral("/logo.bmp");
    const QString b = folder + QStringLiteral("/logo-2.bmp");
    if (!made || !FileSystem::WriteFile(a, "a") || !FileSystem::WriteFile(b, "b")) {
        state.SkipWithError("the folder could not be made");
        return;
    }
    for (auto _ : state)
        if (FileSystem::IsSameEntry(a, b)) {
            state.SkipWithError("two files were taken for one");
            break;
        }
}

BENCHMARK(TwoFilesOfABigFolder)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
