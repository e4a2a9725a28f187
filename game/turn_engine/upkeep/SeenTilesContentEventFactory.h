#pragma once
// Builds a player's seen-tiles event: the cells it now sees, the other players' cities, units
// and buildings on them, and the ids of every unit the other players lost. The event holds the
// match state's own records. One factory serves one calculation; it also keeps, per player, the
// tiles the player saw when the phase started.
#include <memory>

#include "data_keepers/OrderedDictionary.h"
#include "model/state/PlayerId.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::PhaseEvents::Items {
class SeenTilesContentsPhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class SeenTilesContentEventFactory {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Event = CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent;

  // Refreshes the player's territories, then lists what it sees: every tile of the map when the
  // match has no fog, else its visible territory.
  std::shared_ptr<Event> Create(GameState& state, Player& player, CalculateLog& log);
  // Remembers the tiles the player sees now (a copy), replacing an earlier entry.
  void OnStartPhase(const Player& player);
  const Common::DataKeepers::OrderedDictionary<PlayerId, CommonsEntity::CoreGame::TileSet>& VisibleOnStartPhase()
      const {
    return visibileTerritoryOnStartPhase;
  }

  // The city on the tile when another player owns it.
  static void AddVisibleCities(const GameState& state, const PlayerId& playerId, Event& event, const Tile& tile);
  // Every unit of another player on the tile, in the state's order.
  static void AddVisibleUnits(const GameState& state, const PlayerId& playerId, Event& event, const Tile& tile);
  // The building on the tile when another player owns it.
  static void AddVisibleBuilding(const GameState& state, const PlayerId& playerId, Event& event, const Tile& tile);
  // The lost units of every other player, in Players order.
  static void AllDeadUnits(const GameState& state, const Player& player, Event& event);

 private:
  Common::DataKeepers::OrderedDictionary<PlayerId, CommonsEntity::CoreGame::TileSet> visibileTerritoryOnStartPhase;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
