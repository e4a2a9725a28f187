#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"

namespace Torvane::Quarn::Game::ActionsBar {

// The land unit a selected boat carries: its icon and the player's level of its kind; a tap opens
// its info popup.
class ActionsBarUnitInfoView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  Platform::UI::Image* background = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* label = nullptr;
  Platform::UI::Label* levelLabel = nullptr;
  Platform::UI::Button* button = nullptr;
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
