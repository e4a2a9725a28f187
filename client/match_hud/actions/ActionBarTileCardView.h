#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"

namespace Torvane::Quarn::Game::ActionsBar {

// What stands on the selected tile, or what the tile is.
class ActionBarTileCardView final : public BarPart<CommonsEntity::CoreGame::Tile> {
 public:
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Button* tileCardButton = nullptr;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
