/*
 * Stores the settings parts by their record type, looks up core sets by name and assembles the
 * snapshot a match runs on. SetPart puts a part into the member of the matching type, and
 * GetGameSettingsCustomCore later reads those members, so parts have to be set before a snapshot
 * is taken to appear in it. The snapshot gets its own copy of the core set and shares the other
 * parts it takes from the root.
 */
#include "model/settings/TorvaneGameSettings.h"

#include "app_base/CompositeFormat.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::CommonsEntity::GameSettings {

namespace {

std::string VersionText(const std::shared_ptr<VersionSettingsData>& version) {
  return version ? version->ToString() : std::string();
}

// Stores the part and returns true only on an exact type match; otherwise the member stays as it
// was. The part is dereferenced at once, so it must not be null.
template <class Part>
bool SetIfOfType(const std::shared_ptr<BaseGameSettings>& part, std::shared_ptr<Part>& member) {
  // Exactly the member's record type, as the part files hold them.
  const BaseGameSettings& held = *part;  // typeid of a plain reference: no call inside typeid
  if (typeid(held) != typeid(Part)) return false;
  // The type test above makes this static cast valid. The member then shares ownership of the
  // caller's object and lets go of the part it held before.
  member = std::static_pointer_cast<Part>(part);
  return true;
}

}  // namespace

const std::shared_ptr<Core::CoreGameSettings>& TorvaneGameSettings::DefaultCoreSettings() const {
  return CoreSettings->Settings.At(DefaultSettingsName);
}

// Unlike DefaultCoreSettings, this accepts a null container as well as a missing entry and gives
// null for both, so writing the record does not throw for lack of a default set.
std::shared_ptr<Core::CoreGameSettings> TorvaneGameSettings::DefaultCoreSettingsOrNull() const {
  const auto* found = CoreSettings ? CoreSettings->Settings.Find(DefaultSettingsName) : nullptr;
  return found != nullptr ? *found : nullptr;
}

std::shared_ptr<GameStateSettings> TorvaneGameSettings::GetDefaultGameSettings() const {
  return GetGameSettingsCustomCore(DefaultSettingsName);
}

std::shared_ptr<GameStateSettings> TorvaneGameSettings::GetGameSettingsCustomCore(
    std::string_view nameCoreSettings) const {
  const auto& core = CoreSettings->Settings.At(std::string(nameCoreSettings));
  auto snapshot = std::make_shared<GameStateSettings>();
  // The conquest and journey set-ups write bot values into the snapshot's core set; a private
  // copy keeps those values out of the loaded set and out of every later match.
  snapshot->Core = Torvane::Utils::Serializable::BinarySerialization::GetCopy(core);
  // From here on only pointers are handed over. A later SetPart on the root repoints the root's
  // member, while a snapshot already taken keeps the older part.
  snapshot->Map = MapSettings;
  snapshot->Meta = MetaSettings;
  snapshot->Lands = LandsSettings;
  snapshot->RewardsContainers = RewardsContainersSettings;
  snapshot->BattleReward = BattleRewardSettings;
  snapshot->Units = UnitSettings;
  snapshot->MetaBuildings = MetaBuildings;
  return snapshot;
}

std::string TorvaneGameSettings::GetVersionSettings() const {
  using Torvane::Core::Format;
  std::string report = "Core gameSettings:\n";
  if (CoreSettings) {
    for (const auto& [name, set] : CoreSettings->Settings) {
      report += "\t" + (set ? VersionText(set->Version) : std::string()) + "\n";
    }
  }
  // Generic because each part has its own class; all it needs is a pointer with a Version member.
  // A null part or version still gets its line, with nothing after the label.
  auto line = [&report](std::string_view format, const auto& part) {
    report += Format(format, part ? VersionText(part->Version) : std::string()) + "\n";
  };
  line("Meta gameSettings version: {0}", MetaSettings);
  line("Map config version: {0}", MapSettings);
  line("Land config version: {0}", LandsSettings);
  line("Reward containers config version: {0}", RewardsContainersSettings);
  line("Battle reward config version: {0}", BattleRewardSettings);
  line("Units version: {0}", UnitSettings);
  line("Journey version: {0}", JourneySettings);
  line("MetaBuildings version: {0}", MetaBuildings);
  line("Conquest version: {0}", ConquestSettings);
  line("Shop version: {0}", ShopSettings);
  line("EloRatingSettings version: {0}", EloRatingSettings);
  line("AdsRewardsSettings version: {0}", AdsRewardsSettings);
  return report;
}

bool TorvaneGameSettings::SetPart(const std::shared_ptr<BaseGameSettings>& part) {
  if (!part) return false;
  // The chain stops at the first match, and since the member types all differ, its order does not
  // affect the result. A new kind of part needs an entry here, or SetPart returns false for it.
  return SetIfOfType(part, CoreSettings) || SetIfOfType(part, MapSettings) || SetIfOfType(part, MetaSettings) ||
         SetIfOfType(part, LandsSettings) || SetIfOfType(part, RewardsContainersSettings) ||
         SetIfOfType(part, BattleRewardSettings) || SetIfOfType(part, JourneySettings) ||
         SetIfOfType(part, UnitSettings) || SetIfOfType(part, MetaBuildings) || SetIfOfType(part, ConquestSettings) ||
         SetIfOfType(part, ShopSettings) || SetIfOfType(part, EloRatingSettings) ||
         SetIfOfType(part, AdsRewardsSettings);
}

TorvaneGameSettings::TorvaneGameSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings
