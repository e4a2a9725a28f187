/*
 * Plays whole matches of the client's core play against a scripted transport and checks how a
 * match begins, fails to begin, ends and begins again. StartAndBuild brings a match to
 * WaitingOtherPlayer, and from there the tests set states, quit or start anew. The subscription
 * count is the shared measure of a clean life cycle: zero after a quit or a rolled back start, and
 * the same number after every full start. Offline and test starts are checked for which state
 * objects they share, and the last tests cover the day part and the match's own task scope.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "MatchFixture.h"
#include "app/TaskApi.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/ActionHandler.h"
#include "match_client/ActionPhaseManager.h"
#include "match_client/AudioController.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CityPillageController.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_client/Actualizers.h"
#include "match_client/PhaseEventManager.h"
#include "match_client/PhaseTimeBonus.h"
#include "app/ViewRequests.h"
#include "match_client/CoreUnitsToasts.h"
#include "match_client/DayPartSwitcher.h"
#include "match_client/EndOfGame.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_client/InspirationController.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/player/Player.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;

TEST(CorePlayImplementers, TheBuiltOnesStandAtTheirPlacesOfTheFixedOrder) {
  ScriptedMatch m;
  const auto& slots = m.play.Implementers();
  // Pairs a slot of the fixed order with the object the play holds under its own member. The
  // comparison is by address, so a second object of the right type in the slot would fail too.
  const std::pair<ImplementerSlot, ICorePlayImplementer*> built[] = {
      {ImplementerSlot::PhaseController, m.play.PhaseController.get()},
      {ImplementerSlot::DayPartSwitcher, m.play.DayPartSwitcher.get()},
      {ImplementerSlot::InitCorePlayLogic, m.play.InitLogic.get()},
      {ImplementerSlot::CoreUnitsToasts, m.play.CoreUnitsToasts.get()},
      {ImplementerSlot::FinishGameHandler, m.play.FinishGameHandler.get()},
      {ImplementerSlot::EndGamePopupsController, m.play.EndGamePopupsController.get()},
      {ImplementerSlot::EndGameController, m.play.EndGameController.get()},
      {ImplementerSlot::InspirationController, m.play.InspirationController.get()},
      {ImplementerSlot::AnimationController, m.play.AnimationController.get()},
      {ImplementerSlot::UserInteraction, m.play.Interaction.get()},
      {ImplementerSlot::SelectionImplementer, m.play.Selection.get()},
      {ImplementerSlot::SelectedUnitAvailableTiles, m.play.AvailableTiles.get()},
      {ImplementerSlot::GAPPhaseController, m.play.GAPPhaseController.get()},
      {ImplementerSlot::RailsChains, m.play.RailsChains.get()},
      {ImplementerSlot::GameStateActualizer, m.play.Actualizer.get()},
      {ImplementerSlot::PhaseEventManager, m.play.PhaseEvents.get()},
      {ImplementerSlot::ActionHandler, m.play.ActionHandler.get()},
      {ImplementerSlot::PhaseTimeBonusActionHandler, m.play.PhaseTimeBonus.get()},
      {ImplementerSlot::CameraCinematic, m.play.CameraCinematic.get()},
      {ImplementerSlot::ActionPhaseManager, m.play.ActionPhaseManager.get()},
      {ImplementerSlot::AudioController, m.play.AudioController.get()},
      {ImplementerSlot::CityPillageController, m.play.CityPillageController.get()},
      {ImplementerSlot::CoreEmojiUnits, m.play.CoreEmojiUnits.get()},
      {ImplementerSlot::ActionsBarController, m.play.ActionsBar.get()},
      {ImplementerSlot::CityMenuController, m.play.CityMenu.get()},
  };
  // The number of filled slots must equal the length of the table. An implementer put into a slot
  // without a row here fails this check, so a new one needs its row as well.
  int filled = 0;
  for (const auto* s : slots) filled += s != nullptr ? 1 : 0;
  EXPECT_EQ(filled, static_cast<int>(std::size(built)));
  for (const auto& [slot, implementer] : built) {
    EXPECT_EQ(slots[static_cast<std::size_t>(slot)], implementer) << ImplementerSlotName(slot);
  }
  EXPECT_EQ(ImplementerSlotName(ImplementerSlot::GameStateActualizer), "GameStateActualizer");
  EXPECT_EQ(ImplementerSlotName(ImplementerSlot::CityMenuController), "CityMenuController");
}

TEST(CorePlayStart, ASecondStartWhilePlayingFailsWithThePopupAndLeavesTheFirstMatchAlone) {
  ScriptedMatch m;
  int started = 0;
  // The listener is added before the start so that it catches the first StartGame event. A count
  // still at 1 at the end shows that the refused start raised none.
  m.play.GameEvents.AddListener([&](const GameEventType& e) { started += e == GameEventType::StartGame ? 1 : 0; });
  m.StartAndBuild();
  const auto first = m.play.GameState;
  const int subscribed = m.play.SubscriptionCount();

  // The exception is caught by hand because its text is checked as well as its type. FAIL leaves
  // the test when nothing was thrown.
  try {
    m.play.StartGame(LocalPlayer(), m.Client(), std::make_shared<ScriptedController>());
    FAIL() << "a second start must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Previous game doesn't finish");
  }
  ASSERT_FALSE(m.services.Views.ShownViews.empty());
  const auto& popup = m.services.Views.ShownViews.back();
  EXPECT_EQ(popup.Type, ViewType::Popup_ErrorPopupView);
  EXPECT_EQ(popup.Layer, Torvane::Core::View::ViewLayer::Toast);
  // The view model is held without its type, so the cast relies on the popup type checked above.
  const auto* data = static_cast<const Torvane::Core::ErrorPopupData*>(popup.Model.get());
  EXPECT_EQ(data->Title, "can't run game");
  EXPECT_EQ(data->Stacktrace, "Previous game doesn't finish");
  EXPECT_TRUE(m.play.Playing.Get());
  // The same state object, the same phase and an unchanged subscription count show that the
  // refusal came before anything of the running match was replaced or subscribed twice.
  EXPECT_EQ(m.play.GameState, first);
  EXPECT_EQ(m.play.State.Get(), CorePlayState::WaitingOtherPlayer);
  EXPECT_EQ(m.play.SubscriptionCount(), subscribed);
  EXPECT_EQ(started, 1);
}

TEST(CorePlayStart, AQuitThenAStartBeginsClean) {
  ScriptedMatch m;
  // A quit without a match must do nothing and not throw, so callers need not ask first whether
  // one is running.
  EXPECT_NO_THROW(m.play.QuitGame());  // nothing started yet
  int started = 0;
  m.play.GameEvents.AddListener([&](const GameEventType& e) { started += e == GameEventType::StartGame ? 1 : 0; });
  m.StartAndBuild();
  // Leaves a notification and the finished flag behind, and further down the loading flag is
  // raised between the two matches. The next start has to reset all three, or the new match would
  // open with the old one's leftovers.
  m.play.Notifications.Add(std::make_shared<CorePlayNotification>(CorePlayNotificationType::CityLost, nullptr));
  m.play.Finished.Set(true);
  m.play.QuitGame();
  EXPECT_FALSE(m.play.Playing.Get());
  EXPECT_EQ(m.play.SubscriptionCount(), 0);
  EXPECT_EQ(m.transport->Count("OnQuitGame"), 1);

  m.play.Loading.Set(true);
  m.Start();
  EXPECT_EQ(m.play.Notifications.Count(), 0);
  EXPECT_FALSE(m.play.Loading.Get());
  EXPECT_TRUE(m.play.Playing.Get());
  EXPECT_FALSE(m.play.Finished.Get());
  // The test's own listener outlives the quit and so hears both starts. The subscription count of
  // 0 covers what the match subscribed, not listeners added from outside.
  EXPECT_EQ(started, 2);
}

// A failing implementer in the middle of the start: the ones before it subscribed already.
TEST(CorePlayStart, AFailingImplementerRollsBackEveryStartedOneAndTheNextStartSubscribesOnce) {
  ScriptedMatch m;
  m.StartAndBuild();
  // The count of an undisturbed start, kept as the measure for the last start of this test. Any
  // subscription left over from the failed ones would make that later count larger.
  const int clean = m.play.SubscriptionCount();
  m.play.QuitGame();

  auto broken = m.Client();
  // The settings are copied before the rule is removed, so the change stays with this one client
  // state and the later starts still find the rule.
  broken->GameSettings = Torvane::Utils::Serializable::BinarySerialization::GetCopy(broken->GameSettings);
  // With no inspiration rule for the game type, the lookup during the start throws out_of_range.
  // This happens before the transport is started, which is why its OnStartGame count stays 0
  // below.
  broken->GameSettings->Core->Inspiration->Rules.Remove(GameTypeEnum::Singleplayer);
  auto transport = std::make_shared<ScriptedController>();
  EXPECT_THROW(m.play.StartGame(LocalPlayer(), broken, transport), std::out_of_range);
  EXPECT_FALSE(m.play.Playing.Get());
  EXPECT_EQ(m.play.SubscriptionCount(), 0);
  EXPECT_EQ(transport->Count("OnStartGame"), 0);
  EXPECT_EQ(transport->GamePrepared.Size(), 0);
  m.Frames(6);  // the failed match's screen reports itself shown: nothing of it runs
  EXPECT_EQ(m.play.State.Get(), CorePlayState::Initialize);

  // A transport that fails its own start is rolled back with the implementers.
  auto failing = std::make_shared<ScriptedController>();
  failing->FailStart = true;
  EXPECT_THROW(m.play.StartGame(LocalPlayer(), m.Client(), failing), std::runtime_error);
  EXPECT_EQ(m.play.SubscriptionCount(), 0);
  // A transport that was asked to start is told to quit even though its start threw, so it can let
  // go of whatever it had already set up.
  EXPECT_EQ(failing->Count("OnQuitGame"), 1);

  m.StartAndBuild();
  EXPECT_EQ(m.play.SubscriptionCount(), clean);
  // One FinishedPrepareGame comes from the first match and one from this one. The failed starts
  // used transports of their own and add nothing to this count.
  EXPECT_EQ(m.transport->Count("FinishedPrepareGame"), 2);
}

TEST(CorePlayQuit, CancelsTheMatchsOwnTasksOnlyAndDropsItsNextFrameActions) {
  ScriptedMatch m({.Type = GameTypeEnum::Multiplayer});
  int other = 0;
  // Scheduled on the application's scheduler directly and not through the match's tasks, so the
  // quit must leave it alone.
  m.services.Scheduler.ScheduleAfterSec([&] { ++other; }, 30);
  m.server->PhaseData->TimeEndPhase = m.transport->Now;
  m.StartAndBuild();
  ASSERT_EQ(m.play.State.Get(), CorePlayState::WaitingOtherPlayer);
  ASSERT_EQ(m.play.Tasks().Pending(), 1);  // the abort of a room whose players never start
  int late = 0;
  // Queued for the next frame, but the quit comes first. The action must be dropped, since it
  // would otherwise run against a match that is gone.
  m.play.RunNextFrame([&] { ++late; });

  m.play.QuitGame();
  EXPECT_EQ(m.play.Tasks().Pending(), 0);
  EXPECT_EQ(m.services.Scheduler.Pending(), 1);
  m.Frames(1);
  // Sixty seconds pass, more than the thirty of the outside task, so that one runs once. The abort
  // of the room would have fallen due in this time as well, and the absence of a toast shows that
  // it did not.
  m.services.Scheduler.Advance(60);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(m.services.Toasts.Shown.size(), 0u);  // no abort ran
}

TEST(CorePlayOffline, TheClientCopySharesNothingWithTheTransportAndTestModeLiftsTheFog) {
  for (const bool testMode : {false, true}) {
    Services services;
    CorePlay play(services.Wiring(testMode));
    const auto server = MatchState();
    std::shared_ptr<Torvane::CommonsEntity::CoreGame::ServerGameState> given;
    // The play hands the transport's state to this factory, which keeps it for the comparisons
    // below.
    play.StartOfflineGame(server, LocalPlayer(), [&](auto state) {
      given = state;
      return std::make_shared<ScriptedController>();
    });
    ASSERT_TRUE(given);
    EXPECT_NE(given, server);
    EXPECT_NE(given->Map, server->Map);
    // Three separate objects are expected: the state passed in, the transport's and the client's.
    // The addresses are compared as untyped pointers because client and server states are
    // different types.
    EXPECT_NE(static_cast<void*>(play.GameState.get()), static_cast<void*>(given.get()));
    EXPECT_NE(play.GameState->Map, given->Map);
    // A write on the client's side must not reach the transport's player, which would happen if
    // the copy still shared the player objects.
    play.UserPlayer().Coins.SetValue(999);
    EXPECT_NE(given->Players.At(LocalPlayer())->Coins.GetValue(), 999);
    // Fogged: the client sees fewer cells of the other players than the whole map holds.
    int foreignUnits = 0, shownUnits = 0;
    for (const auto& [id, player] : given->Players) {
      if (id != LocalPlayer()) foreignUnits += player->Units.Count();
    }
    for (const auto& [id, player] : play.GameState->Players) {
      if (id != LocalPlayer()) shownUnits += player->Units.Count();
    }
    if (testMode) {
      EXPECT_EQ(shownUnits, foreignUnits);
    } else {
      EXPECT_LT(shownUnits, foreignUnits);
    }
    play.QuitGame();
  }
}

TEST(CorePlayTest, TheTestStartRunsTheTransportOnTheGivenState) {
  Services services;
  CorePlay play(services.Wiring());
  const auto server = MatchState();
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::ServerGameState> given;
  play.StartTestGame(LocalPlayer(), server, [&](auto state) {
    given = state;
    return std::make_shared<ScriptedController>();
  });
  // Unlike the offline start, the transport gets the very object that was passed in, so a test can
  // change it and have the transport see the change. The client still works on a state of its own.
  EXPECT_EQ(given, server);
  EXPECT_NE(static_cast<void*>(play.GameState.get()), static_cast<void*>(server.get()));
}

TEST(DayPart, FollowsTheStateAndKeepsSunriseThroughMeleeAndUpkeep) {
  ScriptedMatch m;
  m.StartAndBuild();
  EXPECT_EQ(m.play.DayPart.Get(), DayPart::Day);  // waiting for the others is day
  const std::pair<CorePlayState, DayPart> rows[] = {
      {CorePlayState::MovePhase, DayPart::Sunset},  {CorePlayState::GapPhase, DayPart::Night},
      {CorePlayState::RangePhase, DayPart::Sunrise}, {CorePlayState::MeleePhase, DayPart::Sunrise},
      {CorePlayState::Upkeep, DayPart::Sunrise},    {CorePlayState::PlaningPhase, DayPart::Day},
      {CorePlayState::WaitingOtherPlayer, DayPart::Day},
  };
  // No frame runs between setting the state and reading the day part, so the switch happens within
  // the set itself. RangePhase brings Sunrise, and the two rows after it must still show it.
  for (const auto& [state, part] : rows) {
    m.play.State.Set(state);
    EXPECT_EQ(m.play.DayPart.Get(), part) << static_cast<int>(state);
  }
}

}  // namespace
}  // namespace MatchClientTests

namespace MatchClientTests {
namespace {

// The match's tasks on the application's own scheduler: a quit cancels them and no other.
TEST(MatchTasksOnTheTaskScheduler, CancelAllTakesTheMatchsTasksOnly) {
  Torvane::Core::TaskApi api;
  TaskScheduler scheduler(api);
  MatchTasks match(scheduler);
  // One task goes through the match's scope and one straight to the scheduler behind it. Both end
  // up in the same scheduler, and just the first is counted as the match's.
  const auto own = match.ScheduleAfterSec([] {}, 5.0f);
  const auto other = scheduler.ScheduleAfterSec([] {}, 5.0f);
  EXPECT_TRUE(scheduler.IsScheduled(own));
  EXPECT_EQ(match.Pending(), 1);
  match.CancelAll();
  EXPECT_FALSE(scheduler.IsScheduled(own));
  EXPECT_TRUE(scheduler.IsScheduled(other));
  // The count falls from two to one, so a cancelled task is really removed from the application's
  // list and not merely skipped when its time comes.
  EXPECT_EQ(api.GetSheduledTasksCount(), 1);
  scheduler.Cancel(other);
  EXPECT_EQ(api.GetSheduledTasksCount(), 0);
}

}  // namespace
}  // namespace MatchClientTests
