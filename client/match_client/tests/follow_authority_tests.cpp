// Seeded matches through CorePlay on the in-process engine with the round results applied by the
// client's own handlers (the dispatcher, the seen-tiles handler, the tile and unit handlers and
// the player syncer): after each phase the client has played back, its copy must equal what the
// engine holds for the local player behind the fog. Only the playback's pacing is a stand-in:
// other players' moves are applied at once when the move phase begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ChooserProcess.h"
#include "match_client/ActionHandler.h"
#include "match_client/Actualizers.h"
#include "match_client/InProcessCorePlayController.h"
#include "match_client/PhaseEventManager.h"
#include "match_client/UnitEventHandlers.h"
#include "match_client/UserPlayerSyncer.h"
#include "model/intents/items/MoveIntent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/UnitAvailablePaths.h"
#include "rules/units/UnitPaths.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/fog/CalculateFilterGameState.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CommonsEntity::PhaseEvents::Items::TeleportPhaseEvent;
using Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState;

std::string Text(const Tile& t) { return t.ToString(); }

std::set<std::pair<int, int>> AsSet(const TileSet& set) {
  std::set<std::pair<int, int>> out;
  for (const Tile& t : set) out.insert({t.X, t.Y});
  return out;
}

// Where the client's copy differs from the authority's view for the player, one line each. The
// local player's own record is compared only where the client has synced it (`withUser`).
std::vector<std::string> Differences(const GameState& client, const GameState& authority, const PlayerId& me, bool withUser) {
  std::vector<std::string> out;
  const Player& mine = *client.Players.At(me);
  const Player& theirs = *authority.Players.At(me);
  const TileSet& sight = theirs.VisibleTerritory;
  if (AsSet(mine.VisibleTerritory) != AsSet(sight)) out.push_back("visible territory");
  if (AsSet(mine.ExploredTerritory) != AsSet(theirs.ExploredTerritory)) out.push_back("explored territory");
  for (const Tile& t : sight) {
    const auto& a = *client.Map->MapCells.Get(t);
    const auto& b = *authority.Map->MapCells.Get(t);
    if (a.TerrainTypeCell != b.TerrainTypeCell || a.ResourceType != b.ResourceType ||
        a.EnviromentResourceType != b.EnviromentResourceType || a.HaveRoad != b.HaveRoad) {
      out.push_back("cell " + Text(t));
    }
  }
  for (const auto& [id, other] : authority.Players) {
    if (id == me) continue;
    const auto* local = client.Players.Find(id);
    if (local == nullptr) {
      out.push_back("player " + id.ToString() + " missing");
      continue;
    }
    for (const auto& unit : other->Units.Values()) {
      const auto* seen = (*local)->Units.Find(unit->Id);
      if (seen == nullptr) {
        out.push_back("enemy unit at " + Text(unit->Position) + " missing");
      } else if ((*seen)->Position != unit->Position || (*seen)->RealAttribute->Health != unit->RealAttribute->Health) {
        out.push_back("enemy unit at " + Text(unit->Position) + " shown at " + Text((*seen)->Position));
      }
    }
    // A unit the client shows in sight that the authority does not have there.
    for (const auto& unit : (*local)->Units.Values()) {
      if (sight.Contains(unit->Position) && !other->Units.ContainsKey(unit->Id)) {
        out.push_back("ghost unit at " + Text(unit->Position));
      }
    }
    for (const auto& city : other->Cities.Values()) {
      const auto* seen = (*local)->Cities.Find(city->Id());
      if (seen == nullptr) {
        out.push_back("enemy city at " + Text(city->Position) + " missing");
      } else if ((*seen)->Level.Get() != city->Level.Get()) {
        out.push_back("enemy city at " + Text(city->Position) + " level");
      }
    }
  }
  if (!withUser) return out;
  if (mine.Coins.GetValue() != theirs.Coins.GetValue()) out.push_back("coins");
  if (AsSet(mine.OwnedTerritory) != AsSet(theirs.OwnedTerritory)) out.push_back("owned territory");
  if (mine.Units.Count() != theirs.Units.Count()) out.push_back("unit count");
  for (const auto& unit : theirs.Units.Values()) {
    const auto* local = mine.Units.Find(unit->Id);
    if (local == nullptr) {
      out.push_back("unit at " + Text(unit->Position) + " missing");
    } else if ((*local)->Position != unit->Position || (*local)->RealAttribute->Health != unit->RealAttribute->Health ||
               (*local)->UnitType != unit->UnitType) {
      out.push_back("unit at " + Text(unit->Position));
    }
  }
  if (mine.Cities.Count() != theirs.Cities.Count()) out.push_back("city count");
  for (const auto& city : theirs.Cities.Values()) {
    const auto* local = mine.Cities.Find(city->Id());
    if (local == nullptr) {
      out.push_back("city at " + Text(city->Position) + " missing");
    } else if ((*local)->Food.Get() != city->Food.Get() || (*local)->Level.Get() != city->Level.Get() ||
               AsSet((*local)->Territory) != AsSet(city->Territory) ||
               (*local)->Buildings.Count() != city->Buildings.Count()) {
      out.push_back("city at " + Text(city->Position));
    }
  }
  return out;
}

