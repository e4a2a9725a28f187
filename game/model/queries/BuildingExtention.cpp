/*
 * Works out what a building yields from the settings of its kind and from what stands around it.
 * Each public method finds the kind's attributes with AttributeOf, picks one base value with its
 * matching bonus, and leaves the sum to Yield. Nothing is stored between calls, so the result
 * depends on the arguments alone.
 */
#include "model/queries/BuildingExtention.h"

#include <algorithm>
#include <stdexcept>

#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/Building.h"

namespace Torvane::CommonsEntity::CoreGame {

namespace {

using BuildingTypeEnum = CoreGameEnums::BuildingTypeEnum;

// Finds the settings of a kind. The conditional makes a temporary optional, which the const
// reference keeps alive until the return; the result is reached through the entry's pointer.
const BuildingAttribute& AttributeOf(BuildingTypeEnum type, const GameSettings::GameStateSettings& settings) {
  const auto& table = settings.Core ? settings.Core->BuildingAttributes : std::nullopt;
  // A null Core and an absent table both end here, so callers meet the same exception type as for
  // a missing kind.
  if (!table) throw std::out_of_range("The given key was not present in the dictionary.");
  return *table->At(type);
}

// The base value plus the bonus once per neighbouring building and per neighbouring resource
// that the kind lists.
std::int32_t Yield(const BuildingAttribute& attribute, std::int32_t baseValue, std::int32_t bonus,
                   const BuildingExtention::AroundBuildings& buildings, const BuildingExtention::AroundCells& cells) {
  // The sum is kept unsigned because signed overflow is undefined in C++, while unsigned
  // arithmetic wraps. Negative bonuses still work: base 5 with three matches at -2 wraps round to
  // -1 after the cast back.
  std::uint32_t value = static_cast<std::uint32_t>(baseValue);
  if (!attribute.BonusAroundTypeBuilding.empty()) {
    const auto& kinds = attribute.BonusAroundTypeBuilding;
    const auto n = std::count_if(buildings.begin(), buildings.end(), [&](const auto& b) {
      // A building counts once even if its kind is listed twice. The null test has to come first,
      // as TypeBuilding is read through the pointer.
      return b != nullptr && std::find(kinds.begin(), kinds.end(), b->TypeBuilding) != kinds.end();
    });
    value += static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(bonus);
  }
  if (!attribute.BonusAroundResource.empty()) {
    const auto& kinds = attribute.BonusAroundResource;
    const auto m = std::count_if(cells.begin(), cells.end(),
                                 [&](auto r) { return std::find(kinds.begin(), kinds.end(), r) != kinds.end(); });
    // Resources earn the same bonus as buildings and add to them: base 2, bonus 1, three matching
    // buildings and two matching resources give 2 + 3 + 2 = 7.
    value += static_cast<std::uint32_t>(m) * static_cast<std::uint32_t>(bonus);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t BuildingExtention::GetFoodForCreate(BuildingTypeEnum buildingType, const AroundBuildings& listAroundBuildings,
                                                 const AroundCells& listAroundCell,
                                                 const GameSettings::GameStateSettings& settings) {
  const auto& a = AttributeOf(buildingType, settings);
  return Yield(a, a.FoodForCreate, a.BonusAroundCellFoodPerCreate, listAroundBuildings, listAroundCell);
}

// Uses only the building's kind; its position and other state play no part, so the caller must
// gather the right surroundings.
std::int32_t BuildingExtention::GetFoodForCreate(const Building& building, const AroundBuildings& listAroundBuildings,
                                                 const AroundCells& listAroundCell,
                                                 const GameSettings::GameStateSettings& settings) {
  return GetFoodForCreate(building.TypeBuilding, listAroundBuildings, listAroundCell, settings);
}

std::int32_t BuildingExtention::GetCoinForCreate(BuildingTypeEnum buildingType, const AroundBuildings& listAroundBuildings,
                                                 const AroundCells& listAroundCell,
                                                 const GameSettings::GameStateSettings& settings) {
  const auto& a = AttributeOf(buildingType, settings);
  return Yield(a, a.CoinForCreate, a.BonusAroundCellCoinPerCreate, listAroundBuildings, listAroundCell);
}

std::int32_t BuildingExtention::GetFoodPerTurn(BuildingTypeEnum buildingType, const AroundBuildings& listAroundBuildings,
                                               const AroundCells& listAroundCell,
                                               const GameSettings::GameStateSettings& settings) {
  const auto& a = AttributeOf(buildingType, settings);
  return Yield(a, a.FoodForTurn, a.BonusAroundCellFoodPerTurn, listAroundBuildings, listAroundCell);
}

// Counterpart of GetFoodPerTurn for coins: it reads the settings' turn values, although its own
// name says round.
std::int32_t BuildingExtention::GetCoinPerRound(BuildingTypeEnum buildingType, const AroundBuildings& listAroundBuildings,
                                                const AroundCells& listAroundCell,
                                                const GameSettings::GameStateSettings& settings) {
  const auto& a = AttributeOf(buildingType, settings);
  return Yield(a, a.CoinForTurn, a.BonusAroundCellCoinPerTurn, listAroundBuildings, listAroundCell);
}

}  // namespace Torvane::CommonsEntity::CoreGame
