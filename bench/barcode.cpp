// Rendering one barcode record of the size the barcode tool makes, per symbology.
#include "BarcodeSymbology.h"
#include "RenderBarcodeDots.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void RenderDefaultSize(benchmark::State& state)
{
    _VRX_BARCODE_INFO record;
    record.symbology = static_cast<std::int32_t>(state.range(0));
    record.data = QStringLiteral("123");
    record.showText = 1;
    record.textHeight = 24;
    record.height = 150;
    for (auto _ : state)
    {
        RenderBarcodeDots(&record);
        benchmark::DoNotOptimize(record.rows);
    }
    state.SetLabel(BarcodeSymbologyNames().value(record.symbology).toStdString());
}

BENCHMARK(RenderDefaultSize)->DenseRange(SYMBOLOGY_EAN8, SYMBOLOGY_ITF14)->Unit(benchmark::kMicrosecond);

// A long Code 128 record: 40 characters of mixed kinds, so the encoder switches sets and the
// human-readable line takes 40 glyphs.
void RenderLongCode128(benchmark::State& state)
{
    _VRX_BARCODE_INFO record;
    record.symbology = SYMBOLOGY_CODE128;
    record.data = QStringLiteral("LOT-2026/12 Batch 123456 exp 0414 ab.cd!");
    record.showText = 1;
    record.textHeight = 24;
    record.height = 150;
    for (auto _ : state)
    {
        RenderBarcodeDots(&record);
        benchmark::DoNotOptimize(record.rows);
    }
}

BENCHMARK(RenderLongCode128)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
