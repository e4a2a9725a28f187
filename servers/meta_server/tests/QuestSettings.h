#pragma once
// Settings of a meta server that hands out quests: the game's settings with one start quest (3
// kills in a day for 10 gold) and one generated kind (5 kills in 24 hours for 40 gold and 2
// gems) in place of the shipped ones, claimed quests refreshed after an hour.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/meta_types/GameQuests.h"
#include "model/settings/SettingsLoader.h"

namespace Torvane::MetaTests {

// Writes the settings into dir/settings and answers that folder.
inline std::filesystem::path QuestSettings(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  namespace Q = CommonsEntity::GameQuests;
  fs::path folder = dir / "settings";
  fs::create_directories(folder);
  for (const auto& file : fs::directory_iterator(TORVANE_CONFIG_DIR)) fs::copy_file(file.path(), folder / file.path().filename());
  std::ifstream in(folder / "MetaSettings.json");
  std::stringstream text;
  text << in.rdbuf();
  auto meta = CommonsEntity::GameSettings::SettingsLoader::ReadPart<CommonsEntity::GameSettings::Meta::MetaGameSettings>(
      text.str(), "MetaSettings.json");
  auto& quests = *meta->GameQuestSettings;
  quests.TimeUpdateCompleteQuest = Common::TimeSpan(1, 0, 0);
  auto start = std::make_shared<Q::GameQuestParameters>();
  start->IdQuest = Common::Guid::NewGuid();
  start->TypeGameQuest = Q::TypeGameQuestEnum::KillUnit;
  start->Duration = Common::TimeSpan(1, 0, 0, 0);
  start->TargetValue = 3;
  start->Reward->Gold = 10;
  quests.StartQuests = {start};
  auto kind = std::make_shared<Q::QuestItemGeneratorSettings>();
  kind->Probability = 1.0f;
  auto low = std::make_shared<Q::QuestItemDifficultyGeneratorSettings>();
  low->HourDuration = {24};
  low->TargetCountValue = {5};
  low->GoldRewards = {40};
  low->GemsRewards = {2};
  kind->Difficulty.Set(Q::TypeDifficultyGameQuest::Low, low);
  quests.Quests.Clear();
  quests.Quests.Set(Q::TypeGameQuestEnum::KillUnit, kind);
  std::ofstream(folder / "MetaSettings.json") << Utils::Serializable::JsonSerialization::Serialization(meta, false, false, true);
  return folder;
}

}  // namespace Torvane::MetaTests
