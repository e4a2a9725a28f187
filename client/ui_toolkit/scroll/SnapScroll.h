#pragma once
// A paged scroll view: the content's direct active children are panels; after a swipe the
// scroll selects a panel by release speed and direction (SnapMath::Select) and glides the
// content until that panel is centred. Events: PanelSelected on every selection, PanelChanged
// on arrival at another panel (listeners still read the old CurrentPanel and the new
// TargetPanel), BeginDrag, Refresh (the panel list was rebuilt) and LongView once a panel has
// stayed current for DelayBeforeViewedCall seconds of game time (the next arrival cancels it).
//
// Put it on the scroll view's object after the ScrollRect, so that its glide runs after the
// scroll view's own movement each frame.
#include <vector>

#include "data_keepers/Events.h"
#include "platform/Component.h"
#include "platform_ui/EventHandlers.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/scroll/SnapMath.h"

namespace Torvane::Platform::UI {
class Button;
class RectTransform;
}  // namespace Torvane::Platform::UI

namespace Common::Quarn::View::Scroll {

class SnapScroll : public Torvane::Platform::Component,
                   public Torvane::Platform::UI::IBeginDragHandler,
                   public Torvane::Platform::UI::IDragHandler,
                   public Torvane::Platform::UI::IEndDragHandler {
 public:
  Torvane::Platform::UI::ScrollRect* ScrollRect = nullptr;
  float DelayBeforeViewedCall = 1.5f;
  MovementAxis Axis = MovementAxis::Horizontal;
  int StartingPanel = 0;
  bool SwipeGestures = true;
  bool DisableScroll = false;
  float MinimumSwipeSpeed = 10;
  SnapTarget Target = SnapTarget::Next;
  float SnappingSpeed = 10;
  float ThresholdSnappingSpeed = -1;
  bool HardSnap = true;

  int CurrentPanel = 0, TargetPanel = 0, NearestPanel = 0;
  Common::DataKeepers::Events<ScrollActionType, SnapScroll*> Events;

  int NumberOfPanels() const { return static_cast<int>(panels_.size()); }
  const std::vector<Torvane::Platform::UI::RectTransform*>& Panels() const { return panels_; }
  Torvane::Platform::UI::RectTransform* Content() const;
  Torvane::Platform::UI::RectTransform* Viewport() const;

  void GoToPanel(int panelNumber, bool setStartingPanel = false, bool instant = false);
  void GoToNextPanel();
  void GoToPreviousPanel();
  // Rebuilds the panel list and places the content on the target panel at once.
  void Refresh();
  Torvane::Platform::Vector2 GetTargetPos(int panelIndex) const;
  Torvane::Platform::Vector2 DisplacementFromCenter(int index) const;
  int DetermineNearestPanel();
  bool Selected() const { return selected_; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnBeginDrag(Torvane::Platform::UI::PointerEventData& data) override;
  void OnDrag(Torvane::Platform::UI::PointerEventData& data) override;
  void OnEndDrag(Torvane::Platform::UI::PointerEventData& data) override;

 private:
  void SelectTargetPanel();
  void GlideToTarget();
  float FrameTime() const;

  std::vector<Torvane::Platform::UI::RectTransform*> panels_;
  std::vector<float> distances_;
  Torvane::Platform::Vector2 velocity_;
  Direction releaseDirection_ = Direction::Right;
  float releaseSpeed_ = 0;
  bool dragging_ = false;
  bool selected_ = true;
  bool layoutHooked_ = false;
  Torvane::Platform::RoutineId longView_ = 0;
};

// Previous and next buttons of a snap scroll, each hidden at its end of the panel row.
class SnapScrollArrows : public Torvane::Platform::Component {
 public:
  Torvane::Platform::UI::Button* ButtonUp = nullptr;    // previous
  Torvane::Platform::UI::Button* ButtonDown = nullptr;  // next
  SnapScroll* Scroll = nullptr;

  void Start() override;
  void OnEnable() override;
  void UpgradeButtons(int currentPanel);
  void SetEnableUpButton(bool value);
  void SetEnableDownButton(bool value);

 private:
  bool started_ = false;
};

// Page markers whose sizes follow the scroll position.
class PaginationController : public Torvane::Platform::Component {
 public:
  SnapScroll* Scroll = nullptr;
  std::vector<Torvane::Platform::UI::RectTransform*> Pins;
  float MinScale = 0.6f, MaxScale = 1.0f;

  void Start() override;
  void RefreshPins(int numberOfPanels);
  void UpdatePagination();
  void Rebuild();
  float GetTargetPos(int panelIndex) const;
  virtual int GetPanelCount() const;
  virtual float GetPos() const;
  float Unit() const { return unit_; }

 protected:
  float start_ = 0, end_ = 0;
  float unit_ = 0;
  bool dirty_ = true;
};

// Pagination over a fixed number of pages: the position is TargetPanel / PanelCount.
class PaginationStaticCountController final : public PaginationController {
 public:
  int PanelCount = 1;
  int GetPanelCount() const override { return PanelCount; }
  float GetPos() const override;
};

}  // namespace Common::Quarn::View::Scroll
