// The texts of the generated view templates (the match HUD's, the popups' and the menus'): every word a
// template shows carries the key the text tables give it by, and the English table's text of that
// key is the template's own text, so the view pool shows it in the player's language; and that
// text fits its label's box in every language the game ships.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "match_hud/HudTemplates.h"
#include "match_popups/PopupTemplates.h"
#include "menus/MenuTemplates.h"
#include "platform/Engine.h"
#include "platform_render/FontMeasurer.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasUpdater.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/TextLayout.h"
#include "ui_toolkit/l10n/LangTableSource.h"

namespace {

using Torvane::Platform::Templates::LabelData;
using Torvane::Platform::Templates::TemplateObject;

std::map<std::string, std::string> Table(const std::string& language) {
  std::ifstream in("resources/LocalizedTexts/" + language + ".l10n", std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<std::string, std::string> texts;
  for (auto& entry : Common::Quarn::Api::L10n::ParseLangSource(source)) texts.emplace(entry.Key, entry.Text);
  return texts;
}

// A word: two letters or more (single letters are the rails' glyphs, digits and signs are values).
bool HasWord(const std::string& text) {
  int letters = 0;
  for (const char c : text) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
  return letters >= 2;
}

// The HUD's templates, the popups' and their pieces, and the menus'.
std::vector<std::pair<std::string, Torvane::Platform::Templates::TemplateObject>> AllTemplates() {
  auto all = Torvane::Quarn::Game::Ui::HudTemplates::All();
  for (auto& tree : Torvane::Quarn::View::Popups::PopupTemplates::All()) all.push_back(std::move(tree));
  for (auto& tree : Torvane::Quarn::View::Popups::PopupTemplates::Pieces()) all.push_back(std::move(tree));
  for (auto& tree : Torvane::Quarn::View::Menus::MenuTemplates::All()) all.push_back(std::move(tree));
  return all;
}

TEST(TemplateTexts, EveryWordATemplateShowsIsItsKeysEnglishAndHasASpanishText) {
  const auto english = Table("EN");
  const auto spanish = Table("ES");
  ASSERT_FALSE(english.empty());
  int labels = 0;
  std::function<void(const TemplateObject&, const std::string&)> visit = [&](const TemplateObject& o, const std::string& path) {
    for (const auto& component : o.Components) {
      const auto* label = dynamic_cast<const LabelData*>(component.get());
      if (label == nullptr || !HasWord(label->Text)) continue;
      // The raid lands' row shows its land position by the enumeration's name, which its
      // view writes over the sample.
      if (path == "Templates/UI/Game/LandReplacingRow/Position") continue;
      ++labels;
      const auto en = english.find(label->TextKey);
      if (label->TextKey.empty() || en == english.end()) {
        ADD_FAILURE() << path << ": \"" << label->Text << "\" has no key of the table (\"" << label->TextKey << "\")";
        continue;
      }
      EXPECT_EQ(en->second, label->Text) << path << ": " << label->TextKey;
      EXPECT_TRUE(spanish.count(label->TextKey)) << path << ": " << label->TextKey << " has no Spanish text";
    }
    for (const auto& child : o.Children) visit(child, path + "/" + child.Name);
  };
  for (const auto& [name, tree] : AllTemplates()) visit(tree, name);
  EXPECT_GT(labels, 100);
}

// The label's path below its template's root.
std::string PathOf(const Torvane::Platform::UI::Label& label, const Torvane::Platform::Transform& root) {
  std::string path;
  for (const auto* t = &label.GetTransform(); t != nullptr && t != &root; t = t->Parent()) {
    path = "/" + t->Object().Name() + path;
  }
  return path;
}

// Labels whose views write one of a fixed set of texts over the template's (by the label's path
// in its template), with those texts' keys. The rails items' action buttons are left out: their
// template carries them hidden and nothing shows them.
struct RunTimeTexts {
  std::string Label;
  std::vector<std::string> Keys;
};
const std::vector<RunTimeTexts>& RunTimeLabels() {
  static const std::vector<RunTimeTexts> labels{
      {"Templates/UI/Game/ActionsBarUnitItem/Card/Label",
       {"TXT_REST", "TXT_CAPTURE", "TXT_QUEST_DESTROYBUILDING_TITLE", "TXT_EXPLORE", "TXT_PILLAGE"}},
      {"Templates/UI/Game/Notification/LabelContainer/Label",
       {"TXT_CITY_LEVEL_UP", "TXT_SIEGE_AVAILABLE", "TXT_CITY_LOST", "TXT_INSPIRATION", "TXT_PILLAGE"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/RailsBar/Viewport/Content/MoveIcon/Label/Name", {"TXT_PHASBAR_MOVE"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/RailsBar/Viewport/Content/RangeIcon/Label/Name", {"TXT_PHASBAR_RANGED"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/RailsBar/Viewport/Content/FightIcon/Label/Name", {"TXT_PHASBAR_MELEE"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/RailsBar/Viewport/Content/UpkeepIcon/Label/Name", {"TXT_PHASBAR_UPKEEP"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/PhaseColouring/Wheel/Phase",
       {"TXT_VIEW_PHASE_PLAN", "TXT_PHASBAR_MOVE", "TXT_VIEW_PHASE_RANGE", "TXT_VIEW_PHASE_COMBAT"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/PhaseButton/PhaseEndText", {"TXT_WAITINGPLAYERS"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/Countdown/Count", {"TXT_TIME_IS_UP"}},
      {"Templates/UI/Game/CoreGameScreen/Hud/SelectedObject/Frame/Info/Switch/Button/Label", {"TXT_REINFORCEMENTS", "TXT_BARRACKS"}},
      {"Templates/UI/Game/BattleResultsTransitionScreen/Panel/Result", {"TXT_VICTORY", "TXT_DEFEAT", "TXT_ENDSTEP"}},
      {"Templates/UI/Game/BattleResultsTransitionScreen/Panel/Reason",
       {"TXT_DEFEAT_LOST_CAPITAL_MSG", "TXT_DEFEAT_LOST_LEADER_MSG"}},
      // The game preferences screen: its heading, buttons and selector pages.
      {"Templates/UI/Menu/GamePreferencesScreen/GameModeValue", {"TXT_CONQUEST", "TXT_SANDBOX", "TXT_MULTIPLAYER"}},
      {"Templates/UI/Menu/GamePreferencesScreen/SettingsHeader", {"TXT_SANDBOX_SETTINGS"}},
      {"Templates/UI/Menu/GamePreferencesScreen/TwoPlayersText", {"TXT_2_PLAYERS"}},
      {"Templates/UI/Menu/GamePreferencesScreen/ThreePlayersText", {"TXT_3_PLAYERS"}},
      {"Templates/UI/Menu/GamePreferencesScreen/FourPlayersText", {"TXT_4_PLAYERS"}},
      {"Templates/UI/Menu/GamePreferencesScreen/BottomButton/Caption", {"TXT_CREATE", "TXT_SELECT"}},
      {"Templates/UI/Menu/GamePreferencesScreen/PlayButton/Caption", {"TXT_PLAY"}},
      {"Templates/UI/Menu/GamePreferences/TextListElement/Value",
       {"TXT_RANDOM", "TXT_BALANCED", "TXT_MIRRORED", "TXT_SMALL", "TXT_MEDIUM", "TXT_LARGE", "TXT_EXTRA_LARGE"}},
      {"Templates/UI/Menu/GamePreferences/TextListBigElement/Value", {"TXT_EASY", "TXT_MEDIUM", "TXT_HARD", "TXT_VERYHARD"}},
      {"Templates/UI/Menu/TribeSelectionItem/Name", {"TXT_PERSIANS", "TXT_EUROPEANS", "TXT_JAPANESE", "TXT_TRIBAL", "TXT_NEW_TRIBE"}},
      {"Templates/UI/Menu/TribeSelectionItem/InButton", {"TXT_COMMING_SOON"}},
      {"Templates/UI/Menu/TribeSelectionScreen/Screen/Info/TribeName", {"TXT_PERSIANS", "TXT_EUROPEANS", "TXT_JAPANESE", "TXT_TRIBAL"}},
      {"Templates/UI/Menu/TribeSelectionScreen/Screen/Info/Unit/Text", {"TXT_CORSAIR", "TXT_GREATSWORD", "TXT_SENTINEL", "TXT_SOULSNIPER"}},
      {"Templates/UI/Menu/TribeSelectionScreen/Screen/Info/Technology/Text",
       {"TXT_TECH_Foraging", "TXT_TECH_Hunting", "TXT_TECH_Fishing", "TXT_TECH_Armories"}},
      {"Templates/UI/Menu/TribeSelectionScreen/Screen/Info/ActionButtonText", {"TXT_HELP", "TXT_UNLOCKING"}},
      {"Templates/UI/Menu/TribeSelectionScreen/Screen/Info/NonTribeInfo", {"TXT_COMMING_SOON"}},
      {"Templates/UI/Menu/TribeSelectionScreen/Screen/Info/Bonus/Text", {"TXT_BONUS"}},
      // The quests screen's card: each kind's title, the start quests' countdown.
      {"Templates/UI/Menu/QuestItem/Header", {"TXT_QUEST_CAPTURECITY_TITLE", "TXT_QUEST_CREATEBUILDING_TITLE", "TXT_QUEST_CREATEUNIT_TITLE", "TXT_QUEST_DESTROYBUILDING_TITLE", "TXT_QUEST_KILLUNIT_TITLE", "TXT_QUEST_LEVELUPCITY_TITLE", "TXT_QUEST_RESOURCEGATHERING_TITLE", "TXT_QUEST_SPENDCOINS_TITLE", "TXT_QUEST_TERRAFORM_TITLE", "TXT_QUEST_UNLOCK_TITLE", "TXT_QUEST_WINSINGLEPLAYERGAME_TITLE", "TXT_QUEST_SURVIVESINGLEPLAYERGAME_TITLE", "TXT_QUEST_WINMULTIPLAYERGAME_TITLE", "TXT_QUEST_SURVIVEMULTIPLAYERGAME_TITLE", "TXT_QUEST_LOGINDAYS_TITLE", "TXT_QUEST_ENDTUTORIALBATTLE_TITLE"}},
      {"Templates/UI/Menu/QuestItem/NextAfterStart", {"TXT_START_QUEST_TIMER_PREFIX"}},
      // The harbour-and-ship screen's items and their upgrade popup.
      {"Templates/UI/Menu/HarbourAndShipUpgradeScreen/Screen/Harbour/Header", {"TXT_HARBOUR_LEVEL_WITH_VALUE"}},
      {"Templates/UI/Menu/HarbourAndShipUpgradeScreen/Screen/Ship/Header", {"TXT_SHIP_LEVEL_WITH_VALUE"}},
      {"Templates/UI/Menu/HarbourAndShipUpgradeScreen/Screen/Harbour/UnlockOne", {"TXT_ADDITION_DECK_POWER_WITH_VALUE"}},
      {"Templates/UI/Menu/HarbourAndShipUpgradeScreen/Screen/Ship/UnlockOne", {"TXT_UNIT_SLOTS_WITH_VALUE"}},
      {"Templates/UI/Popup/HarbourAndShipUpgradePopup/Card/Header/Title", {"TXT_HARBOUR_LEVEL_WITH_VALUE", "TXT_SHIP_LEVEL_WITH_VALUE"}},
      {"Templates/UI/Popup/HarbourAndShipUpgradePopup/Card/RequirementOne",
       {"TXT_GOLD_BARS", "TXT_HAMMERS", "TXT_FORTRESS_LEVEL_WITH_VALUE", "TXT_HARBOUR_LEVEL_WITH_VALUE", "TXT_SHIP_LEVEL_WITH_VALUE",
        "TXT_REACH_CAMPAIGN_RANK_WITH_VALUE", "TXT_RAIDS"}},
  };
  return labels;
}

// Each stored template is made under a 1280 x 720 canvas and laid out; every label with a key,
// and every label of the run-time table above, is then laid out with the UI font in its own box,
// style and overflow mode, once per language and text. A line that does not wrap must not be
// wider than the box; wrapped text must not be taller, nor lose lines to a cut.
TEST(TemplateTexts, EveryKeyedTextFitsItsBoxInEnglishAndSpanish) {
  namespace UI = Torvane::Platform::UI;
  const std::map<std::string, std::map<std::string, std::string>> languages{{"EN", Table("EN")}, {"ES", Table("ES")}};
  Torvane::Platform::EngineOptions options;
  options.DataFolder = std::filesystem::temp_directory_path() / ("torvane-textfit-" + std::to_string(::getpid()));
  options.ScreenMetrics.Width = 1280;
  options.ScreenMetrics.Height = 720;
  Torvane::Platform::Engine engine(options);
  auto& holder = engine.NewObject("Holder");
  holder.AddComponent<UI::RectTransform>();
  holder.AddComponent<UI::Canvas>();
  Torvane::Platform::Templates::TemplateStore store;
  Torvane::Platform::Render::FontMeasurer font;
  std::set<std::string> runTimeSeen;
  int checked = 0;
  for (const auto& [name, tree] : AllTemplates()) {
    auto& instance = store.Instantiate(name, &holder.GetTransform());
    engine.System<UI::CanvasUpdater>().ForceUpdate();
    for (const auto* label : instance.GetComponentsInChildren<UI::Label>(true)) {
      const std::string path = name + PathOf(*label, instance.GetTransform());
      std::vector<std::string> keys;
      if (!label->TextKey.empty()) keys.push_back(label->TextKey);
      for (const auto& runTime : RunTimeLabels()) {
        if (runTime.Label != path) continue;
        runTimeSeen.insert(path);
        keys.insert(keys.end(), runTime.Keys.begin(), runTime.Keys.end());
      }
      const auto* rect = label->Object().GetComponent<UI::RectTransform>();
      ASSERT_NE(rect, nullptr);
      const Torvane::Platform::Vector2 box = rect->Size();
      const bool wraps = label->Format.Overflow != UI::TextOverflow::Overflow;
      for (const auto& key : keys) {
        for (const auto& [language, texts] : languages) {
          const auto text = texts.find(key);
          if (text == texts.end()) {
            // A keyed label without a text is named by the check above.
            EXPECT_EQ(key, label->TextKey) << path << ": " << key << " has no " << language << " text";
            continue;
          }
          ++checked;
          const auto laid = UI::TextLayout::Make(text->second, label->Style(), box, 1, font);
          const bool fits = wraps ? laid.Size.y <= box.y + 0.01f && !laid.Cut : laid.Size.x <= box.x + 0.01f;
          EXPECT_TRUE(fits) << std::fixed << std::setprecision(1) << path << " (" << key << ") in " << language << ": \""
                            << text->second << "\" is " << laid.Size.x << " x " << laid.Size.y << " at size " << laid.FontSize
                            << (laid.Cut ? ", cut," : "") << " in a box of " << box.x << " x " << box.y;
        }
      }
    }
    engine.DestroyImmediate(instance);
  }
  for (const auto& runTime : RunTimeLabels()) EXPECT_TRUE(runTimeSeen.count(runTime.Label)) << "no label " << runTime.Label;
  EXPECT_GT(checked, 200);
}

}  // namespace
