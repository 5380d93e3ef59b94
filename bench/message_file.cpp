// Saving and reopening the reference message, and completing a large commit a killed save left.
#include "CDravixDoc.h"
#include "CommitRecord.h"
#include "CommitStaging.h"
#include "FileSystem.h"
#include "MessageFolder.h"
#include "OffscreenBenchmarks.h"
#include "HeldFolder.h"
#include "ReferenceMessage.h"
#include "ScriptedPrompts.h"

#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

struct Reference
{
    QTemporaryDir work;
    ScriptedPrompts prompts;
    CDravixDoc doc;

    Reference()
    {
        FillReferenceMessage(doc, QStringLiteral(DRAVIX_FIXTURES "/logo.bmp"));
        prompts.fileAnswers.push_back(work.path() + QStringLiteral("/reference.VRX"));
        doc.OnFileSave();
    }
};

void SaveMessage(benchmark::State& state)
{
    Reference reference;
    for (auto _ : state)
        reference.doc.OnFileSave();
    if (!reference.prompts.messages.empty()) state.SkipWithError("the save failed");
}

// What a save cannot do without: writing the saved message's files and flushing them once. The
// save above, with its commit, is measured against this.
void WriteAndFlushMessageFiles(benchmark::State& state)
{
    Reference reference;
    const QString saved = FolderOf(reference.doc.FilePath());
    const auto names = FileSystem::ListFolder(saved);
    std::vector<std::pair<QString, std::string>> files;
    for (const QString& name : names.value_or(QStringList()))
        if (const auto bytes = FileSystem::ReadFile(saved + name, 1 << 24)) files.emplace_back(name, *bytes);
    const QString copy = reference.work.path() + QStringLiteral("/written/");
    if (files.empty() || !FileSystem::CreateFolder(copy)) {
        state.SkipWithError("the saved files could not be read");
        return;
    }
    for (auto _ : state) {
        bool written = true;
        for (const auto& [name, bytes] : files)
            written = FileSystem::WriteFile(copy + name, bytes) && written;
        if (!written || !FileSystem::FlushFileSystem(copy)) state.SkipWithError("the files could not be written");
    }
}

void OpenMessage(benchmark::State& state)
{
    Reference reference;
    const QString path = reference.doc.FilePath();
    for (auto _ : state) {
        reference.prompts.fileAnswers.push_back(path);
        reference.doc.OnFileOpen();
    }
    if (reference.doc.Objects().size() != kReferenceObjects || !reference.prompts.messages.empty())
        state.SkipWithError("the message did not read back");
}

// The next holder of a folder completing a commit that a killed save or copy left, with 80,000
// files leaving and as many arriving under the same names.
void CompleteLargeCommit(benchmark::State& state)
{
    constexpr int kFiles = 80000;
    QTemporaryDir work;
    const QString folder = work.path() + u'/';
    CommitStaging staging(folder);
    CommitRecord record;
    bool staged = staging.Create();
    for (int i = 0; i < kFiles && staged; ++i) {
        const QString name = QStringLiteral("f%1.bin").arg(i);
        staged = FileSystem::WriteFile(folder + name, "old") && FileSystem::WriteFile(staging.NewFiles() + name, "new");
        record.leaving.append(name);
        record.arriving.append(name);
    }
    if (!staged || !staging.Record(record)) {
        state.SkipWithError("the commit could not be staged");
        return;
    }
    for (auto _ : state) {
        if (HeldFolder(folder, MessageFileName()).GetState() != HeldFolder::State::Ready)
            state.SkipWithError("the commit was not completed");
    }
}

BENCHMARK(SaveMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteAndFlushMessageFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(CompleteLargeCommit)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OpenMessage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
