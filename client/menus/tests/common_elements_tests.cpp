// The menus' shared elements: the countdown on the game clock, and the main menu's open-room
// button on the real views and templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMenuPvp.h"
#include "MatchFakes.h"
#include "MenuFixture.h"
#include "ScreenBench.h"
#include "app/TaskApi.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "match_client/CorePlay.h"
#include "menus/ExpiringTimer.h"
#include "menus/MainMenuController.h"
#include "menus/MenuPvp.h"
#include "menus/RoomsNotificationsButtonView.h"
#include "menus/UnitAbilityInfoView.h"
#include "menus/UnitInfoCompactView.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"

namespace MenusTests {
namespace {

using Common::DateTime;
using Common::TimeSpan;
using Project::Scripts::Torvane::Core::View::ExpiringTimer;
using Project::Scripts::Torvane::Core::View::ExpiringTimerInfo;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::CommonElements::RoomsNotificationsButtonView;
using Torvane::Quarn::View::Menus::PvpEventType;
using TutorialType = Torvane::CommonsEntity::MetaGame::Tutorial::TutorialType;
using GameTypeEnum = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::Quarn::View::CommonElements::UnitAbilityInfoView;
using Torvane::Quarn::View::CommonElements::UnitInfoCompactTexts;
using Torvane::Quarn::View::CommonElements::UnitInfoCompactView;

// ---- the countdown ----

// The game clock at 0.1 s a step, the scheduler and a local clock that moves with it.
struct TimerBench {
  // Members are destroyed in reverse order, so the timer goes before the scheduler it points to,
  // and the engine goes last.
  Platform::Engine engine{ScreenBench::Options("torvane-timer-")};
  Torvane::Core::TaskApi tasks;
  DateTime clock{2026, 5, 1, 12, 0, 0};
  ExpiringTimer timer;
  std::vector<float> ticks;
  int expired = 0;

  TimerBench() {
    timer.taskApi = &tasks;
    // The timer reads the time through this closure, so moving the bench's clock is enough to move
    // the countdown.
    timer.now = [this] { return clock; };
    engine.Frame();
  }
  // Unbinding first takes the timer's tasks off the scheduler while the scheduler and the engine
  // still exist.
  ~TimerBench() {
    timer.Unbind();
    engine.Shutdown();
  }
  // The expiry is an absolute time, fixed when this is called: steps run between Info and Bind
  // shorten the countdown. Negative seconds give an expiry already past, and withExpiry false
  // leaves the expiry callback empty.
  std::shared_ptr<ExpiringTimerInfo> Info(double seconds, bool withExpiry = true) {
    auto info = std::make_shared<ExpiringTimerInfo>(
        clock + TimeSpan::FromSeconds(seconds), [this](float left) { ticks.push_back(left); },
        withExpiry ? std::function<void()>([this] { ++expired; }) : nullptr);
    return info;
  }
  // The clock moves before the scheduler runs, so a task due in a step already sees that step's
  // time. Ten steps make one second.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame();
      clock = clock + TimeSpan::FromSeconds(0.1);
      tasks.Update();
    }
  }
};

void ExpectTicks(const std::vector<float>& got, const std::vector<float>& expected) {
  // A failed ASSERT leaves only this helper, not the calling test. It keeps the loop from reading
  // past the end of the shorter list.
  ASSERT_EQ(got.size(), expected.size());
  // The tolerance absorbs the rounding of adding 0.1 s again and again; the index is printed to
  // tell which tick is off.
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 0.01f) << i;
}

// Ticks come at 0, 1 and 2 seconds, with 2.5, 1.5 and 0.5 left. The expiry at 2.5 s falls between
// two ticks, so it adds no tick of its own.
TEST(ExpiringTimer, TicksAtOnceThenEveryTickAndStopsAtTheExpiry) {
  TimerBench b;
  b.timer.Bind(b.Info(2.5));
  ExpectTicks(b.ticks, {2.5f});
  b.Steps(10);
  ExpectTicks(b.ticks, {2.5f, 1.5f});
  // This makes 27 steps, or 2.7 s: the third tick comes at 2 s and the expiry at 2.5 s, with a
  // little spare so that rounding cannot push it past the last step.
  b.Steps(17);
  ExpectTicks(b.ticks, {2.5f, 1.5f, 0.5f});
  EXPECT_EQ(b.expired, 1);
  EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 0);
  // Two more seconds would show a tick or a second expiry if a task had survived.
  b.Steps(20);
  EXPECT_EQ(b.ticks.size(), 3u);
  EXPECT_EQ(b.expired, 1);
}

