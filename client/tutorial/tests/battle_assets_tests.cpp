// The shipped battle tutorial scenarios: every asset reads by field name, belongs to a journey
// level of the settings, teaches what its level must (the first: move, attack, capture, recruit,
// end a phase, and no research: its script gives the player no technology; the second: research,
// then the first-unit choice, the only level to offer it),
// names only interface
// objects the HUD's and popups' templates have (or the items named by their kind), and has every
// text it shows in the English and the Spanish tables.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/Resources.h"
#include "tutorial/ScenarioController.h"

namespace {

namespace Sc = Project::Scripts::Torvane::Core::CorePlay::Scenario;
namespace Tr = Project::Scripts::Torvane::Core::CorePlay::Triggers;
namespace fs = std::filesystem;
using Tr::TriggerEnum;

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every scene object name of the templates under `folder`.
std::set<std::string> TemplateNames(const fs::path& folder) {
  std::set<std::string> names;
  const std::regex name("\"Name\"\\s*:\\s*\"([^\"]+)\"");
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = Text(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) names.insert((*it)[1]);
  }
  return names;
}

// The keys of a text table ("KEY = text" lines).
std::set<std::string> TableKeys(const fs::path& file) {
  std::set<std::string> keys;
  std::istringstream in(Text(file));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (const auto eq = line.find(" = "); eq != std::string::npos) keys.insert(line.substr(0, eq));
  }
  return keys;
}

TEST(BattleTutorialAssets, EveryAssetReadsAndNamesOnlyTemplateObjectsAndTabledTexts) {
  const fs::path root = Torvane::Platform::Resources::Root();
  const auto assets = Sc::LoadScenarioAssets(root / Sc::ScenarioController::settingsPath);
  ASSERT_FALSE(assets.empty());
  auto objects = TemplateNames(root / "Templates/UI/Game");
  objects.merge(TemplateNames(root / "Templates/UI/Popup"));
  // The actions bar names a city's recruit items by their unit kind, the tech tree its elements
  // by their technology.
  using Common::IO::Serialize::EnumTypeOf;
  for (const auto& e : EnumTypeOf<Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>().Entries) objects.emplace(e.Name);
  for (const auto& e : EnumTypeOf<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum>().Entries) objects.emplace(e.Name);
  const auto english = TableKeys(root / "LocalizedTexts/EN.l10n");
  const auto spanish = TableKeys(root / "LocalizedTexts/ES.l10n");
  const std::string settings = Text(root / "ConfigFiles/JourneySettings.json");

  std::map<std::string, std::set<TriggerEnum>> taught;  // by level
  std::set<std::string> firstUnit;                      // the levels offering the first unit
  for (const auto& asset : assets) {
    const auto& belongs = asset->BelongingParameters;
    EXPECT_NE(settings.find("\"Id\": \"" + belongs.ChapterId + "\""), std::string::npos) << belongs.ChapterId;
    EXPECT_NE(settings.find("\"Id\": \"" + belongs.LevelId + "\""), std::string::npos) << belongs.LevelId;
    const auto object = [&](const Sc::ScenarioTargetUI& ui) {
      if (ui.Show) EXPECT_TRUE(objects.contains(ui.TargetUIObject)) << ui.TargetUIObject;
    };
    const auto text = [&](const std::string& key) {
      if (key.empty()) return;
      EXPECT_TRUE(english.contains(key)) << key << " (English)";
      EXPECT_TRUE(spanish.contains(key)) << key << " (Spanish)";
    };
    ASSERT_FALSE(asset->Tasks.empty());
    for (const auto& task : asset->Tasks) {
      text(task->DescriptionKey);
      ASSERT_FALSE(task->Steps.empty()) << task->NameKey;
      for (const auto& step : task->Steps) {
        text(step->DescriptionKey);
        for (const auto& m : step->Message) text(m.Title), text(m.Description);
        for (const auto& t : step->Tip) text(t.Description), object(t.TargetUI);
        for (const auto& t : step->ActionTip) text(t.Description), object(t.TargetUI);
        object(step->Highlight.UI);
        ASSERT_NE(step->CompleteTriggers, nullptr);
        EXPECT_NE(step->CompleteTriggers->TriggerType, TriggerEnum::Non) << step->NameKey << ": a step nothing can end";
        text(step->CompleteTriggers->MessageComplete.Title);
        text(step->CompleteTriggers->MessageComplete.Description);
        taught[belongs.LevelId].insert(step->CompleteTriggers->TriggerType);
        // The first-unit choice: the step waits for it to close (its claim or its back).
        if (step->IsShowPopup && step->PopupViewId == static_cast<int>(Torvane::Core::View::ViewType::Popup_FirstUnitSelectionPopup)) {
          firstUnit.insert(belongs.LevelId);
          const auto& ends = *step->CompleteTriggers;
          EXPECT_EQ(ends.TriggerType, TriggerEnum::CloseView) << step->NameKey;
          EXPECT_EQ(ends.ViewParameters.Allowed, std::vector{Torvane::Core::View::ViewType::Popup_FirstUnitSelectionPopup}) << step->NameKey;
        }
        // A roll-back names a step of the same task.
        if (step->EnableDeviantTriggers && step->DeviantSettings.IsFreeAction) {
          const auto& to = step->DeviantSettings.RollToStep;
          EXPECT_TRUE(std::any_of(task->Steps.begin(), task->Steps.end(), [&](const auto& s) { return s->NameKey == to; })) << to;
        }
      }
    }
  }
  // The first battle teaches moving, attacking, capturing, recruiting and ending a phase; its
  // script gives the player no technology to research. The second's gives coins and
  // technologies: it teaches researching.
  const std::map<std::string, std::vector<TriggerEnum>> levels{
      {"level1",
       {TriggerEnum::SelectTile, TriggerEnum::KillUnit, TriggerEnum::CaptureButtonPressed, TriggerEnum::DeployUnit, TriggerEnum::TapEndPhase}},
      {"level2", {TriggerEnum::Research}},
  };
  for (const auto& [level, kinds] : levels) {
    for (const auto kind : kinds) EXPECT_TRUE(taught[level].contains(kind)) << level << ": " << static_cast<int>(kind);
  }
  EXPECT_FALSE(taught["level1"].contains(TriggerEnum::Research)) << "nothing can be researched in the first level";
  // Only a player without any unit may take a first one: the second level's script takes the
  // player's units away, the first level's lesson needs the player's unit.
  EXPECT_EQ(firstUnit, std::set<std::string>{"level2"});
}

TEST(BattleTutorialAssets, AnUnreadableAssetIsReportedByName) {
  const fs::path folder = fs::path(testing::TempDir()) / "tutorial-assets";
  fs::create_directories(folder);
  std::ofstream(folder / "Broken.json") << "{\"Tasks\": 5}";
  std::ofstream(folder / "notes.txt") << "not an asset";
  try {
    Sc::LoadScenarioAssets(folder);
    ADD_FAILURE() << "a broken asset was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
  }
  fs::remove_all(folder);
  // A folder that is not there holds no tutorial.
  EXPECT_TRUE(Sc::LoadScenarioAssets(folder).empty());
}

}  // namespace
