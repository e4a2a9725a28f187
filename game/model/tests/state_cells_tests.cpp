// Map cell lists that do not fit their map size, through every form of the state.
#include <gtest/gtest.h>

#include "json_text.h"
#include "model/state/map/MapGrid.h"
#include "state_samples.h"

using namespace StateSamples;
using Torvane::CommonsEntity::Map::MapCells;

// A stored, wire or level-file map whose cell list does not fit its size is refused by every
// form (indexing such a grid read and wrote past its list).
TEST(StateRoundTrip, MapCellsThatDoNotFitTheirSizeAreRefused) {
  using nlohmann::ordered_json;
  auto cells = std::make_shared<MapCells>();
  cells->Init(3, 2);
  const ordered_json good = JsonText::Parse(JsonSerialization::Serialization(cells));
  auto list = [](ordered_json& j) -> ordered_json& {
    return j["MapTile"].is_array() ? j["MapTile"] : j["MapTile"]["$values"];
  };
  const std::vector<std::pair<const char*, std::function<void(ordered_json&)>>> edits = {
      {"a cell short", [&](ordered_json& j) { list(j).erase(list(j).size() - 1); }},
      {"wider than its cells", [](ordered_json& j) { j["width"] = 4; }},
      {"a null cell", [&](ordered_json& j) { list(j)[2] = nullptr; }},
      {"negative sizes", [](ordered_json& j) { j["width"] = -3, j["height"] = -2; }},
  };
  for (const auto& [name, edit] : edits) {
    ordered_json bad = good;
    edit(bad);
    try {
      JsonSerialization::Deserialization<MapCells>(JsonText::Dump(bad));
      ADD_FAILURE() << name << ": read";
    } catch (const Common::IO::Serialize::SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find("MapTile"), std::string::npos) << name << ": " << e.what();
    }
  }
  EXPECT_NO_THROW(JsonSerialization::Deserialization<MapCells>(JsonText::Dump(good)));

  // The object-graph form, the copy and a whole state name the member too.
  cells->width = 4;
  EXPECT_THROW(cells->Get(3, 0), std::out_of_range);
  const std::string stream = BinarySerialization::Serialization(cells, false);
  EXPECT_THROW(BinarySerialization::Deserialization<MapCells>(stream, false), Common::IO::Serialize::SerializationError);
  EXPECT_THROW(BinarySerialization::GetCopy(cells), Common::IO::Serialize::SerializationError);
  auto state = SmallState();
  state->Map->MapCells.height = 4;
  try {
    JsonSerialization::Deserialization<GameState>(Json(state));
    ADD_FAILURE() << "a state with a short cell list was read";
  } catch (const Common::IO::Serialize::SerializationError& e) {
    EXPECT_NE(std::string(e.what()).find("MapCells"), std::string::npos) << e.what();
  }
}

// The flat grid the rules and the bots index map-sized tables with: cell x * height + y, and no
// cell at all for a map with a side of zero or less.
TEST(StateMapGrid, CellsAndContainsFollowTheMapShape) {
  using Torvane::CommonsEntity::Map::MapGrid;
  using Torvane::CommonsEntity::CoreGame::Tile;
  const MapGrid grid(3, 2);
  EXPECT_EQ(grid.Cells(), 6u);
  std::vector<bool> seen(grid.Cells(), false);
  for (std::int32_t x = 0; x < 3; ++x) {
    for (std::int32_t y = 0; y < 2; ++y) {
      ASSERT_TRUE(grid.Contains(Tile(x, y)));
      ASSERT_LT(grid.Cell(Tile(x, y)), grid.Cells());
      EXPECT_FALSE(seen[grid.Cell(x, y)]) << x << "," << y;
      seen[grid.Cell(x, y)] = true;
    }
  }
  EXPECT_EQ(grid.Cell(Tile(2, 1)), 5u);
  EXPECT_EQ(grid.Cell(Tile(1, 0)), 2u);
  for (const Tile& off : {Tile(-1, 0), Tile(0, -1), Tile(3, 0), Tile(0, 2), Tile::None}) {
    EXPECT_FALSE(grid.Contains(off)) << off.X << "," << off.Y;
  }
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {5, -1}, {-3, -2}}) {
    const MapGrid empty(w, h);
    EXPECT_EQ(empty.Cells(), 0u) << w << "x" << h;
    EXPECT_FALSE(empty.Contains(0, 0)) << w << "x" << h;
    EXPECT_EQ(empty, MapGrid()) << w << "x" << h;
  }
}
