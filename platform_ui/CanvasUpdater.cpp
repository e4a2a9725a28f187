#include "platform_ui/CanvasUpdater.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/LayoutGroup.h"

namespace Torvane::Platform::UI {

namespace {
int Depth(const Component& c) {
  int depth = 0;
  for (const Transform* t = c.GetTransform().Parent(); t != nullptr; t = t->Parent()) ++depth;
  return depth;
}
}  // namespace

void CanvasUpdater::Step(FramePhase phase) {
  if (phase == FramePhase::Layout) ForceUpdate();
}

void CanvasUpdater::ForceUpdate() {
  (void)engine_;
  for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->Refresh();
  // Outer groups first: an inner group is laid out inside the size its parent gave it. The
  // insertion sort keeps registration order among equals and allocates nothing.
  for (std::size_t i = 1; i < groups_.size(); ++i) {
    LayoutGroup* g = groups_[i];
    const int d = Depth(*g);
    std::size_t j = i;
    while (j > 0 && Depth(*groups_[j - 1]) > d) {
      groups_[j] = groups_[j - 1];
      --j;
    }
    groups_[j] = g;
  }
  for (std::size_t i = 0; i < groups_.size(); ++i) groups_[i]->Apply();
}

}  // namespace Torvane::Platform::UI
