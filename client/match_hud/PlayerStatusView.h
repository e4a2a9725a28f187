#pragma once
#include "match_hud/TopBar.h"

namespace Torvane::Quarn::Game::Ui {

class PlayerStatusView final : public Common::Quarn::Bind::BindableMono<MatchClient::PlayerStatus> {
 public:
  PlayerStatusView();
  ~PlayerStatusView() override;
  Platform::UI::Image* playerIndexFrameIcon = nullptr;
  Platform::UI::Label* playerIndexValue = nullptr;
  Platform::UI::Label* playerNameValue = nullptr;
  Platform::UI::Image* statusIcon = nullptr;
  // One child object per status picture: playing, step ended, disconnected, defeated.
  Platform::SceneObject* atProcessIcon = nullptr;
  Platform::SceneObject* endTurnIcon = nullptr;
  Platform::SceneObject* disconnectedIcon = nullptr;
  Platform::SceneObject* defeatIcon = nullptr;
  Platform::Color normalColor{1, 1, 1, 1};
  Platform::Color focusAttentionColor{1, 0.35f, 0.3f, 1};
  // The match the line belongs to (the list sets it before it binds the line).
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(MatchClient::PlayerStatus{"", 0, true, false, false, "Player", false}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
