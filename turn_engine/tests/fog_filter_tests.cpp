// The fog filter tested as an attacker would read it: every player's filtered state is written to
// JSON and searched for any record or cell detail of a tile that player cannot see.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StateJson.h"
#include "data_keepers/serialize/JsonValue.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"
#include "turn_engine/fog/CalculateFilterGameState.h"
#include "turn_engine/fog/CalculateFilterPhaseEvents.h"
#include "turn_engine/fog/FiltredGameStateConverter.h"

namespace TurnEngineTests {
namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState;
using Torvane::CoreGameLogic::CoreRules::FiltredGameStateConverter;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::UnitTypeEnum;
using Map::TerrainTypeEnum;

// FogWorld puts this id on all its cells, so meeting it in a filtered answer shows that a source
// cell came through.
constexpr int kHiddenDecoration = 770001;

// Three players on an 8 x 8 grassland. Each sees a different part of the map; every tile carries
// a desert with gold, a mountain and a marked decoration, so a leaked cell is easy to spot once
// the viewer's own tiles are reset to plain grassland in its answer.
struct FogWorld {
  Testing::TestStateBuilder b{8, 8};
  std::shared_ptr<Player> red, blue, green;

  FogWorld() {
    auto& map = *b.State().Map;
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) {
        auto& cell = *map.MapCells.Get(Tile(x, y));
        cell.TerrainTypeCell = TerrainTypeEnum::Desert;
        cell.ResourceType = Map::ResourceTypeEnum::Mine;
        cell.EnviromentResourceType = Map::EnviromentResourceTypeEnum::Mountain;
        cell.DecorationId = kHiddenDecoration;
        cell.Height = 2.5f;
        cell.HaveRoad = true;
      }
    }
    map.CapitalPositions = {Tile(1, 1), Tile(6, 6)};
    red = b.AddPlayer("Red");
    blue = b.AddPlayer("Blue");
    green = b.AddPlayer("Green", TypePlayerEnum::Bot);
    auto redCity = b.AddCity(*red, {1, 1});
    auto blueCity = b.AddCity(*blue, {3, 3});   // seen by red
    auto blueFar = b.AddCity(*blue, {6, 6});    // seen by nobody else
    // Each blue city gets one farm: (3, 4) lies inside red's sight and (6, 5) outside it, so the
    // count of buildings red receives can be checked.
    b.AddBuilding(*blueCity, BuildingTypeEnum::Farm, {3, 4});
    b.AddBuilding(*blueFar, BuildingTypeEnum::Farm, {6, 5});
    b.AddCity(*green, {6, 1});
    b.AddUnit(*red, UnitTypeEnum::Warrior, {1, 2});
    b.AddUnit(*red, UnitTypeEnum::Warrior, {7, 7});  // red's own unit outside its sight
    b.AddUnit(*blue, UnitTypeEnum::Warrior, {3, 2});  // in red's sight
    b.AddUnit(*blue, UnitTypeEnum::Warrior, {4, 2});  // one tile outside red's sight
    b.AddUnit(*blue, UnitTypeEnum::Archer, {6, 6});
    b.AddUnit(*green, UnitTypeEnum::Warrior, {6, 2});
    b.AddUnit(*green, UnitTypeEnum::Warrior, {3, 3});  // on blue's city tile, in red's sight
    // The rectangles include both corners: red gets x 0 to 3 and y 0 to 7, 32 tiles; blue gets 6 x
    // 6, 36 tiles; green gets 3 x 4, 12 tiles. Red and blue overlap on x 2 to 3 and y 2 to 7,
    // while red and green share nothing.
    See(*red, 0, 0, 3, 7);
    See(*blue, 2, 2, 7, 7);
    See(*green, 5, 0, 7, 3);
  }
  static void See(Player& p, int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) p.VisibleTerritory.Add(Tile(x, y));
    }
  }
};

using Common::IO::Serialize::Json;

// Every JSON object below the value, depth first.
void Objects(const Json& value, std::vector<Json>& out) {
  // The value itself is listed first when it is an object. Nested objects appear both inside their
  // parent's copy and as entries of their own, so the checks need to read only direct members.
  if (value.is_object()) {
    out.push_back(value);
    for (auto it = value.begin(); it != value.end(); ++it) Objects(it.value(), out);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) Objects(value[i], out);
  }
}

// A missing key gives a null Json. The type tests of the callers then simply fail, so an object
// without the key needs no special case.
Json Member(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? Json() : it.value();
}

