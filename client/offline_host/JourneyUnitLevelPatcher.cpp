/*
 * Finds the player's unit levels that exceed the journey level's cap and swaps in a lowered copy,
 * leaving the state untouched when nothing exceeds it.
 */
#include "offline_host/JourneyUnitLevelPatcher.h"

#include <stdexcept>
#include <vector>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"

namespace Torvane::Core::Adapters {

void JourneyUnitLevelPatcher::Patch(CommonsEntity::CoreGame::ServerGameState& state,
                                    const CommonsEntity::CoreGame::PlayerId& playerId,
                                    const CommonsEntity::GameSettings::Journey::JourneyLevelSettings& settings) {
  using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  const auto* player = state.Players.Find(playerId);
  if (player == nullptr || *player == nullptr) throw std::out_of_range("no player " + playerId.ToString() + " in the journey match");
  auto& start = (*player)->PlayerStartData;
  // A player without start data or unit levels has nothing to cap, which is no error, unlike a
  // missing player.
  if (!start || !start->UnitsLevels) return;
  std::vector<Unit> above;
  // With a cap of 5, levels 3, 5 and 8 collect only the last type, and end as 3, 5 and 5.
  for (const auto& [type, level] : start->UnitsLevels->UnitsData)
    if (level > settings.MaxUnitLevel) above.push_back(type);
  if (above.empty()) return;
  auto levels = Utils::Serializable::BinarySerialization::GetCopy(start->UnitsLevels);
  for (const Unit type : above) levels->SetLevelUnit(type, settings.MaxUnitLevel);
  start->UnitsLevels = std::move(levels);
}

}  // namespace Torvane::Core::Adapters
