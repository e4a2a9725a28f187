// The move playback: which moves get a camera visit, when each is played, and its end signal
// (once per playback, never before the frame after the start; a stale wait list cannot hold it).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "PlaybackFixture.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// Counts the Move and Teleport events each unit's channel got.
struct MoveWatch {
  std::map<const Unit*, int> moves;
  void Watch(Unit& unit) {
    unit.Events.AddListener([this, &unit](const UnitEventType& t, const std::any&) {
      if (t == UnitEventType::Move || t == UnitEventType::Teleport) ++moves[&unit];
    });
  }
  int Of(const Unit& unit) const {
    const auto it = moves.find(&unit);
    return it == moves.end() ? 0 : it->second;
  }
};

TEST(MovePlayback, NewlySeenMovesAreClusteredNearCityMovesVisitedAndTheRestPlayedAtOnce) {
  struct Mover {
    Tile From, To;
    bool NewlySeen;
  };
  struct Case {
    const char* Name;
    std::vector<Tile> Cities;
    std::vector<Mover> Movers;
    std::vector<Tile> Visits;
    std::vector<bool> AtOnce;  // per mover: played before any visit
  };
  const std::vector<Case> cases = {
      {"three newly seen, two of them neighbours: the middle truncates to (10,10)",
       {},
       {{{9, 9}, {10, 10}, true}, {{12, 12}, {11, 11}, true}, {{21, 21}, {20, 20}, true}},
       {{10, 10}, {20, 20}},
       {false, false, false}},
      {"(12,10) is not next to (10,10): two clusters", {}, {{{9, 9}, {10, 10}, true}, {{13, 10}, {12, 10}, true}}, {{10, 10}, {12, 10}}, {false, false}},
      {"2 tiles from a city: a visit; 3 tiles: at once",
       {{3, 3}},
       {{{7, 7}, {5, 3}, false}, {{8, 8}, {6, 3}, false}},
       {{5, 3}},
       {false, true}},
      {"near one of two cities: one visit, played once", {{3, 3}, {25, 25}}, {{{7, 7}, {4, 3}, false}}, {{4, 3}}, {false}},
      {"no city: every known move at once", {}, {{{7, 7}, {5, 3}, false}, {{8, 8}, {6, 3}, false}}, {}, {true, true}},
  };
  for (const Case& c : cases) {
    PlaybackMatch m(30);
    for (const Tile& t : c.Cities) m.b.AddCity(*m.me, t);
    MoveWatch watch;
    PhaseEventList moves;
    std::vector<std::shared_ptr<Unit>> units;
    for (const Mover& mover : c.Movers) {
      auto unit = m.Theirs(UnitTypeEnum::Warrior, mover.From);
      unit->RoundData->IsFirstVisible = mover.NewlySeen;
      watch.Watch(*unit);
      moves.push_back(PlaybackMatch::Move(*unit, mover.To));
      units.push_back(unit);
    }
    m.Play(moves, CorePlayState::MovePhase);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(watch.Of(*units[i]), c.AtOnce[i] ? 1 : 0) << c.Name << " mover " << i;
    m.LandAll();
    EXPECT_EQ(m.camera.Destinations(), c.Visits) << c.Name;
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(watch.Of(*units[i]), 1) << c.Name << " mover " << i;
    // Every known unit is waited for: the end signal comes with the last arrival.
    EXPECT_EQ(m.moveEnds, 0) << c.Name;
    for (const auto& unit : units) m.Arrive(unit);
    EXPECT_EQ(m.moveEnds, 1) << c.Name;
  }
}

