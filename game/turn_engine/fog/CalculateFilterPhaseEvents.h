#pragma once
// The per-player filter of phase results: what one player may receive of a computed phase. The
// player's own events pass, with its seen-tiles event's records of the others reduced as in the
// filtered state and its hits' damage lists cut to the units it sees. Of another player's events
// only those a watcher of the map sees pass: an action whose tile is in the receiver's sight, or
// one that strikes the receiver (a capture, destruction or attack of its city, building or unit).
// What such an event holds out of sight is taken out of the copy the receiver gets, as the
// filtered state hides it: a move into sight from the fog starts where the unit is seen (a
// push-back keeps its start, where the pushed unit stood); a shot keeps of its hit tiles and
// damaged units those in sight (and the receiver's own), a shooter in the fog that hits the
// receiver goes unnamed, its tile given as a hit tile in sight; a swing reaches a receiver it
// hits wherever the swinger stands. Another
// player's rewards, seen-tiles and inspiration events never pass, nor any kind not listed here.
// The match result and server errors reach everyone. Test rooms pass everything through.
#include <memory>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class ServerGameState;
class TileSet;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::NetworkCommunication {
class ResultPhaseData;
}
namespace Torvane::CommonsEntity::PhaseEvents::Items {
class SeenTilesContentsPhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateFilterPhaseEvents {
 public:
  CalculateFilterPhaseEvents() = delete;

  // A new result holding what `playerId` may receive; its sight is its visible territory (the
  // whole map when the match has no fog). std::out_of_range for a player not in the match.
  static std::shared_ptr<CommonsEntity::NetworkCommunication::ResultPhaseData> GetFilterPhases(
      const std::shared_ptr<CommonsEntity::NetworkCommunication::ResultPhaseData>& result,
      const CommonsEntity::CoreGame::ServerGameState& state, const CommonsEntity::CoreGame::PlayerId& playerId);
  // A copy of the event whose other players' units and cities are the filtered state's copies:
  // without prepared orders, a city's buildings and territory only in `sight`.
  static std::shared_ptr<CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent> GetFilteredSeen(
      const CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent& event,
      const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::TileSet& sight);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
