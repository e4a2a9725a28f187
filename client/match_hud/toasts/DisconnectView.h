/*
 * Declares the banner that shows a lost connection, bound to a shared connection tracker; its
 * pulse tween is held here so that unbinding can stop it.
 */
#pragma once
#include "match_hud/toasts/Toasts.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_DISCONNECT_VIEW_LINKS(L)                       \
  L(Platform::Templates::Optional<Platform::UI::Label>, label) \
  L(Platform::UI::Image, icon)                                 \
  L(Platform::UI::Button, reconnectButton)
class DisconnectView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RoomLobby::ConnectionTracker>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_DISCONNECT_VIEW_LINKS)
  float fadeDuration = 1;
  // Lowest alpha of the pulse, from 0 to 1; the way back up ends at full alpha.
  float minFade = 0.5f;

  // False before the first bind, after unbinding, and when no icon is linked.
  bool Pulsing() const { return sequence_ != nullptr && sequence_->IsActive(); }
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
