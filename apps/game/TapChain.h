#pragma once
// What a tap on the map does: the map's selection controller reports the tapped tile, and the
// chain walks its fixed order: move (or teleport) the selected unit if the tile is one of its
// move targets, shoot if it is one of its range targets, else select a unit on the tile (taps on
// a stack cycle through its units, the player's own first), a city (planning only), a building,
// or the tile itself. While the battle tutorial awaits one tile, a tap on any other tile does
// nothing; while it awaits a HUD object, no tap on the map does anything (the match services'
// blocker answers). Moves and shots go to the match's UserInteraction, which checks and sends
// them; selections go to the match's selection holders. Taps are ignored while the match loads,
// while a popup or the loading screen is shown, once the player has ended the step, and when
// the pointer is over the HUD.
#include <cstdint>
#include <functional>

#include "model/state/Tile.h"

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Torvane::Apps::Game {

class TapChain {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  // `uiHolds` answers whether the views hold the pointer now: a popup or the loading screen is
  // shown, or the pointer is over the HUD.
  TapChain(MatchClient::CorePlay& play, std::function<bool()> uiHolds) : play_(play), uiHolds_(std::move(uiHolds)) {}

  // The whole chain for a tap on `tile` (Tile::None off the map).
  void OnTap(const Tile& tile);
  // Whether a tap is taken now (the guards above).
  bool TakesTaps() const;

  // Told of every taken tap first, before the tutorial's hold is asked: the tutorial lets its
  // pointer go when the awaited tile is tapped.
  std::function<void(const Tile&)> OnTutorialTap;

 private:
  bool MoveUnitIfTapToMoveIndicator(const Tile& t);
  bool RangeAttackIfTapToRangeIndicator(const Tile& t);
  bool SelectUnitIfCan(const Tile& t);
  bool SelectCityIfCan(const Tile& t);
  bool SelectBuildingIfCan(const Tile& t);
  void SwitchTileSelections(const Tile& t);

  MatchClient::CorePlay& play_;
  std::function<bool()> uiHolds_;
  std::int32_t selectedUnitNumberOnTile_ = 0;
  Tile lastSelectedTileWithUnit_{0, 0};
};

}  // namespace Torvane::Apps::Game
