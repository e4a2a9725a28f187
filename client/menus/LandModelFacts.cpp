/*
 * Answers questions about one land by following its chain of optional pointers, with a neutral
 * result where a link is missing, so callers need no null checks of their own on the way down.
 * Rank and hourly reward come from the statistic in the core data, building counts from the one in
 * LandInfo, so the two groups can differ or be missing separately. The history questions read the
 * entry list from its end, where the newest entries are expected.
 */
#include "menus/LandModelFacts.h"

#include <exception>

#include "app/Log.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta/rules/LandRules.h"
#include "model/enums/BuildingTypeEnum.h"
#include "platform/StackTrace.h"

namespace Torvane::Quarn::View::Menu::Lands {

using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::Lands::DestroyLandResultData;
using CommonsEntity::Lands::LandHistoryItem;
using CommonsEntity::Lands::TypeLandHistoryEnum;
using Status = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;

namespace {

// The pointer is borrowed from the model and must not be kept longer than the model's data.
const CommonsEntity::Lands::LandStatistic* CoreStatistic(const LandModelFacts::LandModel& model) {
  if (!model.LandData || !model.LandData->CoreData) return nullptr;
  return model.LandData->CoreData->StateStatistic.get();
}

// Null means there is no history at all. A list that is returned can still be empty or hold null
// entries, so callers check for both.
const std::vector<std::shared_ptr<LandHistoryItem>>* History(const LandModelFacts::LandModel& model) {
  if (!model.LandData || !model.LandData->LandInfo || !model.LandData->LandInfo->History) return nullptr;
  return &model.LandData->LandInfo->History->Items;
}

std::int32_t BuildingCount(const LandModelFacts::LandModel& model, BuildingTypeEnum type) {
  if (!model.LandData || !model.LandData->LandInfo || !model.LandData->LandInfo->StateStatistic) return 0;
  const auto& buildings = model.LandData->LandInfo->StateStatistic->Buildings;
  const auto* count = buildings.Find(type);
  return count != nullptr ? *count : 0;
}

// The index of the last entry of a kind; -1 when there is none.
int LastIndexOf(const std::vector<std::shared_ptr<LandHistoryItem>>& items, TypeLandHistoryEnum type) {
  // The size is cast to a signed int so that an empty list starts at -1 and skips the loop; an
  // unsigned index would never fall below zero. Null entries are passed over, so an index that is
  // found can be dereferenced.
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    if (items[static_cast<std::size_t>(i)] && items[static_cast<std::size_t>(i)]->TypeItem == type) return i;
  }
  return -1;
}

}  // namespace

std::int32_t LandModelFacts::GetRankInt(const LandModel& model) {
  const auto* statistic = CoreStatistic(model);
  return statistic != nullptr ? static_cast<std::int32_t>(statistic->PlayerRank) : 0;
}

std::shared_ptr<CommonsEntity::MetaGame::MetaReward> LandModelFacts::RewardPerHour(const LandModel& model, const Settings& settings) {
  const auto* statistic = CoreStatistic(model);
  return statistic != nullptr ? Meta::Rules::LandsRules::RewardPerHour(*statistic, settings) : nullptr;
}

std::int32_t LandModelFacts::GetStatsSum(const LandModel& model, const Settings& settings) {
  const auto reward = RewardPerHour(model, settings);
  // Only gold and hammers count: 30 gold and 12 hammers an hour give 42, whatever else the reward
  // holds.
  return reward ? reward->Gold + reward->Hammers : 0;
}

std::int32_t LandModelFacts::GetArmyCamp(const LandModel& model) { return BuildingCount(model, BuildingTypeEnum::Armory); }
std::int32_t LandModelFacts::GetCastles(const LandModel& model) { return BuildingCount(model, BuildingTypeEnum::Fort); }

bool LandModelFacts::IsAttackedState(const LandModel& model) {
  return model.LandData && model.LandData->Status == Status::Attacked;
}

Common::TimeSpan LandModelFacts::GetTimeToEndAttack(const LandModel& model, const Settings& settings, Common::DateTime now) {
  // This check also guards the dereference of LandData below, since an attacked state implies that
  // it is set.
  if (!IsAttackedState(model)) return {};
  return Meta::Rules::LandsRules::TimeToEndAttack(*model.LandData, settings, now);
}

std::string LandModelFacts::GetPlayerIdAttacked(const LandModel& model) {
  const auto* items = History(model);
  if (items == nullptr) return {};
  const int last = LastIndexOf(*items, TypeLandHistoryEnum::DestroyLand);
  if (last < 0) return {};
  // An entry without a player gives the same empty string as a history without a DestroyLand
  // entry.
  return (*items)[static_cast<std::size_t>(last)]->PlayerId.value_or("");
}

bool LandModelFacts::IsWasFailedAttacked(const LandModel& model) {
  const auto* items = History(model);
  // Only the final entry counts: once another entry follows the StartAttackLand one, the answer is
  // false.
  return items != nullptr && !items->empty() && items->back() && items->back()->TypeItem == TypeLandHistoryEnum::StartAttackLand;
}

std::shared_ptr<DestroyLandResultData> LandModelFacts::GetDestroyLandResultData(const LandModel& model) {
  const auto* items = History(model);
  if (items == nullptr || items->empty() || !items->back()) return nullptr;
  const auto& data = items->back()->Data;
  if (!data) return std::make_shared<DestroyLandResultData>();
  // A report that cannot be parsed is logged and replaced by an empty record, so bad data does not
  // reach the caller as an exception.
  try {
    return std::make_shared<DestroyLandResultData>(
        ::Torvane::Utils::Serializable::JsonSerialization::Deserialization<DestroyLandResultData>(*data));
  } catch (const std::exception& e) {
    Core::Log::Error(std::string(e.what()) + "\n" + Platform::CaptureStackTrace());
    return std::make_shared<DestroyLandResultData>();
  }
}

bool LandModelFacts::IsAvailableRevenge(const LandModel& model) {
  const auto* items = History(model);
  if (items == nullptr || items->empty()) return false;
  // Compares positions, with -1 for a missing kind. DestroyLand at 2 and no retribution gives -1 <
  // 2, true; a retribution at 4 gives 4 < 2, false; with neither, -1 < -1 is false.
  return LastIndexOf(*items, TypeLandHistoryEnum::RetributionAttack) < LastIndexOf(*items, TypeLandHistoryEnum::DestroyLand);
}

}  // namespace Torvane::Quarn::View::Menu::Lands