TEST(ExpiringTimer, APastExpiryTicksNegativeAtOnceAndExpiresAtTheNextRunWithOrWithoutItsCallback) {
  for (const bool withExpiry : {true, false}) {
    SCOPED_TRACE(withExpiry ? "with OnExpired" : "without OnExpired");
    TimerBench b;
    b.timer.Bind(b.Info(-5, withExpiry));
    ExpectTicks(b.ticks, {-5.0f});
    // Bind only ticks; even for a past time it schedules both the tick task and the expiry task.
    // The expiry then comes from the scheduler's next update, not from inside Bind.
    EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 2);
    b.Steps(1);
    EXPECT_EQ(b.expired, withExpiry ? 1 : 0);
    // Both tasks must go even when there is no callback to call; otherwise a countdown without one
    // would go on ticking below zero.
    EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 0);
    EXPECT_EQ(b.timer.tickTask, nullptr);
    EXPECT_EQ(b.timer.expiredTask, nullptr);
  }
}

TEST(ExpiringTimer, ARebindOrUnbindLeavesNoTaskOfTheOldCountdown) {
  TimerBench b;
  b.timer.Bind(b.Info(30));
  b.timer.Bind(b.Info(0.5));
  // One tick task and one expiry task, both of the second countdown. Four would mean that the
  // first one's were left behind.
  EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 2);
  b.Steps(6);
  EXPECT_EQ(b.expired, 1);
  // Four more seconds are long enough for the 30 s countdown to tick again if its task were still
  // there. The list keeps just the first tick of each Bind.
  b.Steps(40);
  ExpectTicks(b.ticks, {30.0f, 0.5f});
  EXPECT_EQ(b.expired, 1);
  // An owner that refreshes at the expiry keeps the new countdown running.
  auto refresh = b.Info(0.3);
  // The callback binds the same timer again while that timer is still handling its expiry.
  // Clean-up done after the callback must therefore not remove the tasks that the callback has
  // just scheduled.
  refresh->OnExpired = [&b] {
    ++b.expired;
    b.timer.Bind(b.Info(10));
  };
  b.timer.Bind(refresh);
  b.Steps(4);
  EXPECT_EQ(b.expired, 2);
  // The 0.3 s countdown has ended within the 0.4 s stepped, so these two tasks belong to the 10 s
  // one.
  EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 2);
  b.timer.Unbind();
  EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 0);
}

// ---- the open-room button ----

// The battle tutorial waiting for one named control.
class Blocker final : public Torvane::MatchClient::IScenarioActionBlocker {
 public:
  // While this is empty no control is blocked; otherwise each control is blocked but the one with
  // exactly this name.
  std::string waitingFor;
  bool IsBlockTileByTutorial(const Torvane::CommonsEntity::CoreGame::Tile&) const override { return false; }
  bool IsBlockedByTutorial(const std::string& name) const override { return !waitingFor.empty() && name != waitingFor; }
};

// Marks each listed tutorial as completed except the given one. It only adds: a tutorial already
// completed in the profile is not added twice, and the one left out is not removed if it was there
// before.
void CompleteTutorials(Torvane::Core::Adapters::Profile& profile, TutorialType missing) {
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<TutorialType>().Entries) {
    if (entry.Value != missing && !profile.CompletedTutorial.Contains(entry.Value)) profile.CompletedTutorial.Add(entry.Value);
  }
}

