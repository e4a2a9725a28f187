/*
 * Looks up a unit kind's level for a player and deep-copies attributes through the binary
 * serializer, with missing data answered by 0 or null.
 */
#include "rules/units/UnitRecords.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules {

std::int32_t UnitRecords::LevelOf(const CommonsEntity::CoreGame::Player& player,
                                  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) {
  // Either pointer may be unset, so both are tested before the lookup.
  if (!player.PlayerStartData || !player.PlayerStartData->UnitsLevels) return 0;
  return player.PlayerStartData->UnitsLevels->GetLevelUnit(type);
}

std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute> UnitRecords::Copy(
    const std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute>& attribute) {
  // Null is answered here, so the serializer is only given a real object.
  if (!attribute) return nullptr;
  return Torvane::Utils::Serializable::BinarySerialization::GetCopy(attribute);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
