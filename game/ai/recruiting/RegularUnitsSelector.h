#pragma once
// Which common unit a bot's city recruits: a recruiting group drawn by the weights for a city in
// danger or in safety (only groups with a recruitable kind take part), then a random kind of
// that group from the bot's deck; a group whose deck offers nothing leaves the draw.
#include <cstdint>
#include <vector>

#include "ai/AiPlayer.h"
#include "ai/recruiting/AggressiveUnitsSelector.h"
#include "ai/recruiting/RecrutingGroup.h"
#include "ai/recruiting/SupportUnitsSelector.h"
#include "ai/recruiting/WaterUnitsSelector.h"
#include "data_keepers/OrderedDictionary.h"

namespace Torvane::CommonsEntity::GameSettings::Core {
class AiChancesToRecruteUnits;
}

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

class RegularUnitsSelector {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using ProbabilityTable = Common::DataKeepers::OrderedDictionary<RecrutingGroup, std::int32_t>;

  RegularUnitsSelector(const GameState& gamestate, const AiPlayer& player);
  RegularUnitsSelector(const RegularUnitsSelector&) = delete;
  RegularUnitsSelector& operator=(const RegularUnitsSelector&) = delete;

  // The chosen kind, or None when the city can recruit nothing.
  UnitTypeEnum SelectRecruingUnitForCity(const City& city);
  // The weights of the groups that have a recruitable kind, in group order.
  ProbabilityTable PrepareRecrutingProbabilityTable(
      const City& city, const CommonsEntity::GameSettings::Core::AiChancesToRecruteUnits& aiChancesToRecruteUnits) const;
  // The kinds of the bot's deck the group accepts for the city now, in deck order.
  std::vector<UnitTypeEnum> SelectMostExpensiveUnitFromGroup(RecrutingGroup recrutingGroup, const City& city) const;

 private:
  const SelectorUnitFromRecrutingGroup& SelectorOf(RecrutingGroup group) const;

  const AiPlayer& player;
  const GameState& gamestate;
  AggressiveUnitsSelector aggressiveUnitsSelector;
  SupportUnitsSelector supportUnitsSelector;
  WaterUnitsSelector waterUnitsSelector;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
