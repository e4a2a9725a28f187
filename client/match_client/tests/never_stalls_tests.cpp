// Whole seeded matches against the bots through the real playback, with the map scene's answers
// (flights, arrivals, projectiles) first on the next frame and then delayed and out of order:
// every phase's playback ends exactly once and the match reaches its end.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ChooserProcess.h"
#include "match_client/MovePhaseManager.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;

// What the playback of each state did, turn by turn.
struct PlaybackLedger {
  struct Turn {
    int moveStarts = 0, moveEnds = 0, rangeStarts = 0, rangeEnds = 0, meleeStarts = 0, meleeEnds = 0, upkeeps = 0;
  };
  std::map<int, Turn> turns;
  int battles = 0, shots = 0, rangeEvents = 0;
  Subscriptions subs;

  explicit PlaybackLedger(CorePlay& play) {
    const auto turn = [&play]() -> int { return play.TurnNumber.Get(); };
    subs.Add(play.State, [this, turn, &play](auto&, const CorePlayState& s, const CorePlayState&) {
      auto& t = turns[turn()];
      if (s == CorePlayState::MovePhase) ++t.moveStarts;
      if (s == CorePlayState::RangePhase) {
        ++t.rangeStarts;
        rangeEvents += static_cast<int>(play.PhaseEvents->GetRangeEvents().size());
      }
      if (s == CorePlayState::MeleePhase) ++t.meleeStarts;
      if (s == CorePlayState::Upkeep) ++t.upkeeps;
    });
    subs.Add(play.FinishedDrawUIState, [this, turn](const PhaseBattleEnum& phase) {
      if (phase == PhaseBattleEnum::MoveAndSync) ++turns[turn()].moveEnds;
    });
    subs.Add(play.AnimationController->PhaseState, [this, turn](auto&, const CorePlayState& s, const CorePlayState&) {
      // Only the range playback asks for the melee, only the melee playback for the upkeep.
      if (s == CorePlayState::MeleePhase) ++turns[turn()].rangeEnds;
      if (s == CorePlayState::Upkeep) ++turns[turn()].meleeEnds;
    });
    subs.Add(play.MapEvents, [this](const MapEventType& type, const std::any&) {
      if (type == MapEventType::StartMeleeBattle) ++battles;
      if (type == MapEventType::ProjectileAttackComplete) ++shots;
    });
  }
};

TEST(PlaybackNeverStalls, SeededMatchesAgainstTheBotsEndEveryPhaseOnceWithAnswersInOrderDelayedAndReordered) {
  int battles = 0, shots = 0, flights = 0;
  for (const int delay : {0, 6}) {
    for (const std::int32_t seed : {3, 21}) {
      ChooserProcess client(static_cast<std::uint32_t>(seed), delay);
      client.Bots = true;
      client.Start({.Seed = seed, .Turns = 30, .Players = 3});
      PlaybackLedger ledger(client.play);
      const std::string at = "seed " + std::to_string(seed) + " delay " + std::to_string(delay);
      ASSERT_TRUE(client.PlayToTheEnd()) << at << ": stalled in state " << static_cast<int>(client.play.State.Get());
      ASSERT_GE(ledger.turns.size(), 10u) << at;
      for (const auto& [turn, t] : ledger.turns) {
        const std::string in = at + " turn " + std::to_string(turn);
        EXPECT_EQ(t.moveEnds, t.moveStarts) << in;
        EXPECT_EQ(t.rangeEnds, t.rangeStarts) << in;
        EXPECT_EQ(t.meleeEnds, t.meleeStarts) << in;
        EXPECT_LE(t.moveStarts, 1) << in;
        EXPECT_LE(t.upkeeps, 1) << in;
      }
      const auto& moves = client.play.ActionHandler->MovePhases();
      EXPECT_EQ(moves.EndSignals(), moves.Playbacks()) << at;
      for (const auto& r : client.refused) ADD_FAILURE() << at << ": intent kind " << r.Type << " refused: " << r.Reason;
      battles += ledger.battles;
      shots += ledger.shots;
      flights += client.scene.flights;
      client.Quit();
    }
  }
  // The matches showed battles, shots and camera visits, not only empty phases.
  EXPECT_GT(battles, 0);
  EXPECT_GT(shots, 0);
  EXPECT_GT(flights, 0);
}

}  // namespace
}  // namespace MatchClientTests