// Follows a chooser's match: other players' moves are played by the move playback, and after
// each move playback and each upkeep the client's copy is compared with the authority's view.
class Follower {
 public:
  std::vector<std::string> failures;
  int moveChecks = 0, upkeepChecks = 0, movesApplied = 0;
  // Runs after the comparison of each move playback (a test breaks the copy there).
  std::function<void()> AfterMoveCheck;

  explicit Follower(ChooserProcess& client) : client_(client), play_(client.play) {
    // Added after the start: these run after the match's own listeners of the same change.
    subs_.Add(play_.FinishedDrawUIState, [this](const PhaseBattleEnum& phase) {
      if (phase != PhaseBattleEnum::MoveAndSync) return;
      ++moveChecks;
      Check("after the move playback", true);
      if (AfterMoveCheck) AfterMoveCheck();
    });
    subs_.Add(play_.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
      if (state == CorePlayState::PlaningPhase) MoveRivals();
      // The rivals' moves the move playback has just been given.
      if (state == CorePlayState::MovePhase) movesApplied += static_cast<int>(play_.PhaseEvents->GetMoveEvents().size());
      if (state != CorePlayState::Upkeep) return;
      ++upkeepChecks;
      Check("after the upkeep", true);
    });
  }
  ~Follower() { subs_.Clear(); }

  std::shared_ptr<GameState> View() const { return CalculateFilterGameState::Calculate(*client_.authority, LocalPlayer(), true); }

  void Check(const std::string& when, bool withUser) {
    const auto view = View();
    const std::string at = when + " of turn " + std::to_string(play_.GameState->TurnInfo->TurnNumber) + ": ";
    for (const auto& d : Differences(*play_.GameState, *view, LocalPlayer(), withUser)) failures.push_back(at + d);
    if (!withUser) return;
    UserPlayerSyncer syncer(play_);
    syncer.Sync(*view->Players.At(LocalPlayer()));
    for (const auto& line : syncer.DesyncLines()) failures.push_back(at + "repair " + line);
  }

 private:
  // The engine here runs without bots: the rivals' units walk to a reachable tile of their
  // choice each planning, so other players' moves reach the client in sight and out of it.
  void MoveRivals() {
    auto& engine = static_cast<InProcessCorePlayController&>(*play_.CoreController).Engine();
    const auto& state = *client_.authority;
    const auto& me = *state.Players.At(LocalPlayer());
    if (me.Cities.Count() == 0) return;
    const Tile home = me.Cities.Values().begin().operator*()->Position;
    for (const auto& [id, player] : state.Players) {
      if (id == LocalPlayer() || player->TypePlayer != TypePlayerEnum::Bot) continue;
      for (const auto& unit : player->Units.Values()) {
        if (pick_() % 3 == 0) continue;
        Torvane::CoreGameLogic::CoreRules::UnitAvailablePaths search;
        const auto paths = search.GetAllPathsForUnit(state, *unit);
        if (paths.AvailablePaths.empty()) continue;
        // Mostly towards the local player's land, so that the rivals come into sight.
        const auto& path = pick_() % 4 == 0 ? paths.AvailablePaths[pick_() % paths.AvailablePaths.size()] : Nearest(paths.AvailablePaths, home);
        engine.AddIntent(id, std::make_shared<Torvane::CommonsEntity::Intents::Items::MoveIntent>(*unit, path.EndPoint));
      }
    }
  }

  static const Torvane::CommonsEntity::PathFinder::FoundPath& Nearest(
      const std::vector<Torvane::CommonsEntity::PathFinder::FoundPath>& paths, const Tile& to) {
    const auto distance = [&](const Tile& t) { return std::abs(t.X - to.X) + std::abs(t.Y - to.Y); };
    return *std::min_element(paths.begin(), paths.end(),
                             [&](const auto& a, const auto& b) { return distance(a.EndPoint) < distance(b.EndPoint); });
  }

  ChooserProcess& client_;
  CorePlay& play_;
  Subscriptions subs_;
  std::mt19937 pick_{7};
};

