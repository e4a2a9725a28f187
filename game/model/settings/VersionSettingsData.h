#pragma once
// The version stamp of one settings part, and BaseGameSettings, the base of every part.
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/settings/TypeGameSettingsEnum.h"

namespace Torvane::CommonsEntity::GameSettings {

class VersionSettingsData {
 public:
  TypeGameSettingsEnum TypeSettings = TypeGameSettingsEnum::None;
  std::optional<std::string> NameSettings;
  std::optional<std::string> VersionPage;
  Common::DateTime DateUpdate;

  // Stamps the part: its kind, the kind's name, the version text and the current UTC time.
  void Set(TypeGameSettingsEnum type, std::string versionPage);
  // The same with a name of its own (a core set's sheet name).
  void Set(TypeGameSettingsEnum type, std::string name, std::string versionPage);

  // "Default" for the default core set; otherwise "{name}-{version} DateUpd - {date}".
  std::string FullNameSettings() const;
  // The part's file name: the kind's name followed by "Settings".
  std::string NameFile() const;
  // The text form of a stamp is its full name.
  std::string ToString() const { return FullNameSettings(); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("TypeSettings", &VersionSettingsData::TypeSettings);
    v.Field("NameSettings", &VersionSettingsData::NameSettings);
    v.Field("VersionPage", &VersionSettingsData::VersionPage);
    v.Field("DateUpdate", &VersionSettingsData::DateUpdate);
    v.Property("FullNameSettings", &VersionSettingsData::FullNameSettings);
    v.Property("NameFile", &VersionSettingsData::NameFile);
  }
};
TORVANE_RECORD(VersionSettingsData, void, "Torvane.CommonsEntity.GameSettings.VersionSettingsData",
               "Torvane.CommonsEntity");

// Base of every settings part: the part's version stamp.
class BaseGameSettings {
 public:
  std::shared_ptr<VersionSettingsData> Version = Common::IO::Serialize::MakeRecord<VersionSettingsData>();

  virtual ~BaseGameSettings() = default;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Version", &BaseGameSettings::Version);
  }
};
TORVANE_RECORD(BaseGameSettings, void, "Torvane.CommonsEntity.GameSettings.BaseGameSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings
