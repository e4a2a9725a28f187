#include "ai/cities/AiCitiesActions.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/AiCityExtensions.h"
#include "ai/core/AiLogger.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

namespace {
using CommonsEntity::CoreGame::City;
using Core::AiLogger;

// Gathering a resource, gathering an environment resource, building and terraforming, twice
// over: far more than one tile offers in a turn.
constexpr std::int32_t StepsPerTile = 8;
}  // namespace

std::int32_t AiCitiesActions::MaxDevelopmentSteps(const City& city) {
  return StepsPerTile * (city.Territory.Count() + 1);
}

void AiCitiesActions::DoCitiesActions(bool haveToSaveCoin) {
  this->haveToSaveCoin = haveToSaveCoin;
  std::vector<std::shared_ptr<City>> cities;
  for (const auto& [id, city] : player.Cities()) cities.push_back(city);
  std::stable_sort(cities.begin(), cities.end(),
                   [](const auto& a, const auto& b) { return a->Level.Get() < b->Level.Get(); });
  // Summoning changes no building or city, nor do the developments but a build (which ends the
  // kept index itself); a city's rewards may.
  const CityActions::CityDevelopmentActions::KeptLookups lookups(cityDevelopment);
  for (const auto& city : cities) {
    DoCityActions(*city);
    if (city->RoundData->LevelUpInRound.Get()) {
      lookups.Forget();
      cityRewardLevelUp.SelectRewards(*city);
    }
  }
}

void AiCitiesActions::DoCityActions(City& city) {
  const bool haveEnemyNear = AiCityExtensions::IsInDanger(city, gameState);
  AiLogger::Log(CityActions::CityActions::Source(city), std::string("haveEnemyNear = ") +
                                                            AiLogger::BoolText(haveEnemyNear) +
                                                            " haveToSaveCoin = " + AiLogger::BoolText(haveToSaveCoin));
  if (!haveEnemyNear && haveToSaveCoin) return;
  cityDeployActions.DoAction(city);
  if (haveToSaveCoin) return;
  const std::int32_t cap = MaxDevelopmentSteps(city);
  std::int32_t steps = 0;
  while (cityDevelopment.DoAction(city)) {
    if (++steps > cap) {
      throw std::logic_error("The development of the city at " + city.Position.ToString() + " did not end after " +
                             std::to_string(cap) + " steps");
    }
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
