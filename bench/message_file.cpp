// Saving and reopening the reference message, and completing a large commit a killed save left.
#include "CDravixDoc.h"
#include "CommitRecord.h"
#include "CommitStaging.h"
#include "FileSystem.h"
#include "FolderCommit.h"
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

using SavedFiles = std::vector<std::pair<QString, std::string>>;

// The files the reference message's save writes.
SavedFiles FilesSaved(const Reference& reference)
{
    const QString saved = FolderOf(reference.doc.FilePath());
    SavedFiles files;
    for (const QString& name : FileSystem::ListFolder(saved).value_or(QStringList()))
        if (const auto bytes = FileSystem::ReadFile(saved + name, 1 << 24)) files.emplace_back(name, *bytes);
    return files;
}

bool WriteAll(const SavedFiles& files, const QString& folder)
{
    bool written = true;
    for (const auto& [name, bytes] : files)
        written = FileSystem::WriteFile(folder + name, bytes) && written;
    return written;
}

// What a save cannot do without: writing the saved message's files and flushing them once. The
// save above, and the commit below, are measured against this.
void WriteAndFlushMessageFiles(benchmark::State& state)
{
    Reference reference;
    const SavedFiles files = FilesSaved(reference);
    const QString copy = reference.work.path() + QStringLiteral("/written/");
    if (files.empty() || !FileSystem::CreateFolder(copy)) {
        state.SkipWithError("the saved files could not be read");
        return;
    }
    for (auto _ : state)
        if (!WriteAll(files, copy) || !FileSystem::FlushFileSystem(copy))
            state.SkipWithError("the files could not be written");
}

// The save's files written and committed over the message's folder, without drawing them: the
// commit's own cost beside the one flush above.
void CommitMessageFiles(benchmark::State& state)
{
    Reference reference;
    const SavedFiles files = FilesSaved(reference);
    const QString folder = FolderOf(reference.doc.FilePath());
    for (auto _ : state) {
        const HeldFolder held(folder, MessageFileName());
        FolderCommit commit(held, MessageFileName());
        if (held.GetState() != HeldFolder::State::Ready || !commit.Begin() || !WriteAll(files, commit.StagingFolder())
            || commit.Commit() != FolderCommit::Result::Done)
            state.SkipWithError("the files could not be committed");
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
BENCHMARK(CommitMessageFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(CompleteLargeCommit)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OpenMessage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
