/*
 * Declares a banner that shows the turn number and the turn's income, then tells the match that it
 * has closed; its timings are plain fields in seconds.
 */
#pragma once
#include "match_hud/TopBar.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// The template links are listed once here, and TORVANE_VIEW_LINKS below turns the list into the
// class's members.
#define TORVANE_NEW_TURN_POPUP_LINKS(L) \
  L(Platform::UI::CanvasGroup, content) \
  L(Platform::UI::Label, turnValue)     \
  L(Platform::UI::Label, goldValue)     \
  L(Platform::UI::Image, goldImage)
// The new-turn banner; its end event lets the match enter the planning phase.
class NewTurnPopup final : public HudView {
 public:
  NewTurnPopup();
  ~NewTurnPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_NEW_TURN_POPUP_LINKS)
  float contentFadeInTime = 0.5f, contentFadeOutTime = 0.3f;
  float labelTurnMoveInTime = 0.3f, labelTurnMoveOutTime = 0.3f;
  // Starting scales: number and coin begin enlarged and shrink to 1 as they fade in.
  float labelGoldScaleUp = 1.5f, imageGoldScaleUp = 1.7f;
  float labelGoldScaleOutTime = 0.3f, labelGoldFadeInTime = 0.3f, imageGoldFadeInTime = 0.3f, imageGoldScaleOutTime = 0.3f;
  float imageGoldFlyTime = 0.7f;
  float delayBeforeHide = 0.7f;

  int CoinsValue() const { return coinsValue_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void RunAnimationShowContent();
  void ShowCoinsFlyAnimation();
  void AfterAnimationEnd();

  int coinsValue_ = 0;
  // True once the end event is sent or due, or when no match was bound; it keeps that event to one
  // per showing.
  bool ended_ = false;
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
