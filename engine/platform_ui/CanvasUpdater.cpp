#include "platform_ui/CanvasUpdater.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/ContentSizeFitter.h"
#include "platform_ui/LayoutGroup.h"

namespace Torvane::Platform::UI {

namespace {
int Depth(const Component& c) {
  int depth = 0;
  for (const Transform* t = c.GetTransform().Parent(); t != nullptr; t = t->Parent()) ++depth;
  return depth;
}
// An insertion sort by depth: it keeps registration order among equals and allocates nothing.
template <class T>
void OuterFirst(std::vector<T*>& items) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    T* item = items[i];
    const int d = Depth(*item);
    std::size_t j = i;
    while (j > 0 && Depth(*items[j - 1]) > d) {
      items[j] = items[j - 1];
      --j;
    }
    items[j] = item;
  }
}
}  // namespace

void CanvasUpdater::Step(FramePhase phase) {
  if (phase == FramePhase::Layout) ForceUpdate();
}

void CanvasUpdater::ForceUpdate() {
  (void)engine_;
  for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->Refresh();
  // Outer ones first: an inner group is laid out inside the size its parent gave it.
  OuterFirst(fitters_);
  for (std::size_t i = 0; i < fitters_.size(); ++i) fitters_[i]->Apply();
  OuterFirst(groups_);
  for (std::size_t i = 0; i < groups_.size(); ++i) groups_[i]->Apply();
}

}  // namespace Torvane::Platform::UI
