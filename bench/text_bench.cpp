// What text costs when it changes: a counter that shows a new number every
// frame (laid out with best fit, composed from kept glyphs, outlined), a
// paragraph laid out again with best fit in a box that grows (a popup
// springing in), and measuring a line of each language.
#include <benchmark/benchmark.h>

#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIText.h"

namespace {

using namespace engine;

void BM_CounterChangingEveryFrame(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Scene scene(1);
  auto canvas = CreateCanvas(scene, "Canvas").object().ref();
  UIText& counter = CreateText(canvas, "Coins", "0", 40);
  RectOf(counter.object())->Anchor({0, 0}, {220, 60}, {360, 100});
  counter.bestFit = true;
  counter.outline = true;
  FrameRenderer renderer(std::make_unique<RecordingBackend>(1.5f));
  int coins = 0;
  for (auto _ : state) {
    counter.text = std::to_string(coins += 7);
    scene.Frame(0.01);
    renderer.Render(scene);
  }
}
BENCHMARK(BM_CounterChangingEveryFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_BestFitParagraphInAGrowingBox(benchmark::State& state) {
  TextLayoutRequest request;
  request.text =
      "Halte die Taste fünf Sekunden lang gedrückt, um die Datenschutzerklärung zu öffnen.";
  request.font = kFontBold;
  request.bestFit = true;
  request.minSize = 14;
  request.maxSize = 30;
  float grow = 0;
  for (auto _ : state) {
    grow = grow > 100 ? 0 : grow + 1;
    benchmark::DoNotOptimize(
        LayoutText(request, {460 + grow, 120 + grow / 4}, SharedTextMeasure()));
  }
}
BENCHMARK(BM_BestFitParagraphInAGrowingBox)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_MeasureALine(benchmark::State& state) {
  const TextRenderer& text = TextRenderer::Shared();
  const char* lines[] = {"Hit the target, not the arrows!", "Triff die Scheibe, nicht die Pfeile!",
                         "¡Dale al blanco, no a las flechas!", "Бей в мишень, а не в стрелы!"};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(text.Measure(lines[i++ % 4], kFontBold, 28));
}
BENCHMARK(BM_MeasureALine)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
