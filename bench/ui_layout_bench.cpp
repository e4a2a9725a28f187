// The toolkit's layout groups: a rebuild of 50 children in a grid and in a column, and frames of
// a steady view holding both. Each reports the allocations it made per iteration (counted by
// replacing the global allocation functions of this program); a steady frame should make none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/LayoutElement.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"
#include "ui_toolkit/layout/FastGridLayoutGroup.h"

#include "AllocationCount.h"

namespace {

using namespace Common::Quarn::Layout;
using Torvane::Platform::Engine;
using Torvane::Platform::EngineOptions;
using Torvane::Platform::UI::Canvas;
using Torvane::Platform::UI::LayoutElement;

EngineOptions Options() {
  EngineOptions o;
  o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-ui-bench-" + std::to_string(::getpid()));
  o.FixedDeltaTime = 0.016f;
  return o;
}

// A view with a 50-cell grid and a 50-row column whose rows ask for their sizes.
struct View {
  Engine engine{Options()};
  Canvas& canvas = engine.CreateObject<Canvas>("Canvas");
  FastGridLayoutGroup* grid = nullptr;
  FastAxisLayoutGroup* column = nullptr;

  View() {
    auto& gridObject = engine.NewObject("grid", &canvas.GetTransform());
    gridObject.AddComponent<RectTransform>().SetSizeDelta({600, 800});
    for (int i = 0; i < 50; ++i) {
      engine.NewObject("cell" + std::to_string(i), &gridObject.GetTransform()).AddComponent<RectTransform>();
    }
    grid = &gridObject.AddComponent<FastGridLayoutGroup>();
    grid->Grid.CellSize = {100, 100};
    grid->Grid.Spacing = {8, 8};

    auto& columnObject = engine.NewObject("column", &canvas.GetTransform());
    columnObject.AddComponent<RectTransform>().SetSizeDelta({400, 3000});
    for (int i = 0; i < 50; ++i) {
      auto& row = engine.NewObject("row" + std::to_string(i), &columnObject.GetTransform());
      row.AddComponent<RectTransform>();
      auto& element = row.AddComponent<LayoutElement>();
      element.PreferredHeight = 48;
      element.FlexibleWidth = 1;
    }
    column = &columnObject.AddComponent<FastAxisLayoutGroup>();
    column->Axis = 1;
    column->Spacing = 4;
    column->SizeWidth = column->SizeHeight = true;
    column->VerticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) engine.Frame();
  }
};

using TorvaneBench::CountingAllocations;

void BM_GridRebuild50(benchmark::State& state) {
  View view;
  CountingAllocations(state, [&] { view.grid->Rebuild(); });
}
BENCHMARK(BM_GridRebuild50);

void BM_ColumnRebuild50(benchmark::State& state) {
  View view;
  CountingAllocations(state, [&] { view.column->Rebuild(); });
}
BENCHMARK(BM_ColumnRebuild50);

// A frame of the view when nothing changed: no group rebuilds and nothing is allocated.
void BM_SteadyViewFrame(benchmark::State& state) {
  View view;
  CountingAllocations(state, [&] { view.engine.Frame(); });
}
BENCHMARK(BM_SteadyViewFrame);

// A frame after a change marked both groups dirty.
void BM_DirtyViewFrame(benchmark::State& state) {
  View view;
  CountingAllocations(state, [&] {
    view.grid->SetDirty();
    view.column->SetDirty();
    view.engine.Frame();
  });
}
BENCHMARK(BM_DirtyViewFrame);

}  // namespace

BENCHMARK_MAIN();
