/*
 * Checks and completes building upgrades and technology researches directly on a player's profile.
 * NextUpgrade finds the settings row for a building's coming level, and IsUpgradeAvailable
 * compares such a row with the profile without taking the price. SettleTimers first moves ended
 * researches into the owned technologies, then passes each building whose end date has come to
 * FinishUpgrade, which adds the level and experience. The running flag is cleared on completion,
 * so settling again at the same time does not reward an upgrade twice.
 */
#include "meta/rules/BuildingRules.h"

#include <algorithm>
#include <limits>

#include "meta/rules/ProgressRules.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::MetaGame::PlayerMeta;

namespace {
template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A missing building counts as level 0, so a requirement of 0 is met by a profile with no
// buildings at all. Any kind other than Fortress or Harbor reads the ship.
std::int32_t Level(const PlayerMeta& meta, MetaBuildingTypeEnum type) {
  const auto& b = meta.MetaBuildings;
  if (!b) return 0;
  const auto& building = type == MetaBuildingTypeEnum::Fortress ? b->Fortress : type == MetaBuildingTypeEnum::Harbor ? b->Harbor : b->Ship;
  return building ? building->Level : 0;
}
}  // namespace

// The pointer stays owned by the profile, so it must not be deleted or kept past it. It is also
// null when the profile lacks that building.
MetaBuilding* MetaBuildingRules::Building(PlayerMeta& meta, MetaBuildingTypeEnum type) {
  if (!meta.MetaBuildings) return nullptr;
  switch (type) {
    case MetaBuildingTypeEnum::Fortress: return meta.MetaBuildings->Fortress.get();
    case MetaBuildingTypeEnum::Harbor: return meta.MetaBuildings->Harbor.get();
    case MetaBuildingTypeEnum::Ship: return meta.MetaBuildings->Ship.get();
    default: return nullptr;
  }
}

const MetaBuildingsUpgradeSettings* MetaBuildingRules::NextUpgrade(const MetaBuilding& building, MetaBuildingTypeEnum type,
                                                                   const MetaBuildingsSettings& settings) {
  // Levels is indexed by the level to be reached: level 2 reads row 3. A negative level is treated
  // as 0 and reads row 1, so row 0 is never used.
  auto next = static_cast<std::size_t>(std::max(0, building.Level) + 1);
  auto pick = [&](const auto& table) -> const MetaBuildingsUpgradeSettings* {
    // A missing table, a level past the end and an empty row all mean that there is no next
    // upgrade.
    if (!table || next >= table->Levels.size() || !table->Levels[next]) return nullptr;
    return table->Levels[next]->UpgradeSettings.get();
  };
  switch (type) {
    case MetaBuildingTypeEnum::Fortress: return pick(settings.Fortress);
    case MetaBuildingTypeEnum::Harbor: return pick(settings.Harbor);
    case MetaBuildingTypeEnum::Ship: return pick(settings.Ship);
    default: return nullptr;
  }
}

bool MetaBuildingRules::IsUpgradeAvailable(const PlayerMeta& meta, const MetaBuildingsUpgradeSettings& upgrade) {
  for (auto technology : upgrade.RequirementTechnologies)
    if (technology != TechnologyEnum::None && !Contains(meta.Technologies, technology)) return false;
  for (auto content : upgrade.RequirementUnlockedContents) {
    if (content == CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum::None) continue;
    bool found = false;
    for (int i = 0; i < static_cast<int>(meta.UnlockContents.Count()) && !found; ++i) found = meta.UnlockContents[i] == content;
    if (!found) return false;
  }
  if (Level(meta, MetaBuildingTypeEnum::Ship) < upgrade.RequirementShipLevel) return false;
  if (Level(meta, MetaBuildingTypeEnum::Harbor) < upgrade.RequirementHarborLevel) return false;
  if (Level(meta, MetaBuildingTypeEnum::Fortress) < upgrade.RequirementFortressLevel) return false;
  // The test for a positive price lets a free upgrade through even with a negative balance: with
  // -5 gold and a price of 0, the comparison alone would refuse it. Hammers work the same way.
  if (upgrade.GoldPrice > 0 && meta.Gold < upgrade.GoldPrice) return false;
  if (upgrade.HammersPrice > 0 && meta.Hammers < upgrade.HammersPrice) return false;
  return true;
}

bool MetaBuildingRules::FinishUpgrade(PlayerMeta& meta, MetaBuildingTypeEnum type, const MetaBuildingsSettings& buildings) {
  MetaBuilding* building = Building(meta, type);
  if (!building || !building->IsUpgradeNow) return false;
  // The row must be looked up before the level rises, or the reward would come from the level
  // after. Without a row the upgrade still ends and true is returned, but level and experience
  // stay as they were.
  if (const auto* upgrade = NextUpgrade(*building, type, buildings)) {
    // The sum is made in 64 bits and then capped, so it cannot wrap: 2147483600 + 100 is stored as
    // 2147483647. A negative reward counts as 0.
    std::int64_t experience = static_cast<std::int64_t>(meta.Experience) + std::max(0, upgrade->Experience);
    meta.Experience = static_cast<std::int32_t>(std::min<std::int64_t>(experience, std::numeric_limits<std::int32_t>::max()));
    ++building->Level;
  }
  building->IsUpgradeNow = false;
  return true;
}

bool MetaBuildingRules::SettleTimers(PlayerMeta& meta, Common::DateTime now,
                                     const CommonsEntity::GameSettings::Meta::MetaGameSettings& metaSettings,
                                     const MetaBuildingsSettings& buildings) {
  bool changed = false;
  auto& running = meta.ResearchingTechnology;
  // The loop header has no increment because erase already returns the next element; only a
  // research still running steps forward.
  for (auto it = running.begin(); it != running.end();) {
    const auto& research = *it;
    // The null test comes first since the later ones read the record. Empty records and
    // technologies absent from the settings count as over, so they are cleared out instead of
    // staying forever.
    bool over = !research || research->Technology == TechnologyEnum::None ||
                !metaSettings.Technologies.Find(research->Technology) ||
                MetaTechnologyRules::IsEndResearch(research->Technology, research->StartDate, metaSettings, now);
    if (!over) {
      ++it;
      continue;
    }
    // Entries absent from the settings are dropped without a grant, and a technology already owned
    // is not added twice. This must precede the erase, because research refers to the element
    // being removed.
    if (research && metaSettings.Technologies.Find(research->Technology) && !Contains(meta.Technologies, research->Technology))
      meta.Technologies.push_back(research->Technology);
    it = running.erase(it);
    changed = true;
  }
  for (auto type : {MetaBuildingTypeEnum::Fortress, MetaBuildingTypeEnum::Harbor, MetaBuildingTypeEnum::Ship}) {
    MetaBuilding* building = Building(meta, type);
    // An end date equal to now already counts as reached. A building gains at most one level per
    // call, since FinishUpgrade clears its running flag.
    if (building && building->IsUpgradeNow && now >= building->DateEndUpgrade) changed |= FinishUpgrade(meta, type, buildings);
  }
  return changed;
}

}  // namespace Torvane::Meta::Rules
