#pragma once
// The engine's UI layout step (at the Layout phase of every frame): sizes and places the root
// canvases for the current screen, then runs the enabled content-size fitters and then the
// layout groups, outer ones first.
#include <vector>

#include "platform/FrameSystem.h"

namespace Torvane::Platform {
class Engine;
}

namespace Torvane::Platform::UI {

class Canvas;
class ContentSizeFitter;
class LayoutGroup;

class CanvasUpdater : public FrameSystem {
 public:
  static constexpr int Order = 200;
  explicit CanvasUpdater(Engine& engine) : engine_(&engine) {}

  void Step(FramePhase phase) override;
  // Runs the whole step now (tests, and code that reads sizes right after changing them).
  void ForceUpdate();

  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  void Add(LayoutGroup& group) { groups_.push_back(&group); }
  void Remove(LayoutGroup& group) { std::erase(groups_, &group); }
  void Add(ContentSizeFitter& fitter) { fitters_.push_back(&fitter); }
  void Remove(ContentSizeFitter& fitter) { std::erase(fitters_, &fitter); }
  const std::vector<Canvas*>& Canvases() const { return canvases_; }

 private:
  Engine* engine_;
  std::vector<Canvas*> canvases_;
  std::vector<LayoutGroup*> groups_;
  std::vector<ContentSizeFitter*> fitters_;
};

}  // namespace Torvane::Platform::UI
