/*
 * Builds a TorvaneGameSettings by reading one JSON file per part kind. LoadFromFolder runs the
 * Load template for each part; Load derives the path, reads the text and hands it to ReadPart,
 * which parses it and checks the record type. A failure at any stage throws, so a root is returned
 * only when all these parts were read.
 */
#include "model/settings/SettingsLoader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::CommonsEntity::GameSettings {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  // With the error_code overload a failed lookup returns false rather than throwing, so it is
  // reported as missing, as is a directory.
  if (!std::filesystem::is_regular_file(path, ec)) {
    throw std::runtime_error("Settings file \"" + path.string() + "\" is missing");
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A failed open sets failbit without eofbit, which this test turns into an exception.
  if (!in.good() && !in.eof()) throw std::runtime_error("Settings file \"" + path.string() + "\" cannot be read");
  return text.str();
}

template <class Part>
void Load(const std::filesystem::path& folder, TypeGameSettingsEnum kind, std::shared_ptr<Part>& member) {
  const std::filesystem::path path = folder / (SettingsLoader::FileName(kind) + ".json");
  // Part is deduced from the member, so the member's type decides which record the file must hold;
  // on a throw the member is left as it was.
  member = SettingsLoader::ReadPart<Part>(ReadFile(path), path.string());
}

}  // namespace

std::string SettingsLoader::FileName(TypeGameSettingsEnum kind) {
  VersionSettingsData stamp;
  stamp.TypeSettings = kind;
  return stamp.NameFile();
}

std::shared_ptr<void> SettingsLoader::ReadPart(std::string_view text, const Common::IO::Serialize::RecordType& type,
                                               const std::string& source) {
  std::shared_ptr<void> part;
  const Common::IO::Serialize::RecordType* runtimeType = nullptr;
  try {
    part = Torvane::Utils::Serializable::JsonSerialization::Deserialization(text, type, &runtimeType);
  } catch (const std::exception& e) {
    throw std::runtime_error("Settings file \"" + source + "\" is malformed: " + e.what());
  }
  if (!part) throw std::runtime_error("Settings file \"" + source + "\" holds no " + std::string(type.ClassName));
  // Compares addresses, so a derived record is refused too. The public template casts the returned
  // void pointer straight to Part and relies on this exact match.
  if (runtimeType != &type) {
    throw std::runtime_error("Settings file \"" + source + "\" holds a " +
                             std::string(runtimeType ? runtimeType->ClassName : "record") + " in place of a " +
                             std::string(type.ClassName));
  }
  return part;
}

std::shared_ptr<TorvaneGameSettings> SettingsLoader::LoadFromFolder(const std::filesystem::path& folder) {
  auto root = std::make_shared<TorvaneGameSettings>();
  // The first failing file ends the load, and root is released with the parts read so far.
  Load(folder, TypeGameSettingsEnum::CoreContainer, root->CoreSettings);
  Load(folder, TypeGameSettingsEnum::Map, root->MapSettings);
  Load(folder, TypeGameSettingsEnum::Meta, root->MetaSettings);
  Load(folder, TypeGameSettingsEnum::Land, root->LandsSettings);
  Load(folder, TypeGameSettingsEnum::RewardContainer, root->RewardsContainersSettings);
  Load(folder, TypeGameSettingsEnum::BattleReward, root->BattleRewardSettings);
  Load(folder, TypeGameSettingsEnum::Journey, root->JourneySettings);
  Load(folder, TypeGameSettingsEnum::Units, root->UnitSettings);
  Load(folder, TypeGameSettingsEnum::MetaBuildings, root->MetaBuildings);
  Load(folder, TypeGameSettingsEnum::Conquest, root->ConquestSettings);
  Load(folder, TypeGameSettingsEnum::Shop, root->ShopSettings);
  Load(folder, TypeGameSettingsEnum::EloRating, root->EloRatingSettings);
  Load(folder, TypeGameSettingsEnum::AdsRewards, root->AdsRewardsSettings);
  return root;
}

}  // namespace Torvane::CommonsEntity::GameSettings
