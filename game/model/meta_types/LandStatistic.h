/*
 * Carries totals about a land as stored numbers. Nothing here computes or links them: changing the
 * city levels, for example, leaves the city count as it was. Code that alters one figure must
 * therefore bring the related ones up to date itself.
 */
#pragma once
// The summary of a player's land that a raid is played against.
#include <cstdint>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::Lands {

class LandStatistic {
 public:
  RankSystem::RankIdEnum PlayerRank = RankSystem::RankIdEnum::None;
  std::vector<CoreGame::CoreGameEnums::TechnologyEnum> PlayerTechnologies;
  std::int32_t CountCity = 0;
  std::int32_t CoinPerRound = 0;
  std::int32_t AllCoinPerGame = 0;
  std::int32_t AllFoodPerGame = 0;
  // One number per building type; a type may be absent, so a lookup has to allow for a missing
  // key.
  Common::DataKeepers::OrderedDictionary<CoreGame::CoreGameEnums::BuildingTypeEnum, std::int32_t> Buildings;
  // Key and value are both plain 32-bit integers, so swapping them by mistake would still compile.
  // A key holds one value, so setting it again replaces the earlier number.
  Common::DataKeepers::OrderedDictionary<std::int32_t, std::int32_t> CitiesLevel;
  std::int32_t TotalUnitLimitCount = 0;
  std::int32_t MapWidth = 0;
  std::int32_t MapHeight = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("PlayerRank", &LandStatistic::PlayerRank);
    v.Field("PlayerTechnologies", &LandStatistic::PlayerTechnologies);
    v.Field("CountCity", &LandStatistic::CountCity);
    v.Field("CoinPerRound", &LandStatistic::CoinPerRound);
    v.Field("AllCoinPerGame", &LandStatistic::AllCoinPerGame);
    v.Field("AllFoodPerGame", &LandStatistic::AllFoodPerGame);
    v.Field("Buildings", &LandStatistic::Buildings);
    v.Field("CitiesLevel", &LandStatistic::CitiesLevel);
    v.Field("TotalUnitLimitCount", &LandStatistic::TotalUnitLimitCount);
    v.Field("MapWidth", &LandStatistic::MapWidth);
    v.Field("MapHeight", &LandStatistic::MapHeight);
  }
};
TORVANE_RECORD(LandStatistic, void, "Torvane.CommonsEntity.Lands.LandStatistic", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands
