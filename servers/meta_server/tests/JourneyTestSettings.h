#pragma once
// A copy of the shipped settings whose journey gains three small chapters for the tests:
//   "Chapter0": "level1" (no requirement; 100/200/300 points, 30 gold for the first star),
//     "level2" (requires a blank entry and " level1 "), "level3" (requires a blank entry and "  level2  ");
//   "ChapterX": a "level1" of its own, open at once;
//   "ChapterLocked": its "level1" needs unlocked content the new player lacks.
// The server runs on the copy with --settings.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/settings/JourneyGameSettings.h"

namespace Torvane::MetaTests {

// The shipped journey with the three chapters.
inline std::shared_ptr<CommonsEntity::GameSettings::Journey::JourneyGameSettings> TestJourney() {
  namespace J = CommonsEntity::GameSettings::Journey;
  using Utils::Serializable::JsonSerialization;
  const std::filesystem::path shipped = TORVANE_CONFIG_DIR;
  std::ifstream in(shipped / "JourneySettings.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto journey = JsonSerialization::Deserialization<J::JourneyGameSettings>(text.str());
  auto level = [](const std::string& id, std::vector<std::string> required, int tutor) {
    auto l = std::make_shared<J::JourneyLevelSettings>();
    l->Id = id;
    l->LevelCompletedRequirement = std::move(required);
    l->StatePath = "SingleGameTutor" + std::to_string(tutor);
    l->LevelType = J::JourneyLevelType::Tutorial;
    l->Score1 = 100;
    l->Score2 = 200;
    l->Score3 = 300;
    l->Reward1 = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
    l->Reward1->Gold = 30;
    l->TurnsLimit = 10;
    l->MaxUnitLevel = 1;
    return l;
  };
  auto chapter = [](const std::string& id) {
    auto c = std::make_shared<J::JourneyChapterSettings>();
    c->Id = id;
    return c;
  };
  auto first = chapter("Chapter0");
  first->Levels.Set("level1", level("level1", {}, 1));
  first->Levels.Set("level2", level("level2", {"", " level1 "}, 2));
  first->Levels.Set("level3", level("level3", {"", "  level2  "}, 3));
  auto other = chapter("ChapterX");
  other->Levels.Set("level1", level("level1", {}, 1));
  auto locked = chapter("ChapterLocked");
  locked->ReqiurementUnlockContent = CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum::CampaignRank9;
  locked->Levels.Set("level1", level("level1", {}, 1));
  journey->Chapters.Set("Chapter0", first);
  journey->Chapters.Set("ChapterX", other);
  journey->Chapters.Set("ChapterLocked", locked);
  return journey;
}

inline std::filesystem::path JourneyTestSettings(const std::filesystem::path& folder) {
  const std::filesystem::path shipped = TORVANE_CONFIG_DIR;
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
  std::ofstream out(folder / "JourneySettings.json", std::ios::binary | std::ios::trunc);
  out << Utils::Serializable::JsonSerialization::Serialization(TestJourney(), true);
  return folder;
}

}  // namespace Torvane::MetaTests
