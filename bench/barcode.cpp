// Rendering one barcode record of the size the barcode tool makes, per symbology.
#include "BarcodeSymbology.h"
#include "OffscreenBenchmarks.h"
#include "RenderBarcodeDots.h"

#include <benchmark/benchmark.h>

namespace {

// A record as the barcode tool makes it, with the given symbology and data, rendered over and over.
void RenderRecord(benchmark::State& state, std::int32_t symbology, const QString& data)
{
    _VRX_BARCODE_INFO record;
    record.symbology = symbology;
    record.data = data;
    record.showText = 1;
    record.textHeight = 24;
    record.height = 150;
    for (auto _ : state)
    {
        RenderBarcodeDots(&record);
        benchmark::DoNotOptimize(record.rows);
    }
}

void RenderDefaultSize(benchmark::State& state)
{
    const auto symbology = static_cast<std::int32_t>(state.range(0));
    RenderRecord(state, symbology, QStringLiteral("123"));
    state.SetLabel(BarcodeSymbologyNames().value(symbology).toStdString());
}

BENCHMARK(RenderDefaultSize)->DenseRange(SYMBOLOGY_EAN8, SYMBOLOGY_ITF14)->Unit(benchmark::kMicrosecond);

// A long Code 128 record: 40 characters of mixed kinds, so the encoder switches sets and the
// human-readable line takes 40 glyphs.
void RenderLongCode128(benchmark::State& state)
{
    RenderRecord(state, SYMBOLOGY_CODE128, QStringLiteral("LOT-2026/12 Batch 123456 exp 0414 ab.cd!"));
}

BENCHMARK(RenderLongCode128)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
