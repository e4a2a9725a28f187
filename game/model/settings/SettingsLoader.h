#pragma once
// Reads the settings parts from their JSON files (with type names) into a settings root.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/settings/TorvaneGameSettings.h"

namespace Torvane::CommonsEntity::GameSettings {

class SettingsLoader {
 public:
  // Reads every part from "<folder>/<kind>Settings.json" (CoreContainer, Map, Meta, Land,
  // RewardContainer, BattleReward, Journey, Units, MetaBuildings, Conquest, Shop, EloRating,
  // AdsRewards). A missing, unreadable or malformed file fails with std::runtime_error whose
  // message names the file and, for malformed content, the member path.
  static std::shared_ptr<TorvaneGameSettings> LoadFromFolder(const std::filesystem::path& folder);

  // Reads one part of type Part from JSON text; `source` names the text in error messages.
  template <class Part>
  static std::shared_ptr<Part> ReadPart(std::string_view text, const std::string& source) {
    return std::static_pointer_cast<Part>(ReadPart(text, Common::IO::Serialize::TypeOf<Part>(), source));
  }

  // The file name (without extension) of a part kind: the kind's name followed by "Settings".
  static std::string FileName(TypeGameSettingsEnum kind);

 private:
  static std::shared_ptr<void> ReadPart(std::string_view text, const Common::IO::Serialize::RecordType& type,
                                        const std::string& source);
};

}  // namespace Torvane::CommonsEntity::GameSettings
