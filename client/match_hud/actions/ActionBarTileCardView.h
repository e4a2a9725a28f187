/*
 * Declares the card for a selected tile, bound to a Tile itself rather than to a shared pointer as
 * the city card is; its icon, name label and button come from one list that the stored record
 * reuses.
 */
#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::ActionsBar {

#define TORVANE_ACTION_BAR_TILE_CARD_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)                     \
  L(Platform::UI::Label, nameLabel)                \
  L(Platform::UI::Button, tileCardButton)
// What stands on the selected tile, or what the tile is.
class ActionBarTileCardView final : public BarPart<CommonsEntity::CoreGame::Tile> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTION_BAR_TILE_CARD_VIEW_LINKS)
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
