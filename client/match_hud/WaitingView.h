#pragma once
// The rails bar's waiting indicator of a multiplayer match: it fades in once the player has
// ended the step (or the room reports the player's round ended) and pulses its label until the
// state changes or the move or range playback starts. Outside multiplayer it stays hidden.
#include "match_hud/HudView.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_WAITING_VIEW_LINKS(L)         \
  L(Platform::UI::CanvasGroup, mainContainer) \
  L(Platform::UI::Label, waitingText)
class WaitingView final : public HudView {
 public:
  WaitingView();
  ~WaitingView() override;
  TORVANE_VIEW_LINKS(TORVANE_WAITING_VIEW_LINKS)
  float fadeMainContainerTime = 0.3f;
  float fadeLabelInTime = 0.6f;
  float fadeLabelOutTime = 0.6f;

  void Show();
  void Hide();
  bool Pulsing() const { return pulse_ != nullptr && pulse_->IsActive(); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { Reset(); }

 private:
  bool Multiplayer() const;
  void Reset();
  void StopShow();
  Platform::Tweening::TweenPtr sequenceShow_, pulse_, fade_;
};

}  // namespace Torvane::Quarn::Game::Ui
