// A frame of a scene in its steady state allocates nothing: the frame loop, routines, the UI
// layout and event steps and running tweens reuse what they have. Counted by replacing the
// global allocation functions of this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"
#include "platform_ui/LayoutGroup.h"
#include "platform_ui/RectTransform.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Kept out of line: inlined into a new-expression, the malloc/free pair inside would look
// mismatched to the optimizer's new/delete checks.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace Torvane::Platform::Tweening {
namespace {

struct Ticker : Component {
  int ticks = 0;
  void Update() override { ++ticks; }
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      co_await EndOfFrame{};
    }
  }
};

TEST(SteadyState, FramesOfAStaticSceneWithRunningTweensAllocateNothing) {
  EngineOptions o;
  o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-steady-" + std::to_string(::getpid()));
  o.FixedDeltaTime = 0.1f;
  Engine engine(o);
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  auto& row = engine.NewObject("row", &canvas.GetTransform()).AddComponent<UI::RectTransform>();
  row.Object().AddComponent<UI::HorizontalLayoutGroup>();
  for (int i = 0; i < 20; ++i) {
    SceneObject& o2 = engine.NewObject("item", &row.GetTransform());
    o2.AddComponent<UI::RectTransform>();
    o2.AddComponent<UI::Image>();
    auto& ticker = o2.AddComponent<Ticker>();
    ticker.StartRoutine(ticker.Loop());
    Tweens::ScaleTo(o2.GetTransform(), 2, 0.7f)->SetLoops(-1, LoopType::Yoyo);
  }
  auto seq = engine.System<TweenManager>().NewSequence();
  seq->Append(Tweens::MoveXTo(canvas.GetTransform(), 5, 1)).AppendCallback([] {}).SetLoops(-1);
  for (int i = 0; i < 5; ++i) engine.Frame();  // warm up: starts, first layout

  gAllocations = 0;
  gCounting = true;
  auto probe = std::make_unique<int>(1);  // the counter sees allocations at all
  gCounting = false;
  ASSERT_EQ(gAllocations.load(), 1);
  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 50; ++i) engine.Frame();
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_EQ(engine.RunningRoutines(), 20u);
  EXPECT_EQ(engine.System<TweenManager>().ActiveCount(), 21u);
}

}  // namespace
}  // namespace Torvane::Platform::Tweening
