#pragma once
// The game settings parts the meta game reads, loaded from the settings files at start-up (the
// server replaces some at login), the names of the map presets and core settings the server
// offers (the stored part), and the settings snapshots that matches and rules are built with.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "app/GameAdapter.h"
#include "meta_wire/WireBase.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/OrderedDictionary.h"
#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/MapSettings.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/ShopSettings.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::Core::Adapters {

class Profile;
class Settings;

class PresetsHolder final : public GameAdapter {
 public:
  template <class T>
  using Part = Common::DataKeepers::Holder<std::shared_ptr<T>>;
  using CoreSettingsPtr = std::shared_ptr<CommonsEntity::GameSettings::Core::CoreGameSettings>;

  // The map presets and core settings the server offers (set at login; stored).
  Common::DataKeepers::ObsList<std::string> Presets;
  std::vector<std::string> GameSettings;
  // Each part is empty until its file or the server gives it.
  Part<CommonsEntity::GameSettings::Meta::MetaGameSettings> MetaGameSettings;
  Part<CommonsEntity::GameSettings::Land::LandsGameSettings> LandGameSettings;
  Part<CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings> ContainerRewardsSettings;
  Part<CommonsEntity::GameSettings::Journey::JourneyGameSettings> JourneySettings;
  Part<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings> MetaBuildingsSettings;
  Part<CommonsEntity::GameSettings::ConquestSettings> ConquestSettings;
  Part<CommonsEntity::GameSettings::Shop::ShopSettings> ShopSettings;
  Part<CommonsEntity::GameSettings::AdsRewards::AdsRewardsSettings> AdsRewardsSettings;
  // The named core settings.
  Common::DataKeepers::OrderedDictionary<std::string, CoreSettingsPtr> GameSettingsList;
  Part<CommonsEntity::GameSettings::Units::UnitsGameSettings> UnitsGameSettings;
  // Read for its version only (a match takes its map part from the game's settings).
  Part<CommonsEntity::GameSettings::Map::MapSettings> MapSettings;

  // Injected.
  Profile* profile = nullptr;
  Adapters::Settings* settings = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&PresetsHolder::profile);
    v.Field(&PresetsHolder::settings);
  }

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // Reads the settings files ("ConfigFiles/..." text resources); a missing file leaves its part
  // as it was.
  void Load() override;

  // Compares the versions the server gives at login (MapConfigVersion, MetaConfigVersion) with
  // those of the map and meta parts read from this device's files at Load (the meta part the
  // server sends later does not count). For each that differs it logs a warning and answers the
  // line "<part> settings differ from the server's: here <local>, on the server <server>"
  // (versions as their full names, "none" for a part without a file); a version the server
  // leaves out is not compared.
  std::vector<std::string> CheckServerSettingsVersions(const CommonsEntity::Server::ServerConfigsData& configs) const;

  // The core settings named by the player's choice, else the first ones; std::logic_error when
  // none are loaded.
  const CoreSettingsPtr& GetCoreGameSettings() const;
  // A new snapshot with the chosen core settings and the meta, unit, lands and base-building
  // parts; the caller fills the rest.
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> GetGameStateSettings() const;
  // A new whole-settings record over the parts held here.
  std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> GetTorvaneSettings() const;
  // std::out_of_range "can't find settings for <chapter> level = <level>" when either is missing.
  std::shared_ptr<CommonsEntity::GameSettings::Journey::JourneyLevelSettings> GetJourneyLevelSettings(
      const std::string& chapterId, const std::string& levelId) const;

 private:
  using VersionPtr = std::shared_ptr<const CommonsEntity::GameSettings::VersionSettingsData>;
  VersionPtr loadedMetaVersion_;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(PresetsHolder, 15);
}  // namespace Torvane::Core::Adapters