bool HiddenMarker(const Json& cell) {
  // A value matches either as a number or as a name, so the check works whichever way the enum is
  // written to the JSON.
  const auto is = [&](const char* key, int number, const char* name) {
    const Json v = Member(cell, key);
    return (v.is_number() && v.get<double>() == number) || (v.is_string() && v.get<std::string>() == name);
  };
  const Json road = Member(cell, "HaveRoad");
  const Json height = Member(cell, "Height");
  // One marker is enough to report the cell, so a filter that blanks the terrain but leaves the
  // road or the height is still caught.
  return is("TerrainTypeCell", static_cast<int>(TerrainTypeEnum::Desert), "Desert") ||
         is("ResourceType", static_cast<int>(Map::ResourceTypeEnum::Mine), "Mine") ||
         is("EnviromentResourceType", static_cast<int>(Map::EnviromentResourceTypeEnum::Mountain), "Mountain") ||
         is("DecorationId", kHiddenDecoration, "") || (road.is_boolean() && road.get<bool>()) ||
         (height.is_number() && height.get<double>() != 0);
}

// Runs the filter once per player and searches the whole JSON text of the answer, so a hidden
// record is found wherever it was written, not just in the player lists.
TEST(FogFilter, NothingOfAnUnseenTileSurvivesInAnyPlayersJson) {
  FogWorld w;
  const std::string before = StateJson(w.b.State());
  for (const auto& viewer : {w.red, w.blue, w.green}) {
    // The viewer's visible cells are the source's objects: mark them plain so that any marked
    // cell left in the answer is a hidden one.
    auto& state = w.b.State();
    // Holds the address of each visible cell with its old value, copied before the cell is
    // overwritten. Without the restore at the end of the pass, tile (0, 0), plain for red, would
    // stay plain for blue, and a leak of it would go unnoticed.
    std::vector<std::pair<Map::Cell*, Map::Cell>> restore;
    for (const Tile& t : viewer->VisibleTerritory) {
      auto& cell = *state.Map->MapCells.Get(t);
      restore.emplace_back(&cell, cell);
      cell = Map::Cell();
      cell.TerrainTypeCell = TerrainTypeEnum::Grassland;
    }
    // Taken after the cells were made plain, so the later comparison shows changes made by the
    // filter and not those made by the test.
    const std::string seenSource = StateJson(state);

    auto filtered = CalculateFilterGameState::Calculate(state, viewer->Id, true);
    const auto document = Common::IO::Serialize::JsonDocument::Parse(StateJson(*filtered));

    // Sorts the other players' units and cities by whether the viewer sees their tile. Of those
    // placed by FogWorld, red has three shown (blue's city and green's unit at (3, 3), blue's unit
    // at (3, 2)) and five hidden. Green has none shown and eight hidden.
    std::set<std::string> hidden, shown;
    for (const auto& [id, p] : state.Players) {
      if (id == viewer->Id) continue;
      for (const auto& [uid, u] : p->Units) {
        (viewer->VisibleTerritory.Contains(u->Position) ? shown : hidden).insert(uid.ToString());
      }
      for (const auto& [cid, c] : p->Cities) {
        (viewer->VisibleTerritory.Contains(c->Position) ? shown : hidden).insert(cid.ToString());
      }
    }
    // With no hidden record, the search below would pass without testing anything.
    ASSERT_FALSE(hidden.empty());
    std::vector<Json> objects;
    Objects(document.Root(), objects);
    std::set<std::string> found;
    int cells = 0;
    for (const Json& o : objects) {
      // Only string ids are collected. The set also takes in ids of objects that are neither units
      // nor cities, which does no harm because it is only asked about known ids.
      if (const Json id = Member(o, "Id"); id.is_string()) {
        EXPECT_EQ(hidden.count(id.get<std::string>()), 0u) << viewer->Id.ToString() << " reads a hidden record "
                                                           << id.get<std::string>();
        found.insert(id.get<std::string>());
      }
      if (o.contains("TerrainTypeCell")) {
        ++cells;
        EXPECT_FALSE(HiddenMarker(o)) << viewer->Id.ToString() << " reads a hidden cell " << o.dump();
      }
    }
    // Hidden cells must stay in the answer as blanked entries: 8 x 8 gives 64. This also proves
    // that the marker check above really met the cells.
    EXPECT_EQ(cells, 64);
    // The other direction: a filter that removed too much would pass the hidden checks but fail
    // here. As found is a set, 1 means present, not present exactly once.
    for (const auto& id : shown) EXPECT_EQ(found.count(id), 1u) << "a visible record is missing: " << id;
    // The viewer's own record is not filtered: its unit outside its sight stays.
    EXPECT_EQ(filtered->Players.At(viewer->Id), viewer);
    EXPECT_EQ(StateJson(state), seenSource);  // the source is unchanged

    for (auto& [cell, value] : restore) *cell = value;
  }
  // Confirms that the restores put all cells back and that no pass left a trace in the source.
  EXPECT_EQ(StateJson(w.b.State()), before);
}

