// The view manager: showing and hiding a pooled popup (the confirm box, built once, then parked
// and handed out again), and frames of a steady screen of views (a popup, a list of rows and a
// pager). Each reports the allocations it made per iteration; a steady frame should make none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"
#include "ui_toolkit/view/Views.h"

#include "AllocationCount.h"
#include "ui_toolkit/generic/InfoPopupView.h"

namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewType;
using TorvaneBench::CountingAllocations;

Torvane::Platform::EngineOptions Options() {
  Torvane::Platform::EngineOptions o;
  o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-views-bench-" + std::to_string(::getpid()));
  o.FixedDeltaTime = 0.016f;
  return o;
}

// The shipped templates (TORVANE_RESOURCES, else ./resources) behind the game's view machinery.
struct Screen {
  Screen() {
    const char* env = std::getenv("TORVANE_RESOURCES");
    Torvane::Platform::Resources::SetRoot(env != nullptr && *env != '\0' ? env : "resources");
    pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
    adapter.SetViewProvider(std::make_shared<Common::Quarn::View::ViewProvider<ViewType>>(pool, store));
    adapter.Bind(&views.GetViewManager());
  }
  ~Screen() { adapter.Unbind(); }
  void Sample(const char* path) {
    auto& view = pool.ObtainView(store.Load(path), nullptr, nullptr, false, true);
    view.BindRaw(view.SampleModel());
  }

  Torvane::Platform::Engine engine{Options()};
  Torvane::Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  Torvane::Core::View::Views views;
  Common::Quarn::View::QuarnViewManagerAdapter<ViewType, ViewLayer> adapter{engine, pool, store, 6};
};

void BM_ShowHidePooledPopup(benchmark::State& state) {
  Screen screen;
  auto show = [&] {
    screen.views.ShowInfoPopup("Leave the match?", "The turn is lost.", "Leave", [] {}, "Stay", [] {}, nullptr, true);
    screen.views.Hide(ViewType::Popup_InfoPopupView);
  };
  show();  // the first show builds the popup and its two buttons
  CountingAllocations(state, show);
  state.counters["popups_made"] = screen.pool.MadeCount("Templates/UI/Popup/InfoPopupView");
}
BENCHMARK(BM_ShowHidePooledPopup);

void BM_SteadyViewsFrame(benchmark::State& state) {
  Screen screen;
  screen.views.ShowInfoPopup("Leave the match?", "The turn is lost.", "Leave", [] {}, "Stay", [] {}, nullptr, true);
  screen.Sample("Templates/UI/Samples/TextList");
  screen.Sample("Templates/UI/Samples/SnapPager");
  for (int i = 0; i < 60; ++i) screen.engine.Frame();  // the pager settles
  CountingAllocations(state, [&] { screen.engine.Frame(); });
}
BENCHMARK(BM_SteadyViewsFrame);

}  // namespace

BENCHMARK_MAIN();
