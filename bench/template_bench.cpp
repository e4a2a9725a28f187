// Instantiating a stored template of 200 UI objects (a panel of 33 rows of five cells and a
// footer: rect transforms, images, labels, buttons, layout groups) under a canvas, read from
// its file once; each instance is destroyed again outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/LayoutGroupData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Canvas.h"

namespace {

using namespace Torvane::Platform;
using namespace Torvane::Platform::Templates;

// Times how long a template loaded from disk takes to become live objects under a canvas. Panel
// describes the tree in memory, and BM_InstantiateTemplate saves it, loads it back through a
// TemplateStore and instantiates the loaded form in its loop. The resource root has to be set
// before the load and is cleared at the end.
TemplateObject Panel() {
  TemplateObject root;
  root.Name = "Panel";
  root.With<RectTransformData>().SizeDelta = {600, 700};
  root.With<ImageData>().Color = Color{0.1f, 0.1f, 0.15f};
  root.With<VerticalLayoutGroupData>().Spacing = 2;
  for (int r = 0; r < 33; ++r) {
    // Each row is filled completely before the next root.Add, so no reference to a row is held
    // across a call that adds a sibling.
    TemplateObject& row = root.Add("Row" + std::to_string(r));
    row.With<RectTransformData>();
    row.With<ImageData>().Sprite = "row";
    row.With<HorizontalLayoutGroupData>();
    row.With<ButtonData>();
    for (int c = 0; c < 5; ++c) {
      TemplateObject& cell = row.Add("Cell" + std::to_string(c));
      cell.With<RectTransformData>();
      auto& label = cell.With<LabelData>();
      label.TextKey = "cell." + std::to_string(c);
      label.FontSize = 16;
    }
  }
  root.Add("Footer").With<RectTransformData>();
  return root;
}

void BM_InstantiateTemplate(benchmark::State& state) {
  // The process id keeps benchmark processes that run at the same time out of each other's
  // folders.
  const auto dir = std::filesystem::temp_directory_path() / ("torvane-bench-" + std::to_string(::getpid()));
  EngineOptions o;
  o.DataFolder = dir / "data";
  o.FixedDeltaTime = 1.0f / 60;
  Engine engine(o);
  Resources::SetRoot(dir / "resources");
  TemplateStore::Save(Panel(), dir / "resources" / "Templates" / "Panel.json");
  TemplateStore store;
  // The name is relative to the resource root and has no extension, while Save above was given the
  // full path of the file.
  const auto panel = store.Load("Templates/Panel");
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  engine.Frame();
  int made = 0;
  for (auto _ : state) {
    SceneObject& instance = panel->Instantiate(engine, &canvas.GetTransform());
    state.PauseTiming();
    engine.DestroyImmediate(instance);
    // Counts before testing, so a frame runs after instances 64, 128 and so on; up to 64 * 200 =
    // 12,800 destroyed objects wait in between.
    if (++made % 64 == 0) engine.Frame();  // frees the destroyed objects
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(panel->Nodes().size()) + " objects");
  // The root is static state that outlives this function, so it is reset before its folder is
  // deleted.
  Resources::SetRoot({});
  std::error_code ec;
  // With the error code argument, a failed removal is ignored instead of throwing.
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
