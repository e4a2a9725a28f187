#pragma once
#include "match_hud/Rails.h"
#include "match_hud/RailsPhaseIconView.h"
#include "match_hud/RailsChainView.h"

namespace Torvane::Quarn::Game::RailsBar {
class RailsPhaseIconView;

class RailsView final : public Ui::HudView {
 public:
  RailsView();
  ~RailsView() override;
  // The waiting indicator of a multiplayer match, bound with the bar.
  Ui::WaitingView* waitingView = nullptr;
  RailsUnitsView* planingUnitsIcons = nullptr;
  RailsUnitsView* rangeUnitsIcons = nullptr;
  RailsCitiesView* citiesIcons = nullptr;
  std::vector<RailsPhaseIconView*> phaseIconViews;
  Platform::UI::RectTransform* content = nullptr;
  Platform::UI::RectTransform* planingRectItem = nullptr;
  Platform::UI::RectTransform* moveRectItem = nullptr;
  Platform::UI::RectTransform* gapRectItem = nullptr;
  Platform::UI::RectTransform* rangeRectItem = nullptr;
  Platform::UI::RectTransform* fightRectItem = nullptr;
  Platform::UI::RectTransform* upkeepRectItem = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* mainLayout = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* unitsPlaningLayout = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* unitsRangeLayout = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* citiesLayout = nullptr;
  float toCityTimeMove = 0.5f;
  // The scrolled content's transparency, and how long its fades take.
  Platform::UI::CanvasGroup* scrollGroup = nullptr;
  float fadeOutContentTime = 0.5f, fadeInContentTime = 0.5f;
  // What slides down out of view while something is selected on the map.
  Platform::Transform* animationTarget = nullptr;
  float TransitionDistance = 300;
  float TransitionTime = 0.5f;
  ElementSlide slide;

  // The bar's own layouts are rebuilt on the frames after something in the bar changed
  // (an item came or went, an icon changed width), not on every frame.
  void LateUpdate() override;
  int Rebuilds() const { return rebuilds_; }
  // Fade the scrolled content out or in (for the templates' events; nothing in the bar calls them).
  Platform::Tweening::TweenPtr FadeOutContent();
  Platform::Tweening::TweenPtr FadeInContent();
  void CompleteShowingAnimation() { slide.CompleteShowing(); }
  void CompleteHidingAnimation() { slide.CompleteHiding(); }
  // The anchored X of the content that brings `target` into view.
  float ScrollPosition(const Platform::UI::RectTransform& target, float margin) const;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnPhaseStart(AnimationsRailsStateEventType kind);
  void ShowPhase(CorePlayState phase, AnimationsRailsStateEventType kind);
  void HidePhase(CorePlayState phase, AnimationsRailsStateEventType kind);
  RailsPhaseIconView* IconOf(CorePlayState phase) const;
  Platform::UI::RectTransform* RectOf(CorePlayState phase) const;
  Platform::Tweening::TweenPtr SnapTo(Platform::UI::RectTransform* target, bool autoStart, float margin = 0);
  void MarkDirty() { dirty_ = true; }

  bool dirty_ = true;
  int rebuilds_ = 0;
  float restY_ = 0;
  Platform::Tweening::TweenPtr sequenceScroll_;
};

}  // namespace Torvane::Quarn::Game::RailsBar