struct RoomButtonBench {
  RoomButtonBench() {
    m.services.Pvp = &pvp;
    m.services.Play = &play;
    play.GameState = std::make_shared<Torvane::CommonsEntity::CoreGame::GameState>();
    // Tests set the match type through this object, so it has to exist before they touch TypeGame.
    play.GameState->GameInfo = std::make_shared<Torvane::CommonsEntity::CoreGame::GameInfoEntity>();
  }
  // Gives null when the main menu is not the screen shown. State that the first display should
  // depend on must be set before this call.
  RoomsNotificationsButtonView* Open() {
    m.ShowMainMenu();
    auto* main = m.Shown<MainMenuController>();
    return main != nullptr ? main->roomsNotificationsButtonView : nullptr;
  }
  bool Shown(RoomsNotificationsButtonView& v) { return v.roomsNotificationsButton->Object().ActiveSelf(); }
  // What the menu binds to outlives it.
  FakeMenuPvp pvp;
  Blocker blocker;
  MatchClientTests::Services fakes;
  // The initializer reads fakes and takes the address of blocker, so both must be declared above
  // this member.
  Torvane::MatchClient::CorePlay play{[this] {
    auto wiring = fakes.Wiring();
    wiring.Scenario = &blocker;
    return wiring;
  }()};
  MenuBench m;
};

TEST(RoomsNotificationsButton, ShowsForAnOpenRoomOnceTheTutorialsAreDoneAndNotInAMultiplayerOrTutorialMatch) {
  struct Case {
    const char* Name;
    TutorialType Missing;
    bool Playing;
    GameTypeEnum Type;
    bool Shown;
  };
  // "None missing" means that the value None is the one left out, not that the list is complete.
  // The last row keeps the tutorial type while Playing is false: the type of a match counts only
  // while it is being played.
  for (const auto& c : std::vector<Case>{{"all but the PvP unlock", TutorialType::UnlockPvp, false, GameTypeEnum::Singleplayer, true},
                                         {"one tutorial missing", TutorialType::Quests, false, GameTypeEnum::Singleplayer, false},
                                         {"None missing", TutorialType::None, false, GameTypeEnum::Singleplayer, false},
                                         {"in a single-player match", TutorialType::UnlockPvp, true, GameTypeEnum::Singleplayer, true},
                                         {"in a multiplayer match", TutorialType::UnlockPvp, true, GameTypeEnum::Multiplayer, false},
                                         {"in a tutorial match", TutorialType::UnlockPvp, true, GameTypeEnum::Tutorial, false},
                                         {"a tutorial match over", TutorialType::UnlockPvp, false, GameTypeEnum::Tutorial, true}}) {
    SCOPED_TRACE(c.Name);
    RoomButtonBench b;
    CompleteTutorials(b.m.profile, c.Missing);
    b.play.Playing.Set(c.Playing);
    b.play.GameState->GameInfo->TypeGame = c.Type;
    auto* v = b.Open();
    ASSERT_NE(v, nullptr);
    // No room has been announced yet, so the button starts hidden in every row, whatever its
    // tutorials and match.
    EXPECT_FALSE(b.Shown(*v));
    b.pvp.availableRoom = true;
    // Setting the flag on the fake tells nobody; the view looks at it again when this event
    // arrives.
    b.pvp.events.Fire(PvpEventType::UpdateLobby);
    EXPECT_EQ(b.Shown(*v), c.Shown);
  }
}

TEST(RoomsNotificationsButton, FollowsTheLobbyAndTheMatchAndATapJoinsUnlessTheTutorialHoldsIt) {
  RoomButtonBench b;
  CompleteTutorials(b.m.profile, TutorialType::UnlockPvp);
  b.play.GameState->GameInfo->TypeGame = GameTypeEnum::Multiplayer;
  b.pvp.availableRoom = true;
  auto* v = b.Open();
  ASSERT_NE(v, nullptr);
  // The room was there before the menu opened, so the button shows without any lobby event.
  EXPECT_TRUE(b.Shown(*v));
  // A multiplayer match starts and ends; a page change re-evaluates too.
  b.play.Playing.Set(true);
  // The change of Playing alone has to hide the button, as no lobby event is fired here.
  EXPECT_FALSE(b.Shown(*v));
  b.play.Playing.Set(false);
  EXPECT_TRUE(b.Shown(*v));
  b.pvp.availableRoom = false;
  b.pvp.events.Fire(PvpEventType::StartUpdateLobbyStatus);
  // The room is already gone, but the start of a lobby update does not change the button. It
  // follows at UpdateLobby, when the update is in.
  EXPECT_TRUE(b.Shown(*v));
  b.pvp.events.Fire(PvpEventType::UpdateLobby);
  EXPECT_FALSE(b.Shown(*v));
  b.pvp.availableRoom = true;
  b.pvp.events.Fire(PvpEventType::UpdateLobby);
  ASSERT_TRUE(b.Shown(*v));
  b.m.Frames(1);
  b.m.ExpectMatchesStored("main-menu-open-room");
  // The battle tutorial waits for another control: the tap does nothing.
  b.blocker.waitingFor = "SomethingElse";
  b.m.Press(v->roomsNotificationsButton);
  EXPECT_TRUE(b.pvp.calls.empty());
  // The name must equal the one the view asks the blocker about; with any other the press would be
  // held back and no call recorded.
  b.blocker.waitingFor = "RoomsNotificationsButton";
  b.m.Press(v->roomsNotificationsButton);
  EXPECT_EQ(b.pvp.calls, (std::vector<std::string>{"join"}));
  b.blocker.waitingFor.clear();
  b.m.Press(v->roomsNotificationsButton);
  // The fake's calls add up over the test: the held tap left none, and each of the two allowed
  // taps added one join.
  EXPECT_EQ(b.pvp.calls, (std::vector<std::string>{"join", "join"}));
}

