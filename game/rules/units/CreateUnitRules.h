#pragma once
// Recruiting a unit in a city (land units) or at one of its ports (water units): whether the
// player may, with the first failing reason or every failing reason, and the recruitment itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CreateUnitRules {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Unit = CommonsEntity::CoreGame::Unit;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using BuildingId = std::optional<Common::Guid>;

  CreateUnitRules() = delete;

  // The first failing test in this order: settings for the kind, the player's city, the port
  // (when given), land or water kind for the spawn tile, a unit blocking the spawn tile, the
  // kind's technology, coins, free population, the tribe's reinforcements, summon tokens and
  // champions, the bots' allowed kinds.
  static bool Validate(const GameState& gameState, const Player& player, const City& city, const BuildingId& buildingId,
                       UnitTypeEnum type, ActionBlockReasonCreateUnit& reason);

  // The spawn tile's test given the first unit standing on it (null when none): it blocks the
  // player's recruit unless it is another player's unit that moved away this round.
  static bool IsSpawnBlockedBy(const Player& player, const Unit* standing);

  // What a validation finds that does not depend on the kind: whether a unit blocks the spawn
  // tile and the city's free population. A caller that validates many kinds of one player in one
  // city on a state that does not change in between passes one to each call, and the first call
  // that reaches a test fills it in; checked builds look again and fail with std::logic_error on
  // a difference.
  struct KindlessFacts {
    // Whom the answers are for; a call for another player, city or spawn tile starts afresh.
    const Player* ForPlayer = nullptr;
    const City* InCity = nullptr;
    CommonsEntity::CoreGame::Tile Spawn;
    bool TileKnown = false, TileBlocked = false;
    bool PopulationKnown = false;
    std::int32_t FreePopulation = 0;
  };
  static bool Validate(const GameState& gameState, const Player& player, const City& city, const BuildingId& buildingId,
                       UnitTypeEnum type, ActionBlockReasonCreateUnit& reason, KindlessFacts& facts);
  // Every failing reason, for display: the same tests without stopping (a missing building ends
  // the list), with the technology last.
  static std::vector<ActionBlockReasonCreateUnit> ValidateAllBlockReasons(const GameState& gameState,
                                                                          const Player& player, const City& city,
                                                                          const BuildingId& buildingId,
                                                                          UnitTypeEnum type);
  // Recruits after a successful validation: the unit on the port's or the city's tile, born this
  // round, paid in coins and, for champions and reinforcements, in summon tokens. A building id
  // the city does not hold fails with std::out_of_range before anything changes.
  static std::shared_ptr<Unit> CreateUnit(GameState& gameState, Player& player, City& city,
                                          const BuildingId& buildingId, UnitTypeEnum type, const Common::Guid& unitId);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
