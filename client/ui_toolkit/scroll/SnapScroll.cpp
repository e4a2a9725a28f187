/*
 * Drives a paged scroll view and the arrows and page pins that follow it. A drag records a
 * smoothed velocity, the release turns it into a direction and a speed, and the next LateUpdate
 * calls allow picks a target panel, after which each frame glides the content toward it. The flag
 * selected_ separates the two phases: GoToPanel sets it and a new drag clears it. The panel list
 * is rebuilt on enable and after each layout rebuild, and the other methods index into that list.
 * Arrows and pins hold no scroll state of their own; they listen to the scroll's events and read
 * its target or content position.
 */
#include "ui_toolkit/scroll/SnapScroll.h"

#include <cmath>

#include "data_keepers/ValidateCondition.h"
#include "platform/Engine.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/layout/FastLayoutGroup.h"
#include "ui_toolkit/utils/QuarnHelper.h"
#include "ui_toolkit/utils/RoutineAttributes.h"

namespace Common::Quarn::View::Scroll {

using Torvane::Platform::Vector2;
using Torvane::Platform::UI::RectTransform;

namespace {
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The pending pointer refers to the scroll's own longView_, so both arguments must stay valid for
// the whole wait. The id is cleared before the event fires, so a listener that causes another
// arrival finds no routine to stop.
TORVANE_ROUTINE Torvane::Platform::Routine RaiseLater(SnapScroll& scroll, float seconds, Torvane::Platform::RoutineId* pending) {
  co_await Torvane::Platform::WaitSeconds{seconds};
  *pending = 0;  // ran: nothing left to cancel on its account
  scroll.Events.Fire(ScrollActionType::LongView, &scroll);
}
}  // namespace

RectTransform* SnapScroll::Content() const { return ScrollRect != nullptr ? ScrollRect->Content : nullptr; }

// Without an explicit viewport the scroll view's own rectangle serves as one.
RectTransform* SnapScroll::Viewport() const {
  if (ScrollRect == nullptr) return nullptr;
  return ScrollRect->Viewport != nullptr ? ScrollRect->Viewport : ScrollRect->Object().GetComponent<RectTransform>();
}

void SnapScroll::Awake() {
  if (ScrollRect == nullptr) ScrollRect = Object().GetComponent<Torvane::Platform::UI::ScrollRect>();
  if (ScrollRect == nullptr) return;
  // Turning off either free scrolling or swipes disables the ScrollRect component, so it no longer
  // moves the content; GoToPanel still works.
  ScrollRect->SetEnabled(!DisableScroll && SwipeGestures);
  ScrollRect->Horizontal = Axis == MovementAxis::Horizontal;
  ScrollRect->Vertical = Axis == MovementAxis::Vertical;
  if (RectTransform* content = Content()) {
    // The top-left pivot is what the centring formulas assume: the content's position is then that
    // of its left and top edges.
    content->SetPivot({0, 1});
    // A layout rebuild can move or resize panels, so the list and the content position are
    // recomputed after it. The flag keeps a second Awake from adding the listener twice.
    if (auto* group = content->Object().GetComponent<Layout::FastLayoutGroup>(); group != nullptr && !layoutHooked_) {
      layoutHooked_ = true;
      group->Events.AddListener([this](const Layout::LayoutEventType& type, Layout::FastLayoutGroup* const&) {
        if (type == Layout::LayoutEventType::AfterRebuild) Refresh();
      });
    }
  }
  // With all four equal, the opening panel counts as already reached, so no PanelChanged or
  // LongView is raised for it.
  CurrentPanel = TargetPanel = NearestPanel = StartingPanel;
}

void SnapScroll::OnEnable() { Refresh(); }

void SnapScroll::Refresh() {
  panels_.clear();
  if (RectTransform* content = Content()) {
    for (Torvane::Platform::Transform* child : content->GetTransform().Children()) {
      // Inactive children get no index, so panel numbers count active children and can differ from
      // child positions.
      if (!child->Object().ActiveSelf()) continue;
      auto* rect = child->Object().GetComponent<RectTransform>();
      Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(rect == nullptr, "Specified cast is not valid.");
      panels_.push_back(rect);
    }
  }
  Events.Fire(ScrollActionType::Refresh, this);
  // Leaving here also protects the clamp, whose upper bound would be -1 for an empty list. With
  // three panels, a target of 4 becomes 2.
  if (panels_.empty()) return;
  TargetPanel = std::clamp(TargetPanel, 0, NumberOfPanels() - 1);
  Content()->SetAnchoredPosition(GetTargetPos(TargetPanel));
}

// The index must be valid, since at() throws otherwise. For a horizontal scroll with a viewport
// 400 wide, a panel at x 600 gives 200 - 600 = -400.
Vector2 SnapScroll::GetTargetPos(int panelIndex) const {
  const RectTransform* panel = panels_.at(static_cast<std::size_t>(panelIndex));
  return SnapMath::TargetPos(Axis, panel->AnchoredPosition(), Viewport()->Size(), Content()->AnchoredPosition());
}

Vector2 SnapScroll::DisplacementFromCenter(int index) const {
  const RectTransform* panel = panels_.at(static_cast<std::size_t>(index));
  return SnapMath::Displacement(panel->AnchoredPosition(), Viewport()->Size(), Content()->AnchoredPosition());
}

// Distances are stored in panel order, so the position of the smallest is the panel index. With no
// panels the previous NearestPanel is returned.
int SnapScroll::DetermineNearestPanel() {
  distances_.clear();
  for (int i = 0; i < NumberOfPanels(); ++i) distances_.push_back(Length(DisplacementFromCenter(i)));
  return SnapMath::Nearest(distances_, NearestPanel);
}

// Performs no range check, so callers must pass an existing index. TargetPanel is set before the
// event because listeners read it. An instant move only places the content; CurrentPanel and the
// arrival events still follow in GlideToTarget.
void SnapScroll::GoToPanel(int panelNumber, bool setStartingPanel, bool instant) {
  selected_ = true;
  if (setStartingPanel) StartingPanel = panelNumber;
  TargetPanel = panelNumber;
  // Inertia would keep moving the content against the glide; OnBeginDrag turns it back on.
  if (HardSnap && ScrollRect != nullptr) ScrollRect->Inertia = false;
  Events.Fire(ScrollActionType::PanelSelected, this);
  if (instant && !panels_.empty()) Content()->SetAnchoredPosition(GetTargetPos(panelNumber));
}

// Counts from the panel nearest the centre, not from TargetPanel, so two calls before the content
// has moved select the same panel. On the last of three, min(3, 2) stays at 2.
void SnapScroll::GoToNextPanel() {
  NearestPanel = DetermineNearestPanel();
  GoToPanel(std::min(NearestPanel + 1, std::max(NumberOfPanels() - 1, 0)));
}

void SnapScroll::GoToPreviousPanel() {
  NearestPanel = DetermineNearestPanel();
  GoToPanel(std::max(NearestPanel - 1, 0));
}

float SnapScroll::FrameTime() const {
  const float dt = Host().DeltaTime();
  // The velocity code divides by this value, so a frame with no elapsed time counts as a sixtieth
  // of a second.
  return dt > 0 ? dt : 1.0f / 60;
}

void SnapScroll::OnBeginDrag(Torvane::Platform::UI::PointerEventData& data) {
  const float dx = std::fabs(data.Delta.x), dy = std::fabs(data.Delta.y);
  const bool along = Axis == MovementAxis::Horizontal ? dx >= dy : dx <= dy;
  // A drag mainly across the axis is ignored to its end, as OnDrag and OnEndDrag both test
  // dragging_. A delta of (3, -8) does not start a horizontal drag.
  if (!along) return;
  if (HardSnap && ScrollRect != nullptr) ScrollRect->Inertia = true;
  dragging_ = true;
  selected_ = false;
  velocity_ = {data.Delta.x / FrameTime(), data.Delta.y / FrameTime()};
  Events.Fire(ScrollActionType::BeginDrag, this);
}

void SnapScroll::OnDrag(Torvane::Platform::UI::PointerEventData& data) {
  if (!dragging_) return;
  velocity_ = SnapMath::LerpVelocity(velocity_, {data.Delta.x / FrameTime(), data.Delta.y / FrameTime()});
}

void SnapScroll::OnEndDrag(Torvane::Platform::UI::PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  releaseDirection_ = SnapMath::ReleaseDirection(Axis, velocity_);
  releaseSpeed_ = Length(velocity_) * Utils::QuarnHelper::PixelDensityCoef;
}

void SnapScroll::LateUpdate() {
  if (panels_.empty()) return;
  if (selected_) {
    if (!(dragging_ && SwipeGestures)) GlideToTarget();
  } else if (SwipeGestures && !dragging_) {
    const float speed = ScrollRect != nullptr ? Length(ScrollRect->Velocity) : 0;
    // Exactly -1 means select at once after release; other values wait until the scroll view has
    // slowed to that speed.
    if (ThresholdSnappingSpeed == -1 || speed <= ThresholdSnappingSpeed) SelectTargetPanel();
  }
  // Halving the velocity each frame makes a finger that rests before lifting count as a slow
  // release: 600 falls to 300, then 150.
  if (dragging_) velocity_ = SnapMath::LerpVelocity(velocity_, {0, 0});
}

void SnapScroll::SelectTargetPanel() {
  NearestPanel = DetermineNearestPanel();
  const Vector2 d = DisplacementFromCenter(NearestPanel);
  // With Target Next, a fast left swipe whose nearest panel sits at x -50 moves on to the
  // following panel. If the nearest is already the following one, at x 80, it is kept.
  switch (SnapMath::Select(Target, releaseDirection_, d, releaseSpeed_, MinimumSwipeSpeed, DisableScroll)) {
    case SnapMove::Nearest: GoToPanel(NearestPanel); break;
    case SnapMove::Previous: GoToPreviousPanel(); break;
    case SnapMove::Next: GoToNextPanel(); break;
  }
}

void SnapScroll::GlideToTarget() {
  RectTransform* content = Content();
  const Vector2 goal = GetTargetPos(TargetPanel);
  // At 1/60 s and speed 10 a step covers a sixth of the remaining way, so the glide slows as it
  // nears the goal.
  content->SetAnchoredPosition(SnapMath::Glide(content->AnchoredPosition(), goal, FrameTime(), SnappingSpeed));
  // Gliding back to the current panel raises nothing and leaves a pending LongView running.
  // Otherwise arrival means less than one unit from the centre, and the last remainder is removed
  // by placing the content on the goal.
  if (CurrentPanel == TargetPanel || Length(DisplacementFromCenter(TargetPanel)) >= 1) return;
  Events.Fire(ScrollActionType::PanelChanged, this);
  CurrentPanel = TargetPanel;
  content->SetAnchoredPosition(goal);
  if (longView_ != 0) StopRoutine(longView_);
  longView_ = 0;
  longView_ = StartRoutine(RaiseLater(*this, DelayBeforeViewedCall, &longView_));
}

// ---- arrows ----

void SnapScrollArrows::Start() {
  using Common::Utils::ValidateCondition;
  // These checks precede everything else because the listeners below use all three pointers
  // without a null test.
  ValidateCondition::ThrowExceprtionIfFalse(ButtonUp != nullptr, "set up button editor");
  ValidateCondition::ThrowExceprtionIfFalse(ButtonDown != nullptr, "set down button editor");
  ValidateCondition::ThrowExceprtionIfFalse(Scroll != nullptr, "set snap scroll in editor");
  // A rebuilt panel row (pages added or removed) moves the ends as a selection does.
  Scroll->Events.AddListener([this](const ScrollActionType& type, SnapScroll* const& scroll) {
    // The target is used rather than CurrentPanel, so the buttons change when a panel is selected,
    // not when the glide ends.
    if (type == ScrollActionType::PanelSelected || type == ScrollActionType::Refresh) UpgradeButtons(scroll->TargetPanel);
  });
  ButtonDown->OnClick.AddListener([this] { Scroll->GoToNextPanel(); });
  ButtonUp->OnClick.AddListener([this] { Scroll->GoToPreviousPanel(); });
  // From here on OnEnable may use Scroll; before this it does nothing.
  started_ = true;
  UpgradeButtons(Scroll->TargetPanel);
  UpgradeButtons(Scroll->TargetPanel);
}

void SnapScrollArrows::OnEnable() {
  if (started_) UpgradeButtons(Scroll->TargetPanel);
}

// With three panels, panel 0 shows only next, panel 1 both and panel 2 only previous. A single
// panel hides both.
void SnapScrollArrows::UpgradeButtons(int currentPanel) {
  SetEnableDownButton(currentPanel < Scroll->NumberOfPanels() - 1);
  SetEnableUpButton(currentPanel > 0);
}

void SnapScrollArrows::SetEnableUpButton(bool value) {
  if (ButtonUp != nullptr) ButtonUp->Object().SetActive(value);
}

void SnapScrollArrows::SetEnableDownButton(bool value) {
  if (ButtonDown != nullptr) ButtonDown->Object().SetActive(value);
}

// ---- pagination ----

void PaginationController::Start() {
  Scroll->Events.AddListener([this](const ScrollActionType& type, SnapScroll* const&) {
    if (type == ScrollActionType::Refresh) RefreshPins(GetPanelCount());
  });
  if (Scroll->ScrollRect != nullptr) {
    Scroll->ScrollRect->OnValueChanged.AddListener([this](Vector2) {
      // The end positions are measured again at the first scroll movement after a refresh, before
      // the pins are scaled from them.
      if (dirty_) Rebuild();
      UpdatePagination();
    });
  }
  RefreshPins(GetPanelCount());
  UpdatePagination();
}

void PaginationController::RefreshPins(int numberOfPanels) {
  // Surplus pins are hidden. With fewer pins than panels all stay visible and the unit widens: 9
  // panels on 4 pins give 1/8 x 2 = 0.25.
  for (std::size_t i = 0; i < Pins.size(); ++i) Pins[i]->Object().SetActive(static_cast<int>(i) < numberOfPanels);
  unit_ = SnapMath::PinUnit(numberOfPanels, static_cast<int>(Pins.size()));
  dirty_ = true;
  if (!Pins.empty()) {
    if (auto* parent = Pins.front()->GetTransform().Parent()) {
      if (auto* group = parent->Object().GetComponent<Layout::FastLayoutGroup>()) group->SetDirty();
    }
  }
}

void PaginationController::Rebuild() {
  dirty_ = false;
  start_ = GetTargetPos(0);
  end_ = GetTargetPos(GetPanelCount() - 1);
}

float PaginationController::GetTargetPos(int panelIndex) const {
  if (GetPanelCount() == 0 || Scroll->NumberOfPanels() == 0) return 0;
  // The count may come from an override and exceed the real panels, so the index is clamped: page
  // 4 of a three-panel scroll uses panel 2.
  const Vector2 p = Scroll->GetTargetPos(std::min(Scroll->NumberOfPanels() - 1, std::max(panelIndex, 0)));
  return Scroll->Axis == MovementAxis::Horizontal ? p.x : p.y;
}

int PaginationController::GetPanelCount() const { return Scroll->NumberOfPanels(); }

float PaginationController::GetPos() const {
  // Equal ends occur before the first Rebuild and with a single panel, and would divide by zero.
  // Otherwise, with ends 0 and -800, content at -400 gives 0.5.
  if (start_ == end_) return 0;
  const Vector2 at = Scroll->Content()->AnchoredPosition();
  const float along = Scroll->Axis == MovementAxis::Horizontal ? at.x : at.y;
  return (along - start_) / (end_ - start_);
}

void PaginationController::UpdatePagination() {
  const float pos = GetPos();
  const int m = std::min(static_cast<int>(Pins.size()), GetPanelCount());
  for (int i = 0; i < m; ++i) {
    // Three pins with unit 0.5 and scales 0.6 to 1 at position 0.25 become 0.8, 0.8 and 0.6, so
    // neighbours share the emphasis between pages.
    const float s = SnapMath::PinScale(i, m, pos, unit_, MinScale, MaxScale);
    Pins[static_cast<std::size_t>(i)]->GetTransform().SetLocalScale({s, s, s});
  }
}

// Follows the selected panel rather than the content, so the value jumps on selection instead of
// sliding with the glide.
float PaginationStaticCountController::GetPos() const {
  if (start_ == end_) return 0;
  return static_cast<float>(Scroll->TargetPanel) / static_cast<float>(PanelCount);
}

}  // namespace Common::Quarn::View::Scroll
