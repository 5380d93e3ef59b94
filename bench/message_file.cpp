// Saving and reopening the reference message.
#include "CDravixDoc.h"
#include "OffscreenBenchmarks.h"
#include "ReferenceMessage.h"
#include "ScriptedPrompts.h"

#include <QTemporaryDir>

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

BENCHMARK(SaveMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMessage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