TEST(RoomsNotificationsButton, ShownAgainFromThePoolItDecidesAfresh) {
  RoomButtonBench b;
  CompleteTutorials(b.m.profile, TutorialType::UnlockPvp);
  b.pvp.availableRoom = true;
  ASSERT_TRUE(b.Shown(*b.Open()));
  b.m.views.Hide(ViewType::Menu_MainMenuScreen);
  b.m.Frames(1);
  // The view is fetched anew instead of keeping the earlier pointer. No event is fired after the
  // menu returns, so the button's state must come from the showing itself.
  auto* again = b.Open();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(b.Shown(*again));
}

// ---- the unit statistics and the ability line ----

// A match whose settings list archers at two levels; the user player brought level 1 (the
// second row) of them.
struct UnitsBench {
  UnitsBench() {
    using namespace Torvane::CommonsEntity;
    auto settings = std::make_shared<UnitsGameSettings_>();
    auto archer = std::make_shared<GameSettings::Units::UnitSettings>();
    // Levels count from zero and index the rows. Row 0 has health 10, 1 strike and a distance up
    // to 2; row 1 has health 11, 2 strikes and a distance up to 3.
    for (int level = 0; level < 2; ++level) {
      auto row = std::make_shared<GameSettings::Units::UnitLevelSettings>();
      row->Core->Health = 10 + level;
      row->Core->MeleeDamage = 2;
      row->Core->StrikeCount = 1 + level;
      row->Core->RangedManualDamage = 3;
      row->Core->RangedManualDistance = std::make_shared<GameSettings::RangeEntity>(1, 2 + level);
      row->Core->Speed = 1;
      archer->InitSettings.push_back(row);
    }
    settings->Settings.Add(UnitTypeEnum::Archer, archer);
    play.GameState = std::make_shared<CoreGame::GameState>();
    play.GameState->GameSettings = std::make_shared<GameSettings::GameStateSettings>();
    play.GameState->GameSettings->Units = settings;
    play.PlayerId = CoreGame::PlayerId(std::string("user"));
    auto player = std::make_shared<CoreGame::Player>();
    player->PlayerStartData = std::make_shared<CoreGame::PlayerStartBattleData>();
    player->PlayerStartData->UnitsLevels = std::make_shared<MetaGame::UnitsLevelEntity>();
    // One upgrade takes the archer to level 1, which is why the tests expect health 11 and not 10.
    player->PlayerStartData->UnitsLevels->UpgradeUnit(UnitTypeEnum::Archer);
    // The key must be the same id as play.PlayerId, since that is how the user's own player is
    // found.
    play.GameState->Players.Add(play.PlayerId, player);
  }
  using UnitsGameSettings_ = Torvane::CommonsEntity::GameSettings::Units::UnitsGameSettings;
  MatchClientTests::Services fakes;
  Torvane::MatchClient::CorePlay play{fakes.Wiring()};
};

