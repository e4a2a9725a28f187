#pragma once
// The settings root: every settings part, the default core set and the per-match snapshot.
#include <memory>
#include <string>
#include <string_view>

#include "data_keepers/serialize/Record.h"
#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/BattleRewardSettings.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/CoreContainerSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/MapSettings.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/ShopSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::CommonsEntity::GameSettings {

class TorvaneGameSettings {
 public:
  TorvaneGameSettings();  // out of line: its owned records are made in one source, not in every caller
  static constexpr const char* DefaultSettingsName = "Default";

  std::shared_ptr<CoreContainerSettings> CoreSettings = Common::IO::Serialize::MakeRecord<CoreContainerSettings>();
  std::shared_ptr<Map::MapSettings> MapSettings = Common::IO::Serialize::MakeRecord<Map::MapSettings>();
  std::shared_ptr<Meta::MetaGameSettings> MetaSettings = Common::IO::Serialize::MakeRecord<Meta::MetaGameSettings>();
  std::shared_ptr<Land::LandsGameSettings> LandsSettings = Common::IO::Serialize::MakeRecord<Land::LandsGameSettings>();
  std::shared_ptr<ContainerRewards::ContainerRewardsSettings> RewardsContainersSettings =
      Common::IO::Serialize::MakeRecord<ContainerRewards::ContainerRewardsSettings>();
  std::shared_ptr<BattleReward::BattleRewardSettings> BattleRewardSettings =
      Common::IO::Serialize::MakeRecord<BattleReward::BattleRewardSettings>();
  std::shared_ptr<Journey::JourneyGameSettings> JourneySettings =
      Common::IO::Serialize::MakeRecord<Journey::JourneyGameSettings>();
  std::shared_ptr<Units::UnitsGameSettings> UnitSettings =
      Common::IO::Serialize::MakeRecord<Units::UnitsGameSettings>();
  std::shared_ptr<MetaBuildings::MetaBuildingsSettings> MetaBuildings =
      Common::IO::Serialize::MakeRecord<MetaBuildings::MetaBuildingsSettings>();
  std::shared_ptr<GameSettings::ConquestSettings> ConquestSettings =
      Common::IO::Serialize::MakeRecord<GameSettings::ConquestSettings>();
  std::shared_ptr<Shop::ShopSettings> ShopSettings = Common::IO::Serialize::MakeRecord<Shop::ShopSettings>();
  std::shared_ptr<EloRating::EloRatingSettings> EloRatingSettings =
      Common::IO::Serialize::MakeRecord<EloRating::EloRatingSettings>();
  std::shared_ptr<AdsRewards::AdsRewardsSettings> AdsRewardsSettings =
      Common::IO::Serialize::MakeRecord<AdsRewards::AdsRewardsSettings>();

  // The core set named "Default"; std::out_of_range when the container has none.
  const std::shared_ptr<Core::CoreGameSettings>& DefaultCoreSettings() const;
  // The snapshot for the "Default" core set.
  std::shared_ptr<GameStateSettings> GetDefaultGameSettings() const;
  // The snapshot for the named core set (std::out_of_range for an unknown name): a private deep
  // copy of the core set, so that what a match set-up writes into it stays in that match; the
  // root's own map, meta, lands, reward container, battle reward, units and meta building parts
  // (shared, read only); and an empty conquest part (conquest levels are read from the root).
  std::shared_ptr<GameStateSettings> GetGameSettingsCustomCore(std::string_view nameCoreSettings) const;
  // A report of every part's version, one line each.
  std::string GetVersionSettings() const;
  // Stores a part in the one member of the part's record type; false for a part of another type.
  bool SetPart(const std::shared_ptr<BaseGameSettings>& part);

  template <class V>
  static void Reflect(V& v) {
    v.Field("CoreSettings", &TorvaneGameSettings::CoreSettings);
    v.Field("MapSettings", &TorvaneGameSettings::MapSettings);
    v.Field("MetaSettings", &TorvaneGameSettings::MetaSettings);
    v.Field("LandsSettings", &TorvaneGameSettings::LandsSettings);
    v.Field("RewardsContainersSettings", &TorvaneGameSettings::RewardsContainersSettings);
    v.Field("BattleRewardSettings", &TorvaneGameSettings::BattleRewardSettings);
    v.Field("JourneySettings", &TorvaneGameSettings::JourneySettings);
    v.Field("UnitSettings", &TorvaneGameSettings::UnitSettings);
    v.Field("MetaBuildings", &TorvaneGameSettings::MetaBuildings);
    v.Field("ConquestSettings", &TorvaneGameSettings::ConquestSettings);
    v.Field("ShopSettings", &TorvaneGameSettings::ShopSettings);
    v.Field("EloRatingSettings", &TorvaneGameSettings::EloRatingSettings);
    v.Field("AdsRewardsSettings", &TorvaneGameSettings::AdsRewardsSettings);
    v.Property("DefaultCoreSettings", &TorvaneGameSettings::DefaultCoreSettingsOrNull);
  }

 private:
  // The written form of DefaultCoreSettings: left out when there is no "Default" set.
  std::shared_ptr<Core::CoreGameSettings> DefaultCoreSettingsOrNull() const;
};
TORVANE_RECORD(TorvaneGameSettings, void, "Torvane.CommonsEntity.GameSettings.TorvaneGameSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings
