/*
 * Filters unit kinds by what a city can recruit right now. One walk, ForEachAvailable, applies the
 * shared conditions and then asks the derived class whether the kind belongs to its group. The
 * public methods differ in the list they pass in and in the callback, which collects kinds or
 * stops at the first. Coins and population are read from the current state, so an answer holds
 * only until something is recruited.
 */
#include "ai/recruiting/SelectorUnitFromRecrutingGroup.h"

#include <algorithm>
#include <functional>

#include "model/enums/UnitGroupEnum.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityPopulationExtension.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

using namespace CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;
using Extentions::CityPopulationExtension;

namespace {

// Built once, on the first call, from the registered enum entries. None needs no filtering here
// because the walk skips it.
const std::vector<CoreGameEnums::UnitTypeEnum>& AllUnitTypes() {
  static const std::vector<CoreGameEnums::UnitTypeEnum> all = [] {
    std::vector<CoreGameEnums::UnitTypeEnum> types;
    for (const auto& entry : Common::IO::Serialize::EnumTypeOf<CoreGameEnums::UnitTypeEnum>().Entries) {
      types.push_back(entry.Value);
    }
    return types;
  }();
  return all;
}

template <class C, class T>
bool Holds(const C& items, const T& value) {
  return std::find(items.begin(), items.end(), value) != items.end();
}

}  // namespace

// The callback returns false to end the walk, so one fitting kind is enough and the rest are not
// examined.
bool SelectorUnitFromRecrutingGroup::IsUnitAvailable(const City& city) const {
  bool any = false;
  ForEachAvailable(city, AllUnitTypes(), [&any](UnitTypeEnum) {
    any = true;
    return false;
  });
  return any;
}

std::vector<UnitTypeEnum> SelectorUnitFromRecrutingGroup::GetAvailableRegularUnitList(const City& city) const {
  return GetAvailableRegularUnitList(city, AllUnitTypes());
}

// Keeps the order and any repeats of the list passed in.
std::vector<UnitTypeEnum> SelectorUnitFromRecrutingGroup::GetAvailableRegularUnitList(
    const City& city, const std::vector<UnitTypeEnum>& possibleUnitTypes) const {
  std::vector<UnitTypeEnum> available;
  ForEachAvailable(city, possibleUnitTypes, [&available](UnitTypeEnum type) {
    available.push_back(type);
    return true;
  });
  return available;
}

void SelectorUnitFromRecrutingGroup::ForEachAvailable(const City& city, const std::vector<UnitTypeEnum>& types,
                                                      const std::function<bool(UnitTypeEnum)>& take) const {
  const std::int32_t population = CityPopulationExtension::GetCityPopulation(city, gameState);
  const std::int32_t limit = CityPopulationExtension::GetCityPopulationLimit(city, gameState);
  // A city exactly at its limit is offered nothing, not even a kind with a population cost of 0.
  if (population == limit) return;
  const auto& settings = *gameState.GameSettings;
  const auto& ai = *settings.Core->AISettings;
  for (const UnitTypeEnum type : types) {
    // A kind without settings rows has an empty attribute, which no player may field.
    if (type == UnitTypeEnum::None || !settings.Units->Settings.ContainsKey(type)) continue;
    const auto attribute = settings.Units->GetUnitAttribute(type, *player.PlayerStartData->UnitsLevels);
    // Limits are inclusive: with population 4 of 6, a cost of 2 fits and 3 does not, and coins
    // equal to the price are enough. The allowed list counts only while BuildOnlyAllowedTypes is
    // on. The group test stands last, so derived classes see only kinds that passed everything
    // else.
    const bool fits = attribute->IsAvailablePlayer && (!ai.BuildOnlyAllowedTypes || Holds(ai.AllowedUnitTypes, type)) &&
                      attribute->UnitGroup == CoreGameEnums::UnitGroupEnum::Common &&
                      player.Coins.GetValue() >= attribute->Cost && population + attribute->PopulationCost <= limit &&
                      player.Technologies.Contains(attribute->TechnologyType) &&
                      Holds(attribute->Tribes, player.Tribe) && IsAllowedUnitInRecrutingGroup(city, type, *attribute);
    if (fits && !take(type)) return;
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
