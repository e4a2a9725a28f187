#pragma once
// Builds unit records from the unit settings, for every path that makes units: recruitment, the
// first unit, match set-up, raids, rewards, scripted behaviour and tutorial maps.
#include <cstdint>
#include <memory>
#include <optional>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Player;
class Unit;
class UnitAttribute;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::CoreRules {

class UnitFactory {
 public:
  using City = CommonsEntity::CoreGame::City;
  using Player = CommonsEntity::CoreGame::Player;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  UnitFactory() = delete;

  // A unit of the kind at the player's level, at full health on `position`, which is also its
  // round-start tile; added to the player and listed by the city. An id the player already
  // holds fails with std::invalid_argument before anything changes.
  static std::shared_ptr<Unit> GenerateUnit(UnitTypeEnum type, Player& player, const Tile& position,
                                            const Common::Guid& unitId, City& city,
                                            const CommonsEntity::GameSettings::GameStateSettings& settings,
                                            std::optional<std::int32_t> populationCost = std::nullopt);
  // The same, added to the player only.
  static std::shared_ptr<Unit> GenerateUnit(UnitTypeEnum type, Player& player, const Tile& position,
                                            const Common::Guid& unitId,
                                            const CommonsEntity::GameSettings::GameStateSettings& settings,
                                            std::optional<std::int32_t> populationCost = std::nullopt);
  // A bare unit of the kind holding three independent copies of the attribute.
  static std::shared_ptr<Unit> CreateUnitObject(UnitTypeEnum type,
                                                const std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute>& attribute);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
