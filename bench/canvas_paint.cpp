// Repainting the canvas window over the reference message, as the view paints it: the part the
// window shows, 1,600 x 400 pixels, at the start of the strip and scrolled to its middle; and
// over a message of sixteen reference messages in a row, 96,000 units long, near its end.
#include "CDravixDoc.h"
#include "CanvasPainting.h"
#include "MsgObjectType.h"
#include "OffscreenBenchmarks.h"
#include "ReferenceMessage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 400;
constexpr int kReferenceLength = 6000;

// Further copies of the reference message after it, each with its own ids and records.
void RepeatAlongStrip(CDravixDoc& doc, int copies)
{
    const std::vector<MsgObject> once = doc.Objects();
    for (int copy = 1; copy < copies; ++copy) {
        for (const MsgObject& object : once) {
            if (object.type == OBJ_MESSAGE) continue;
            MsgObject moved = object;
            moved.id = doc.TakeNextId();
            moved.tracker.m_rect.OffsetRect(copy * kReferenceLength, 0);
            for (MsgObject& member : moved.members)
                member.tracker.m_rect.OffsetRect(copy * kReferenceLength, 0);
            doc.AddMsgObject(moved);
            if (object.type == OBJ_COUNTER) {
                _VRX_COUNTER_INFO record = doc.GetCounterInfo(object.id);
                record.id = moved.id;
                doc.AddCounterInfo(record);
            } else if (object.type == OBJ_BARCODE) {
                _VRX_BARCODE_INFO record = doc.GetBarcodeInfo(object.id);
                record.id = moved.id;
                doc.AddBarcodeInfo(record);
            } else if (object.type == OBJ_IMAGE) {
                ImgContent record = doc.GetImgContent(object.id);
                record.id = moved.id;
                doc.AddImgContent(record);
            } else if (IsShape(object.type)) {
                _VRX_DRAW_INFO record = doc.GetDrawInfo(object.id);
                record.id = moved.id;
                doc.AddDrawInfo(record);
            }
        }
    }
}

void Paint(benchmark::State& state, int copies, int scroll)
{
    const double scale = static_cast<double>(state.range(0));
    CDravixDoc doc;
    FillReferenceMessage(doc, QStringLiteral(DRAVIX_FIXTURES "/logo.bmp"));
    RepeatAlongStrip(doc, copies);
    doc.SetSelectedId(doc.Objects().back().id);
    const CanvasClock clock { QDateTime(QDate(2026, 12, 12), QTime(10, 30)), 346 };
    for (auto _ : state) {
        CDC picture;
        PaintCanvasPart(
            picture, CRect(scroll, 0, scroll + kWindowWidth, kWindowHeight), RGB(255, 255, 255), doc, scale, clock, 6);
        benchmark::DoNotOptimize(picture);
    }
}

void PaintWindow(benchmark::State& state)
{
    Paint(state, 1, static_cast<int>(state.range(1)));
}

// The window at unit 90,000 of the long message.
void PaintWindowFarAlongALongMessage(benchmark::State& state)
{
    Paint(state, 16, static_cast<int>(90000 / state.range(0)));
}

BENCHMARK(PaintWindow)
    ->ArgNames({ "scale", "scroll" })
    ->ArgsProduct({ { 1, 2, 6 }, { 0, 2400 } })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PaintWindowFarAlongALongMessage)->ArgName("scale")->Arg(1)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
