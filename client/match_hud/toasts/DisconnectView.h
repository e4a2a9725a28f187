#pragma once
#include "match_hud/toasts/Toasts.h"

namespace Torvane::Quarn::Game::Ui {

class DisconnectView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RoomLobby::ConnectionTracker>> {
 public:
  Platform::UI::Label* label = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Button* reconnectButton = nullptr;
  float fadeDuration = 1;
  float minFade = 0.5f;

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
