#pragma once
#include "match_hud/TopBar.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// atProcessIcon, endTurnIcon, disconnectedIcon, defeatIcon: one child object per status
// picture (playing, step ended, disconnected, defeated).
#define TORVANE_PLAYER_STATUS_VIEW_LINKS(L)                                   \
  L(Platform::Templates::Optional<Platform::UI::Image>, playerIndexFrameIcon) \
  L(Platform::Templates::Optional<Platform::UI::Label>, playerIndexValue)     \
  L(Platform::Templates::Optional<Platform::UI::Label>, playerNameValue)      \
  L(Platform::Templates::Optional<Platform::UI::Image>, statusIcon)           \
  L(Platform::Templates::Optional<Platform::SceneObject>, atProcessIcon)      \
  L(Platform::Templates::Optional<Platform::SceneObject>, endTurnIcon)        \
  L(Platform::Templates::Optional<Platform::SceneObject>, disconnectedIcon)   \
  L(Platform::Templates::Optional<Platform::SceneObject>, defeatIcon)
class PlayerStatusView final : public Common::Quarn::Bind::BindableMono<MatchClient::PlayerStatus> {
 public:
  PlayerStatusView();
  ~PlayerStatusView() override;
  TORVANE_VIEW_LINKS(TORVANE_PLAYER_STATUS_VIEW_LINKS)
  Platform::Color normalColor{1, 1, 1, 1};
  Platform::Color focusAttentionColor{1, 0.35f, 0.3f, 1};
  // The match the line belongs to (the list sets it before it binds the line).
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(MatchClient::PlayerStatus{"", 0, true, false, false, "Player", false}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
