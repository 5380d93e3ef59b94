// The barcode tool's record of each symbology against zint (Debian's libzint-dev) rendering the
// same data at its own default settings, side by side in one run; the ratio of the two times is
// printed per symbology at the end (below 1.0: this program is faster).
#include "BarcodeSymbology.h"
#include "RenderBarcodeDots.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Case
{
    const char* name;
    std::int32_t symbology;
    const char* data;
    int zintSymbology;
    // The same data in the form zint takes by default: GS1 application identifiers in square
    // brackets, the ITF-14 digits without the check digit, which zint adds itself.
    const char* zintData;
};

const Case kCases[] = {
    { "EAN-13", SYMBOLOGY_EAN13, "4006381333931", BARCODE_EANX_CHK, "4006381333931" },
    { "EAN-8", SYMBOLOGY_EAN8, "96385074", BARCODE_EANX_CHK, "96385074" },
    { "Code 128", SYMBOLOGY_CODE128, "LOT-2026/12 Batch 123456 exp 0414 ab.cd!", BARCODE_CODE128,
        "LOT-2026/12 Batch 123456 exp 0414 ab.cd!" },
    { "Code 39", SYMBOLOGY_CODE39, "CODE39TEST", BARCODE_CODE39, "CODE39TEST" },
    { "Codabar", SYMBOLOGY_CODABAR, "A123456B", BARCODE_CODABAR, "A123456B" },
    // zint takes the 13 digits before the check digit and adds it itself.
    { "ITF-14", SYMBOLOGY_ITF14, "12345678901231", BARCODE_ITF14, "1234567890123" },
    { "GS1-128", SYMBOLOGY_EAN128, "(01)12345678901231", BARCODE_GS1_128, "[01]12345678901231" },
};

void Dravix(benchmark::State& state, const Case& c)
{
    _VRX_BARCODE_INFO record;
    record.symbology = c.symbology;
    record.data = QString::fromLatin1(c.data);
    record.showText = 1;
    record.textHeight = 24;
    record.height = 150;
    for (auto _ : state) {
        RenderBarcodeDots(&record);
        benchmark::DoNotOptimize(record.rows);
    }
    if (record.width == 0) state.SkipWithError("no picture");
}

void Zint(benchmark::State& state, const Case& c)
{
    const auto* data = reinterpret_cast<const unsigned char*>(c.zintData);
    const int length = static_cast<int>(std::strlen(c.zintData));
    for (auto _ : state) {
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = c.zintSymbology;
        const int result = ZBarcode_Encode_and_Buffer(symbol, data, length, 0);
        benchmark::DoNotOptimize(symbol->bitmap);
        if (result >= ZINT_ERROR) state.SkipWithError(symbol->errtxt);
        ZBarcode_Delete(symbol);
    }
}

// Keeps each benchmark's processor time per iteration (the median when runs are repeated), so
// the ratios can be printed after the table; processor time, so that other work on the machine
// weighs on both sides alike.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\nProcessor time per rendering\n");
        std::printf("%-10s %12s %12s %8s\n", "symbology", "Dravix us", "zint us", "ratio");
        for (const Case& c : kCases) {
            const auto ours = m_times.find(std::string("Dravix/") + c.name);
            const auto theirs = m_times.find(std::string("Zint/") + c.name);
            if (ours == m_times.end() || theirs == m_times.end() || theirs->second <= 0) continue;
            std::printf(
                "%-10s %12.2f %12.2f %8.2f\n", c.name, ours->second, theirs->second, ours->second / theirs->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Interleaved, so both sides of a pair meet the same load.
    for (const Case& c : kCases) {
        benchmark::RegisterBenchmark((std::string("Dravix/") + c.name).c_str(), Dravix, c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Zint/") + c.name).c_str(), Zint, c)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
