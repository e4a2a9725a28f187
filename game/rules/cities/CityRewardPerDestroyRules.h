#pragma once
// The reward a raider takes for a pillaged city: a bonus to the raid's sack, summon tokens, a unit
// or a champion, the units appearing on a free tile next to the city. The client fills the
// reward's unit type and tile with the helpers here before it sends its choice.
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/RewardPerDestroyCityEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/cities/ActionBlockReasonCityRewardPerDestroy.h"
#include "rules/cities/RewardPerDestroyDetail.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class MapData;
}

namespace Torvane::CoreGameLogic::CoreRules::Cities {

class CityRewardPerDestroyRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using RewardPerDestroyCityEnum = CommonsEntity::CoreGame::CoreGameEnums::RewardPerDestroyCityEnum;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  CityRewardPerDestroyRules() = delete;

  // Whether a reward for the city is pending for the player (NoCityId, ReceivedReward).
  static bool Validate(const GameState& gameState, const PlayerId& playerId, const Common::Guid& cityId,
                       RewardPerDestroyCityEnum reward, ActionBlockReasonCityRewardPerDestroy& reason);
  // Validate, and then the choice itself: a known kind, and for a unit or champion a type the
  // rules offer for it, a free in-map neighbour tile of the city, an id no unit has, and for a
  // champion enough summon tokens.
  static bool Validate(const GameState& gameState, const PlayerId& playerId, const Common::Guid& cityId,
                       RewardPerDestroyCityEnum reward, UnitTypeEnum unitType, const Common::Guid& unitId,
                       const Tile& unitPosition, ActionBlockReasonCityRewardPerDestroy& reason);
  // Grants the reward and moves the city from the pending to the taken rewards. A kind other
  // than the four fails with std::out_of_range for "idReward" and changes nothing.
  static RewardPerDestroyDetail ApplyReward(GameState& gameState, const PlayerId& playerId, const Common::Guid& cityId,
                                            RewardPerDestroyCityEnum reward, UnitTypeEnum unitType,
                                            const Common::Guid& unitId, const Tile& unitPosition);

  // The player's champion deck, or Golem alone for an empty deck.
  static std::vector<UnitTypeEnum> GetListPossibleChampions(const GameState& gameState, const PlayerId& playerId);
  // The unit types a unit reward for a city of the level may carry: those of every tier the
  // level can draw, and Archer where a draw can come up empty.
  static std::vector<UnitTypeEnum> GetPossibleRewardUnits(const GameState& gameState, std::int32_t cityLevel);
  // The given champion type and a free tile next to the raided land's city with the id.
  static std::pair<UnitTypeEnum, Tile> CreateChampion(const GameState& gameState, const PlayerId& playerId,
                                                      const Common::Guid& cityId, UnitTypeEnum championType);
  // A random in-map neighbour of the position on which no unit stands; std::runtime_error "No
  // free tile" when there is none.
  static Tile GetFreeTile(const GameState& gameState, const Tile& cityPosition);
  // The eight neighbours: top-left, top, top-right, left, right, bottom-left, bottom,
  // bottom-right; off the map an entry is Tile::None or has a negative coordinate.
  static std::vector<Tile> GetListAroundTiles(const CommonsEntity::Map::MapData& map, const Tile& position);
  // Turns the unit into its water form when the position is water.
  static void ChangeUnitTypeIfNeeded(const GameState& gameState, const Tile& position,
                                     CommonsEntity::CoreGame::Unit& unit);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
