/*
 * Loads the settings parts from text resources and hands them out, singly or gathered into
 * snapshots. Load fills the holders and notes the version of the meta part it read, which
 * CheckServerSettingsVersions later sets against the server's. Write and Read carry only the two
 * lists of names, so the settings themselves have to come from Load or from the server after each
 * start. The snapshots share the parts held here by pointer, so a change made through one is seen
 * by the others.
 */
#include "meta_adapters/PresetsHolder.h"

#include <stdexcept>

#include "app/DependencyInjection.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/Settings.h"
#include "meta_files/AdapterFiles.h"
#include "model/settings/CoreContainerSettings.h"
#include "model/settings/SettingsLoader.h"
#include "persistence/binary/BinarySerializer.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(PresetsHolder, void);

namespace GS = CommonsEntity::GameSettings;

void PresetsHolder::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::PresetsFile file;
  file.Presets = Presets.List();
  file.GameSettings = GameSettings;
  serializer.WriteSelf(writer, file);
}

void PresetsHolder::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::PresetsFile file;
  serializer.ReadSelf(reader, file);
  // Cleared first, so that reading replaces the names held before instead of adding to them.
  Presets.Clear();
  for (const std::string& name : file.Presets) Presets.Add(name);
  GameSettings = std::move(file.GameSettings);
}

namespace {
// The part of the text resource `name`, when there is one.
template <class T>
std::shared_ptr<T> LoadPart(const std::string& name) {
  const auto text = Platform::Resources::LoadText(name);
  if (!text) return nullptr;
  return GS::SettingsLoader::ReadPart<T>(*text, name);
}

template <class T>
void LoadInto(Common::DataKeepers::Holder<std::shared_ptr<T>>& holder, const std::string& name) {
  // Set runs only when a part was read, so a missing resource cannot wipe a part that is already
  // in place.
  if (auto part = LoadPart<T>(name)) holder.Set(std::move(part));
}
}  // namespace

void PresetsHolder::Load() {
  // The named core settings come as one container and replace the whole list, unlike the parts
  // below, which each have a holder.
  if (auto container = LoadPart<GS::CoreContainerSettings>("ConfigFiles/CoreContainerSettings")) {
    GameSettingsList = container->Settings;
  }
  LoadInto(MetaGameSettings, "ConfigFiles/MetaSettings");
  LoadInto(UnitsGameSettings, "ConfigFiles/UnitsSettings");
  LoadInto(LandGameSettings, "ConfigFiles/LandSettings");
  LoadInto(ContainerRewardsSettings, "ConfigFiles/RewardContainerSettings");
  LoadInto(JourneySettings, "ConfigFiles/JourneySettings");
  LoadInto(MetaBuildingsSettings, "ConfigFiles/MetaBuildingsSettings");
  LoadInto(ConquestSettings, "ConfigFiles/ConquestSettings");
  LoadInto(ShopSettings, "ConfigFiles/ShopSettings");
  LoadInto(AdsRewardsSettings, "ConfigFiles/AdsRewardsSettings");
  LoadInto(MapSettings, "ConfigFiles/MapSettings");
  // Holding the version by its own pointer keeps it available after MetaGameSettings is given
  // another record. Without a meta part the earlier value stays.
  if (const auto& meta = MetaGameSettings.Get()) loadedMetaVersion_ = meta->Version;
}

std::vector<std::string> PresetsHolder::CheckServerSettingsVersions(const CommonsEntity::Server::ServerConfigsData& configs) const {
  std::vector<std::string> differences;
  const auto compare = [&](const char* part, const VersionPtr& local, const VersionPtr& server) {
    if (server == nullptr) return;
    const std::string here = local != nullptr ? local->FullNameSettings() : "none";
    const std::string there = server->FullNameSettings();
    // The full names are compared as text, so any difference is reported, whichever side is newer.
    // A missing local version counts as "none" and so differs from a server version with another
    // name.
    if (here == there) return;
    differences.push_back(std::string(part) + " settings differ from the server's: here " + here + ", on the server " + there);
    Platform::EngineLog::Write(Platform::LogType::Warning, differences.back());
  };
  const auto& map = MapSettings.Get();
  compare("Map", map != nullptr ? map->Version : nullptr, configs.MapConfigVersion);
  // The map check above reads its holder as it is now, while this one uses the version noted by
  // Load.
  compare("Meta", loadedMetaVersion_, configs.MetaConfigVersion);
  return differences;
}

const PresetsHolder::CoreSettingsPtr& PresetsHolder::GetCoreGameSettings() const {
  if (settings != nullptr) {
    if (const auto name = settings->SelectedGameSettings.Get()) {
      // The result refers to the entry inside the list, so a caller that keeps it past a reload
      // should copy the pointer. A chosen name that is not in the list falls through to the first
      // entry.
      if (const auto* chosen = GameSettingsList.Find(*name)) return *chosen;
    }
  }
  // The loop returns in its first pass; it is only a way to take the first entry, and an empty
  // list reaches the throw.
  for (const auto& entry : GameSettingsList) return entry.second;
  throw std::logic_error("no core game settings loaded");
}

std::shared_ptr<GS::GameStateSettings> PresetsHolder::GetGameStateSettings() const {
  auto state = std::make_shared<GS::GameStateSettings>();
  // Throws when no core settings are loaded, so no snapshot is made then. The other parts may be
  // null in the result.
  state->Core = GetCoreGameSettings();
  state->Meta = MetaGameSettings.Get();
  state->Units = UnitsGameSettings.Get();
  state->Lands = LandGameSettings.Get();
  state->MetaBuildings = MetaBuildingsSettings.Get();
  return state;
}

std::shared_ptr<GS::TorvaneGameSettings> PresetsHolder::GetTorvaneSettings() const {
  auto all = std::make_shared<GS::TorvaneGameSettings>();
  all->CoreSettings = std::make_shared<GS::CoreContainerSettings>();
  // The whole named list goes in, not just the chosen settings, so an empty list does not throw
  // here. The shop, ads rewards and map parts are not carried over.
  all->CoreSettings->Settings = GameSettingsList;
  all->MetaSettings = MetaGameSettings.Get();
  all->UnitSettings = UnitsGameSettings.Get();
  all->LandsSettings = LandGameSettings.Get();
  all->MetaBuildings = MetaBuildingsSettings.Get();
  all->RewardsContainersSettings = ContainerRewardsSettings.Get();
  all->JourneySettings = JourneySettings.Get();
  all->ConquestSettings = ConquestSettings.Get();
  return all;
}

std::shared_ptr<GS::Journey::JourneyLevelSettings> PresetsHolder::GetJourneyLevelSettings(const std::string& chapterId,
                                                                                          const std::string& levelId) const {
  const auto& journey = JourneySettings.Get();
  if (journey != nullptr) {
    // A chapter that is present but null counts as missing. A level is returned as stored, so one
    // held as null comes back null instead of throwing.
    if (const auto* chapter = journey->Chapters.Find(chapterId); chapter != nullptr && *chapter != nullptr) {
      if (const auto* level = (*chapter)->Levels.Find(levelId)) return *level;
    }
  }
  throw std::out_of_range("can't find settings for " + chapterId + " level = " + levelId);
}

}  // namespace Torvane::Core::Adapters
