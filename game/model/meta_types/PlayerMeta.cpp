/*
 * Builds the shared default profile, takes over a profile sent by the server, and records which
 * units have been opened. Sync mixes plain assignment with in-place updates of the pooled
 * collections.
 */
#include "model/meta_types/PlayerMeta.h"

#include <algorithm>

namespace Torvane::CommonsEntity::MetaGame {

PlayerMeta::PlayerMeta() = default;

const PlayerMeta& PlayerMeta::DefaultMeta() {
  // The lambda runs once, on the first call, and C++ guarantees that even when several threads
  // arrive together.
  static const PlayerMeta meta = [] {
    PlayerMeta m;
    m.Name = std::string();
    using T = TechnologyEnum;
    m.Technologies = {T::Default, T::Fishing,  T::Sailing,    T::Farms,  T::Foraging, T::Cottages,
                      T::Hunting, T::Warrior,  T::Demolition, T::Archer, T::Chopping};
    using C = Enums::DeckCellType;
    // Each cell gets an explicit None, so the key exists and an empty cell differs from a missing
    // one.
    for (C cell : {C::LightUnits, C::HeavyUnits, C::RangedUnits, C::SiegeUnits, C::FreeUnitType}) {
      m.DeckUnits.Set(cell, UnitTypeEnum::None);
    }
    return m;
  }();
  return meta;
}

void PlayerMeta::Sync(const PlayerMeta& from) {
  Name = from.Name;
  DailyDeals = from.DailyDeals;
  Gold = from.Gold;
  Gems = from.Gems;
  Hammers = from.Hammers;
  Experience = from.Experience;
  BattlePoints = from.BattlePoints;
  TribalCoins = from.TribalCoins;
  ProfileStructureVersion = from.ProfileStructureVersion;
  // Updates the existing collection instead of swapping the pointer, so holders of it see the new
  // contents. A null source leaves the old contents.
  if (from.UnitShards) UnitShards->Sync(*from.UnitShards);
  if (from.ChampionShards) ChampionShards->Sync(*from.ChampionShards);
  if (from.RaidUnits) RaidUnits->Sync(*from.RaidUnits);
  if (from.Chests) Chests->Sync(*from.Chests);
  if (from.Crates) Crates->Sync(*from.Crates);
  OpenUnits = from.OpenUnits;
  // The source must be another profile, because clearing first would empty it too.
  CompletedTutorial.Clear();
  for (int i = 0; i < from.CompletedTutorial.Count(); ++i) CompletedTutorial.Add(from.CompletedTutorial.Get(i));
  DeckUnits = from.DeckUnits;
}

void PlayerMeta::OnShardsAdd(const std::vector<UnitTypeEnum>& types) {
  for (UnitTypeEnum type : types) OnShardsAdd(type);
}

void PlayerMeta::OnShardsAdd(UnitTypeEnum type) {
  // Adding A, B, A to an empty list leaves A, B in that order.
  if (std::find(OpenUnits.begin(), OpenUnits.end(), type) == OpenUnits.end()) OpenUnits.push_back(type);
}

}  // namespace Torvane::CommonsEntity::MetaGame

template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::MetaGame::Enums::DeckCellType, Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>;
