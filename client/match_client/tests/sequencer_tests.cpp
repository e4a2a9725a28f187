/*
 * Checks how phases sent by the server become client states. The scripted transport delivers a
 * phase with its turn number; the phase controller records it, queues it and requests a client
 * state from the animation controller, and the match's own state follows at once or after the
 * rails bar has shown its icons. FinishedDrawUIState stands for the end of a playback, and Frames
 * advances the client between steps. The tests compare requested states with reached ones to show
 * what waits, what is skipped and what runs exactly once, and also cover ending a step and
 * dropping the selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "MatchFixture.h"
#include "match_client/Selection.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/TurnInfoEntity.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
using Rails = AnimationsRailsStateEventType;

// The mapping is not one to one: the range and melee states share one server phase, and that phase
// maps back to Upkeep. RangePhase sent there and back therefore returns as Upkeep.
TEST(CorePlayStateExtension, MapsStatesToPhasesAndBack) {
  const std::pair<CorePlayState, PhaseBattleEnum> toPhase[] = {
      {CorePlayState::Initialize, PhaseBattleEnum::Planning},
      {CorePlayState::WaitingOtherPlayer, PhaseBattleEnum::Planning},
      {CorePlayState::PlaningPhase, PhaseBattleEnum::Planning},
      {CorePlayState::MovePhase, PhaseBattleEnum::MoveAndSync},
      {CorePlayState::GapPhase, PhaseBattleEnum::Gap},
      {CorePlayState::RangePhase, PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep},
      {CorePlayState::MeleePhase, PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep},
      {static_cast<CorePlayState>(-1), PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep},
  };
  // The last row, -1, is no named state and falls through to the final phase, whereas the reverse
  // mapping below throws for an unknown value.
  for (const auto& [state, phase] : toPhase) EXPECT_EQ(CorePlayStateExtension::ToPhaseBattleEnum(state), phase);
  EXPECT_EQ(CorePlayStateExtension::ToCorePlayState(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep), CorePlayState::Upkeep);
  EXPECT_EQ(CorePlayStateExtension::ToCorePlayState(PhaseBattleEnum::Gap), CorePlayState::GapPhase);
  EXPECT_THROW(CorePlayStateExtension::ToCorePlayState(static_cast<PhaseBattleEnum>(7)), std::out_of_range);
  // Moving and ending the phase are separate permissions: waiting for the other player allows only
  // the first, the gap only the second.
  EXPECT_TRUE(CorePlayStateExtension::AllowMove(CorePlayState::WaitingOtherPlayer));
  EXPECT_FALSE(CorePlayStateExtension::AllowMove(CorePlayState::GapPhase));
  EXPECT_TRUE(CorePlayStateExtension::AllowEndPhase(CorePlayState::GapPhase));
  EXPECT_FALSE(CorePlayStateExtension::AllowEndPhase(CorePlayState::WaitingOtherPlayer));
}

// Records the client states requested of the animation controller and the states reached.
struct StateLog {
  // Requested comes from the animation controller and Reached from the match itself, so a state
  // found in the first but not yet in the second is still waiting for its animation.
  std::vector<CorePlayState> Requested, Reached;
  explicit StateLog(CorePlay& play) {
    play.AnimationController->PhaseState.AddListener(
        [this](auto&, const CorePlayState& s, const CorePlayState&) { Requested.push_back(s); });
    play.State.AddListener([this](auto&, const CorePlayState& s, const CorePlayState&) { Reached.push_back(s); });
  }
};

TEST(PhaseSequencer, PhasesBeforeTheMapIsBuiltOrAfterTheEndAreOnlyRemembered) {
  ScriptedMatch m;
  m.Start();
  StateLog log(m.play);
  m.transport->FirePhase(PhaseBattleEnum::Planning, 3);
  // The server's phase is stored even this early, while the turn number, the queue and the
  // requested states stay untouched.
  EXPECT_EQ(m.play.PhaseController->ServerPhaseEntity.Phase, PhaseBattleEnum::Planning);
  EXPECT_EQ(m.play.TurnNumber.Get(), 0);
  EXPECT_TRUE(m.play.PhaseController->Queue().empty());
  EXPECT_TRUE(log.Requested.empty());

  // The map is built during these frames; the client then waits until the remembered phase is
  // applied.
  m.Frames(4);
  ASSERT_EQ(m.play.State.Get(), CorePlayState::WaitingOtherPlayer);
  m.play.PhaseController->ForceSwitchToCorrectPhase();  // applies the remembered phase
  EXPECT_EQ(log.Requested, std::vector<CorePlayState>{CorePlayState::PlaningPhase});

  m.play.Finished.Set(true);
  // After the end the phase is again only stored: turn 7 is not taken over and no second state is
  // requested.
  m.transport->FirePhase(PhaseBattleEnum::MoveAndSync, 7);
  EXPECT_EQ(m.play.PhaseController->ServerPhaseEntity.Phase, PhaseBattleEnum::MoveAndSync);
  EXPECT_NE(m.play.TurnNumber.Get(), 7);
  EXPECT_EQ(log.Requested.size(), 1u);
}

TEST(PhaseSequencer, AFollowingPhaseWaitsForTheMovePlaybackAndARepeatIsNotQueuedAgain) {
  ScriptedMatch m;
  m.StartAndBuild();
  StateLog log(m.play);
  m.transport->FirePhase(PhaseBattleEnum::MoveAndSync, 1);
  m.transport->FirePhase(PhaseBattleEnum::Gap, 1);
  // The repeated Gap carries a newer turn number, which is taken over although the phase itself is
  // not queued again.
  m.transport->FirePhase(PhaseBattleEnum::Gap, 2);
  EXPECT_EQ(m.play.TurnNumber.Get(), 2);
  EXPECT_EQ(m.play.GameState->PhaseData->Phase, PhaseBattleEnum::Gap);
  // The two entries are the move still being played and one Gap. The phase being shown keeps its
  // place in the queue until its playback ends.
  EXPECT_EQ(m.play.PhaseController->Queue().size(), 2u);
  EXPECT_EQ(log.Requested, std::vector<CorePlayState>{CorePlayState::MovePhase});

  m.play.FinishedDrawUIState.Fire(PhaseBattleEnum::MoveAndSync);  // the move playback is done
  EXPECT_EQ(log.Requested, (std::vector<CorePlayState>{CorePlayState::MovePhase, CorePlayState::GapPhase}));
  EXPECT_TRUE(m.play.PhaseController->Queue().empty());
}

// The server's upkeep timer does not wait for the client: its next planning can arrive while the
// range and melee playback still runs. The planning waits for the upkeep, whose results (income,
// captures) the player must see before giving orders, and is begun once.
TEST(PhaseSequencer, APlanningThatArrivesDuringTheRangeAndMeleePlaybackWaitsForTheUpkeep) {
  for (const bool early : {true, false}) {
    ScriptedMatch m;
    m.StartAndBuild();
    // Treating no phase as empty makes each one show its icons, so states take frames to reach and
    // the planning can be sent in the middle of the range playback.
    m.play.AnimationController->IsEmptyPhase = [](CorePlayState) { return false; };
    m.transport->FirePhase(PhaseBattleEnum::MoveAndSync, 1);
    m.play.FinishedDrawUIState.Fire(PhaseBattleEnum::MoveAndSync);
    m.transport->FirePhase(PhaseBattleEnum::Gap, 1);
    m.Frames(2);
    ASSERT_EQ(m.play.State.Get(), CorePlayState::GapPhase);
    // Attached only once the gap is reached, so the expected lists start with RangePhase.
    StateLog log(m.play);
    m.transport->FirePhase(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep, 1);
    m.Frames(1);
    if (early) {
      ASSERT_EQ(m.play.State.Get(), CorePlayState::RangePhase);
      m.transport->FirePhase(PhaseBattleEnum::Planning, 2);
      // The running range, melee and upkeep phase is one entry and the waiting planning is the
      // other.
      EXPECT_EQ(m.play.PhaseController->Queue().size(), 2u) << "the planning did not wait in the queue";
    }
    // Enough frames for melee and upkeep to follow, and in the early run for the queued planning
    // to begin as well.
    m.Frames(12);
    if (!early) {
      ASSERT_EQ(m.play.State.Get(), CorePlayState::Upkeep);
      // In the late run the server phase has already left the queue at Upkeep, so the planning
      // sent next has nothing ahead of it.
      EXPECT_TRUE(m.play.PhaseController->Queue().empty());
      m.transport->FirePhase(PhaseBattleEnum::Planning, 2);
      m.Frames(4);
    }
    EXPECT_EQ(log.Reached, (std::vector<CorePlayState>{CorePlayState::RangePhase, CorePlayState::MeleePhase,
                                                      CorePlayState::Upkeep, CorePlayState::PlaningPhase}))
        << "early " << early;
    // Counted among the requests, because a second request for a state already set might not show
    // up in the states reached.
    EXPECT_EQ(std::count(log.Requested.begin(), log.Requested.end(), CorePlayState::PlaningPhase), 1) << "early " << early;
    EXPECT_EQ(m.play.GameState->TurnInfo->TurnNumber, 2);
    EXPECT_TRUE(m.play.PhaseController->Queue().empty());
  }
}

// A map rebuild with several phases queued behind the one being shown: each runs once, in order
// (the phases that end themselves must not take the next one out of the queue unrun).
TEST(PhaseSequencer, AMapRebuildRunsEveryQueuedPhaseOnceInOrder) {
  ScriptedMatch m;
  m.StartAndBuild();
  StateLog log(m.play);
  m.transport->FirePhase(PhaseBattleEnum::MoveAndSync, 1);
  m.transport->FirePhase(PhaseBattleEnum::Gap, 1);
  m.transport->FirePhase(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep, 1);
  m.transport->FirePhase(PhaseBattleEnum::Planning, 2);
  // The move being shown counts too, so all four phases are still in the queue before the rebuild.
  ASSERT_EQ(m.play.PhaseController->Queue().size(), 4u);

  m.play.InitLogic->ReGenerateMap();
  // No frame runs between the rebuild and this check, so the whole queue is worked off inside the
  // call. The combined server phase appears only as RangePhase; melee and upkeep are not requested
  // before the planning takes over.
  EXPECT_EQ(log.Requested, (std::vector<CorePlayState>{CorePlayState::MovePhase, CorePlayState::GapPhase,
                                                       CorePlayState::RangePhase, CorePlayState::PlaningPhase}));
  EXPECT_TRUE(m.play.PhaseController->Queue().empty());
  // The superseded move playback's late end changes nothing.
  m.play.FinishedDrawUIState.Fire(PhaseBattleEnum::MoveAndSync);
  EXPECT_EQ(log.Requested.size(), 4u);
}

TEST(PhaseSequencer, TheFirstPlanningHasNoNewTurnPopupALaterOneWaitsForIt) {
  ScriptedMatch m;
  m.StartAndBuild();
  // The first planning is recognised by its turn number: turn 1 equals this round and skips the
  // popup, while turn 2 below does not.
  m.play.GameState->GameInfo->RoundOnBeginGame = 1;
  m.transport->FirePhase(PhaseBattleEnum::Planning, 1);
  EXPECT_EQ(m.play.State.Get(), CorePlayState::PlaningPhase);
  EXPECT_TRUE(m.screens.Started.empty());
  EXPECT_EQ(m.services.Sounds.Played, std::vector<Torvane::Core::Audio::SoundType>{Torvane::Core::Audio::SoundType::TurnStart});

  m.play.AnimationController->PhaseState.Set(CorePlayState::Upkeep);  // the melee playback is done
  m.Frames(2);
  ASSERT_EQ(m.play.State.Get(), CorePlayState::Upkeep);
  m.screens.Started.clear();
  m.transport->FirePhase(PhaseBattleEnum::Planning, 2);
  // The turn data is already at 2 while the state is still Upkeep: data is applied on arrival, and
  // only the visible change of phase waits.
  EXPECT_EQ(m.play.State.Get(), CorePlayState::Upkeep);
  EXPECT_EQ(m.play.GameState->TurnInfo->TurnNumber, 2);
  m.Frames(3);  // the rails bar hides the upkeep icon, shows the new turn, the popup closes
  EXPECT_EQ(m.screens.Started, (std::vector<Rails>{Rails::UpkeepHide, Rails::NewTurnShow}));
  EXPECT_EQ(m.services.Views.CountShown(ViewType::Popup_NewTurnPopup), 1);
  EXPECT_EQ(m.play.State.Get(), CorePlayState::PlaningPhase);
  // The rails bar must come back to None once the popup has closed, not stay on the new turn icon.
  EXPECT_EQ(m.play.AnimationController->AnimationRailsBarPhaseState.Get(), Rails::None);
}

TEST(PhaseSequencer, EmptyPhasesSkipTheirAnimationsAndTheOthersWaitForTheirShow) {
  for (const bool empty : {true, false}) {
    ScriptedMatch m;
    m.StartAndBuild();
    m.play.AnimationController->IsEmptyPhase = [empty](CorePlayState) { return empty; };
    m.transport->FirePhase(PhaseBattleEnum::MoveAndSync, 1);
    // An empty move phase is reached before any frame runs; one with something to show is reached
    // only after the next frame.
    EXPECT_EQ(m.play.State.Get() == CorePlayState::MovePhase, empty);
    m.Frames(1);
    EXPECT_EQ(m.play.State.Get(), CorePlayState::MovePhase);
    m.play.FinishedDrawUIState.Fire(PhaseBattleEnum::MoveAndSync);
    m.transport->FirePhase(PhaseBattleEnum::Gap, 1);
    m.Frames(1);
    EXPECT_EQ(m.play.State.Get(), CorePlayState::GapPhase);
    // The range and melee playbacks (nothing to show) end themselves; the upkeep always shows.
    std::vector<CorePlayState> states;
    m.play.State.AddListener([&](auto&, const CorePlayState& s, const CorePlayState&) { states.push_back(s); });
    m.transport->FirePhase(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep, 1);
    m.Frames(8);
    EXPECT_EQ(states, (std::vector<CorePlayState>{CorePlayState::RangePhase, CorePlayState::MeleePhase, CorePlayState::Upkeep}))
        << "empty " << empty;
    // Both runs pass through the same states and differ only in the icons. The end of planning,
    // the hiding of melee and the upkeep icon appear even when every phase counts as empty; the
    // move and range icons and MeleeShow drop out.
    const std::vector<Rails> shown = empty ? std::vector<Rails>{Rails::PlaningPhaseEnded, Rails::MeleeHide, Rails::UpkeepShow}
                                           : std::vector<Rails>{Rails::PlaningPhaseEnded, Rails::MoveShow, Rails::MoveHide,
                                                                Rails::RangeShow, Rails::RangeHide, Rails::MeleeShow,
                                                                Rails::MeleeHide, Rails::UpkeepShow};
    EXPECT_EQ(m.screens.Started, shown) << "empty " << empty;
  }
}

TEST(PhaseSequencer, AnEndEventWithNothingQueuedStillSetsTheState) {
  ScriptedMatch m;
  m.StartAndBuild();
  // No phase was sent, so the queue is empty. The end of MoveHide alone must still carry the state
  // on to GapPhase.
  m.play.AnimationController->AnimationRailsBarPhaseEndEvent.Fire(Rails::MoveHide);
  EXPECT_EQ(m.play.State.Get(), CorePlayState::GapPhase);
}

TEST(PhaseSequencer, FinishStepTellsTheTurnListenersAndPostsTheCallbackToTheMainThread) {
  ScriptedMatch m;
  m.StartAndBuild();
  // Makes turn 1 the first planning, which starts without waiting for a popup.
  m.play.GameState->GameInfo->RoundOnBeginGame = 1;
  m.transport->FirePhase(PhaseBattleEnum::Planning, 1);
  std::vector<GameTurnEventType> turn;
  m.play.GameTurnEvents.AddListener([&](const GameTurnEventType& e) { turn.push_back(e); });
  int done = 0;
  m.play.PhaseController->FinishStep([&] { ++done; });
  EXPECT_TRUE(m.play.PhaseController->FinishedTurn.Get());
  // Listeners hear of the end of planning both before and after it, in this order, from a single
  // FinishStep call.
  EXPECT_EQ(turn, (std::vector<GameTurnEventType>{GameTurnEventType::BeforeEndPlaningPhase,
                                                 GameTurnEventType::AfterEndPlaningPhase}));
  EXPECT_EQ(m.transport->Count("EndStep"), 1);
  EXPECT_EQ(done, 1);
  // An empty callback must be accepted. It also leaves the step finished, so the cancel that
  // follows has something to undo.
  m.play.PhaseController->FinishStep();  // no callback given
  m.play.PhaseController->CancelFinishStep([&] { ++done; });
  EXPECT_FALSE(m.play.PhaseController->FinishedTurn.Get());
  // One call came from the first FinishStep and one from the cancel; the FinishStep without a
  // callback adds nothing.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(m.transport->Count("CancelEndStep"), 1);
}

// Nothing stays selected where no order can be given: the move playback, the range and melee
// playback, the end of the player's step and the end of the match each let the selection go.
TEST(PhaseSequencer, TheMovePhaseTheLastPhaseTheEndOfTheStepAndQuittingDeselect) {
  struct Case {
    const char* name;
    std::function<void(ScriptedMatch&)> run;
  };
  const Case cases[] = {
      {"the move phase", [](ScriptedMatch& m) { m.transport->FirePhase(PhaseBattleEnum::MoveAndSync, 1); }},
      {"the range, melee and upkeep phase",
       [](ScriptedMatch& m) {
         m.transport->FirePhase(PhaseBattleEnum::MoveAndSync, 1);
         m.play.FinishedDrawUIState.Fire(PhaseBattleEnum::MoveAndSync);
         m.transport->FirePhase(PhaseBattleEnum::Gap, 1);
         m.Frames(2);
         // The move phase has already dropped the selection made by the loop below, so a unit is
         // selected again in the gap; otherwise the last phase would have nothing to clear.
         m.play.Selection->SelectUnit(m.play.UserPlayer().Units.begin()->second);
         // A failed ASSERT inside this lambda returns only from the lambda; the loop below still
         // goes on to its final check.
         ASSERT_FALSE(Torvane::CommonsEntity::CoreGame::UnitExt::IsNull(m.play.Selection->SelectedUnit.Get()));
         m.transport->FirePhase(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep, 1);
       }},
      {"the end of the step", [](ScriptedMatch& m) { m.play.PhaseController->FinishStep(); }},
      {"quitting", [](ScriptedMatch& m) { m.play.QuitGame(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMatch m;
    m.StartAndBuild();
    // Each case starts from an open planning phase, where a unit can be selected.
    m.transport->FirePhase(PhaseBattleEnum::Planning, 1);
    m.Frames(2);
    // Guards the next line, which dereferences begin() and needs at least one unit.
    ASSERT_GT(m.play.UserPlayer().Units.Count(), 0);
    m.play.Selection->SelectUnit(m.play.UserPlayer().Units.begin()->second);
    // Without this check a selection that never took hold would let the final expectation pass for
    // the wrong reason.
    ASSERT_FALSE(Torvane::CommonsEntity::CoreGame::UnitExt::IsNull(m.play.Selection->SelectedUnit.Get()));
    c.run(m);
    EXPECT_TRUE(Torvane::CommonsEntity::CoreGame::UnitExt::IsNull(m.play.Selection->SelectedUnit.Get()));
  }
}

}  // namespace
}  // namespace MatchClientTests
