#pragma once
// Who stands on each tile of a bot's working copy, for the many per-tile questions of one
// planning call: the first unit of any player, the first unit of a player other than the bot
// (with that player), and whether a city stands there. "First" is the walk order of the state's
// own lookups (players in table order, then each player's units), so the answers are those of
// GameStateExtention's HasUnitOnTile, HasEnemyUnitOnTile (moved units counting) and HasCityOnTile.
//
// It keeps nothing: the units come from the players' indexes of units by tile (Player::
// UnitIndex), which follow every change of the copy, and the cities from the players' tables,
// so the answers always describe the state as it is.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic::Utils {

class TileOccupancy {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;

  // `me` is the bot whose foreign units are asked for; the state must outlive the view.
  TileOccupancy(const GameState& gameState, const PlayerId& me) : gameState_(gameState), me_(me) {}

  // Moves on whenever a unit or a city is added, removed or replaced, or a unit moves (or the
  // state's tables are read or assigned): answers derived from who stands where may be kept
  // while it stays the same.
  std::uint64_t Generation() const;

  // The first unit on the tile, of any player; null when none.
  const Unit* FirstUnit(const Tile& tile) const;
  // The first unit on the tile of a player other than `me`; `owner` receives the player whose
  // table holds it (null when none).
  const Unit* FirstForeignUnit(const Tile& tile, const Player** owner = nullptr) const;
  // Whether a unit of `me` stands on the tile.
  bool HasOwnUnit(const Tile& tile) const;
  // Whether a city, destroyed ones included, stands on the tile.
  bool HasCity(const Tile& tile) const;
  // The first city on the tile that is not destroyed (GameStateExtention::GetCityInTileForAI);
  // null when none.
  const City* FirstStandingCity(const Tile& tile) const;

  // Calls `f(tile, owner)` once for every tile of the rectangle of `width` columns and `height`
  // rows from (x0, y0) that holds a unit of a player other than `me`, with the player of its
  // first such unit (FirstForeignUnit's owner), until f answers true; answers whether it did. The
  // tiles come in no fixed order. A look at each player's index instead of a question per tile.
  template <class F>
  bool AnyForeignTileIn(std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height, F&& f) const {
    if (width <= 0 || height <= 0) return false;
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::array<std::uint8_t, 64> few{};
    std::vector<std::uint8_t> many;
    if (cells > few.size()) many.assign(cells, 0);
    std::uint8_t* claimed = cells > few.size() ? many.data() : few.data();
    for (const auto& entry : gameState_.Players) {
      const Player& player = *entry.second;
      if (player.Id == me_) continue;
      bool stop = false;
      player.UnitIndex.ForEachIn(player.Units, x0, y0, width, height, [&](const Tile& tile, const auto&) {
        std::uint8_t& seen = claimed[static_cast<std::size_t>(tile.X - x0) * static_cast<std::size_t>(height) +
                                     static_cast<std::size_t>(tile.Y - y0)];
        if (stop || seen != 0) return;
        seen = 1;
        stop = f(tile, player);
      });
      if (stop) return true;
    }
    return false;
  }

 private:
  const GameState& gameState_;
  PlayerId me_;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
