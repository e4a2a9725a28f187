/*
 * Turns enable, child and size notifications into a dirty mark, which the updater's layout step
 * consumes by calling Rebuild on the registered groups. A rebuild collects the active child
 * rectangles afresh, then lets the derived UpdateLayout place them and record the size totals that
 * self fitting reads. Groups are registered from OnEnable to OnDisable, so the updater passes over
 * a mark set on a disabled group until it is enabled again.
 */
#include "ui_toolkit/layout/FastLayoutGroup.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace Common::Quarn::Layout {

using Torvane::Platform::FramePhase;
using Torvane::Platform::Transform;
using Torvane::Platform::UI::Axis;

void FastLayoutGroup::Awake() {
  rect_ = Object().GetComponent<RectTransform>();
  if (rect_ == nullptr) throw std::logic_error("a layout group needs a UI rectangle: " + Object().Name());
}

void FastLayoutGroup::OnEnable() {
  Host().System<FastLayoutUpdater>().Add(*this);
  if (Mode == ActivationMode::Automatic) {
    SetDirty();
  } else if (RebuildOnEnable) {
    Rebuild();
  }
}

void FastLayoutGroup::OnDisable() {
  Host().System<FastLayoutUpdater>().Remove(*this);
  trackList_.clear();
}

void FastLayoutGroup::OnTransformChildrenChanged() {
  if (Mode == ActivationMode::Automatic || RebuildOnChildCountChange) SetDirty();
}

void FastLayoutGroup::OnRectTransformDimensionsChange() {
  if (Mode == ActivationMode::Automatic || RebuildOnParentDimensionChange) SetDirty();
}

void FastLayoutGroup::Rebuild() {
  // Cleared before the work starts, so a SetDirty raised by a listener or during the layout
  // survives and brings another rebuild.
  dirty_ = false;
  if (rect_ == nullptr) return;
  Events.Fire(LayoutEventType::BeforeRebuild, this);
  UpdateTrackList();
  UpdateLayout();
  Events.Fire(LayoutEventType::AfterRebuild, this);
}

void FastLayoutGroup::UpdateTrackList() {
  trackList_.clear();
  for (Transform* child : rect_->GetTransform().Children()) {
    if (!child->Object().ActiveInHierarchy()) continue;
    if (auto* rect = child->Object().GetComponent<RectTransform>()) trackList_.push_back(rect);
  }
}

void FastLayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  (axis == 0 ? totalMin_.x : totalMin_.y) = totalMin;
  (axis == 0 ? totalPreferred_.x : totalPreferred_.y) = totalPreferred;
  (axis == 0 ? totalFlexible_.x : totalFlexible_.y) = totalFlexible;
}

void FastLayoutGroup::HandleSelfFittingAlongAxis(int axis) {
  FitMode fit = axis == 0 ? HorizontalFit : VerticalFit;
  if (fit == FitMode::None) return;
  Size2 target = fit == FitMode::MinSize ? totalMin_ : totalPreferred_;
  rect_->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, axis == 0 ? target.x : target.y);
}

void FastLayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
  if (child == nullptr) return;
  child->SetAnchors({0, 1}, {0, 1});
  Torvane::Platform::Vector2 delta = child->SizeDelta();
  Torvane::Platform::Vector2 anchored = child->AnchoredPosition();
  if (axis == 0) {
    delta.x = size;
    // The anchored position is that of the pivot: pos 10, size 40 and pivot 0.25 give 10 + 40 *
    // 0.25 = 20, which leaves the left edge at 10.
    anchored.x = pos + size * child->Pivot().x * scaleFactor;
  } else {
    delta.y = size;
    // The pivot is measured from the bottom, hence 1 - pivot: the same numbers give -10 - 40 *
    // 0.75 = -40.
    anchored.y = -pos - size * (1 - child->Pivot().y) * scaleFactor;
  }
  child->SetSizeDelta(delta);
  child->SetAnchoredPosition(anchored);
}

void FastLayoutUpdater::Step(FramePhase phase) {
  if (phase != FramePhase::Layout) return;
  // A rebuild may enable or disable other groups: walk by index over the live list.
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i]->IsDirty()) groups_[i]->Rebuild();
  }
}

}  // namespace Common::Quarn::Layout
