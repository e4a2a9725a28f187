#pragma once
// The base of the toolkit's own layout groups: a component on a UI rectangle that places and
// sizes its active child rectangles and can fit its own rectangle to them. It lays out only
// when marked dirty, at most once a frame (at the engine's layout phase, after every per-frame
// update), or at once through Rebuild; listeners hear BeforeRebuild and AfterRebuild around
// each layout. Children are anchored to the group's upper-left corner: x grows to the right,
// y upward, so a child `pos` below the top edge gets a negative y. Main thread only.
#include <cstdint>
#include <vector>

#include "data_keepers/Events.h"
#include "platform/Component.h"
#include "platform/FrameSystem.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/layout/GridLayout.h"

namespace Torvane::Platform {
class Engine;
}

namespace Common::Quarn::Layout {

using Torvane::Platform::UI::RectTransform;

enum class ActivationMode : std::int32_t { Automatic = 0, Manual = 1 };
enum class LayoutEventType : std::int32_t { BeforeRebuild = 0, AfterRebuild = 1 };
// How a group fits its own rectangle along an axis after a layout.
enum class FitMode : std::int32_t { None = 0, MinSize = 1, PreferredSize = 2 };

class FastLayoutGroup : public Torvane::Platform::Component {
 public:
  ActivationMode Mode = ActivationMode::Automatic;
  // Manual mode only: rebuild at once on enable; mark dirty when the children or the group's
  // own size change.
  bool RebuildOnEnable = false;
  bool RebuildOnChildCountChange = false;
  bool RebuildOnParentDimensionChange = false;
  FitMode HorizontalFit = FitMode::None;
  FitMode VerticalFit = FitMode::None;

  Common::DataKeepers::Events<LayoutEventType, FastLayoutGroup*> Events;

  // A rebuild at the end of this frame.
  void SetDirty() { dirty_ = true; }
  bool IsDirty() const { return dirty_; }
  // Lays out now and clears the due mark; without a rectangle nothing happens.
  void Rebuild();

  // The children the last rebuild laid out: active direct child rectangles, in child order.
  const std::vector<RectTransform*>& TrackList() const { return trackList_; }
  RectTransform* Rect() const { return rect_; }
  Size2 TotalMinSize() const { return totalMin_; }
  Size2 TotalPreferredSize() const { return totalPreferred_; }
  Size2 TotalFlexibleSize() const { return totalFlexible_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChildrenChanged() override;
  void OnRectTransformDimensionsChange() override;

 protected:
  FastLayoutGroup() = default;

  virtual void UpdateLayout() = 0;

  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Resizes the group's own rectangle to its total minimum or preferred size along the axis.
  void HandleSelfFittingAlongAxis(int axis);
  // Anchors the child to the upper-left corner, sizes it along the axis and places its edge
  // `pos` from the group's left or top edge.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1);

 private:
  void UpdateTrackList();

  RectTransform* rect_ = nullptr;
  std::vector<RectTransform*> trackList_;
  Size2 totalMin_, totalPreferred_, totalFlexible_;
  bool dirty_ = false;
};

// The frame step that rebuilds the enabled groups marked dirty, after the canvas layout.
class FastLayoutUpdater : public Torvane::Platform::FrameSystem {
 public:
  static constexpr int Order = 210;
  explicit FastLayoutUpdater(Torvane::Platform::Engine& /*engine*/) {}

  void Step(Torvane::Platform::FramePhase phase) override;
  void Add(FastLayoutGroup& group) { groups_.push_back(&group); }
  void Remove(FastLayoutGroup& group) { std::erase(groups_, &group); }

 private:
  std::vector<FastLayoutGroup*> groups_;
};

}  // namespace Common::Quarn::Layout
