/*
 * Reduces a raid match to a report of plain counts, turns that report into loot sacks, and works
 * out the hammers a held land earns and the time an attack on it still has to run. The sack
 * overload that takes a match builds the report first and passes it to the overload that takes a
 * report, so both count by the same formula. GetReward likewise takes its hourly rate from
 * RewardPerHour. Nothing is kept between calls: settings, land and current time come in as
 * arguments.
 */
#include "meta/rules/LandRules.h"

#include <algorithm>
#include <stdexcept>

namespace Torvane::Meta::Rules {

using Common::DateTime;
using Common::TimeSpan;
using CommonsEntity::CoreGame::GameState;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::TypePlayerEnum;
using CommonsEntity::Lands::ResultAttackRaidLandData;
using CommonsEntity::MetaGame::MetaReward;

namespace {
// Stops at the first match in the order of Players, so with several bots only the first one is the
// defender. Null entries are skipped, and no match gives null, which the caller has to check.
std::shared_ptr<Player> FirstOfType(const GameState& state, TypePlayerEnum type) {
  for (const auto& [id, player] : state.Players) {
    if (player && player->TypePlayer == type) return player;
  }
  return nullptr;
}
// A missing key and a key holding a null row are treated alike. The result refers to the table's
// own entry, so the settings must outlive its use; `what` serves only the exception text.
template <class Table, class Key>
const auto& Row(const Table& table, const Key& key, const char* what) {
  const auto* row = table.Find(key);
  if (row == nullptr || !*row) throw std::out_of_range(std::string("The lands settings have no row for the rank: ") + what);
  return *row;
}
}  // namespace

std::shared_ptr<ResultAttackRaidLandData> CalculateCountSackRules::ParseStateToResultAttackRaidLandData(const GameState& state,
                                                                                                       bool isDestroyedLand) {
  const auto attacker = FirstOfType(state, TypePlayerEnum::User);
  const auto defender = FirstOfType(state, TypePlayerEnum::Bot);
  // Checked before the report is made, since everything below dereferences these without looking
  // again.
  if (!attacker || !defender || !state.GameInfo || !state.GameInfo->Land) {
    throw std::invalid_argument("A raid report needs a user, a bot and the land of a raid match");
  }
  const auto& land = *state.GameInfo->Land;
  auto report = Common::IO::Serialize::MakeRecord<ResultAttackRaidLandData>();
  report->IsDestoyedLand = isDestroyedLand;
  report->IdBattle = land.IdAttack;
  report->PlayerOwner = land.PlayerOwner;
  report->LandPosition = land.LandPosition;
  report->LandBonus = land.LandResultBonus;
  // The statistic is optional: without it the rank here and both totals further down keep the
  // values of a new record.
  if (land.LandStatistic) report->LandRank = land.LandStatistic->PlayerRank;
  if (const auto& stats = attacker->StatisticsManager) {
    report->DestroyBuildings = stats->ListTypeDestroyedBuilding;
    report->LevelPillagedCities = stats->ListLevelsDestroyedCities;
    // One entry per recorded kill, so a unit type killed twice is listed twice.
    for (const auto& kill : stats->KilledUnits) {
      if (kill) report->KillUnits.push_back(kill->TypeUnit);
    }
  }
  if (land.LandStatistic) {
    report->AllCountCitiesOnBot = land.LandStatistic->CountCity;
    // Every building of the saved base counts, as every destroyed one does in the current count.
    std::int32_t buildings = 0;
    // A negative count is taken as 0 so that it cannot lower the total: counts of 3, -1 and 2 give
    // 5.
    for (const auto& [type, count] : land.LandStatistic->Buildings) buildings += std::max(0, count);
    report->AllCountBuildingsOnBot = buildings;
  }
  // These levels come from the cities the bot holds in the match state passed in, while the city
  // total above comes from the saved statistic, so the two need not agree.
  for (const auto& [id, city] : defender->Cities) {
    if (city) report->AllCitiesOnBotLevels.push_back(city->Level.Get());
  }
  return report;
}

CountSacksEntity CalculateCountSackRules::CalculateCountSack(const ResultAttackRaidLandData& report,
                                                             const LandsGameSettings& settings) {
  if (!settings.RaidingLootConfiguration) throw std::out_of_range("The lands settings have no loot configuration");
  const auto& row = Row(settings.RaidingLootConfiguration->Ranks, report.LandRank, "loot");
  const auto base = static_cast<float>(row->Default);
  // With a default of 2, 0.5 per building, 1 per city and a base of 4 buildings and 3 cities, the
  // maximum is 2 + 2 + 3 = 7.
  const float max = base + row->SackPerBuilding * static_cast<float>(report.AllCountBuildingsOnBot) +
                    row->SackPerPillaged * static_cast<float>(report.AllCountCitiesOnBot);
  // The bonus counts here but not in the maximum, so it fills the sacks sooner without adding
  // room. In the same example a bonus of 1 with 2 buildings and 1 city destroyed gives 1 + 2 + 1 +
  // 1 = 5; a bonus of 4 with everything destroyed gives 11, cut to 7.
  const float now = report.LandBonus + (base + row->SackPerBuilding * static_cast<float>(report.DestroyBuildings.size()) +
                                        row->SackPerPillaged * static_cast<float>(report.LevelPillagedCities.size()));
  return CountSacksEntity(std::min(now, max), max);
}

CountSacksEntity CalculateCountSackRules::CalculateCountSack(const GameState& state, bool isDestroyedLand) {
  const auto report = ParseStateToResultAttackRaidLandData(state, isDestroyedLand);
  if (!state.GameSettings || !state.GameSettings->Lands) throw std::invalid_argument("The match has no lands settings");
  return CalculateCountSack(*report, *state.GameSettings->Lands);
}

std::shared_ptr<MetaReward> LandsRules::RewardPerHour(const CommonsEntity::Lands::LandStatistic& statistic,
                                                      const LandsGameSettings& settings) {
  auto reward = Common::IO::Serialize::MakeRecord<MetaReward>();
  // Missing settings or a missing row mean zero hammers here, whereas GetReward throws for them.
  if (!settings.GenerationLandReward) return reward;
  const auto* row = settings.GenerationLandReward->Values.Find(statistic.PlayerRank);
  if (row == nullptr || !*row) return reward;
  float hammers = (*row)->HammersCoof * static_cast<float>(statistic.CoinPerRound);
  hammers = std::max(hammers, static_cast<float>((*row)->MinHourHammersValue));
  hammers = std::min(hammers, static_cast<float>((*row)->MaxHourHammersValue));
  // The fraction is dropped before GetReward multiplies the rate, so 20.9 an hour accrues as 20.
  reward->Hammers = static_cast<std::int32_t>(hammers);
  return reward;
}

std::shared_ptr<MetaReward> LandsRules::GetReward(const CommonsEntity::Lands::RaidLandInfo& info, LandStatus status,
                                                  const LandsGameSettings& settings, DateTime utcNow) {
  auto reward = Common::IO::Serialize::MakeRecord<MetaReward>();
  // Tested before the settings, so a land in another status gets its empty reward even where the
  // settings lack a row.
  if (status != LandStatus::Normal) return reward;
  if (!settings.GenerationLandReward || !info.StateStatistic) throw std::out_of_range("The lands settings have no land rewards");
  const auto& row = Row(settings.GenerationLandReward->Values, info.StateStatistic->PlayerRank, "land reward");
  const auto perHour = RewardPerHour(*info.StateStatistic, settings);
  // The tick division is an integer one: 90 seconds count as 1 minute.
  const auto minutes = static_cast<float>((utcNow - info.DateStartAccumulationReward).Ticks() / TimeSpan::TicksPerMinute);
  // Dividing by 60.0f keeps the fraction until the end: at 20 an hour, 10 minutes give 3.33,
  // stored as 3, while an integer division would give 0 for rates below 60.
  float hammers = minutes * (static_cast<float>(perHour->Hammers) / 60.0f);
  hammers = std::min(hammers, static_cast<float>(row->MaxHammersValue));
  // A start after now (another clock's date) accrues nothing rather than a debt.
  reward->Hammers = std::max(0, static_cast<std::int32_t>(hammers));
  return reward;
}

Common::DataKeepers::OrderedDictionary<LandPosition, std::shared_ptr<CommonsEntity::MetaGame::PlayerLand>>
LandsRules::GetDefaultLands(const std::string& id) {
  Common::DataKeepers::OrderedDictionary<LandPosition, std::shared_ptr<CommonsEntity::MetaGame::PlayerLand>> lands;
  // Both lands carry the same id, so the position, which is also the key, tells them apart.
  for (LandPosition position : {LandPosition::Bottom, LandPosition::BottomLeft}) {
    auto land = Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::PlayerLand>();
    land->Id = id;
    land->Status = LandStatus::Empty;
    land->Position = position;
    land->Rank = 1;
    lands.Set(position, land);
  }
  return lands;
}

TimeSpan LandsRules::TimeToEndAttack(const CommonsEntity::MetaGame::PlayerLand& land, const LandsGameSettings& settings,
                                     DateTime now) {
  if (land.Status != LandStatus::Attacked || !land.LandInfo) return TimeSpan();
  const TimeSpan delay = settings.Parameters ? settings.Parameters->TimeDelayAttacked : TimeSpan();
  // Works on bare ticks, so `now` must be on the same clock and time zone as the attack's start. A
  // start at 12:00 with a delay of 30 minutes leaves 20 minutes at 12:10; without Parameters the
  // delay is zero.
  return TimeSpan((land.LandInfo->DateStartAttack.Ticks() + delay.Ticks()) - now.Ticks());
}

}  // namespace Torvane::Meta::Rules
