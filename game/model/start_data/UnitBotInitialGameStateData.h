/*
 * Describes one unit as plain data, with a Reflect that hands every member to a visitor under a
 * text name.
 */
#pragma once
// One unit a scripted bot starts with: type, tile, level and scripted actions.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"
#include "model/state/unit/UnitAction.h"

namespace Torvane::CommonsEntity::ChallengeBattle {

class UnitBotInitialGameStateData {
 public:
  // Stays None until a value is read or assigned.
  CoreGame::CoreGameEnums::UnitTypeEnum TypeUnit = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  CoreGame::Tile Position;
  std::int32_t Level = 0;
  // Held by shared pointer, so a copied record refers to the same action objects as its source.
  std::vector<std::shared_ptr<CoreGame::UnitAction>> Actions;

  template <class V>
  static void Reflect(V& v) {
    // The quoted names are separate from the member names: renaming a member does not rename its
    // field.
    v.Field("TypeUnit", &UnitBotInitialGameStateData::TypeUnit);
    v.Field("Position", &UnitBotInitialGameStateData::Position);
    v.Field("Level", &UnitBotInitialGameStateData::Level);
    v.Field("Actions", &UnitBotInitialGameStateData::Actions);
  }
};

TORVANE_RECORD(UnitBotInitialGameStateData, void, "Torvane.CommonsEntity.ChallengeBattle.UnitBotInitialGameStateData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::ChallengeBattle
