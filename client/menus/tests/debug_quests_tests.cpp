// The developers' quest test list, opened from the developer screen through the window: a row per
// quest of the quests adapter with its text and id, debug record, progress and gold; the claim's
// refusals, the progress cheat held at the target, and the way back to the developer screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "match_hud/HudView.h"
#include "menus/DebugQuestsView.h"
#include "menus/DebugView.h"
#include "menus/QuestItemView.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/QuestsAdapter.h"
#include "model/meta_types/GameQuests.h"
#include "model/settings/MetaGameSettings.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/text_builders/QuestDescriptionCreator.h"
#include "ui_toolkit/view/Views.h"

namespace MenusTests {
namespace {

namespace Q = Torvane::CommonsEntity::GameQuests;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::View::TempQuestItemView;
using Torvane::Quarn::View::TempQuestsViewController;
using Torvane::Quarn::View::Debug::DebugView;

// A city-level quest (its texts name no target) with that id, progress and claim state.
std::shared_ptr<Q::GameQuestParameters> Quest(const char* id, std::int32_t value, std::int32_t target, int gold, bool claimed = false) {
  auto quest = std::make_shared<Q::GameQuestParameters>();
  quest->IdQuest = ::Common::Guid::Parse(id);
  quest->TypeGameQuest = Q::TypeGameQuestEnum::LevelUpCity;
  quest->LevelUpCityTargetLevel = 3;
  quest->Value = value;
  quest->TargetValue = target;
  quest->IsCompleted = claimed;
  quest->Reward->Gold = gold;
  return quest;
}

struct QuestListBench {
  MenuBench m;
  Torvane::Core::Adapters::MetaGameAdapter metaGame;
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::Adapters::QuestsAdapter quests;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};

  QuestListBench() {
    presets.MetaGameSettings.Set(std::make_shared<Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings>());
    quests.profile = &m.profile;
    quests.presets = &presets;
    quests.metaGameEvents = &metaGame.MetaGameEvents;
    quests.views = &m.views;
    m.services.Presets = &presets;
    m.services.Quests = &quests;
    m.services.MetaGame = &metaGame;
    // The game's match controller, which the developer screen hands to the list.
    m.services.Play = &Torvane::Quarn::Game::Ui::HudView::IdleMatch();
  }
  ~QuestListBench() { m.views.GetViewManager().HideAll(); }

  // The developer screen as the settings screen opens it, then its quest list button.
  TempQuestsViewController& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_DebugScreen, nullptr, ViewLayer::Undefined, true);
    m.Frames(2);
    auto* hub = m.Shown<DebugView>();
    if (hub == nullptr || !hub->ButtonTempQuests->Object().ActiveSelf()) throw std::runtime_error("no quest list button");
    m.Press(hub->ButtonTempQuests);
    m.Frames(2);
    auto* screen = m.Shown<TempQuestsViewController>();
    if (screen == nullptr) throw std::runtime_error("the quest list did not open");
    return *screen;
  }
  std::string LastToast() {
    const auto shown = m.Toasted(toasts);
    return shown.empty() ? std::string() : shown.back();
  }
};

TEST(DebugQuests, EachQuestsRowShowsItsRecordAndItsButtonsClaimOrCheat) {
  QuestListBench b;
  auto almost = Quest("0f8fad5b-d9cb-469f-a165-70867728950e", 4, 5, 100);
  auto done = Quest("7c9e6679-7425-40de-944b-e07fc1f90ae7", 5, 5, 40);
  auto claimed = Quest("16fd2706-8baf-433b-82eb-8c7fada847da", 2, 2, 250, true);
  b.quests.UpdateQuest({almost, claimed, done});
  auto& screen = b.Open();
  const auto& rows = screen.tempQuestsListScrollView->Views();
  ASSERT_EQ(rows.size(), 3u);
  const auto row = [&](std::size_t i) -> TempQuestItemView& { return *rows[i].second; };

  // The title is the quest's description, two blanks and its id in lower-case hyphenated form.
  const std::string description = Torvane::Quarn::View::Utils::QuestDescriptionCreator(
                                      Torvane::Quarn::View::Menu::Quests::QuestItemView::TextParameters(*almost))
                                      .GetDescription();
  ASSERT_FALSE(description.empty());
  EXPECT_EQ(row(0).header->Text(), description + "  0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(row(0).description->Text(), rows[0].first->GetDebugDescription());
  EXPECT_NE(row(0).description->Text().find("0f8fad5b"), std::string::npos);
  struct Shown {
    const char* progress;
    const char* gold;
  };
  const std::vector<Shown> expected{{"4/5", "100"}, {"2/2", "250"}, {"5/5", "40"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row(i).progressValue->Text(), expected[i].progress);
    EXPECT_EQ(row(i).rewardValue->Text(), expected[i].gold);
    EXPECT_TRUE(row(i).claimButton->Object().ActiveSelf());
    EXPECT_TRUE(row(i).cheatProgressButton->Object().ActiveSelf());
    EXPECT_FALSE(row(i).cheatClaimButton->Object().ActiveSelf());
  }
  b.m.Frames(2);
  b.m.ExpectMatchesStored("debug-quests");

  // The claim below the target and of a claimed reward (the two rows in view): a toast each,
  // nothing asked.
  b.m.Press(row(0).claimButton);
  EXPECT_EQ(b.LastToast(), TempQuestItemView::kNotComplete);
  b.m.Press(row(1).claimButton);
  EXPECT_EQ(b.LastToast(), TempQuestItemView::kAlreadyClaimed);
  EXPECT_EQ(almost->Value, 4);
  EXPECT_TRUE(claimed->IsCompleted);

  // Two progress steps one short of the target stop at the target, shown at once.
  b.m.Press(row(0).cheatProgressButton);
  b.m.Press(row(0).cheatProgressButton);
  EXPECT_EQ(rows[0].first->Params->Value, 5);
  EXPECT_EQ(row(0).progressValue->Text(), "5/5");

  // The close leads back to the developer screen.
  b.m.Press(screen.ButtonClose);
  b.m.Frames(2);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_DebugScreen));
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_TempQuestsScreen));
}

TEST(DebugQuests, TheDeveloperScreenOffersTheListOnlyWithTheQuests) {
  QuestListBench b;
  b.m.services.Quests = nullptr;
  b.m.ShowMainMenu();
  b.m.views.Show(ViewType::Menu_DebugScreen, nullptr, ViewLayer::Undefined, true);
  b.m.Frames(2);
  auto* hub = b.m.Shown<DebugView>();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->ButtonTempQuests->Object().ActiveSelf());
}

}  // namespace
}  // namespace MenusTests
