// The working copy a planning caller changes at will: the same state as the source, nothing
// but the settings shared with it, and cells that stay apart from the source's and each other's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/state/game/WorkingCopy.h"
#include "model/state/map/MapData.h"
#include "state_samples.h"

using namespace StateSamples;

namespace {

std::shared_ptr<ServerGameState> WorkingCopyOf(const std::shared_ptr<ServerGameState>& state) {
  return WorkingCopy::Make(*state);
}

// The cell block of a copy of the small state, let go of and kept.
WorkingCopy::KeptCells KeptCellsOfTheSmallMap() {
  WorkingCopy::KeptCells kept;
  WorkingCopy::Release(WorkingCopy::Make(*SmallState(), &kept), kept);
  EXPECT_FALSE(kept.Empty());
  return kept;
}

}  // namespace

TEST(StateWorkingCopy, SameStateOwnRecordsSharedSettings) {
  auto state = SmallState();
  if (!state->GameSettings) state->GameSettings = std::make_shared<GameSettings::GameStateSettings>();
  auto copy = WorkingCopyOf(state);
  EXPECT_EQ(Json(copy), Json(state));
  EXPECT_EQ(copy->GameSettings, state->GameSettings);
  EXPECT_NE(copy->Map, state->Map);
  EXPECT_NE(copy->Players.At(PlayerId("A1")), state->Players.At(PlayerId("A1")));
  const auto& bert = *copy->Players.At(PlayerId("B2"));
  EXPECT_EQ(bert.Units.begin()->second->Attribute, std::next(bert.Units.begin())->second->Attribute);
  // Each cell is the copy's own: writing one changes neither the source nor a neighbour.
  copy->Map->MapCells.Get(1, 1)->HaveRoad = true;
  copy->Map->MapCells.Get(2, 1)->TerrainTypeCell = Map::TerrainTypeEnum::Grassland;
  EXPECT_FALSE(state->Map->MapCells.Get(1, 1)->HaveRoad);
  EXPECT_FALSE(copy->Map->MapCells.Get(2, 2)->HaveRoad);
  EXPECT_EQ(state->Map->MapCells.Get(2, 1)->TerrainTypeCell, Map::TerrainTypeEnum::DeepWater);
  EXPECT_EQ(copy->Map->MapCells.Get(1, 1)->TerrainTypeCell, Map::TerrainTypeEnum::Grassland);
  // The copy outlives its source.
  state.reset();
  EXPECT_TRUE(copy->Map->MapCells.Get(1, 1)->HaveRoad);
}

TEST(StateWorkingCopy, CellsReferencedMoreThanOnceCopyAsTheRecordCopyDoes) {
  struct Case {
    const char* Name;
    std::function<void(Map::MapData&, std::shared_ptr<Map::Cell>&)> Arrange;
    bool SameCellAtBothPlaces;
  };
  const Case cases[] = {
      {"one cell at two places", [](Map::MapData& m, auto&) { m.MapCells.SetCell(3, 2, m.MapCells.Get(0, 0)); }, true},
      {"a cell also held outside the state", [](Map::MapData& m, auto& held) { held = m.MapCells.Get(0, 0); }, false},
  };
  // With the cell block of an earlier copy kept, too: the walk that refills it finds the cell
  // at two places.
  for (const auto& c : cases) {
    for (bool withKeptCells : {false, true}) {
      WorkingCopy::KeptCells kept = KeptCellsOfTheSmallMap();
      auto state = SmallState();
      std::shared_ptr<Map::Cell> held;
      c.Arrange(*state->Map, held);
      auto copy = WorkingCopy::Make(*state, withKeptCells ? &kept : nullptr);
      EXPECT_EQ(Json(copy), Json(state)) << c.Name;
      const auto& cells = copy->Map->MapCells;
      EXPECT_EQ(cells.Get(0, 0) == cells.Get(3, 2), c.SameCellAtBothPlaces) << c.Name;
      EXPECT_NE(cells.Get(0, 0), state->Map->MapCells.Get(0, 0)) << c.Name;
    }
  }
}

TEST(StateWorkingCopy, AGridWithoutACellFailsAsTheRecordCopyDoes) {
  for (bool withKeptCells : {false, true}) {
    WorkingCopy::KeptCells kept = KeptCellsOfTheSmallMap();
    auto state = SmallState();
    state->Map->MapCells.SetCell(2, 2, nullptr);
    EXPECT_THROW(WorkingCopy::Make(*state, withKeptCells ? &kept : nullptr), Common::IO::Serialize::SerializationError);
  }
}

