#pragma once
// What a component tells the layout groups about the size it wants along each axis. A value
// below 0 means "no opinion". Among the sources on one object the highest priority with an
// opinion wins (the largest value on a tie).
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual float MinSize(Axis) const { return -1; }
  virtual float PreferredSize(Axis) const { return -1; }
  virtual float FlexibleSize(Axis) const { return -1; }
  virtual int LayoutPriority() const { return 0; }
  virtual bool IgnoreLayout() const { return false; }

  // The answers for an object, with the defaults: min 0, preferred at least min, flexible 0.
  static float Min(const SceneObject& object, Axis axis);
  static float Preferred(const SceneObject& object, Axis axis);
  static float Flexible(const SceneObject& object, Axis axis);
  static bool Ignored(const SceneObject& object);
};

}  // namespace Torvane::Platform::UI
