/*
 * Bundles the settings parts of one match into a single record that holds each part by shared
 * pointer. A new snapshot gets a default record for each part, so the parts can be read before any
 * values are loaded. The pointers can still be reset later, which is why GetTribeUnits tests the
 * units part first. Reflect names the parts to a visitor, and the record macro after the class
 * registers the type.
 */
#pragma once
// The settings snapshot of one match: the nine parts that the rules of a match read. It is the
// settings member of the match state, copied and sent with it.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/settings/BattleRewardSettings.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/MapSettings.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::CommonsEntity::GameSettings {

// An ordinary copy of a snapshot copies the pointers, not the records: after it, a change made
// through one copy's Units shows in the other. A match that needs its own values needs new part
// records.
class GameStateSettings {
 public:
  GameStateSettings();  // out of line: its owned records are made in one source, not in every caller
  // The member and the namespace share the name Core; lookup before :: ignores data members, so
  // the type is still found.
  std::shared_ptr<Core::CoreGameSettings> Core = Common::IO::Serialize::MakeRecord<Core::CoreGameSettings>();
  std::shared_ptr<Map::MapSettings> Map = Common::IO::Serialize::MakeRecord<Map::MapSettings>();
  std::shared_ptr<Meta::MetaGameSettings> Meta = Common::IO::Serialize::MakeRecord<Meta::MetaGameSettings>();
  std::shared_ptr<Land::LandsGameSettings> Lands = Common::IO::Serialize::MakeRecord<Land::LandsGameSettings>();
  std::shared_ptr<BattleReward::BattleRewardSettings> BattleReward =
      Common::IO::Serialize::MakeRecord<BattleReward::BattleRewardSettings>();
  std::shared_ptr<Units::UnitsGameSettings> Units = Common::IO::Serialize::MakeRecord<Units::UnitsGameSettings>();
  std::shared_ptr<ContainerRewards::ContainerRewardsSettings> RewardsContainers =
      Common::IO::Serialize::MakeRecord<ContainerRewards::ContainerRewardsSettings>();
  // The member has the same name as its type, so the type is written with GameSettings:: in front.
  std::shared_ptr<GameSettings::ConquestSettings> ConquestSettings =
      Common::IO::Serialize::MakeRecord<GameSettings::ConquestSettings>();
  std::shared_ptr<MetaBuildings::MetaBuildingsSettings> MetaBuildings =
      Common::IO::Serialize::MakeRecord<MetaBuildings::MetaBuildingsSettings>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Core", &GameStateSettings::Core);
    v.Field("Map", &GameStateSettings::Map);
    v.Field("Meta", &GameStateSettings::Meta);
    v.Field("Lands", &GameStateSettings::Lands);
    v.Field("BattleReward", &GameStateSettings::BattleReward);
    v.Field("Units", &GameStateSettings::Units);
    v.Field("RewardsContainers", &GameStateSettings::RewardsContainers);
    v.Field("ConquestSettings", &GameStateSettings::ConquestSettings);
    v.Field("MetaBuildings", &GameStateSettings::MetaBuildings);
  }
};
TORVANE_RECORD(GameStateSettings, void, "Torvane.CommonsEntity.GameSettings.GameStateSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings
