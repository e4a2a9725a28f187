/*
 * Reads the settings through SettingsLoader and hands the caller shared ownership of the root; the
 * start-up load differs only in its fixed folder.
 */
#include "LoadSettings.h"

#include "app/Log.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "platform/Resources.h"

namespace Torvane::Apps {

using CommonsEntity::GameSettings::SettingsLoader;
using CommonsEntity::GameSettings::TorvaneGameSettings;

std::shared_ptr<TorvaneGameSettings> LoadSettings(const std::filesystem::path& folder) {
  std::shared_ptr<TorvaneGameSettings> settings = SettingsLoader::LoadFromFolder(folder);
  // Reached only once the load has succeeded, as an exception passes straight to the caller.
  Core::Log::Debug(settings->GetVersionSettings());
  return settings;
}

std::shared_ptr<TorvaneGameSettings> LoadStartupSettings() {
  return LoadSettings(Platform::Resources::Root() / "ConfigFiles");
}

}  // namespace Torvane::Apps
