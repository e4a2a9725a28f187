/*
 * Turns a city's stored food into levels and each new level into a choice of reward. A rise
 * records the level reached as unreceived; the player's choice is checked against that record and
 * the fixed reward table, then applied. ApplyReward does not repeat the check, so
 * IsValidApplyReward has to come first. A Harvest reward feeds food back through
 * CityFoodExtention, which can start another rise and leave further rewards waiting.
 */
#include "rules/cities/CityLevelUpRules.h"

#include <stdexcept>

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevels.h"
#include "rules/cities/CityTerritoriesRules.h"
#include "rules/territories/AncientMapRules.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

namespace {
using namespace CommonsEntity::CoreGame;
using Extentions::CityLevels;
using Type = CoreGameEnums::RewardsCityTypeEnum;
}  // namespace

bool CityLevelUpRules::IsLevelUp(const City& city, const Settings& settings) { return IsLevelUp(city, 0, settings); }

bool CityLevelUpRules::IsLevelUp(const City& city, std::int32_t incomingFood, const Settings& settings) {
  // Without this stop a city at the highest level with enough food would keep UpCity looping,
  // since LevelUp changes nothing there.
  if (IsMaxLevel(city, settings)) return false;
  return city.Food.Get() + incomingFood >= CityLevels::Row(city, settings).FoodForUp;
}

bool CityLevelUpRules::IsMaxLevel(const City& city, const Settings& settings) {
  return city.Level.Get() == SettingsExtension::MaxLevelCity(settings);
}

void CityLevelUpRules::LevelUp(City& city, const Settings& settings) {
  if (city.Level.Get() >= SettingsExtension::MaxLevelCity(settings)) return;
  // The price must be read before the level is raised, or the row of the next level would be
  // charged. The food left over stays with the city.
  city.Food.Add(-CityLevels::Row(city, settings).FoodForUp);
  city.Level.Add(1);
  city.UnReceivedRewardOnLevels.Add(city.Level.Get());
}

// The first step is unconditional, so the caller must know that the food suffices. Example: if
// level 1 costs 3 and level 2 costs 4, a level 1 city with 8 food drops to 5, then to 1, and ends
// at level 3 with levels 2 and 3 waiting for rewards, provided the highest level is at least 3.
void CityLevelUpRules::UpCity(City& city, const Settings& settings) {
  LevelUp(city, settings);
  while (IsLevelUp(city, settings)) LevelUp(city, settings);
}

void CityLevelUpRules::UpCityIfLevelUp(City& city, const Settings& settings) {
  if (IsLevelUp(city, settings)) UpCity(city, settings);
}

// The argument is the level reached, not the one left: rising from 1 to 2 offers CityWalls or
// Harvest 2. Levels from 6 up share the default pair.
std::vector<CityLevelUpRules::RewardCity> CityLevelUpRules::GetLevelUpReward(std::int32_t level) {
  switch (level) {
    case 1: return {RewardCity(Type::Workshop, 1), RewardCity(Type::Festival, 5)};
    case 2: return {RewardCity(Type::CityWalls, 1), RewardCity(Type::Harvest, 2)};
    case 3:
    case 5: return {RewardCity(Type::Barracks, 1), RewardCity(Type::Workshop, 1)};
    case 4: return {RewardCity(Type::Harvest, 2), RewardCity(Type::Festival, 10)};
    default:
      if (level <= 0) throw std::runtime_error("Unsupported city level");
      return {RewardCity(Type::Harvest, 3), RewardCity(Type::Festival, 10)};
  }
}

std::vector<CityLevelUpRules::RewardCity> CityLevelUpRules::GetLevelUpReward(const Settings&, std::int32_t level) {
  return GetLevelUpReward(level);
}

bool CityLevelUpRules::IsValidApplyReward(const GameState& gameState, const PlayerId& playerId,
                                          const Common::Guid& cityId, std::int32_t rewardLevel,
                                          RewardsCityTypeEnum rewardType, ActionBlockReasonCityLevelUp& reason) {
  // An unknown player leaves `city` null as well and so is reported as NoCity.
  const std::shared_ptr<Player>* player = gameState.Players.Find(playerId);
  const std::shared_ptr<City>* city = player != nullptr ? (*player)->Cities.RawDictionary().Find(cityId) : nullptr;
  reason = ActionBlockReasonCityLevelUp::None;
  if (city == nullptr) {
    reason = ActionBlockReasonCityLevelUp::NoCity;
  } else if (!(*city)->UnReceivedRewardOnLevels.Contains(rewardLevel)) {
    reason = ActionBlockReasonCityLevelUp::NoLevelUp;
  } else {
    bool offered = false;
    for (const RewardCity& choice : GetLevelUpReward(rewardLevel)) offered = offered || choice.Type == rewardType;
    if (!offered) reason = ActionBlockReasonCityLevelUp::NotReward;
  }
  return reason == ActionBlockReasonCityLevelUp::None;
}

void CityLevelUpRules::ApplyReward(GameState& gameState, City& city, std::int32_t rewardLevel, const RewardCity& reward,
                                   bool& levelUp) {
  levelUp = false;
  // Tied to the level and not to the choice, so the territory grows whichever level 2 reward is
  // taken.
  if (rewardLevel == CityLevelForAutoSettler) CityTerritoriesRules::ApplyExtendedTerritory(city, gameState);
  // Taken off before the reward is applied, so the levels a Harvest may add below join a record
  // that no longer holds this one.
  city.UnReceivedRewardOnLevels.Remove(rewardLevel);
  const std::int32_t n = reward.Count;
  switch (reward.Type) {
    case Type::Workshop: city.BonusCoins.Add(n); break;
    case Type::AncientMap: AncientMapRules::OpenAncientMap(gameState, city); break;
    case Type::Barracks: city.BonusPopulation.Add(n); break;
    case Type::Settlers: CityTerritoriesRules::ApplyExtendedTerritory(city, gameState); break;
    case Type::CityWalls: city.HasWalls.Set(true); break;
    case Type::Harvest:
      // The only case that can set levelUp. Tile::None stands as the source because this food
      // comes from no tile.
      Extentions::CityFoodExtention::AddFood(city, n, *gameState.GameSettings, Tile::None, levelUp);
      break;
    case Type::Festival: {
      auto& coins = gameState.Players.At(city.PlayerId)->Coins;
      coins.SetValue(coins.GetValue() + n);
      break;
    }
    case Type::Summon: gameState.Players.At(city.PlayerId)->SummonToken.Add(n); break;
    case Type::Monument: city.HasMonument.Set(true); break;
    default: throw std::out_of_range("reward type " + std::to_string(static_cast<int>(reward.Type)));
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
