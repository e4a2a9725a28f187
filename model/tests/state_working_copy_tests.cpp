// The working copy a planning caller changes at will: the same state as the source, nothing
// but the settings shared with it, and cells that stay apart from the source's and each other's.
#include <gtest/gtest.h>

#include "model/state/game/WorkingCopy.h"
#include "model/state/map/MapData.h"
#include "state_samples.h"

using namespace StateSamples;

namespace {

std::shared_ptr<ServerGameState> WorkingCopyOf(const std::shared_ptr<ServerGameState>& state) {
  return WorkingCopy::Make(*state);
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
  for (const auto& c : cases) {
    auto state = SmallState();
    std::shared_ptr<Map::Cell> held;
    c.Arrange(*state->Map, held);
    auto copy = WorkingCopyOf(state);
    EXPECT_EQ(Json(copy), Json(state)) << c.Name;
    const auto& cells = copy->Map->MapCells;
    EXPECT_EQ(cells.Get(0, 0) == cells.Get(3, 2), c.SameCellAtBothPlaces) << c.Name;
    EXPECT_NE(cells.Get(0, 0), state->Map->MapCells.Get(0, 0)) << c.Name;
  }
}

TEST(StateWorkingCopy, AGridWithoutACellFailsAsTheRecordCopyDoes) {
  auto state = SmallState();
  state->Map->MapCells.SetCell(2, 2, nullptr);
  EXPECT_THROW(WorkingCopyOf(state), Common::IO::Serialize::SerializationError);
}
