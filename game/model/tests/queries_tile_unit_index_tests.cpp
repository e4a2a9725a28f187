// The index of units by tile (Player::UnitIndex) against the walk over every unit it replaces,
// through every way a unit's tile or a player's table changes, and across copies and reads.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/game/WorkingCopy.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;
using Testing::TestStateBuilder;
using Torvane::Utils::Serializable::BinarySerialization;
using Q = GameStateExtention;

namespace {

constexpr std::int32_t kSide = 5;

using Units = std::vector<std::shared_ptr<Unit>>;

Units WalkUnitsOn(const GameState& gs, const Tile& tile) {
  Units units;
  for (const auto& [pid, player] : gs.Players) {
    for (const auto& [id, unit] : player->Units) {
      if (unit->Position == tile) units.push_back(unit);
    }
  }
  return units;
}

std::shared_ptr<Unit> WalkEnemyOn(const GameState& gs, const PlayerId& me, const Tile& tile, bool movedTakeTile) {
  for (const auto& [pid, player] : gs.Players) {
    if (player->Id == me) continue;
    for (const auto& [id, unit] : player->Units) {
      if (unit->Position == tile && (movedTakeTile || !unit->RoundData->IsMoved)) return unit;
    }
  }
  return Unit::None();
}

// A player's units standing (or having begun the round) in the rectangle, column by column, each
// tile in table order, with their tiles: from the index and from a walk.
using Placed = std::vector<std::pair<Tile, std::shared_ptr<Unit>>>;
Placed IndexedIn(const Player& player, const Tile& corner, std::int32_t w, std::int32_t h, bool started) {
  Placed placed;
  const auto add = [&](const Tile& t, const std::shared_ptr<Unit>& u) { placed.emplace_back(t, u); };
  if (started) {
    player.UnitIndex.ForEachStartedIn(player.Units, corner.X, corner.Y, w, h, add);
  } else {
    player.UnitIndex.ForEachIn(player.Units, corner.X, corner.Y, w, h, add);
  }
  return placed;
}
Placed WalkedIn(const Player& player, const Tile& corner, std::int32_t w, std::int32_t h, bool started) {
  Placed placed;
  for (std::int32_t x = corner.X; x < corner.X + w; ++x) {
    for (std::int32_t y = corner.Y; y < corner.Y + h; ++y) {
      for (const auto& [id, unit] : player.Units) {
        const Tile at = started ? Tile(unit->RoundData->StartRoundPosition) : Tile(unit->Position);
        if (at == Tile(x, y)) placed.emplace_back(at, unit);
      }
    }
  }
  return placed;
}

// Every question on every tile of the map (and one tile off it) answers as the walk does, and so
// do the rectangles of a few corners and sizes (off the map too).
void ExpectAsWalk(const GameState& gs, const std::string& when) {
  for (const auto& [pid, player] : gs.Players) {
    for (const bool started : {false, true}) {
      for (const Tile corner : {Tile(0, 0), Tile(-1, -1), Tile(1, 2), Tile(3, 0)}) {
        for (const auto& [w, h] : {std::pair{kSide + 1, kSide + 1}, std::pair{2, 3}, std::pair{1, 1}, std::pair{0, 2}}) {
          ASSERT_EQ(IndexedIn(*player, corner, w, h, started), WalkedIn(*player, corner, w, h, started))
              << when << " in " << corner.ToString() << " " << w << "x" << h << (started ? " started" : "");
        }
      }
    }
  }
  for (std::int32_t x = -1; x < kSide; ++x) {
    for (std::int32_t y = 0; y < kSide; ++y) {
      const Tile tile{x, y};
      ASSERT_EQ(Q::GetUnitsInTile(gs, tile), WalkUnitsOn(gs, tile)) << when << " on " << tile.ToString();
      for (const auto& [pid, player] : gs.Players) {
        for (const bool moved : {false, true}) {
          std::shared_ptr<Unit> enemy;
          const bool has = Q::HasEnemyUnitOnTile(gs, player->Id, tile, enemy, moved);
          ASSERT_EQ(enemy, WalkEnemyOn(gs, player->Id, tile, moved)) << when << " on " << tile.ToString();
          ASSERT_EQ(has, enemy != Unit::None());
        }
        bool friendly = false;
        Units started, indexed;
        for (const auto& [id, unit] : player->Units) {
          friendly = friendly || unit->Position == tile;
          if (unit->RoundData->StartRoundPosition == tile) started.push_back(unit);
        }
        ASSERT_EQ(Q::HasFriendlyUnitOnTile(gs, player->Id, tile), friendly) << when << " on " << tile.ToString();
        player->UnitIndex.FindStarted(player->Units, tile, [&](const std::shared_ptr<Unit>& unit) {
          indexed.push_back(unit);
          return false;
        });
        ASSERT_EQ(indexed, started) << when << " started on " << tile.ToString();
      }
    }
  }
}

struct Board {
  TestStateBuilder b{kSide, kSide};
  std::vector<std::shared_ptr<Player>> players;
  std::mt19937 random{7};

