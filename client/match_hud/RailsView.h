#pragma once
#include "match_hud/Rails.h"
#include "match_hud/RailsPhaseIconView.h"
#include "match_hud/RailsChainView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {
class RailsPhaseIconView;

// waitingView: the waiting indicator of a multiplayer match, bound with the bar; scrollGroup:
// the scrolled content's transparency; animationTarget: what slides down out of view while
// something is selected on the map.
#define TORVANE_RAILS_VIEW_LINKS(L)                                                                \
  L(RailsBar::RailsUnitsView, planingUnitsIcons)                                                   \
  L(RailsBar::RailsUnitsView, rangeUnitsIcons)                                                     \
  L(RailsBar::RailsCitiesView, citiesIcons)                                                        \
  L(Platform::UI::RectTransform, content)                                                          \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, planingRectItem)                   \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, moveRectItem)                      \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, gapRectItem)                       \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, rangeRectItem)                     \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, fightRectItem)                     \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, upkeepRectItem)                    \
  L(Common::Quarn::Layout::FastAxisLayoutGroup, mainLayout)                                        \
  L(Platform::Templates::Optional<Common::Quarn::Layout::FastAxisLayoutGroup>, unitsPlaningLayout) \
  L(Platform::Templates::Optional<Common::Quarn::Layout::FastAxisLayoutGroup>, unitsRangeLayout)   \
  L(Platform::Templates::Optional<Common::Quarn::Layout::FastAxisLayoutGroup>, citiesLayout)       \
  L(Platform::Templates::Optional<Ui::WaitingView>, waitingView)                                   \
  L(Platform::Templates::Optional<Platform::Transform>, animationTarget)                           \
  L(Platform::Templates::ListOf<RailsBar::RailsPhaseIconView>, phaseIconViews)                     \
  L(Platform::Templates::Optional<Platform::UI::CanvasGroup>, scrollGroup)
class RailsView final : public Ui::HudView {
 public:
  RailsView();
  ~RailsView() override;
  TORVANE_VIEW_LINKS(TORVANE_RAILS_VIEW_LINKS)
  float toCityTimeMove = 0.5f;
  // How long the fades of the scrolled content (scrollGroup) take.
  float fadeOutContentTime = 0.5f, fadeInContentTime = 0.5f;
  // How far and how fast animationTarget slides.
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