TEST(UnitInfoCompact, TheTypesStatisticsAtTheUserPlayersLevelsAndEmptyForAnUnlistedType) {
  UnitsBench u;
  struct Case {
    const char* Name;
    const Torvane::MatchClient::CorePlay* Play;
    UnitTypeEnum Type;
    UnitInfoCompactTexts Expected;
  };
  // The texts run health, melee damage, strikes, ranged damage, distance, speed. At level 1 that
  // is 10 + 1, 2, 1 + 1, 3, the range's upper end 2 + 1, and 1. An unlisted type or a null match
  // gives six empty texts.
  for (const auto& c : std::vector<Case>{{"archers at level 1", &u.play, UnitTypeEnum::Archer, {"11", "2", "2", "3", "3", "1"}},
                                         {"a type the settings do not list", &u.play, UnitTypeEnum::Warrior, {}},
                                         {"no match", nullptr, UnitTypeEnum::Archer, {}}}) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(UnitInfoCompactView::Texts(c.Play, c.Type), c.Expected);
  }
  // The view shows them, and the icon of the type also without statistics.
  MenuBench m;
  // The menu bench is declared after the units bench and so is destroyed first, while the match it
  // points to still exists.
  m.services.Play = &u.play;
  auto& o = m.engine.NewObject("Compact");
  auto& view = o.AddComponent<UnitInfoCompactView>();
  view.icon = &m.engine.NewObject("Icon", &o.GetTransform()).AddComponent<Platform::UI::Image>();
  std::vector<Platform::UI::Label*> labels;
  // Wires one label to each field and keeps them in the same order, so the lists compared below
  // read in field order.
  for (auto* link : {&view.healthValue, &view.meleeValue, &view.meleeStrikesValue, &view.rangeValue, &view.distanceValue, &view.speedValue}) {
    *link = &m.engine.NewObject("Value", &o.GetTransform()).AddComponent<Platform::UI::Label>();
    labels.push_back(*link);
  }
  const auto texts = [&] {
    std::vector<std::string> out;
    for (auto* l : labels) out.push_back(l->Text());
    return out;
  };
  view.Bind(UnitTypeEnum::Archer);
  EXPECT_EQ(texts(), (std::vector<std::string>{"11", "2", "2", "3", "3", "1"}));
  view.Bind(UnitTypeEnum::Warrior);
  // Binding a second type without an Unbind must clear the archer's six values, not leave them
  // standing.
  EXPECT_EQ(texts(), std::vector<std::string>(6));
  EXPECT_EQ(view.icon->GetSprite(), Torvane::Quarn::Game::ActionsBar::HudIcons().GetUnitIcon(UnitTypeEnum::Warrior));
  view.Unbind();
}

TEST(UnitAbilityLine, TheAbilitysIconAndItsNameThenDescriptionInTheTemplatesColours) {
  MenuBench m;
  auto& o = m.engine.NewObject("Ability");
  auto& view = o.AddComponent<UnitAbilityInfoView>();
  view.icon = &m.engine.NewObject("Icon", &o.GetTransform()).AddComponent<Platform::UI::Image>();
  view.label = &m.engine.NewObject("Label", &o.GetTransform()).AddComponent<Platform::UI::Label>();
  // The three colours differ, so a colour prefix found in the text tells which part it belongs to.
  const Platform::Color header{1, 0.8f, 0.2f, 1}, value{0.4f, 1, 0.4f, 1}, plain{0.9f, 0.9f, 0.9f, 1};
  view.headerTextColor = header;
  view.valueTextColor = value;
  view.plainTextColor = plain;
  using Torvane::Core::Utils::UnitAbilityType;
  view.Bind({UnitAbilityType::Volley, 2});
  EXPECT_EQ(view.icon->GetSprite(), Torvane::Quarn::Game::ActionsBar::HudIcons().GetUnitAbilityIcon(UnitAbilityType::Volley));
  const std::string& text = view.label->Text();
  using Common::Quarn::Utils::ViewsUtils;
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // text begins with the header colour.
  EXPECT_EQ(text.rfind(ViewsUtils::GetColoredPrefixString(header), 0), 0u) << text;
  const auto lineBreak = text.find('\n');
  ASSERT_NE(lineBreak, std::string::npos) << text;
  // The search starts at the line break, so a plain-coloured part on the first line would not
  // satisfy it.
  EXPECT_NE(text.find(ViewsUtils::GetColoredPrefixString(plain), lineBreak), std::string::npos) << text;
  view.Unbind();
}

}  // namespace
}  // namespace MenusTests
