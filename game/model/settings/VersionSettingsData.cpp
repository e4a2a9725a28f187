/*
 * Stamps a settings part with its kind, name, version text and update time, and builds its display
 * and file names from that stamp.
 */
#include "model/settings/VersionSettingsData.h"

#include <cstdio>

#include "app_base/CompositeFormat.h"

namespace Torvane::CommonsEntity::GameSettings {

namespace {

// The general date-and-time form of the invariant culture: "MM/dd/yyyy HH:mm:ss".
std::string GeneralDateText(const Common::DateTime& t) {
  // The usual text takes 19 characters and a terminator; snprintf cuts off anything beyond the
  // buffer.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.Month(), t.Day(), t.Year(), t.Hour(),
                t.Minute(), t.Second());
  return buffer;
}

}  // namespace

void VersionSettingsData::Set(TypeGameSettingsEnum type, std::string versionPage) {
  Set(type, Common::IO::Serialize::EnumName(type), std::move(versionPage));
}

void VersionSettingsData::Set(TypeGameSettingsEnum type, std::string name, std::string versionPage) {
  TypeSettings = type;
  NameSettings = std::move(name);
  VersionPage = std::move(versionPage);
  DateUpdate = Common::DateTime::UtcNow();
}

std::string VersionSettingsData::FullNameSettings() const {
  // An absent name does not equal "Default", so it takes the long form, with empty text for each
  // absent part.
  if (NameSettings == "Default") return "Default";
  return Torvane::Core::Format("{0}-{1} DateUpd - {2}", NameSettings.value_or(""), VersionPage.value_or(""),
                               GeneralDateText(DateUpdate));
}

std::string VersionSettingsData::NameFile() const {
  // Built from the kind, so a custom name given to Set does not change the file name.
  return Common::IO::Serialize::EnumName(TypeSettings) + "Settings";
}

}  // namespace Torvane::CommonsEntity::GameSettings
