// The match screen drawn over the map of a seeded match in each phase of a turn (planning,
// move, gap, upkeep), compared with stored frames.
#include <gtest/gtest.h>

#include <set>

#include "HudFixture.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"

namespace MatchHudTests {
namespace {

TEST(HudScreens, TheMatchScreenInEachPhaseOfASeededTurn) {
  struct Shot {
    CorePlayState state;
    int frame;  // frames into the phase
    const char* name;
  };
  // The first turns: the chains' items in, the phase icons at work, the new-turn banner coming in.
  // No rival moves in sight in these turns: the move playback ends on its second frame, and the
  // gap (nothing to shoot) lasts a few frames.
  const Shot shots[] = {{CorePlayState::PlaningPhase, 36, "hud_planning"},
                        {CorePlayState::MovePhase, 2, "hud_move"},
                        {CorePlayState::GapPhase, 5, "hud_gap"},
                        {CorePlayState::Upkeep, 14, "hud_upkeep"}};
  MatchPlayer player;
  player.skipAfterFrames = 40;
  std::set<std::string> taken;
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  client.Frames(3);
  client.LookAtCapital();
  player.onFrame = [&](HudProcess& c, CorePlayState state, int frame) {
    for (const Shot& s : shots) {
      if (s.state == state && s.frame == frame && taken.insert(s.name).second) {
        SCOPED_TRACE(s.name);
        c.ExpectMatchesStored(s.name);
      }
    }
  };
  ASSERT_TRUE(player.PlayThrough(client));
  EXPECT_EQ(taken.size(), std::size(shots));
}

}  // namespace
}  // namespace MatchHudTests
