/*
 * Flattens a reward into a list of items and builds a text summary in step with it.
 * ParseRewardsList empties both, then appends in a fixed order that starts with the currencies and
 * ends with the grouped units and shards; AddChests extends the same two members partway through.
 * The returned list is the factory's own, so the next parse replaces its contents and a caller
 * that needs it longer must copy it.
 */
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "model/meta_types/MetaReward.h"

namespace Torvane::Quarn::View::Shared {

namespace {
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using ::Common::IO::Serialize::EnumName;

std::string Num(std::int32_t v) { return std::to_string(v); }

// Groups in order of first occurrence.
template <class K>
std::vector<std::pair<K, std::int32_t>> Grouped(const std::vector<K>& keys) {
  // The keys A, B, A give (A, 2), (B, 1). The linear search needs only == on the key, neither an
  // order nor a hash.
  std::vector<std::pair<K, std::int32_t>> groups;
  for (const K& key : keys) {
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (it == groups.end()) {
      groups.emplace_back(key, 1);
    } else {
      ++it->second;
    }
  }
  return groups;
}
}  // namespace

const std::vector<RewardItem>& MetaRewardItemFactory::ParseRewardsList(const CommonsEntity::MetaGame::MetaReward& reward) {
  // The summary is the factory's own, so another user of a scratch builder cannot empty it.
  std::string& summary = debugString_;
  rewards.clear();
  summary.clear();
  auto add = [&](RewardType type, std::int32_t count, const std::string& line) {
    RewardItem item;
    item.RewardType = type;
    item.Count = count;
    rewards.push_back(item);
    summary += line;
    // The pointer is good only until the next add, since push_back may move the items; callers use
    // it at once to set the field that belongs to the type.
    return &rewards.back();
  };
  struct Currency {
    std::int32_t value;
    RewardType type;
    const char* label;
  };
  const Currency first[] = {{reward.Gold, RewardType::Gold, "Gold "},
                            {reward.Gems, RewardType::Gems, "Gems "},
                            {reward.Experience, RewardType::Experience, "Exp "},
                            {reward.Hammers, RewardType::Hammers, "Hammers "},
                            {reward.Fames, RewardType::Fame, "Fames "},
                            {reward.Scrolls, RewardType::Scroll, "Scrolls "}};
  for (const Currency& c : first) {
    // Amounts of zero or less give neither an item nor text.
    if (c.value > 0) add(c.type, c.value, c.label + Num(c.value) + "; ");
  }
  if (reward.Tribe != CommonsEntity::CoreGame::TribesEnum::Non) {
    add(RewardType::Tribe, 0, "Tribes " + EnumName(reward.Tribe) + "; ")->TribesEnum = reward.Tribe;
  }
  if (reward.TribalCoins > 0) add(RewardType::TribalCoins, reward.TribalCoins, "TribalCoins " + Num(reward.TribalCoins) + "; ");
  if (reward.BattlePoints > 0) add(RewardType::BattlePoints, reward.BattlePoints, "BattlePoints " + Num(reward.BattlePoints) + "; ");
  // A negative rating is kept, unlike the amounts above: -15 gives an item with Count -15.
  if (reward.EloRating != 0) add(RewardType::EloRating, reward.EloRating, "EloRating " + Num(reward.EloRating) + "; ");
  for (auto chest : reward.Chests) add(RewardType::Chest, 1, "ChestType   = " + EnumName(chest) + "; ")->ChestType = chest;
  // AddChests throws without a sequence whatever the count, so this test lets rewards that count
  // no chests parse without one.
  if (reward.ChestsCount >= 1) AddChests(reward.ChestsCount);
  for (auto crate : reward.FixedCrate) {
    add(RewardType::Crate, 1, "Crates   = " + Num(static_cast<std::int32_t>(reward.FixedCrate.size())) + "; ")->CrateType = crate;
  }
  // Raid units group by type and level; the level only separates the groups.
  std::vector<std::pair<UnitTypeEnum, std::int32_t>> raidKeys;
  for (const auto& unit : reward.RaidUnits) {
    if (unit) raidKeys.emplace_back(unit->TypeUnit, unit->Level);
  }
  for (const auto& [key, count] : Grouped(raidKeys)) {
    // Two units of a type at level 1 and one at level 2 give two items with the same UnitType,
    // with Count 2 and 1.
    add(RewardType::RaidUnits, count, "RaidUnits " + EnumName(key.first) + " = " + Num(count) + "; ")->UnitType = key.first;
  }
  // The two lists are grouped separately, so a type found in both gives two UnitShard items.
  for (const auto* shards : {&reward.UnitShards, &reward.ChampionShards}) {
    for (const auto& [type, count] : Grouped(*shards)) {
      add(RewardType::UnitShard, count, "UnitShard " + EnumName(type) + " = " + Num(count) + "; ")->UnitType = type;
    }
  }
  return rewards;
}

void MetaRewardItemFactory::AddChests(std::int32_t count) {
  // Both callbacks may be unset: a missing sequence ends in the exception below, a missing index
  // starts at 0.
  const auto* sequence = chests_.ChestsSequence ? chests_.ChestsSequence() : nullptr;
  const std::int32_t start = chests_.SequenceIndex ? chests_.SequenceIndex() : 0;
  if (!sequence || sequence->empty()) throw std::out_of_range("A reward counts chests, but the settings deal none");
  if (start < 0) throw std::out_of_range("The chest sequence position is negative: " + Num(start));
  const auto length = static_cast<std::int64_t>(sequence->size());
  for (std::int32_t i = 0; i < count; ++i) {
    // The position wraps around the sequence: start 4 and length 5 deal positions 4, 0 and 1 for
    // three chests. The sum is taken in 64 bits so that a large start cannot overflow it.
    const auto chest = (*sequence)[static_cast<std::size_t>((static_cast<std::int64_t>(i) + start) % length)];
    RewardItem item;
    item.RewardType = RewardType::Chest;
    item.Count = 1;
    item.ChestType = chest;
    rewards.push_back(item);
    debugString_ += "ChestType   = " + EnumName(chest) + "; ";
  }
}

std::string MetaRewardItemFactory::GetDebugString() const {
  // The total is the number of items, not the sum of their counts: 50 gold adds 1.
  return debugString_ + "\nTotal rewards count is: " + Num(static_cast<std::int32_t>(rewards.size()));
}

}  // namespace Torvane::Quarn::View::Shared
