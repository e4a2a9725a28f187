#pragma once
// Start-up load of the game settings: every settings part from the resource folder's
// "ConfigFiles/", with the version report in the log.
#include <filesystem>
#include <memory>

namespace Torvane::CommonsEntity::GameSettings {
class TorvaneGameSettings;
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::Apps {

// Reads every part file of `folder` into a new settings root, logs its version report
// (Log::Debug) and answers the root. A missing or malformed file throws, naming the file.
std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> LoadSettings(const std::filesystem::path& folder);

// LoadSettings of the "ConfigFiles" folder below the resources root of the engine stand-in.
std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> LoadStartupSettings();

}  // namespace Torvane::Apps
