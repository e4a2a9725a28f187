/*
 * Validate looks for the building among the given player's cities and compares the player's coins
 * with the fee, while DisassembleBuilding finds the owner from the building id alone, removes the
 * building, settles the coins and takes food from the city. The second does not repeat the coin
 * check, so Validate has to come first. The lookups that can report a missing building or city
 * precede the first change, so those errors leave the state as it was.
 */
#include "rules/buildings/DisassembleBuildingRules.h"

#include <stdexcept>

#include "model/queries/BuildingExtention.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/tiles/TileCityFood.h"
#include "rules/tiles/TileSettings.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules::Buildings {

using namespace CommonsEntity::CoreGame;

bool DisassembleBuildingRules::Validate(const GameState& state, const PlayerId& playerId,
                                        const Common::Guid& buildingId, DisassembleBuildingBlockReason& reason) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  const auto city = PlayerExtention::GetCityForBuilding(player, buildingId);
  // Another player's building also ends here, since only this player's cities are searched.
  if (!city) {
    reason = DisassembleBuildingBlockReason::NoCity;
    return false;
  }
  const auto building = CityBuildingExtension::GetBuilding(*city, buildingId);
  if (!building) {
    reason = DisassembleBuildingBlockReason::NoBuilding;
    return false;
  }
  // The refund does not help to pay the fee: with 4 coins, a fee of 5 and a bonus of 3 the answer
  // is NoCoins. Holding exactly the fee is enough.
  if (player.Coins.GetValue() < TileSettings::Building(state, building->TypeBuilding).DisassembleBuildingCost) {
    reason = DisassembleBuildingBlockReason::NoCoins;
    return false;
  }
  reason = DisassembleBuildingBlockReason::None;
  return true;
}

DisassembleBuildingRules::DisassembleBuildingDetail DisassembleBuildingRules::DisassembleBuilding(
    GameState& state, const Common::Guid& buildingId) {
  std::shared_ptr<Player> owner;
  const auto building = GameStateExtention::GetBuilding(state, buildingId, owner);
  if (!building || PlayerExtensions::IsNull(owner)) throw std::runtime_error("building in city not found");
  const auto city = PlayerExtention::GetCityForBuilding(*owner, buildingId);
  if (!city) throw std::runtime_error("city not found");
  CityBuildingExtension::RemoveBuilding(*city, buildingId);
  const auto& settings = *state.GameSettings;
  // Worked out from the surroundings after the removal, so the result can differ from the food the
  // building gave when it was created.
  const std::int32_t food = BuildingExtention::GetFoodForCreate(
      *building, CalculateUtils::GetAroundBuildings(building->Position, *owner, *state.Map),
      CalculateUtils::GetAroundResources(building->Position, state), settings);
  const BuildingAttribute& attribute = TileSettings::Building(state, building->TypeBuilding);
  // A fee of 5 and a bonus of 3 are booked as -5 and then +3, a net change of -2.
  owner->Coins.Add(-attribute.DisassembleBuildingCost);
  owner->Coins.Add(attribute.DisassembleBuildingBonus);
  TileCityFood::RemoveFood(*city, food);
  DisassembleBuildingDetail detail;
  detail.Cost = attribute.DisassembleBuildingCost;
  detail.SpendFood = food;
  detail.CoinBonusForDissemble = attribute.DisassembleBuildingBonus;
  detail.building = building;
  detail.City = city;
  return detail;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Buildings
