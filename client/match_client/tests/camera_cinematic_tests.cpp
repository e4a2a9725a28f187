// The camera's queue of scripted moves: merging, the prepared groups, the moves' settings, the
// flights one after the other with their pauses, and what a quit does to moves still waiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaybackFixture.h"
#include "match_client/Selection.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// Merging looks only at moves still in the queue. A move that has taken off has left it, so a
// neighbouring tile asked for afterwards gets a flight of its own.
TEST(CameraCinematic, ADirectMoveMergesIntoTheLastWaitingOneButNotIntoTheFlightUnderWay) {
  PlaybackMatch m;
  m.Start();
  auto& cinematic = *m.play.CameraCinematic;
  std::vector<std::string> ran;
  cinematic.MoveToTile({6, 6}, [&] { ran.push_back("to 6,6"); });
  // The merged move keeps the first tile as its destination and gathers both actions, which run in
  // the order they were added.
  cinematic.MoveToMelee({5, 5}, [&] { ran.push_back("to 5,5"); });  // next to (6,6), still waiting
  ASSERT_EQ(cinematic.CinematicList.Count(), 1);
  EXPECT_EQ(cinematic.CinematicList[0]->ActionOnArrival.size(), 2u);
  m.Frames();  // the flight to (6,6) starts: the queue is empty again
  EXPECT_EQ(cinematic.CinematicList.Count(), 0);
  cinematic.MoveToTile({5, 5}, [&] { ran.push_back("again 5,5"); });
  EXPECT_EQ(cinematic.CinematicList.Count(), 1);
  m.camera.Land();
  EXPECT_EQ(ran, (std::vector<std::string>{"to 6,6", "to 5,5"}));
  // Frames alone do not use up the pause; only the time passed by Seconds does.
  m.Frames(3);
  EXPECT_EQ(m.camera.Flights.size(), 1u);  // the next flight waits for the 0.2 s pause
  m.Seconds(0.2f);
  EXPECT_EQ(m.camera.Flights.size(), 2u);
  m.camera.Land();
  EXPECT_EQ(ran.back(), "again 5,5");
}

