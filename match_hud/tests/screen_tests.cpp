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
  // The move and gap phases of this harness now pass within one frame (the round results are
  // played at once, with no move playback yet), so they have no frame to compare until the
  // playback paces them.
  const Shot shots[] = {{CorePlayState::PlaningPhase, 36, "hud_planning"}, {CorePlayState::Upkeep, 14, "hud_upkeep"}};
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
