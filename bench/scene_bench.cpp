// One frame of a scene of 5,000 objects (100 roots with 49 children each, every object with a
// component that updates) while 500 tweens run (endless out-and-back moves, half of them in
// sequences with a callback step).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace {

using namespace Torvane::Platform;

// Builds a tree of updating objects in an engine, starts tweens on part of it and times single
// calls of Engine::Frame. MakeScene does all the setup before the timing loop starts, and its
// argument is the number of tweens. The scene lives as long as the engine that BM_SceneFrame
// holds.
struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += Host().DeltaTime(); }
};

std::unique_ptr<Engine> MakeScene(int tweens) {
  EngineOptions o;
  o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-bench-" + std::to_string(::getpid()));
  o.FixedDeltaTime = 1.0f / 60;
  auto engine = std::make_unique<Engine>(o);
  std::vector<Transform*> all;
  for (int r = 0; r < 100; ++r) {
    Transform& root = engine->CreateObject<Spinner>("root" + std::to_string(r)).GetTransform();
    all.push_back(&root);
    for (int c = 0; c < 49; ++c) {
      SceneObject& child = engine->NewObject("child", &root);
      child.AddComponent<Spinner>();
      child.GetTransform().SetLocalPosition({static_cast<float>(c), 0, 0});
      all.push_back(&child.GetTransform());
    }
  }
  auto& manager = engine->System<Tweening::TweenManager>();
  manager.SetCapacity(tweens, tweens);
  for (int i = 0; i < tweens; ++i) {
    // The stride of ten spreads the tweens over the scene: tween 499 takes index 4990 of 5,000, so
    // a count above 500 would run past the end. Every fifth tween (index 0, 50, 100) lands on a
    // root.
    Transform& t = *all[static_cast<std::size_t>(i * 10)];
    auto move = Tweening::Tweens::MoveTo(t, t.Position() + Vector3{0, 3, 0}, 1.5f);
    if (i % 2 == 0) {
      move->SetLoops(-1, Tweening::LoopType::Yoyo).SetEase(Tweening::Ease::InOutCubic);
    } else {
      auto seq = manager.NewSequence();
      seq->Append(move).AppendCallback([] {}).Append(Tweening::Tweens::ScaleTo(t, 1.5f, 0.5f)).SetLoops(-1);
    }
  }
  // Three untimed frames keep one-off work of the first frames out of the measurement.
  for (int i = 0; i < 3; ++i) engine->Frame();
  return engine;
}

void BM_SceneFrame(benchmark::State& state) {
  auto engine = MakeScene(static_cast<int>(state.range(0)));
  for (auto _ : state) engine->Frame();
  state.SetLabel("5000 objects");
}
// Arg(0) runs the same scene without tweens, so the difference between the two results is the cost
// of the tweens.
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
