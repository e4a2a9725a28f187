// Map cell lists that do not fit their map size, through every form of the state.
#include <gtest/gtest.h>

#include "state_samples.h"

using namespace StateSamples;
using Torvane::CommonsEntity::Map::MapCells;

// A stored, wire or level-file map whose cell list does not fit its size is refused by every
// form (indexing such a grid read and wrote past its list).
TEST(StateRoundTrip, MapCellsThatDoNotFitTheirSizeAreRefused) {
  using nlohmann::ordered_json;
  auto cells = std::make_shared<MapCells>();
  cells->Init(3, 2);
  const ordered_json good = ordered_json::parse(JsonSerialization::Serialization(cells));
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
      JsonSerialization::Deserialization<MapCells>(bad.dump());
      ADD_FAILURE() << name << ": read";
    } catch (const Common::IO::Serialize::SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find("MapTile"), std::string::npos) << name << ": " << e.what();
    }
  }
  EXPECT_NO_THROW(JsonSerialization::Deserialization<MapCells>(good.dump()));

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
