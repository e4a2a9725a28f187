#pragma once
// Terraforming a tile the player owns: paid and queued in planning, applied at upkeep unless a
// unit of another player then stands on the tile (the cost is not returned). Units that cannot
// stand on the changed tile die.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/tiles/ActionBlockReason.h"

namespace Torvane::CommonsEntity::PhaseEvents {
class BasePhaseEvent;
}
namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class ServerGameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class Cell;
}
namespace Torvane::CommonsEntity::Intents::Items {
class TerraformingIntent;
}

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::Terraforming {

// What a terraforming kind makes of a cell.
class TerraformingAppliedChange {
 public:
  CommonsEntity::Map::EnviromentResourceTypeEnum EnviromentResourceType =
      CommonsEntity::Map::EnviromentResourceTypeEnum::None;
  CommonsEntity::Map::ResourceTypeEnum ResourceType = CommonsEntity::Map::ResourceTypeEnum::None;
  // The change is to the environment resource.
  bool IsEnvironmentResource = false;
};

class TerraformingRules {
 public:
  using EventList = std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>;
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using TerraformingType = CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum;
  using Units = std::vector<std::shared_ptr<CommonsEntity::CoreGame::Unit>>;

  struct TerraformingRulesDetail {
    bool IsEnvironmentResource = false;
    CommonsEntity::Map::EnviromentResourceTypeEnum ResultEnvironmentResourceType =
        CommonsEntity::Map::EnviromentResourceTypeEnum::None;
    CommonsEntity::Map::ResourceTypeEnum ResultResourceType = CommonsEntity::Map::ResourceTypeEnum::None;
    std::int32_t Cost = 0;
    // The units that die; empty in the planning result.
    Units KillUnits;
  };

  // Coins, then the action among the tile's (NoFitAction), then its availability (a unit of
  // another player that moved this round does not hold the tile).
  static bool PrepareValidate(const GameState& state, const PlayerId& playerId, TerraformingType type, const Tile& tile,
                              ActionBlockReason& reason);
  // Queues the intent and pays for it. Checks nothing: validate first.
  static TerraformingRulesDetail PrepareTerraforming(
      GameState& state, const PlayerId& playerId,
      const std::shared_ptr<CommonsEntity::Intents::Items::TerraformingIntent>& intent);
  // Upkeep: applies every queued terraforming, in player and queue order.
  EventList Terraforming(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log);
  // Changes the tile and answers the units that can no longer stand on it.
  static TerraformingRulesDetail TerraformingItem(GameState& state, const CommonsEntity::CoreGame::Player* player,
                                                  TerraformingType type, const Tile& tile);
  // std::out_of_range naming "terraformingType" for a kind outside GrowForest..SlashAndBurn.
  static TerraformingAppliedChange GetAppliedChange(const CommonsEntity::Map::Cell& cell, TerraformingType type);
  static Units GetListKillUnitsInTerraformingTileIfCanNotStand(const GameState& state, const Tile& tile,
                                                               const CommonsEntity::Map::Cell& cell);
  // No unit of another player stands on the tile (moved units count).
  static bool Validate(const GameState& state, const PlayerId& playerId, TerraformingType type, const Tile& tile);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Terraforming