TEST(MovePlayback, TheEndSignalFiresOncePerPlaybackOnTheFrameAfterTheStartAtTheEarliest) {
  enum class Kind { Nothing, UnknownUnit, TeleportAnsweredInsideTheCall, LeftTheMovePhase };
  for (const Kind kind : {Kind::Nothing, Kind::UnknownUnit, Kind::TeleportAnsweredInsideTheCall, Kind::LeftTheMovePhase}) {
    PlaybackMatch m;
    PhaseEventList moves;
    if (kind == Kind::UnknownUnit) {
      Unit ghost;
      ghost.PlayerId = RivalPlayer();
      ghost.Id = ::Common::Guid::NewGuid();
      ghost.Position = Tile(1, 1);
      moves.push_back(PlaybackMatch::Move(ghost, Tile(2, 2)));
    }
    if (kind == Kind::TeleportAnsweredInsideTheCall) {
      // The scene teleports without an animation: the arrival comes inside the playback's call.
      auto unit = m.Theirs(UnitTypeEnum::Warrior, {7, 7});
      unit->Events.AddListener([&m, weak = std::weak_ptr<Unit>(unit)](const UnitEventType& t, const std::any&) {
        if (t == UnitEventType::Teleport) m.Arrive(weak.lock());
      });
      moves.push_back(std::make_shared<Torvane::CommonsEntity::PhaseEvents::Items::TeleportPhaseEvent>(
          RivalPlayer(), *unit, unit->Position, Tile(8, 8), false, false));
    }
    m.Play(moves, CorePlayState::MovePhase);
    EXPECT_EQ(m.moveEnds, 0) << static_cast<int>(kind);  // never inside the change of state
    if (kind == Kind::LeftTheMovePhase) m.play.State.Set(CorePlayState::GapPhase);
    m.Frames();
    EXPECT_EQ(m.moveEnds, 1) << static_cast<int>(kind);
    EXPECT_EQ(m.transport->Count("FinishedViewActionPhase"), kind == Kind::LeftTheMovePhase ? 0 : 1) << static_cast<int>(kind);
    m.Frames(3);
    EXPECT_EQ(m.moveEnds, 1) << static_cast<int>(kind);
    EXPECT_EQ(m.play.ActionHandler->MovePhases().EndSignals(), 1);
  }
}

TEST(MovePlayback, AnArrivalThatNeverCameHoldsBackNeitherTheNextPlaybackNorTheNextMatch) {
  PlaybackMatch m;
  auto lost = m.Theirs(UnitTypeEnum::Warrior, {7, 7});
  m.Play({PlaybackMatch::Move(*lost, Tile(8, 8))}, CorePlayState::MovePhase);
  m.Frames(2);
  EXPECT_EQ(m.moveEnds, 0);  // waits for the unit
  EXPECT_EQ(m.play.ActionHandler->MovePhases().Queue().size(), 1u);
  // The next turn's move phase, with nothing to show, starts from an empty wait list.
  m.Result({});
  m.play.State.Set(CorePlayState::GapPhase);
  m.play.State.Set(CorePlayState::MovePhase);
  m.Frames();
  EXPECT_EQ(m.moveEnds, 1);

  // A quit in the middle of a move phase leaves nothing for the next match to wait on.
  m.Result({PlaybackMatch::Move(*lost, Tile(6, 6))});
  m.play.State.Set(CorePlayState::GapPhase);
  m.play.State.Set(CorePlayState::MovePhase);
  m.Frames();
  EXPECT_EQ(m.moveEnds, 1);
  m.play.QuitGame();
  EXPECT_TRUE(m.play.ActionHandler->MovePhases().Queue().empty());
  m.Arrive(lost);  // a late arrival of the ended match
  EXPECT_EQ(m.moveEnds, 1);
}

TEST(MovePlayback, AnArrivalWithoutAQueuedMoveOnlyTurnsTheUnitsOfItsTile) {
  PlaybackMatch m;
  auto mine = m.Mine(UnitTypeEnum::Warrior, {4, 4});
  m.Start();
  m.ClearRecords();
  m.Arrive(mine);
  EXPECT_EQ(m.MapTypes, std::vector<MapEventType>{MapEventType::UpdateUnitAnglePosition});
  EXPECT_EQ(m.Last<Tile>(MapEventType::UpdateUnitAnglePosition), Tile(4, 4));
  EXPECT_EQ(m.moveEnds, 0);
}

}  // namespace
}  // namespace MatchClientTests