TEST(FollowTheAuthority, AfterEveryPhaseTheClientsCopyIsTheAuthoritysViewAndTheSyncerRepairsNothing) {
  int moves = 0;
  for (const std::int32_t seed : {3, 9, 21, 40}) {
    ChooserProcess client(static_cast<std::uint32_t>(seed));
    client.Start({.Seed = seed, .Turns = 20, .Players = 3});
    Follower follow(client);
    ASSERT_TRUE(client.PlayToTheEnd()) << seed;
    for (const auto& f : follow.failures) ADD_FAILURE() << "seed " << seed << " " << f;
    EXPECT_GE(follow.moveChecks, 19) << seed;
    EXPECT_GE(follow.upkeepChecks, 19) << seed;
    EXPECT_EQ(client.play.PhaseEvents->RefusedLists(), 0) << seed;
    for (const auto& r : client.refused) ADD_FAILURE() << "seed " << seed << ": intent kind " << r.Type << " refused: " << r.Reason;
    moves += follow.movesApplied;
    client.Quit();
  }
  EXPECT_GT(moves, 0);  // other players' moves in sight took part
}


// The client's copy broken on purpose after a move playback (a unit moved, a city lost, the owned
// territory changed to other tiles of the same count): the syncer repairs each, writes its line,
// and the copy is the authority's view again.
TEST(FollowTheAuthority, TheSyncerRepairsAMovedUnitALostCityAndAChangedTerritoryWithALineEach) {
  ChooserProcess client(9);
  client.Start({.Seed = 9, .Turns = 6});
  Follower follow(client);
  std::vector<std::string> lines, expected, after;
  follow.AfterMoveCheck = [&] {
    if (follow.moveChecks != 3) return;
    auto& play = client.play;
    Player& me = play.UserPlayer();
    ASSERT_GT(me.Units.Count(), 0);
    ASSERT_GT(me.Cities.Count(), 0);
    const auto unit = *me.Units.Values().begin();
    const Tile wrong(unit->Position.X == 0 ? 1 : unit->Position.X - 1, unit->Position.Y);
    unit->Position = wrong;
    const auto city = *me.Cities.Values().begin();
    me.Cities.Remove(city->Id());
    // Same count, other tiles: one owned tile traded for one outside.
    const Tile dropped = me.OwnedTerritory[0];
    Tile outside = dropped;
    for (int dx = 1; me.OwnedTerritory.Contains(outside); ++dx) outside = Tile(dropped.X + dx, dropped.Y + 40);
    me.OwnedTerritory.Remove(dropped);
    me.OwnedTerritory.Add(outside);
    expected = {"Owned Territory synced", "City " + city->Position.ToString() + " synced",
                "Unit " + wrong.ToString() + " position synced"};
    const auto view = follow.View();
    UserPlayerSyncer syncer(play);
    syncer.Sync(*view->Players.At(LocalPlayer()));
    lines = syncer.DesyncLines();
    after = Differences(*play.GameState, *view, LocalPlayer(), true);
  };
  ASSERT_TRUE(client.PlayToTheEnd());
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(after.empty()) << after.front();
  EXPECT_TRUE(follow.failures.empty()) << follow.failures.front();
  client.Quit();
}

// Objects the views are bound to stay the same records across phases: each unit, city and player
// the client held before a turn is, where it still exists, the very object it holds after the
// turn's results were applied, and a reconcile with a whole authoritative state keeps them too.
TEST(FollowTheAuthority, RecordsHeldAcrossAPhaseStayTheClientsOwn) {
  ChooserProcess client(21);
  client.Start({.Seed = 21, .Turns = 6});
  Follower follow(client);
  std::map<Common::Guid, std::shared_ptr<Unit>> units;
  std::map<Common::Guid, std::shared_ptr<City>> cities;
  std::unordered_map<PlayerId, std::shared_ptr<Player>> players;
  const auto hold = [&] {
    for (const auto& [id, player] : client.play.GameState->Players) {
      players[id] = player;
      for (const auto& unit : player->Units.Values()) units[unit->Id] = unit;
      for (const auto& city : player->Cities.Values()) cities[city->Id()] = city;
    }
  };
  int kept = 0, checks = 0;
  const auto verify = [&] {
    ++checks;
    for (const auto& [id, player] : client.play.GameState->Players) {
      if (players.contains(id)) {
        EXPECT_EQ(player, players[id]);
        ++kept;
      }
      for (const auto& unit : player->Units.Values()) {
        if (units.contains(unit->Id)) {
          EXPECT_EQ(unit, units[unit->Id]) << unit->Position.ToString();
          ++kept;
        }
      }
      for (const auto& city : player->Cities.Values()) {
        if (cities.contains(city->Id())) {
          EXPECT_EQ(city, cities[city->Id()]) << city->Position.ToString();
          ++kept;
        }
      }
    }
  };
  follow.AfterMoveCheck = [&] {
    if (follow.moveChecks == 2) hold();
    if (follow.moveChecks == 4) {
      verify();
      client.play.Actualizer->UpdateGameStateToActual(*follow.View());
      verify();
    }
  };
  ASSERT_TRUE(client.PlayToTheEnd());
  EXPECT_EQ(checks, 2);
  EXPECT_GT(kept, 10);
  client.Quit();
}

}  // namespace
}  // namespace MatchClientTests