// Prepared moves are grouped by neighbourhood over the whole list, not just with the one before:
// (4,4) joins (3,3) although (10,10) was prepared between them. The group keeps its first member's
// tile and place, so the actions run a, c, b.
TEST(CameraCinematic, PreparedMovesStartedTogetherBecomeOneFlightPerGroupOfNeighbours) {
  PlaybackMatch m;
  m.Start();
  auto& cinematic = *m.play.CameraCinematic;
  std::vector<std::string> ran;
  for (const auto& [tile, name] : std::vector<std::pair<Tile, std::string>>{{{3, 3}, "a"}, {{10, 10}, "b"}, {{4, 4}, "c"}}) {
    // The name is copied into the action because the list it comes from is gone by the time the
    // flights land.
    cinematic.PreparedCameraMovement(tile, [&ran, n = name] { ran.push_back(n); }, 0.45f, 0.2f, CameraEase::InOutCubic);
  }
  // Prepared moves stay in a list of their own until they are started together.
  EXPECT_EQ(cinematic.CinematicList.Count(), 0);
  cinematic.StartCameraMovements();
  ASSERT_EQ(cinematic.CinematicList.Count(), 2);
  EXPECT_EQ(cinematic.CinematicList[0]->DestinationTile, Tile(3, 3));
  EXPECT_EQ(cinematic.CinematicList[1]->DestinationTile, Tile(10, 10));
  EXPECT_TRUE(cinematic.Prepared().empty());
  m.LandAll();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(CameraCinematic, EachKindOfMoveHasItsTimesPauseEaseAndZoom) {
  struct Case {
    const char* Name;
    std::function<void(CameraCinematic&)> Add;
    float Time, Delay;
    CameraEase Ease;
    bool Zooms;
  };
  const std::vector<Case> cases = {
      {"tile", [](CameraCinematic& c) { c.MoveToTile({5, 5}); }, 0.3f, 0.2f, CameraEase::InOutCubic, false},
      {"gap", [](CameraCinematic& c) { c.MoveToGap({5, 5}, nullptr, 3, 4); }, 0.25f, 0.2f, CameraEase::InOutCubic, true},
      {"range", [](CameraCinematic& c) { c.MoveToRange({5, 5}, nullptr, 3, 4); }, 0.25f, 0.2f, CameraEase::InOutCubic, true},
      {"melee", [](CameraCinematic& c) { c.MoveToMelee({5, 5}, nullptr); }, 0.3f, 0.2f, CameraEase::InOutCubic, false},
      {"capital", [](CameraCinematic& c) { EXPECT_TRUE(c.MoveToCapital()); }, 0, 0, CameraEase::OutQuad, false},
  };
  // Every case gets a new match, as all of them head for (5,5) and would otherwise merge into one
  // waiting move. The city on that tile is what the capital case flies to.
  for (const Case& c : cases) {
    PlaybackMatch m;
    m.b.AddCity(*m.me, {5, 5});
    m.Start();
    c.Add(*m.play.CameraCinematic);
    ASSERT_EQ(m.play.CameraCinematic->CinematicList.Count(), 1) << c.Name;
    // No frame is run after the move is added, so it is still in the queue and the reference stays
    // valid.
    const auto& item = *m.play.CameraCinematic->CinematicList[0];
    EXPECT_EQ(item.DestinationTile, Tile(5, 5)) << c.Name;
    EXPECT_FLOAT_EQ(item.Time, c.Time) << c.Name;
    EXPECT_FLOAT_EQ(item.Delay, c.Delay) << c.Name;
    EXPECT_EQ(item.Ease, c.Ease) << c.Name;
    EXPECT_EQ(item.IsNeedZoom(), c.Zooms) << c.Name;
    // Zoom and ZoomTime are read only for moves that have them.
    if (c.Zooms) {
      EXPECT_FLOAT_EQ(*item.Zoom, 0.5f);
      EXPECT_FLOAT_EQ(*item.ZoomTime, 0.3f);
    }
  }
}

TEST(CameraCinematic, NothingIsQueuedForAMissingCapitalADeselectionOrInScreenRecordMode) {
  PlaybackMatch m;
  auto unit = m.Mine(UnitTypeEnum::Warrior, {2, 2});
  m.Start();
  auto& cinematic = *m.play.CameraCinematic;
  // The player has no city here, and the false result is how the caller learns that no move will
  // come.
  EXPECT_FALSE(cinematic.MoveToCapital());
  m.Selection().SelectedUnit.Set(Unit::None());
  EXPECT_EQ(cinematic.CinematicList.Count(), 0);
  m.Selection().SelectedUnit.Set(unit);  // the camera follows the selection
  ASSERT_EQ(cinematic.CinematicList.Count(), 1);
  EXPECT_EQ(cinematic.CinematicList[0]->DestinationTile, Tile(2, 2));

  // The flag is shared by all matches in the process, so it is put back before the checks and
  // later tests start with it off.
  CameraCinematic::IsScreenRecordMode = true;
  int ran = 0;
  cinematic.MoveToRange({8, 8}, [&] { ++ran; }, 1, 1);
  cinematic.PreparedCameraMovement({8, 8}, [&] { ++ran; }, 0.45f, 0.2f, CameraEase::InOutCubic);
  CameraCinematic::IsScreenRecordMode = false;
  // Both actions ran inside their calls, with no camera move; the one move still queued below is
  // the selection's.
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(cinematic.CinematicList.Count(), 1);
  EXPECT_TRUE(cinematic.Prepared().empty());
}

TEST(CameraCinematic, CallAllActionsSkipsEmptyEntriesAndAThrowingActionLeavesTheListAsItWas) {
  int ran = 0;
  auto item = CameraCinematicItem::Create({1, 1}, [&] { ++ran; }, 0.3f, 0.2f, CameraEase::InOutCubic);
  // Calling an empty std::function throws, so the empty entry has to be passed over.
  item->ActionOnArrival.push_back(nullptr);
  item->ActionOnArrival.push_back([&] { ++ran; });
  item->CallAllActions();
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(item->ActionOnArrival.empty());
  // The first action throws before the second is reached, so the count stays at 2. Both entries
  // remain because the list is cleared only after every action has run.
  item->ActionOnArrival = {[] { throw std::runtime_error("action"); }, [&] { ++ran; }};
  EXPECT_THROW(item->CallAllActions(), std::runtime_error);
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(item->ActionOnArrival.size(), 2u);
}

// Covers a move in each stage at the moment of the quit: (2,2) flying, (8,8) queued and (5,5)
// prepared. None of their actions may run, not even in the next match.
TEST(CameraCinematic, AQuitDropsTheEndedMatchsMovesAndItsFlightUnrun) {
  PlaybackMatch m;
  m.Start();
  auto& cinematic = *m.play.CameraCinematic;
  int ran = 0;
  cinematic.MoveToTile({2, 2}, [&] { ++ran; });
  cinematic.MoveToTile({8, 8}, [&] { ++ran; });
  cinematic.PreparedCameraMovement({5, 5}, [&] { ++ran; }, 0.45f, 0.2f, CameraEase::InOutCubic);
  m.Frames();  // the flight to (2,2) is under way
  ASSERT_EQ(m.camera.Flights.size(), 1u);
  m.play.QuitGame();
  EXPECT_EQ(cinematic.CinematicList.Count(), 0);
  EXPECT_TRUE(cinematic.Prepared().empty());
  m.camera.Land();  // the old flight lands after the quit
  // The second match starts on the same objects, so anything left over from the first would show
  // as another flight or a run action.
  m.Start();
  m.Frames(3);
  m.Seconds(1);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(m.camera.Flights.size(), 1u);
  // The new match's flights play as usual.
  cinematic.MoveToTile({4, 4}, [&] { ++ran; });
  m.LandAll();
  EXPECT_EQ(ran, 1);
}

// Unlike a quit, losing the camera runs the actions instead of dropping them, because the match
// goes on and its playback waits for these arrivals. The flight's action comes first, then the
// queue's.
TEST(CameraCinematic, ACameraDetachedDuringAMatchLandsItsFlightAndTheWaitingMovesAtOnce) {
  PlaybackMatch m;
  m.Start();
  auto& cinematic = *m.play.CameraCinematic;
  std::vector<std::string> ran;
  cinematic.MoveToTile({2, 2}, [&] { ran.push_back("flying"); });
  cinematic.MoveToTile({8, 8}, [&] { ran.push_back("waiting"); });
  m.Frames();
  ASSERT_EQ(m.camera.Flights.size(), 1u);
  cinematic.AttachCamera(nullptr);  // the match screen goes while the match plays on
  EXPECT_EQ(ran, (std::vector<std::string>{"flying", "waiting"}));
  m.camera.Land();  // a late report of the detached camera changes nothing
  // With no camera attached the action runs inside the call, so nothing is left for a later frame
  // to repeat.
  cinematic.MoveToTile({5, 5}, [&] { ran.push_back("later"); });
  EXPECT_EQ(ran.size(), 3u);
  m.Frames(3);
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_EQ(m.camera.Flights.size(), 1u);
}

}  // namespace
}  // namespace MatchClientTests
