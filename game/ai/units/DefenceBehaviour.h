#pragma once
// The units that stay where they are this turn: city defenders (an own city another player's
// queued move enters) and resting units (wounded, no enemy within 3 tiles, off the map's paths).
#include "ai/units/UnitBehaviour.h"
#include "ai/utils/QueuedMoves.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class DefenceBehaviour : public UnitBehaviour {
 public:
  using UnitBehaviour::UnitBehaviour;

  // Only a server state carries the queued intents; any other state has no defenders.
  static bool IsUnitDefenceCity(const Unit& unit, const AiPlayer& player,
                                const CommonsEntity::CoreGame::GameState& gameState);
  // The same from `occupied` (current) and the other players' moves listed in `queued`;
  // checked builds look the city up by the walk too and fail with std::logic_error on a difference.
  static bool IsUnitDefenceCity(const Unit& unit, const CommonsEntity::CoreGame::GameState& gameState,
                                const Utils::TileOccupancy& occupied, const Utils::QueuedMoves& queued);
  // The leader never rests, nor does any unit while an enemy stands in the capital.
  static bool IsUseDefenceBehaviourForUnit(const Unit& unit, const AiPlayer& player,
                                           const CommonsEntity::CoreGame::GameState& gameState);
  // The same, asking `occupied` (the bot's, current) who stands where instead of walking the
  // players' units for each question.
  static bool IsUseDefenceBehaviourForUnit(const Unit& unit, const AiPlayer& player,
                                           const CommonsEntity::CoreGame::GameState& gameState,
                                           const Utils::TileOccupancy& occupied);
};

struct PathTileExtension {
  static bool IsPathTile(const CommonsEntity::CoreGame::Tile& tile, const CommonsEntity::CoreGame::GameState& gameState,
                         const AiPlayer& aiPlayer);
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