// The players' tile sets share their indexes with the source until the copy changes them: a
// change through the copy never reaches the source, and the copy's look-ups follow its changes.
TEST(StateWorkingCopy, ChangingAPlayersTileSetsLeavesTheSourceAlone) {
  using SetOf = TileSet Player::*;
  const std::pair<const char*, SetOf> sets[] = {
      {"owned", &Player::OwnedTerritory},
      {"explored", &Player::ExploredTerritory},
      {"visible", &Player::VisibleTerritory},
      {"one-time visible", &Player::OneTimeVisibleTerritory},
  };
  for (const auto& [name, member] : sets) {
    auto state = SmallState();
    auto& sourceSet = (*state->Players.At(PlayerId("A1"))).*member;
    for (int x = 0; x < 20; ++x) sourceSet.Add(Tile(x, 40));  // enough tiles for an index
    const std::string before = Json(state);
    auto copy = WorkingCopyOf(state);
    auto& copySet = (*copy->Players.At(PlayerId("A1"))).*member;
    copySet.Add(Tile(90, 90));
    copySet.Remove(Tile(3, 40));
    copySet.Set(copySet.IndexOf(Tile(0, 40)), Tile(91, 91));
    EXPECT_EQ(Json(state), before) << name;
    EXPECT_TRUE(sourceSet.Contains(Tile(3, 40))) << name;
    EXPECT_TRUE(sourceSet.Contains(Tile(0, 40))) << name;
    EXPECT_FALSE(sourceSet.Contains(Tile(90, 90))) << name;
    EXPECT_FALSE(copySet.Contains(Tile(3, 40))) << name;
    EXPECT_FALSE(copySet.Contains(Tile(0, 40))) << name;
    EXPECT_TRUE(copySet.Contains(Tile(91, 91))) << name;
    // And the other way round: the source's changes stay out of the copy.
    sourceSet.Add(Tile(92, 92));
    EXPECT_FALSE(copySet.Contains(Tile(92, 92))) << name;
  }
}

// Every tile set of a state (a player's four, a city's two, a map territory's two, the map's
// path tiles) is shared by a working copy and by a record copy, and by their copies, until one of
// them changes it: a change through any one state never shows in the others, which keep sharing.
TEST(StateWorkingCopy, EveryTileSetIsSharedUntilOneStateChangesIt) {
  using SetOf = std::function<TileSet&(ServerGameState&)>;
  const auto player = [](ServerGameState& s) -> Player& { return *s.Players.At(PlayerId("A1")); };
  const std::pair<const char*, SetOf> sets[] = {
      {"owned", [&](ServerGameState& s) -> TileSet& { return player(s).OwnedTerritory; }},
      {"explored", [&](ServerGameState& s) -> TileSet& { return player(s).ExploredTerritory; }},
      {"visible", [&](ServerGameState& s) -> TileSet& { return player(s).VisibleTerritory; }},
      {"one-time visible", [&](ServerGameState& s) -> TileSet& { return player(s).OneTimeVisibleTerritory; }},
      {"city territory", [&](ServerGameState& s) -> TileSet& { return player(s).Cities.begin()->second->Territory; }},
      {"city extended", [&](ServerGameState& s) -> TileSet& { return player(s).Cities.begin()->second->ExtendedTerritory; }},
      {"map territory", [](ServerGameState& s) -> TileSet& { return s.Map->AllCityTerritoryData.At(Tile(1, 1))->BaseTerritory; }},
      {"map extended", [](ServerGameState& s) -> TileSet& { return s.Map->AllCityTerritoryData.At(Tile(1, 1))->ExtendedTerritory; }},
      {"path tiles", [](ServerGameState& s) -> TileSet& { return s.Map->PathTiles; }},
  };
  const std::pair<const char*, std::function<std::shared_ptr<ServerGameState>(const std::shared_ptr<ServerGameState>&)>> ways[] = {
      {"working copy", WorkingCopyOf},
      {"record copy", [](const std::shared_ptr<ServerGameState>& s) { return BinarySerialization::GetCopy(s); }},
  };
  for (const auto& [name, setOf] : sets) {
    for (const auto& [way, copyOf] : ways) {
      for (int changed = 0; changed < 3; ++changed) {
        const std::string what = std::string(name) + " / " + way + " / state " + std::to_string(changed);
        auto source = SmallState();
        for (int x = 0; x < 20; ++x) setOf(*source).Add(Tile(x, 40));  // enough tiles for an index
        auto copy = copyOf(source);
        auto copyOfCopy = copyOf(copy);
        std::shared_ptr<ServerGameState> states[] = {source, copy, copyOfCopy};
        std::string before[3];
        for (int k = 0; k < 3; ++k) before[k] = Json(states[k]);
        ASSERT_TRUE(setOf(*copy).SharesElementsWith(setOf(*source))) << what;
        ASSERT_TRUE(setOf(*copyOfCopy).SharesElementsWith(setOf(*source))) << what;
        TileSet& set = setOf(*states[changed]);
        set.Add(Tile(90, 90));
        set.Remove(Tile(3, 40));
        EXPECT_TRUE(set.Contains(Tile(90, 90))) << what;
        EXPECT_FALSE(set.Contains(Tile(3, 40))) << what;
        for (int k = 0; k < 3; ++k) {
          if (k == changed) continue;
          EXPECT_EQ(Json(states[k]), before[k]) << what << ", state " << k;
          EXPECT_TRUE(setOf(*states[k]).Contains(Tile(3, 40))) << what << ", state " << k;
          EXPECT_FALSE(setOf(*states[k]).Contains(Tile(90, 90))) << what << ", state " << k;
        }
        const int first = changed == 0 ? 1 : 0, second = changed == 2 ? 1 : 2;
        EXPECT_TRUE(setOf(*states[first]).SharesElementsWith(setOf(*states[second]))) << what;
      }
    }
  }
}

