/*
 * Declares the icon that stands for one match phase in the rails bar. RailsView finds an icon by
 * its `state`, asks it for a show tween and decides itself when to play it, or tells it to hide.
 * The public numbers and colours are the defaults for those animations. The tween handles and the
 * dot index are private state.
 */
#pragma once
#include "match_hud/Rails.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {

#define TORVANE_RAILS_PHASE_ICON_VIEW_LINKS(L)                   \
  L(Platform::Templates::Optional<Platform::UI::Image>, image)   \
  L(Platform::Templates::Optional<Platform::UI::Image>, bgImage) \
  L(Platform::UI::CanvasGroup, labelGroup)                       \
  L(Platform::UI::RectTransform, mainViewRect)                   \
  L(Platform::UI::Label, labelText)                              \
  L(Platform::UI::Label, dotText)
class RailsPhaseIconView final : public Ui::HudView {
 public:
  RailsPhaseIconView();
  ~RailsPhaseIconView() override;
  TORVANE_VIEW_LINKS(TORVANE_RAILS_PHASE_ICON_VIEW_LINKS)
  CorePlayState state = CorePlayState::MovePhase;
  float delayBeforeHide = 1;
  float normalStateWidth = 125;
  float phaseStateWidth = 750;
  float moveXPosEnd = 67;
  float contentTimeMoveDeltaX = 0.7f;
  float labelTimeMoveX = 0.7f;
  float labelTimeFadeIn = 0.7f, labelTimeFadeOut = 0.7f;
  float dotReplaceTime = 0.7f;
  int dotSize = 150;
  Platform::Color activeColor{0.98f, 0.8f, 0.3f, 1};
  Platform::Color notActiveColor{0.55f, 0.6f, 0.7f, 1};

  // The show, paused, for the caller to play; it answers `kind` once, on completion or when it
  // is stopped first.
  Platform::Tweening::TweenPtr RunShowAnimationPhase(AnimationsRailsStateEventType kind);
  // RailsView::HidePhase sends the end event itself only when it has no icon; once it calls this
  // method, answering `kind` is left to the icon.
  void RunHideAnimationPhase(AnimationsRailsStateEventType kind);
  // RailsView::IconOf compares this with the phase it looks for and takes the first match, so two
  // icons with the same state leave the later one unreached.
  CorePlayState GetState() const { return state; }
  bool IsActive() const { return isActive_; }
  static std::string DotPattern(int index, int size);
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Recolour();
  void Reset();
  void StepDots();
  void StopSequence();

  int currentIndexDot_ = 0;
  bool isActive_ = false;
  Platform::Tweening::TweenPtr sequence_;
  Platform::Tweening::TweenPtr dots_;
};

}  // namespace Torvane::Quarn::Game::RailsBar
