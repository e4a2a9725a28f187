/*
 * Tests how unit moves are resolved within a turn: a single move intent given straight to
 * MoveUnitHandler, and the exchange rules that pair two opposing units moving onto each other's
 * tiles. Handler tests call Perform and read the returned events, the log text and the refusals.
 * Exchange tests queue moves on a scene, then either run Plan and inspect units and result, or
 * call the rules' scan and pairing directly. Queue order is part of the input, since pairing looks
 * for the first move aiming at a tile.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "UnitHandlerScene.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/state/map/MapQueries.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "turn_engine/handlers/units/ExchangeUnitTileRules.h"
#include "turn_engine/handlers/units/MoveUnitHandler.h"

namespace TurnEngineTests {
namespace {

using PhaseEvents::Items::MovePhaseEvent;
using ::testing::HasSubstr;

// Keeps the order of PhaseEvents, so tests may assert on positions in the returned list; events of
// other types fail the cast and are skipped.
std::vector<std::shared_ptr<MovePhaseEvent>> Moves(const CalculateRoundResult& result) {
  std::vector<std::shared_ptr<MovePhaseEvent>> moves;
  for (const auto& event : result.PhaseEvents) {
    if (auto m = std::dynamic_pointer_cast<MovePhaseEvent>(event)) moves.push_back(m);
  }
  return moves;
}

TEST(MoveUnitHandler, AValidMoveAnswersItsEventAndLogLine) {
  UnitHandlerScene s;
  auto unit = s.Warrior(*s.a, {1, 1});
  auto intent = std::make_shared<Intents::Items::MoveIntent>(*unit, Tile(2, 2));
  intent->PlayerId = s.a->Id;
  const auto events = s.Perform<MoveUnitHandler>(intent);
  // Stops the test here on a wrong count, before events[0] is read.
  ASSERT_EQ(events.size(), 1u);
  const auto& move = dynamic_cast<const MovePhaseEvent&>(*events[0]);
  EXPECT_EQ(move.PlayerId, s.a->Id);
  EXPECT_EQ(move.UnitId, unit->Id);
  EXPECT_EQ(move.StartTile, Tile(1, 1));
  EXPECT_EQ(move.TargetTile, Tile(2, 2));
  EXPECT_FALSE(move.IsChangeType);
  EXPECT_FALSE(move.IsPushBack);
  EXPECT_EQ(unit->Position, Tile(2, 2));
  EXPECT_THAT(s.logText, HasSubstr("[Handler:MoveUnitHandler]Move: player A; Unit " + unit->Id.ToString() +
                                   "; from Tile 1,1 to Tile 2,2 - Ok;\n"));
  EXPECT_TRUE(s.refused.empty());
}

// Whatever the sender wrote, the move is judged on the rules' own paths and the current state.
TEST(MoveUnitHandler, RefusedMovesChangeNothingAndSayWhy) {
  UnitHandlerScene s;
  // The void column at x = 3 cuts the unit at 2,2 off from x = 4, so 4,2 can be reached only
  // through it.
  s.b.Terrain({3, 0}, {3, 6}, Map::TerrainTypeEnum::Void);
  auto unit = s.Warrior(*s.a, {2, 2});
  auto friendUnit = s.Warrior(*s.a, {2, 3});
  // This enemy stands on the diagonal between 2,2 and 0,0, which is what blocks the last case.
  s.Warrior(*s.e, {1, 1});
  const struct {
    Tile target;
    const char* reason;
  } cases[] = {
      {{2, 3}, "TileBlockedByFriendsUnit"},  // a friend stands there
      {{2, 5}, "NoExistPath"},               // a jump of three tiles
      {{3, 2}, "NoExistPath"},               // into the void
      {{4, 2}, "NoExistPath"},               // across the void
      {{0, 0}, "NoExistPath"},               // past the enemy's start tile
  };
  for (const auto& c : cases) {
    // Only the refusals are reset per case. The log text keeps growing, so the expected line
    // includes the target, which differs in each case.
    s.refused.clear();
    auto intent = std::make_shared<Intents::Items::MoveIntent>(*unit, c.target);
    intent->PlayerId = s.a->Id;
    EXPECT_TRUE(s.Perform<MoveUnitHandler>(intent).empty());
    ASSERT_EQ(s.refused.size(), 1u);
    EXPECT_EQ(s.refused[0].Data, c.reason);
    EXPECT_EQ(s.refused[0].IntentId, intent->Id);
    EXPECT_EQ(s.refused[0].Type, Intents::IntentEnum::MoveIntent);
    EXPECT_THAT(s.logText, HasSubstr("[Handler:MoveUnitHandler][NotValid]NotValid move validation! player A; Unit " +
                                     unit->Id.ToString() + "; to " + c.target.ToString() + "\n"));
    EXPECT_EQ(unit->Position, Tile(2, 2));
    // The flag must stay false for the loop as well: the same unit is reused, and a unit marked as
    // moved is refused with UnitIsMoved, as the end of this test shows.
    EXPECT_FALSE(unit->RoundData->IsMoved);
  }
  auto first = std::make_shared<Intents::Items::MoveIntent>(*friendUnit, Tile(1, 3));
  first->PlayerId = s.a->Id;
  // One intent object is performed twice. The first run moves the unit from 2,3 to 1,3, so the
  // second is refused because the unit has already moved this round.
  EXPECT_EQ(s.Perform<MoveUnitHandler>(first).size(), 1u);
  EXPECT_TRUE(s.Perform<MoveUnitHandler>(first).empty());
  EXPECT_EQ(s.refused.back().Data, "UnitIsMoved");
}

TEST(ExchangeUnitTileRules, EqualHealthTheFirstMoveStaysAndThePartnerJoinsIt) {
  UnitHandlerScene s;
  auto x = s.Warrior(*s.a, {2, 2});
  auto y = s.Warrior(*s.e, {3, 2});
  s.QueueMove(*s.e, *y, {2, 2});  // queued first, so it is the pair's first move
  s.QueueMove(*s.a, *x, {3, 2});
  const auto result = s.Plan();

  // The two flags are easy to mix up: IsWasPushedBack marks the unit held on its own tile,
  // IsPushBack the one that moves in and joins it.
  EXPECT_TRUE(y->RoundData->IsWasPushedBack);
  EXPECT_TRUE(x->RoundData->IsPushBack);
  EXPECT_EQ(y->Position, Tile(3, 2));
  EXPECT_EQ(x->Position, Tile(3, 2));  // both on one tile for the melee
  const auto moves = Moves(result);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0]->UnitId, x->Id);  // A's intents come first in match order
  EXPECT_EQ(moves[0]->StartTile, Tile(2, 2));
  EXPECT_EQ(moves[0]->TargetTile, Tile(3, 2));
  EXPECT_TRUE(moves[0]->IsPushBack);
  EXPECT_EQ(moves[1]->UnitId, y->Id);
  // The unit that stays still gets a move event, with start and target both set to its own tile.
  EXPECT_EQ(moves[1]->StartTile, Tile(3, 2));
  EXPECT_EQ(moves[1]->TargetTile, Tile(3, 2));
  EXPECT_FALSE(moves[1]->IsPushBack);
  // The number after the calculator heading is the count of pairs found; the unit that stays is
  // named before the one that joins it.
  EXPECT_THAT(result.Log, HasSubstr("#Exchange cell calculator 1\nUnit " + y->Id.ToString() +
                                    " of player B was pushed back to Tile Tile 3,2 by Unit " + x->Id.ToString() +
                                    " of player A\n"));
}

// Each case runs with both queue orders, because order may decide only when health and cities do
// not. The units stand diagonally, at 2,2 and 3,3, which still counts as adjacent.
TEST(ExchangeUnitTileRules, WhoStays) {
  struct Case {
    const char* name;
    int healthX, healthY;
    bool cityOfX, cityOfY;
    bool xStays;
  };
  // The city cases give the unit leaving its city the lower health, 2 against 9. By health alone
  // it would stay, so the expected result shows that the city rule outranks health.
  for (const Case c : {Case{"weaker X stays", 4, 9, false, false, true}, Case{"weaker Y stays", 9, 4, false, false, false},
                       Case{"X leaves its city", 2, 9, true, false, false},
                       Case{"Y leaves its city", 9, 2, false, true, true}}) {
    for (bool xFirst : {true, false}) {
      UnitHandlerScene s;
      if (c.cityOfX) s.b.AddCity(*s.a, {2, 2}, 0);
      if (c.cityOfY) s.b.AddCity(*s.e, {3, 3}, 0);
      auto x = s.Warrior(*s.a, {2, 2}, c.healthX);
      auto y = s.Warrior(*s.e, {3, 3}, c.healthY);
      // Exactly one of the two guarded calls runs, placing X's move before or after Y's.
      if (xFirst) s.QueueMove(*s.a, *x, {3, 3});
      s.QueueMove(*s.e, *y, {2, 2});
      if (!xFirst) s.QueueMove(*s.a, *x, {3, 3});
      s.Plan();
      EXPECT_EQ(x->RoundData->IsWasPushedBack, c.xStays) << c.name << xFirst;
      EXPECT_EQ(y->RoundData->IsWasPushedBack, !c.xStays) << c.name << xFirst;
      // Both units end on the start tile of the one that stays: with health 4 against 9, X stays
      // and they meet on 2,2.
      const Tile meet = c.xStays ? Tile(2, 2) : Tile(3, 3);
      EXPECT_EQ(x->Position, meet) << c.name << xFirst;
      EXPECT_EQ(y->Position, meet) << c.name << xFirst;
    }
  }
}

TEST(ExchangeUnitTileRules, NoPairForFriendsWaterDistanceOrAThirdMover) {
  // Each case queues its moves on a fresh scene; no unit is marked. Where given, the reasons are
  // the refusals of the moves that follow, each move judged on its own.
  struct Case {
    const char* name;
    std::function<void(UnitHandlerScene&)> queue;
    // An empty optional leaves refusals unchecked, whereas an empty vector would demand that there
    // be none.
    std::optional<std::vector<std::string>> refused;
  };
  const Case cases[] = {
      {"two units of one player",
       [](UnitHandlerScene& s) {
         auto x = s.Warrior(*s.a, {2, 2});
         auto y = s.Warrior(*s.a, {3, 2});
         s.QueueMove(*s.a, *x, {3, 2});
         s.QueueMove(*s.a, *y, {2, 2});
       },
       std::vector<std::string>{"TileBlockedByFriendsUnit", "TileBlockedByFriendsUnit"}},
      {"land and water",
       [](UnitHandlerScene& s) {
         // X aims at water and Y at land, and a pair needs both targets to be of the same kind.
         s.b.Terrain({3, 2}, Map::TerrainTypeEnum::ShallowWater);
         auto x = s.Warrior(*s.a, {2, 2});
         auto y = s.Warrior(*s.e, {3, 2});
         s.QueueMove(*s.a, *x, {3, 2});
         s.QueueMove(*s.e, *y, {2, 2});
       },
       std::nullopt},
      {"two tiles apart",
       [](UnitHandlerScene& s) {
         // Speed 2 is set for a move of two tiles; the x distance of 2 between the start tiles is
         // what rules out the pair.
         s.b.UnitKind(CoreGameEnums::UnitTypeEnum::Warrior, {.Speed = 2});
         auto x = s.Warrior(*s.a, {1, 2});
         auto y = s.Warrior(*s.e, {3, 2});
         s.QueueMove(*s.a, *x, {3, 2});
         s.QueueMove(*s.e, *y, {1, 2});
       },
       std::nullopt},
      {"a friend follows into the tile left",
       [](UnitHandlerScene& s) {
         auto x = s.Warrior(*s.a, {2, 2});
         auto y = s.Warrior(*s.e, {3, 2});
         auto z = s.Warrior(*s.a, {1, 2});
         s.QueueMove(*s.a, *x, {3, 2});
         // Z belongs to X's player and aims at 2,2, the tile X is leaving. Such a move blocks the
         // pair from either side, and being queued before Y's it is also the first move found for
         // that tile.
         s.QueueMove(*s.a, *z, {2, 2});
         s.QueueMove(*s.e, *y, {2, 2});
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    UnitHandlerScene s;
    c.queue(s);
    const auto result = s.Plan();
    EXPECT_THAT(result.Log, HasSubstr("#Exchange cell calculator 0\n")) << c.name;
    for (const auto& [id, player] : s.S().Players) {
      for (const auto& [uid, unit] : player->Units) {
        EXPECT_FALSE(unit->RoundData->IsWasPushedBack || unit->RoundData->IsPushBack) << c.name;
      }
    }
    if (c.refused) {
      EXPECT_EQ(s.RefusedData(), *c.refused) << c.name;
    }
  }
}

// Calls the scan and the pairing without Plan, so the lists themselves can be checked.
TEST(ExchangeUnitTileRules, TheScanKeepsArrivalOrderAndLeavesTeleportsOut) {
  UnitHandlerScene s;
  auto x = s.Warrior(*s.a, {2, 2});
  auto y = s.Warrior(*s.e, {3, 2});
  auto late = s.QueueMove(*s.e, *y, {2, 2});
  auto early = s.QueueMove(*s.e, *y, {2, 1});
  std::swap(late->TimeCreateIntent, early->TimeCreateIntent);  // arrival order differs from creation order
  // The teleport aims at Y's tile and is queued ahead of X's move; if it were scanned, the list
  // would hold four entries.
  s.Queue(*s.a, std::make_shared<Intents::Items::TeleportIntent>(x->Id, Tile(3, 2), CoreGame::Enums::TypeTeleportEnum{}));
  auto swap = s.QueueMove(*s.a, *x, {3, 2});

  CalculateLog log(s.S().IdBattle, 1, "");
  ExchangeUnitTileRules rules(s.S(), log);
  const auto moves = rules.GetListMoveIntents();
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0], late);
  EXPECT_EQ(moves[1], early);
  EXPECT_EQ(moves[2], swap);
  const auto pairs = rules.GetListExchangeCell(moves);
  // Y's move to 2,2 and X's to 3,2 each lead to the other, yet give one pair, with the earlier
  // move as MoveAction1. Y's other move, to 2,1, matches nobody.
  ASSERT_EQ(pairs.size(), 1u);  // found once, from either side
  EXPECT_EQ(pairs[0].MoveAction1, late);
  EXPECT_EQ(pairs[0].MoveAction2, swap);
}

// The pairs found with the first move aiming at each tile looked up are those of the scan that
// looks for it in the whole list (written out below as the reference), on random crowds of two
// players' units with several moves of one unit, moves aimed off the map, water and units
// standing off the map.
TEST(ExchangeUnitTileRules, PairsAsTheScanOfTheWholeListFindsThem) {
  using MoveIntent = Intents::Items::MoveIntent;
  // Reference version of the pairing. It returns raw pointers into the given moves, so that list
  // must outlive the result.
  const auto scanned = [](const ServerGameState& state, const ExchangeUnitTileRules::MoveList& moves) {
    const auto unitOf = [&](const MoveIntent& m) -> const Unit* {
      const auto* player = state.Players.Find(m.PlayerId);
      const auto* unit = player != nullptr ? (*player)->Units.RawDictionary().Find(m.UnitId) : nullptr;
      return unit != nullptr ? unit->get() : nullptr;
    };
    const auto land = [&](const Tile& t) { return CellExtention::IsLand(*state.Map->MapCells.Get(t)); };
    std::vector<std::pair<const MoveIntent*, const MoveIntent*>> pairs;
    for (const auto& p : moves) {
      const Unit* pu = unitOf(*p);
      if (pu == nullptr) continue;
      const MoveIntent* q = nullptr;
      // Only the first move aiming at the tile is a candidate; if it fails a later check, no other
      // is tried.
      for (const auto& c : moves) {
        if (c->Target == pu->Position) {
          q = c.get();
          break;
        }
      }
      const Unit* qu = q != nullptr ? unitOf(*q) : nullptr;
      if (qu == nullptr || !(p->Target == qu->Position)) continue;
      bool fresh = true, free = true;
      // Rejects a pair already found, whichever of its two moves came first.
      for (const auto& [x, y] : pairs) fresh = fresh && !((x == p.get() && y == q) || (x == q && y == p.get()));
      // Either player sending a unit onto the start tile of its own paired unit rules out the
      // pair.
      for (const auto& m : moves) {
        free = free && !(m->PlayerId == q->PlayerId && m->Target == qu->Position) &&
               !(m->PlayerId == p->PlayerId && m->Target == pu->Position);
      }
      if (fresh && land(p->Target) == land(q->Target) && free && std::abs(pu->Position.X - qu->Position.X) <= 1 &&
          std::abs(pu->Position.Y - qu->Position.Y) <= 1) {
        pairs.emplace_back(p.get(), q);
      }
    }
    return pairs;
  };
  std::mt19937 draw(5);
  // Gives 0 to n - 1, so n must be positive. The fixed seed repeats the draws on each run of a
  // build, so a failing scene number can be reproduced.
  const auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  std::size_t found = 0;
  for (int scene = 0; scene < 200; ++scene) {
    UnitHandlerScene s;
    for (int i = 0; i < 6; ++i) s.b.Terrain({below(7), below(7)}, Map::TerrainTypeEnum::ShallowWater);
    std::vector<std::shared_ptr<Unit>> units;
    // Fourteen units on sixteen tiles often share a tile, giving several candidates for one
    // target.
    for (int i = 0; i < 14; ++i) units.push_back(s.Warrior(below(2) == 0 ? *s.a : *s.e, {below(4), below(4)}));
    if (below(3) == 0) units.front()->Position = Tile(-1, 2);
    for (int i = 0; i < 16; ++i) {
      const auto& unit = units[static_cast<std::size_t>(below(static_cast<int>(units.size())))];
      // About one target in twelve lies at x = 7 with y from -1 to 7; the rest are at most one
      // step away on each axis and may be the unit's own tile.
      Tile target = below(12) == 0 ? Tile(7, below(9) - 1) : unit->Position + Tile(below(3) - 1, below(3) - 1);
      if (unit->Position.X < 0) target = Tile(0, 2);  // never aimed at: its tile has no terrain to compare
      s.QueueMove(*s.S().Players.At(unit->PlayerId), *unit, target);
      // Often a neighbour answers with the swap.
      for (const auto& other : units) {
        // The draw comes first in the condition, so it is used up for each unit visited, matching
        // or not; reordering the checks would change the later scenes.
        if (below(2) == 0 && other != unit && other->Position.X >= 0 && other->Position == target) {
          s.QueueMove(*s.S().Players.At(other->PlayerId), *other, unit->Position);
          break;
        }
      }
    }
    CalculateLog log(s.S().IdBattle, 1, "");
    ExchangeUnitTileRules rules(s.S(), log);
    const auto moves = rules.GetListMoveIntents();
    const auto pairs = rules.GetListExchangeCell(moves);
    // Both sides get the same list, so pairs can be compared by pointer, including their order and
    // which move is first.
    const auto expected = scanned(s.S(), moves);
    ASSERT_EQ(pairs.size(), expected.size()) << scene;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(pairs[i].MoveAction1.get(), expected[i].first) << scene;
      EXPECT_EQ(pairs[i].MoveAction2.get(), expected[i].second) << scene;
    }
    found += pairs.size();
  }
  // Keeps the comparison from passing on empty lists alone: the 200 scenes together must yield
  // more than 30 pairs.
  EXPECT_GT(found, 30u);
}

}  // namespace
}  // namespace TurnEngineTests
