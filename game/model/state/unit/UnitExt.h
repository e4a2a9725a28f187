#pragma once
// Queries over units and unit types.
#include <memory>

#include "model/enums/UnitClassEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::Map {
class Cell;
}
namespace Torvane::CommonsEntity::MetaGame {
class UnitsLevelEntity;
}
namespace Torvane::CommonsEntity::GameSettings::Units {
class UnitsGameSettings;
}
namespace Torvane::CommonsEntity::GameSettings::Core {
class AISettingsEntity;
}
namespace Torvane::CommonsEntity::CoreGame {
class Player;
}

namespace Torvane::CommonsEntity::CoreGame {

class City;
class Player;

struct UnitExt {
  // True for an empty reference and for Unit::None().
  static bool IsNull(const Unit* unit) { return unit == nullptr || unit == Unit::None().get(); }
  static bool IsNull(const std::shared_ptr<Unit>& unit) { return IsNull(unit.get()); }
  // Compares the two units' ids in GUID order: negative, 0 or positive.
  static int ComparerForBattleTilePosition(const Unit& x, const Unit& y);
  // RealAttribute.ManualRangedDamage > 0; false for a unit without RealAttribute (Unit::None()).
  static bool IsRange(const Unit& unit);
  // RealAttribute.UnitGroup is Champions or Reinforcements; false without RealAttribute.
  static bool IsLeader(const Unit& unit);
  // False on a great tree, a mountain or a void cell; water is not tested here.
  static bool IsCanStandInTile(const Unit& unit, const Map::Cell& cell);
};

struct RailsExtention {
  static bool IsDidAction(const Unit& unit) { return unit.RoundData && unit.RoundData->IsDoneAction(); }
  // A city is never marked as done on the rails bar.
  template <class CoreSettings>
  static bool IsDidAction(const City&, const CoreSettings&) {
    return false;
  }
};

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

struct UnitClassEnumExtention {
  // The deck slot kind of a unit class; FreeUnitType for Tank, None and unknown values.
  static MetaGame::Enums::DeckCellType GetDeckCellType(UnitClassEnum unitClass);
};

struct UnitTypeEnumExtention {
  // GetDeckCellType of the Class of the type's meta settings.
  static MetaGame::Enums::DeckCellType GetDeckType(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units);
};

struct UnitTypeEnumExtension {
  // Each reads the type's attributes at the player's level (its start data's UnitsLevels).
  // The attribute's UnitPathType is Water.
  static bool IsWaterUnit(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units, const Player& player);
  // MeleeDamage >= ManualRangedDamage and MeleeDamage >= the AI's AgressiveUnitMeleeThreshold.
  static bool IsAgressiveUnit(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units,
                              const GameSettings::Core::AISettingsEntity& ai, const Player& player);
  // The attribute's own ship test, at the levels of the given record.
  static bool IsShip(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units,
                     const MetaGame::UnitsLevelEntity& levels);
  // The type itself, or Spearman for None.
  static UnitTypeEnum CheckNoneType(UnitTypeEnum type) { return type == UnitTypeEnum::None ? UnitTypeEnum::Spearman : type; }
};

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
