#include "rules/technologies/PriceTechnologyRules.h"

#include <stdexcept>
#include <string>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/technologies/CoinAmount.h"
#include "rules/technologies/TechnologyTable.h"

namespace Torvane::CoreGameLogic::CoreRules::Technology {

namespace {

// The tier's factor of a surcharge table; std::out_of_range for a tier beyond it.
float TierFactor(const std::vector<float>& table, std::int32_t tier) {
  const std::int64_t index = static_cast<std::int64_t>(tier) - 1;
  if (index < 0 || index >= static_cast<std::int64_t>(table.size())) {
    throw std::out_of_range("Index was out of range: tier " + std::to_string(tier) + " has no price factor.");
  }
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

float PriceTechnologyRules::GetCityPower(std::int32_t cities, TechnologyEnum technology,
                                         const CommonsEntity::GameSettings::GameStateSettings& settings) {
  if (cities == 1 || technology == TechnologyEnum::Default) return 0.0f;
  const auto& row = TechnologyTable::Get(settings, technology);
  return TierFactor(settings.Core->CostTechnology->CityPower, row.Tier) * static_cast<float>(cities - 1);
}

float PriceTechnologyRules::GetTechPower(std::int32_t technologies, TechnologyEnum technology,
                                         const CommonsEntity::GameSettings::GameStateSettings& settings) {
  if (technology == TechnologyEnum::Default || technologies == 3) return 0.0f;
  const auto& row = TechnologyTable::Get(settings, technology);
  return TierFactor(settings.Core->CostTechnology->TechnologyPower, row.Tier) * static_cast<float>(technologies - 3);
}

std::int32_t PriceTechnologyRules::GetCostTechnology(TechnologyEnum technology,
                                                     const CommonsEntity::CoreGame::GameState& state,
                                                     const CommonsEntity::CoreGame::Player& player) {
  const auto& settings = *state.GameSettings;
  const auto& row = TechnologyTable::Get(settings, technology);
  const float cityPower = GetCityPower(player.Cities.Count(), technology, settings);
  const float techPower = GetTechPower(player.Technologies.Count(), technology, settings);
  const float sum = (cityPower + static_cast<float>(row.Cost)) + techPower;
  // A price is a coin amount: a sum that is not a number, or too large for one, is a fault of
  // the settings, and a surcharge that pushes it below zero would pay the player for research.
  const std::int32_t price =
      CoinAmount::Truncate(sum, "The price of technology " + std::to_string(static_cast<int>(technology)));
  return price < 0 ? 0 : price;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