// A kept cell block is refilled by the next copy: the copy then equals a fresh one, the writes
// made in the earlier copy are gone, and writes on either side stay on their side. A block that
// something else still reaches, or one of another size, is not kept or not taken.
TEST(StateWorkingCopy, AKeptCellBlockIsRefilledAsAFreshCopyWouldBe) {
  auto state = SmallState();
  WorkingCopy::KeptCells kept;
  auto first = WorkingCopy::Make(*state, &kept);
  const Map::Cell* block = first->Map->MapCells.Get(0, 0).get();
  first->Map->MapCells.Get(2, 2)->HaveRoad = true;  // a write the next copy must not show
  WorkingCopy::Release(std::move(first), kept);
  ASSERT_FALSE(kept.Empty());
  state->Map->MapCells.Get(3, 0)->TerrainTypeCell = Map::TerrainTypeEnum::Desert;

  auto second = WorkingCopy::Make(*state, &kept);
  EXPECT_TRUE(kept.Empty());
  EXPECT_EQ(second->Map->MapCells.Get(0, 0).get(), block);
  EXPECT_EQ(Json(second), Json(WorkingCopy::Make(*state)));
  second->Map->MapCells.Get(1, 2)->HaveRoad = true;
  EXPECT_FALSE(state->Map->MapCells.Get(1, 2)->HaveRoad);
  state->Map->MapCells.Get(1, 0)->HaveRoad = true;
  EXPECT_FALSE(second->Map->MapCells.Get(1, 0)->HaveRoad);

  // A cell held beyond the copy keeps the block out of reuse, and keeps its own value.
  const auto held = second->Map->MapCells.Get(1, 2);
  WorkingCopy::Release(std::move(second), kept);
  EXPECT_TRUE(kept.Empty());
  EXPECT_TRUE(held->HaveRoad);

  // A copy held elsewhere is not robbed of its cells.
  auto third = WorkingCopy::Make(*state, &kept);
  const auto alsoHeld = third;
  WorkingCopy::Release(std::move(third), kept);
  EXPECT_TRUE(kept.Empty());
  EXPECT_EQ(alsoHeld->Map->MapCells.MapTile.size(), 12u);

  // Kept cells of another size are left alone and the copy makes its own block.
  auto fourth = WorkingCopy::Make(*state, &kept);
  WorkingCopy::Release(std::move(fourth), kept);
  ASSERT_FALSE(kept.Empty());
  auto larger = SmallState();
  larger->Map->Width = 5;
  larger->Map->MapCells.Init(5, 3);
  auto fifth = WorkingCopy::Make(*larger, &kept);
  EXPECT_FALSE(kept.Empty());
  EXPECT_EQ(Json(fifth), Json(larger));
}
