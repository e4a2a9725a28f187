#pragma once
// City levels: the level test and the rise, the two fixed rewards each level offers, and taking
// one of them.
#include <cstdint>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/RewardsCityTypeEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/PlayerId.h"
#include "rules/cities/ActionBlockReasonCityLevelUp.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::Cities {

class CityLevelUpRules {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using RewardCity = CommonsEntity::GameSettings::Core::RewardCity;
  using RewardsCityTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::RewardsCityTypeEnum;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;

  // Taking the reward of this level also brings in the city's extended territory.
  static constexpr std::int32_t CityLevelForAutoSettler = 2;

  CityLevelUpRules() = delete;

  // Food (plus the incoming food) reaches the level's FoodForUp, below the highest level.
  static bool IsLevelUp(const City& city, const Settings& settings);
  static bool IsLevelUp(const City& city, std::int32_t incomingFood, const Settings& settings);
  static bool IsMaxLevel(const City& city, const Settings& settings);
  // One level up, paid with the food of the level left; the new level waits for its reward.
  static void LevelUp(City& city, const Settings& settings);
  // LevelUp, then again while IsLevelUp.
  static void UpCity(City& city, const Settings& settings);
  static void UpCityIfLevelUp(City& city, const Settings& settings);
  // The two choices of the level, in order; a level of 0 or below fails with
  // "Unsupported city level".
  static std::vector<RewardCity> GetLevelUpReward(std::int32_t level);
  static std::vector<RewardCity> GetLevelUpReward(const Settings& settings, std::int32_t level);
  // NoCity: the player has no city with the id; NoLevelUp: the level's reward is not waiting;
  // NotReward: the type is not one of the level's choices.
  static bool IsValidApplyReward(const GameState& gameState, const CommonsEntity::CoreGame::PlayerId& playerId,
                                 const Common::Guid& cityId, std::int32_t rewardLevel, RewardsCityTypeEnum rewardType,
                                 ActionBlockReasonCityLevelUp& reason);
  // Takes the level's reward; levelUp tells whether a Harvest raised the city again. A type
  // beyond Monument fails with std::out_of_range (after the level's reward was taken off).
  static void ApplyReward(GameState& gameState, City& city, std::int32_t rewardLevel, const RewardCity& reward,
                          bool& levelUp);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