  Board() {
    for (const char* id : {"A", "B", "C"}) players.push_back(b.AddPlayer(id));
    for (int i = 0; i < 12; ++i) Add();
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  Tile AnyTile() { return {Pick(kSide), Pick(kSide)}; }
  Player& AnyPlayer() { return *players[static_cast<std::size_t>(Pick(static_cast<int>(players.size())))]; }
  std::shared_ptr<Unit> AnyUnit(Player& player) {
    if (player.Units.Count() == 0) return nullptr;
    int n = Pick(player.Units.Count());
    for (const auto& [id, unit] : player.Units) {
      if (n-- == 0) return unit;
    }
    return nullptr;
  }
  std::shared_ptr<Unit> Add() { return b.AddUnit(AnyPlayer(), UnitTypeEnum::Warrior, AnyTile()); }
};

}  // namespace

// Moves, new round-start tiles, additions, removals, replacements, round flags and whole-table
// assignments, in a random order, each followed by every question on every tile.
TEST(TileUnitIndex, AnswersAsTheWalkThroughEveryChangeOfUnitsAndTables) {
  Board board;
  GameState& gs = board.b.State();
  ExpectAsWalk(gs, "built");
  Units removed;
  for (int step = 0; step < 300; ++step) {
    Player& player = board.AnyPlayer();
    auto unit = board.AnyUnit(player);
    const int op = board.Pick(10);
    const std::string when = "step " + std::to_string(step) + " op " + std::to_string(op);
    if (op <= 2 && unit) {
      unit->Position = board.AnyTile();
    } else if (op == 3) {
      board.Add();
    } else if (op == 4 && unit) {
      removed.push_back(unit);
      PlayersUnitsManagment::RemoveUnit(player, *unit);
    } else if (op == 5 && unit) {
      // The same id under a new record: the old record leaves the table but lives on.
      auto copy = BinarySerialization::GetCopy(unit);
      copy->Position = board.AnyTile();
      player.Units.Set(unit->Id, copy);
      removed.push_back(unit);
    } else if (op == 6 && unit) {
      unit->RoundData->IsMoved = !unit->RoundData->IsMoved;
    } else if (op == 7 && unit) {
      unit->RoundData->StartRoundPosition = board.AnyTile();
    } else if (op == 8 && unit) {
      unit->RoundData->Clear();  // the start tile becomes Tile::None, off the map
    } else if (!removed.empty()) {
      // A unit no longer in any table moves: no index may take it for one of its own.
      removed[static_cast<std::size_t>(board.Pick(static_cast<int>(removed.size())))]->Position = board.AnyTile();
    }
    ASSERT_NO_FATAL_FAILURE(ExpectAsWalk(gs, when));
  }
  // A table assigned whole, and a table emptied, are indexed again.
  Player& a = *board.players[0];
  Player& c = *board.players[2];
  a.Units = c.Units;
  ExpectAsWalk(gs, "assigned");
  PlayersUnitsManagment::ClearUnits(a);
  ExpectAsWalk(gs, "cleared");
}

// Copies and reads index their own units: moves on either side never show on the other, and a
// read state answers as its walk.
TEST(TileUnitIndex, CopiesAndReadsIndexTheirOwnUnits) {
  Board board;
  ServerGameState& source = board.b.State();
  ExpectAsWalk(source, "source");
  std::vector<std::shared_ptr<GameState>> copies{
      WorkingCopy::Make(source), BinarySerialization::GetCopy(board.b.StatePtr()),
      BinarySerialization::Deserialization<ServerGameState>(BinarySerialization::Serialization(board.b.StatePtr(), true), true)};
  for (std::size_t i = 0; i < copies.size(); ++i) {
    GameState& copy = *copies[i];
    const std::string which = "copy " + std::to_string(i);
    ExpectAsWalk(copy, which);
    for (int step = 0; step < 20; ++step) {
      std::vector<Player*> players;
      for (const auto& [pid, player] : copy.Players) players.push_back(player.get());
      if (auto unit = board.AnyUnit(*players[static_cast<std::size_t>(board.Pick(static_cast<int>(players.size())))])) {
        unit->Position = board.AnyTile();
      }
      if (auto unit = board.AnyUnit(board.AnyPlayer())) unit->Position = board.AnyTile();
      ASSERT_NO_FATAL_FAILURE(ExpectAsWalk(copy, which + " step " + std::to_string(step)));
      ASSERT_NO_FATAL_FAILURE(ExpectAsWalk(source, which + " source step " + std::to_string(step)));
    }
  }
}

// A unit that outlives its player (and so its player's index) still moves without harm.
TEST(TileUnitIndex, AUnitOutlivingItsIndexMovesFreely) {
  std::shared_ptr<Unit> kept;
  {
    Board board;
    kept = board.AnyUnit(*board.players[0]);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(Q::GetUnitsInTile(board.b.State(), kept->Position), WalkUnitsOn(board.b.State(), kept->Position));
  }
  kept->Position = {1, 1};
  EXPECT_EQ(Tile(kept->Position), Tile(1, 1));
}