TEST(FogFilter, AnEnemyCityInViewKeepsItsBuildingsAndOthersKeepTheirEconomy) {
  FogWorld w;
  w.blue->Coins.SetValue(41);
  w.blue->Technologies.Add(CoreGameEnums::TechnologyEnum::Fishing);
  auto filtered = CalculateFilterGameState::Calculate(w.b.State(), w.red->Id, true);
  const auto& blue = *filtered->Players.At(w.blue->Id);
  // The addresses must differ: blue's record has to be a copy, since removing units from the
  // source object would change the real match.
  ASSERT_NE(&blue, w.blue.get());
  // Blue owns two cities and three units. Red sees only the city at (3, 3) and the unit at (3, 2);
  // the unit at (4, 2) is one column past red's last, x = 3.
  ASSERT_EQ(blue.Cities.Count(), 1);
  const auto& city = *blue.Cities.begin()->second;
  EXPECT_EQ(city.Position, Tile(3, 3));
  EXPECT_EQ(city.Buildings.Count(), 1);
  ASSERT_EQ(blue.Units.Count(), 1);
  EXPECT_EQ(blue.Units.begin()->second->Position, Tile(3, 2));
  EXPECT_EQ(blue.Coins.GetValue(), 41);
  EXPECT_TRUE(blue.Technologies.Contains(CoreGameEnums::TechnologyEnum::Fishing));
  EXPECT_EQ(w.blue->Units.Count(), 3);  // the source player keeps everything
  // Tile (5, 5) is outside red's sight, so the answer shows Unknown while the source cell keeps
  // its desert.
  EXPECT_EQ(filtered->Map->MapCells.Get(Tile(5, 5))->TerrainTypeCell, TerrainTypeEnum::Unknown);
  EXPECT_EQ(w.b.State().Map->MapCells.Get(Tile(5, 5))->TerrainTypeCell, TerrainTypeEnum::Desert);
  // Capital positions are not filtered: red receives (6, 6) as well, although it does not see that
  // tile.
  EXPECT_EQ(filtered->Map->CapitalPositions, w.b.State().Map->CapitalPositions);
  EXPECT_EQ(filtered->GameSettings, w.b.State().GameSettings);
  EXPECT_EQ(filtered->CompleteStatus, CoreGameEnums::CompleteStatusEnum::None);
}

TEST(FogFilter, WholeMapWithoutFogOrInTestRooms) {
  FogWorld w;
  const auto whole = [&](const std::shared_ptr<GameState>& s) {
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) {
        // Compares what Get returns, not the cells' contents, so an unfiltered answer has to share
        // the source's cell objects.
        if (s->Map->MapCells.Get(Tile(x, y)) != w.b.State().Map->MapCells.Get(Tile(x, y))) return false;
      }
    }
    return s->Players.At(w.blue->Id)->Units.Count() == 3 && s->Players.At(w.blue->Id)->Cities.Count() == 2;
  };
  EXPECT_FALSE(whole(FiltredGameStateConverter::GetFilterGameState(w.b.State(), w.red->Id)));
  EXPECT_TRUE(whole(CalculateFilterGameState::Calculate(w.b.State(), w.red->Id, false)));
  w.b.State().GameInfo->IsTestRoom = true;
  EXPECT_TRUE(whole(FiltredGameStateConverter::GetFilterGameState(w.b.State(), w.red->Id)));
  // The test room is switched off first, so that DisabledFog alone accounts for the whole map,
  // even with the last argument true.
  w.b.State().GameInfo->IsTestRoom = false;
  w.b.State().GameInfo->DisabledFog = true;
  EXPECT_TRUE(whole(CalculateFilterGameState::Calculate(w.b.State(), w.red->Id, true)));
  // DisabledFog is still on here, so an unknown player is rejected even when the map would not be
  // filtered.
  EXPECT_THROW(CalculateFilterGameState::Calculate(w.b.State(), "nobody", true), std::out_of_range);

  auto result = std::make_shared<NetworkCommunication::ResultPhaseData>();
  EXPECT_EQ(Torvane::CoreGameLogic::CoreRules::CalculateFilterPhaseEvents::GetFilterPhases(result, w.b.State(),
                                                                                          w.red->Id),
            result);
}

}  // namespace
}  // namespace TurnEngineTests
