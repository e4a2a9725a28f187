#pragma once
// Builds the start state of a raid: a two-player match on a saved land, whose cities a bot
// defends in the owner's place, against the attacker's army standing on the raid spots.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/settings/LandsGameSettings.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class PlayerStartBattleData;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}
namespace Torvane::CommonsEntity::MetaGame {
class PlayerMeta;
}
namespace Torvane::CommonsEntity::Lands {
class RaidLandCoreData;
namespace Army {
class AttackRaidArmyData;
}
}  // namespace Torvane::CommonsEntity::Lands
namespace Torvane::CoreGameLogic::CoreRules {
class IClock;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class RaidGameStateInitializer {
 public:
  using LandUnitTire = CommonsEntity::GameSettings::Land::LandUnitTire;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;
  using TierTable = Common::DataKeepers::OrderedDictionary<LandUnitTire, float>;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  RaidGameStateInitializer() = delete;

  // The whole raid state: (nullopt, state) on success; on any failure (the error text, null),
  // the text being the failure's message and "/" followed by the kind of failure.
  static std::pair<std::optional<std::string>, std::shared_ptr<ServerGameState>> InitAttackLandMode(
      const PlayerId& playerOwner, const CommonsEntity::Lands::RaidLandCoreData& coreData,
      const CommonsEntity::Lands::Army::AttackRaidArmyData& armyData, std::shared_ptr<Settings> settings,
      const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& attackerMeta,
      CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum pos, const Common::Guid& idAttack, bool isTestMode,
      const IClock* clock = nullptr);

  // The state on the land's map without players: two seats, 15 turns, the land information.
  static std::shared_ptr<ServerGameState> GenerateBaseGameStateForRaidGame(
      const CommonsEntity::Lands::RaidLandCoreData& coreData, CommonsEntity::CoreGame::Enums::GameTypeEnum typeGame,
      std::shared_ptr<Settings> settings, const PlayerId& playerOwner,
      CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum pos, const Common::Guid& idAttack, bool isTestMode,
      const IClock& clock);
  // The defending bot with the land's cities, buildings and garrisons, added to the state.
  static std::shared_ptr<CommonsEntity::CoreGame::Player> GenerateBotPlayerForRaidGame(
      const CommonsEntity::Lands::RaidLandCoreData& coreData, const Settings& settings,
      CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty, ServerGameState& state);
  // The attacker with its army on the raid spots (boats on water), added to the state; an army
  // larger than the raid spots fails with std::out_of_range.
  static std::shared_ptr<CommonsEntity::CoreGame::Player> GenerateAttackPlayerForRaidGame(
      const CommonsEntity::Lands::Army::AttackRaidArmyData& data, const Settings& settings,
      const std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData>& playerData,
      CommonsEntity::CoreGame::GameState& gs);

  // A unit of the city level's tier usable by the tribe; defaultValue when the drawn tier is none.
  static UnitTypeEnum GetRandomUnitForCity(std::int32_t levelCity, const Settings& settings,
                                           CommonsEntity::CoreGame::TribesEnum tribe, UnitTypeEnum defaultValue);
  static UnitTypeEnum GetRandomUnitForArmory(const Settings& settings, CommonsEntity::CoreGame::TribesEnum tribe);
  static UnitTypeEnum GetRandomUnitForFort(const Settings& settings, CommonsEntity::CoreGame::TribesEnum tribe);
  // CityLevel0 .. CityLevel4 for levels 0 to 4, CityLevelOther for any other level.
  static const TierTable& GetProbabilityCity(std::int32_t levelCity,
                                             const CommonsEntity::GameSettings::Land::LandsGameSettings& landSettings);
  // One draw r in [0, 1): the pairs sorted by probability, smallest first; the first among all
  // but the last whose probability exceeds r, else the last. A pair of probability 0 gives None.
  static LandUnitTire GetRandomTire(const TierTable& table);
  static LandUnitTire GetTireForCity(std::int32_t levelCity,
                                     const CommonsEntity::GameSettings::Land::LandsGameSettings& landSettings);

  // The unit of a pillaged land city's Unit reward, as the raider's client fills its reward
  // intent: the type drawn for the city's level (Archer when the draw gives none) and a free tile
  // next to the city of the land's bot with that id. std::out_of_range for an unknown city,
  // std::runtime_error "No free tile" when every neighbour is taken.
  static std::pair<UnitTypeEnum, CommonsEntity::CoreGame::Tile> CreateRandomUnit(
      const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
      const Common::Guid& cityId);
  // A type of the tier drawn for the city level (uniform over the tier's list); defaultType when
  // the drawn tier is none or its list is empty.
  static UnitTypeEnum GetRandomUnitType(const CommonsEntity::CoreGame::GameState& state, std::int32_t cityLevel,
                                        const CommonsEntity::CoreGame::Player& player, UnitTypeEnum defaultType);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
