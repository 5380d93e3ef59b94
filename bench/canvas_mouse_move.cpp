// A mouse move over the canvas of the running editor, as the operator's hand gives it, with a
// text of the reference message selected: the move updates every view, and the property grid
// refills its rows and captions from "Language.ini".
#include "CDravixApp.h"
#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CMainFrame.h"
#include "MsgObjectType.h"
#include "OffscreenBenchmarks.h"
#include "ReferenceMessage.h"
#include "SyntheticInput.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void MoveOverCanvas(benchmark::State& state)
{
    CDravixApp app;
    if (!app.Start(CCommandLineInfo())) {
        state.SkipWithError("the editor did not start");
        return;
    }
    CDravixView* canvas = dynamic_cast<CMainFrame*>(app.m_pMainWnd)->CanvasView();
    CDravixDoc& doc = *canvas->GetDocument();
    FillReferenceMessage(doc, QStringLiteral(DRAVIX_FIXTURES "/logo.bmp"));
    const auto& objects = doc.Objects();
    const auto text = std::find_if(objects.begin(), objects.end(), [](const MsgObject& o) { return o.type == OBJ_TEXT; });
    doc.SetSelectedId(text->id);
    doc.SetCurrentObject(*text);
    doc.UpdateAllViews(nullptr);
    PumpMessages();

    // The hand goes to and fro, so every move shows another position.
    int step = 0;
    for (auto _ : state) {
        SimulateMouse(canvas, WM_MOUSEMOVE, CPoint(100 + step % 2 * 40, 60));
        ++step;
    }
    PumpMessages();
}

BENCHMARK(MoveOverCanvas)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
