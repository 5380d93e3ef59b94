// Repainting the canvas window over the reference message, as the view paints it: the part the
// window shows, 1,600 x 400 pixels, at the start of the strip and scrolled to its middle.
#include "CDravixDoc.h"
#include "CanvasPainting.h"
#include "OffscreenBenchmarks.h"
#include "ReferenceMessage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 400;

void PaintWindow(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0));
    const int scroll = static_cast<int>(state.range(1));
    CDravixDoc doc;
    FillReferenceMessage(doc, QStringLiteral(DRAVIX_FIXTURES "/logo.bmp"));
    doc.SetSelectedId(doc.Objects().back().id);
    const CanvasClock clock { QDateTime(QDate(2026, 12, 12), QTime(10, 30)), 346 };
    for (auto _ : state) {
        CDC picture;
        PaintCanvasPart(
            picture, CRect(scroll, 0, scroll + kWindowWidth, kWindowHeight), RGB(255, 255, 255), doc, scale, clock, 6);
        benchmark::DoNotOptimize(picture);
    }
}

BENCHMARK(PaintWindow)
    ->ArgNames({ "scale", "scroll" })
    ->ArgsProduct({ { 1, 2, 6 }, { 0, 2400 } })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
