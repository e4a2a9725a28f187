// The fog filter tested as an attacker would read it: every player's filtered state is written to
// JSON and searched for any record or cell detail of a tile that player cannot see.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StateJson.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "data_keepers/serialize/JsonValue.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/InspirationPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/results/RangeDamage.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "turn_engine/fog/CalculateFilterGameState.h"
#include "turn_engine/fog/CalculateFilterPhaseEvents.h"
#include "turn_engine/fog/FiltredGameStateConverter.h"

namespace TurnEngineTests {
namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::UnitTypeEnum;
using ::Common::Guid;
using Map::TerrainTypeEnum;
using Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState;
using Torvane::CoreGameLogic::CoreRules::FiltredGameStateConverter;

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
    auto blueCity = b.AddCity(*blue, {3, 3});  // seen by red
    auto blueFar = b.AddCity(*blue, {6, 6});   // seen by nobody else
    b.AddBuilding(*blueCity, BuildingTypeEnum::Farm, {3, 4});
    b.AddBuilding(*blueFar, BuildingTypeEnum::Farm, {6, 5});
    b.AddCity(*green, {6, 1});
    b.AddUnit(*red, UnitTypeEnum::Warrior, {1, 2});
    b.AddUnit(*red, UnitTypeEnum::Warrior, {7, 7});   // red's own unit outside its sight
    b.AddUnit(*blue, UnitTypeEnum::Warrior, {3, 2});  // in red's sight
    b.AddUnit(*blue, UnitTypeEnum::Warrior, {4, 2});  // one tile outside red's sight
    b.AddUnit(*blue, UnitTypeEnum::Archer, {6, 6});
    b.AddUnit(*green, UnitTypeEnum::Warrior, {6, 2});
    b.AddUnit(*green, UnitTypeEnum::Warrior, {3, 3});  // on blue's city tile, in red's sight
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
  if (value.is_object()) {
    out.push_back(value);
    for (auto it = value.begin(); it != value.end(); ++it) Objects(it.value(), out);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) Objects(value[i], out);
  }
}

Json Member(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? Json() : it.value();
}

bool HiddenMarker(const Json& cell) {
  const auto is = [&](const char* key, int number, const char* name) {
    const Json v = Member(cell, key);
    return (v.is_number() && v.get<double>() == number) || (v.is_string() && v.get<std::string>() == name);
  };
  const Json road = Member(cell, "HaveRoad");
  const Json height = Member(cell, "Height");
  return is("TerrainTypeCell", static_cast<int>(TerrainTypeEnum::Desert), "Desert") ||
         is("ResourceType", static_cast<int>(Map::ResourceTypeEnum::Mine), "Mine") ||
         is("EnviromentResourceType", static_cast<int>(Map::EnviromentResourceTypeEnum::Mountain), "Mountain") ||
         is("DecorationId", kHiddenDecoration, "") || (road.is_boolean() && road.get<bool>()) ||
         (height.is_number() && height.get<double>() != 0);
}

TEST(FogFilter, NothingOfAnUnseenTileSurvivesInAnyPlayersJson) {
  FogWorld w;
  const std::string before = StateJson(w.b.State());
  for (const auto& viewer : {w.red, w.blue, w.green}) {
    // The viewer's visible cells are the source's objects: mark them plain so that any marked
    // cell left in the answer is a hidden one.
    auto& state = w.b.State();
    std::vector<std::pair<Map::Cell*, Map::Cell>> restore;
    for (const Tile& t : viewer->VisibleTerritory) {
      auto& cell = *state.Map->MapCells.Get(t);
      restore.emplace_back(&cell, cell);
      cell = Map::Cell();
      cell.TerrainTypeCell = TerrainTypeEnum::Grassland;
    }
    const std::string seenSource = StateJson(state);

    auto filtered = CalculateFilterGameState::Calculate(state, viewer->Id, true);
    const auto document = Common::IO::Serialize::JsonDocument::Parse(StateJson(*filtered));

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
    ASSERT_FALSE(hidden.empty());
    std::vector<Json> objects;
    Objects(document.Root(), objects);
    std::set<std::string> found;
    int cells = 0;
    for (const Json& o : objects) {
      if (const Json id = Member(o, "Id"); id.is_string()) {
        EXPECT_EQ(hidden.count(id.get<std::string>()), 0u)
            << viewer->Id.ToString() << " reads a hidden record " << id.get<std::string>();
        found.insert(id.get<std::string>());
      }
      if (o.contains("TerrainTypeCell")) {
        ++cells;
        EXPECT_FALSE(HiddenMarker(o)) << viewer->Id.ToString() << " reads a hidden cell " << o.dump();
      }
    }
    EXPECT_EQ(cells, 64);
    for (const auto& id : shown) EXPECT_EQ(found.count(id), 1u) << "a visible record is missing: " << id;
    // The viewer's own record is not filtered: its unit outside its sight stays.
    EXPECT_EQ(filtered->Players.At(viewer->Id), viewer);
    EXPECT_EQ(StateJson(state), seenSource);  // the source is unchanged

    for (auto& [cell, value] : restore) *cell = value;
  }
  EXPECT_EQ(StateJson(w.b.State()), before);
}

TEST(FogFilter, AnEnemyInViewShowsItsVisibleRecordsAndItsCardButNoSecrets) {
  FogWorld w;
  w.blue->Coins.SetValue(41);
  w.blue->Technologies.Add(CoreGameEnums::TechnologyEnum::Fishing);
  w.blue->ExploredTerritory.Add(Tile(5, 5));
  w.blue->OwnedTerritory.Add(Tile(3, 3));
  w.blue->OwnedTerritory.Add(Tile(5, 5));
  w.blue->RoundData->IsInspiration = true;
  w.blue->Tribe = TribesEnum::Persians;
  auto blueCity = w.blue->Cities.begin()->second;
  w.b.AddBuilding(*blueCity, BuildingTypeEnum::Farm, {4, 3});  // next to the city, out of red's sight
  blueCity->RoundData->UnitCreated.Set(true);
  w.blue->Units.begin()->second->RoundData->IsMoved = true;
  w.blue->Units.begin()->second->RoundData->StartRoundPosition = Tile(3, 1);  // came from out of sight

  auto filtered = CalculateFilterGameState::Calculate(w.b.State(), w.red->Id, true);
  const auto& blue = *filtered->Players.At(w.blue->Id);
  ASSERT_NE(&blue, w.blue.get());
  EXPECT_EQ(blue.PlayerName, w.blue->PlayerName);
  EXPECT_EQ(blue.Tribe, TribesEnum::Persians);
  EXPECT_EQ(blue.Index, w.blue->Index);
  ASSERT_EQ(blue.Cities.Count(), 1);
  const auto& city = *blue.Cities.begin()->second;
  EXPECT_EQ(city.Position, Tile(3, 3));
  ASSERT_EQ(city.Buildings.Count(), 1);
  EXPECT_EQ(city.Buildings.begin()->second->Position, Tile(3, 4));
  EXPECT_FALSE(city.RoundData->UnitCreated.Get());
  ASSERT_EQ(blue.Units.Count(), 1);
  EXPECT_EQ(blue.Units.begin()->second->Position, Tile(3, 2));
  EXPECT_FALSE(blue.Units.begin()->second->RoundData->IsMoved);
  // Its round start is given as where it is seen (the walk rules of the viewer's client read it),
  // never where it came from.
  EXPECT_EQ(blue.Units.begin()->second->RoundData->StartRoundPosition, Tile(3, 2));
  EXPECT_EQ(blue.Units.begin()->second->RoundData->StartRoundTypeUnit, blue.Units.begin()->second->UnitType);
  EXPECT_EQ(blue.Coins.GetValue(), 0);
  EXPECT_EQ(blue.Technologies.Count(), 0);
  EXPECT_EQ(blue.ExploredTerritory.Count(), 0);
  EXPECT_EQ(blue.VisibleTerritory.Count(), 0);
  EXPECT_TRUE(blue.OwnedTerritory.Contains(Tile(3, 3)));
  for (const Tile& t : blue.OwnedTerritory) EXPECT_TRUE(w.red->VisibleTerritory.Contains(t)) << t.X << "," << t.Y;
  EXPECT_FALSE(blue.RoundData->IsInspiration);
  // The source keeps everything.
  EXPECT_EQ(w.blue->Units.Count(), 3);
  EXPECT_EQ(blueCity->Buildings.Count(), 2);
  EXPECT_TRUE(blueCity->RoundData->UnitCreated.Get());
  EXPECT_EQ(w.blue->Coins.GetValue(), 41);
  EXPECT_EQ(filtered->Map->MapCells.Get(Tile(5, 5))->TerrainTypeCell, TerrainTypeEnum::Unknown);
  EXPECT_EQ(w.b.State().Map->MapCells.Get(Tile(5, 5))->TerrainTypeCell, TerrainTypeEnum::Desert);
  // Only the capital site red has seen is listed.
  EXPECT_EQ(filtered->Map->CapitalPositions, std::vector<Tile>{Tile(1, 1)});
  w.red->ExploredTerritory.Add(Tile(6, 6));
  EXPECT_EQ(CalculateFilterGameState::Calculate(w.b.State(), w.red->Id, true)->Map->CapitalPositions,
            w.b.State().Map->CapitalPositions);
  EXPECT_EQ(filtered->GameSettings, w.b.State().GameSettings);
  EXPECT_EQ(filtered->CompleteStatus, CoreGameEnums::CompleteStatusEnum::None);
}

TEST(FogFilter, WholeMapWithoutFogOrInTestRooms) {
  FogWorld w;
  const auto whole = [&](const std::shared_ptr<GameState>& s) {
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) {
        if (s->Map->MapCells.Get(Tile(x, y)) != w.b.State().Map->MapCells.Get(Tile(x, y))) return false;
      }
    }
    return s->Players.At(w.blue->Id)->Units.Count() == 3 && s->Players.At(w.blue->Id)->Cities.Count() == 2;
  };
  EXPECT_FALSE(whole(FiltredGameStateConverter::GetFilterGameState(w.b.State(), w.red->Id)));
  EXPECT_TRUE(whole(CalculateFilterGameState::Calculate(w.b.State(), w.red->Id, false)));
  w.b.State().GameInfo->IsTestRoom = true;
  EXPECT_TRUE(whole(FiltredGameStateConverter::GetFilterGameState(w.b.State(), w.red->Id)));
  w.b.State().GameInfo->IsTestRoom = false;
  w.b.State().GameInfo->DisabledFog = true;
  EXPECT_TRUE(whole(CalculateFilterGameState::Calculate(w.b.State(), w.red->Id, true)));
  EXPECT_THROW(CalculateFilterGameState::Calculate(w.b.State(), "nobody", true), std::out_of_range);
}

// Each case: an event and whether red (who sees columns 0 to 3) receives it.
TEST(FogFilter, APhaseResultGivesEachPlayerItsOwnEventsAndOfTheOthersOnlyWhatItSees) {
  using namespace PhaseEvents::Items;
  using Torvane::CoreGameLogic::CoreRules::CalculateFilterPhaseEvents;
  FogWorld w;
  const PlayerId red = w.red->Id, blue = w.blue->Id, green = w.green->Id;
  const auto unitOf = [](const Player& p, int i) {
    auto it = p.Units.begin();
    std::advance(it, i);
    return it->second;
  };
  const auto move = [&](const PlayerId& who, const std::shared_ptr<Unit>& unit, Tile target) {
    return std::make_shared<MovePhaseEvent>(who, *unit, unit->Position, target, false, false);
  };
  // Blue's archer shoots from `from` at the tiles of the hit units.
  const auto ranged = [&](Tile from, std::vector<std::shared_ptr<Unit>> hits) {
    auto e = std::make_shared<RangeAttackPhaseEvent>(blue, unitOf(*w.blue, 2)->Id);
    e->AttakerPositon = from;
    e->TargetTile = hits.front()->Position;
    e->AffectedTiles = TileSet();
    for (const auto& hit : hits) {
      e->AffectedTiles->Add(hit->Position);
      e->SetDamages.push_back(std::make_shared<RangeAttack::RangeDamage>(hit->PlayerId, hit->Id, 2, UnitTypeEnum::Archer));
    }
    return e;
  };
  const auto owned = [](auto e, const PlayerId& who) {
    e->PlayerId = who;
    return e;
  };
  auto redSeen = std::make_shared<SeenTilesContentsPhaseEvent>();
  redSeen->PlayerId = red;
  redSeen->MePlayer = w.red;
  redSeen->Cities.push_back(w.blue->Cities.begin()->second);
  w.b.AddBuilding(*w.blue->Cities.begin()->second, BuildingTypeEnum::Farm, {4, 3});
  auto blueSeen = std::make_shared<SeenTilesContentsPhaseEvent>();
  blueSeen->PlayerId = blue;
  blueSeen->MePlayer = w.blue;

  struct Case {
    const char* What;
    std::shared_ptr<PhaseEvents::BasePhaseEvent> Event;
    bool RedGetsIt;
  };
  const std::vector<Case> cases = {
      {"red's own move out of its sight", move(red, unitOf(*w.red, 1), Tile(6, 7)), true},
      {"blue's move into red's sight", move(blue, unitOf(*w.blue, 1), Tile(3, 1)), true},
      {"blue's move out of red's sight", move(blue, unitOf(*w.blue, 0), Tile(4, 2)), false},
      {"blue's recruit in sight",
       std::make_shared<CreateUnitPhaseEvent>(blue, Guid(), Tile(3, 3), UnitTypeEnum::Warrior, Guid::NewGuid()), true},
      {"blue's recruit far away",
       std::make_shared<CreateUnitPhaseEvent>(blue, Guid(), Tile(6, 6), UnitTypeEnum::Warrior, Guid::NewGuid()), false},
      {"blue's capture of red's city",
       std::make_shared<CaptureCityPhaseEvent>(blue, Guid(), Tile(1, 1), red, Guid(), true), true},
      {"blue's capture of green's city",
       std::make_shared<CaptureCityPhaseEvent>(blue, Guid(), Tile(6, 1), green, Guid(), true), false},
      {"blue's move inside red's sight", move(blue, unitOf(*w.blue, 0), Tile(2, 2)), true},
      {"a far shot that hits red", ranged(Tile(6, 6), {unitOf(*w.red, 0)}), true},
      {"a far shot that hits green", ranged(Tile(6, 6), {unitOf(*w.green, 0)}), false},
      {"a shot from red's sight into the fog", ranged(Tile(3, 2), {unitOf(*w.green, 0), unitOf(*w.green, 1)}), true},
      {"red's shot into the fog", owned(ranged(Tile(1, 2), {unitOf(*w.green, 0), unitOf(*w.green, 1)}), red), true},
      {"blue's ruin reward in red's sight", owned(std::make_shared<ExploreRuinsPhaseEvent>(), blue), false},
      {"blue's inspiration", owned(std::make_shared<InspirationPhaseEvent>(), blue), false},
      {"red's inspiration", owned(std::make_shared<InspirationPhaseEvent>(), red), true},
      {"blue's seen tiles", blueSeen, false},
      {"red's seen tiles", redSeen, true},
      {"the match result", std::make_shared<PlayerResultGamePhaseEvent>(), true},
      {"a server error", std::make_shared<ErrorServerPhaseEvent>("failed", ""), true},
  };
  auto result = std::make_shared<NetworkCommunication::ResultPhaseData>();
  for (const Case& c : cases) result->PhaseEvents.push_back(c.Event);

  const auto forRed = CalculateFilterPhaseEvents::GetFilterPhases(result, w.b.State(), red);
  ASSERT_NE(forRed, result);
  // Each case alone: nothing, the event itself, or a copy with its hidden parts taken out.
  const std::string source = Torvane::Utils::Serializable::JsonSerialization::Serialization(*result);
  std::map<std::string, std::shared_ptr<PhaseEvents::BasePhaseEvent>> received, sent;
  for (const Case& c : cases) {
    auto alone = std::make_shared<NetworkCommunication::ResultPhaseData>();
    alone->PhaseEvents.push_back(c.Event);
    const auto got = CalculateFilterPhaseEvents::GetFilterPhases(alone, w.b.State(), red)->PhaseEvents;
    ASSERT_LE(got.size(), 1u) << c.What;
    EXPECT_EQ(got.size() == 1, c.RedGetsIt) << c.What;
    if (!got.empty()) {
      EXPECT_EQ(got[0]->GetType(), c.Event->GetType()) << c.What;
      received[c.What] = got[0];
    }
    sent[c.What] = c.Event;
  }
  // Together they come in the same order.
  std::size_t at = 0;
  for (const Case& c : cases) {
    if (!c.RedGetsIt) continue;
    ASSERT_LT(at, forRed->PhaseEvents.size());
    EXPECT_EQ(forRed->PhaseEvents[at++]->GetType(), c.Event->GetType()) << c.What;
  }
  EXPECT_EQ(at, forRed->PhaseEvents.size());
  EXPECT_EQ(result->PhaseEvents.size(), cases.size());  // the source result is unchanged
  EXPECT_EQ(Torvane::Utils::Serializable::JsonSerialization::Serialization(*result), source);

  // Whole where nothing of it is hidden.
  for (const char* what : {"blue's move inside red's sight", "blue's recruit in sight", "the match result"}) {
    EXPECT_EQ(received.at(what), sent.at(what)) << what;
  }
  // A move out of the fog starts where red sees the unit: its hidden start is not sent.
  const auto& fromFog = static_cast<const MovePhaseEvent&>(*received.at("blue's move into red's sight"));
  EXPECT_EQ(fromFog.StartTile, Tile(3, 1));
  EXPECT_EQ(fromFog.TargetTile, Tile(3, 1));
  // A shot from the fog that hits red names no shooter and no hidden tile.
  const auto& far = static_cast<const RangeAttackPhaseEvent&>(*received.at("a far shot that hits red"));
  EXPECT_EQ(far.UnitId, Guid());
  EXPECT_EQ(far.AttakerPositon, Tile(1, 2));
  EXPECT_EQ(far.TargetTile, Tile(1, 2));
  ASSERT_EQ(far.SetDamages.size(), 1u);
  EXPECT_EQ(far.SetDamages[0]->PlayerId, red);
  // A shot seen into the fog, blue's or red's own, names only the hit green unit red sees; of
  // blue's shot red also gets only the hit tiles it sees (its own aim it knows).
  for (const char* what : {"a shot from red's sight into the fog", "red's shot into the fog"}) {
    const auto& shot = static_cast<const RangeAttackPhaseEvent&>(*received.at(what));
    ASSERT_EQ(shot.SetDamages.size(), 1u) << what;
    EXPECT_EQ(shot.SetDamages[0]->UnitId, unitOf(*w.green, 1)->Id) << what;
  }
  const auto& intoFog = static_cast<const RangeAttackPhaseEvent&>(*received.at("a shot from red's sight into the fog"));
  EXPECT_EQ(intoFog.UnitId, unitOf(*w.blue, 2)->Id);
  ASSERT_TRUE(intoFog.AffectedTiles.has_value());
  EXPECT_EQ(intoFog.AffectedTiles->Count(), 1);
  EXPECT_TRUE(intoFog.AffectedTiles->Contains(Tile(3, 3)));
  EXPECT_EQ(intoFog.TargetTile, Tile(3, 3));

  // Red's seen-tiles event is a copy whose blue city holds only the building in red's sight.
  const auto seen = std::find_if(forRed->PhaseEvents.begin(), forRed->PhaseEvents.end(), [](const auto& e) {
    return e->GetType() == PhaseEvents::PhaseEventEnum::SeenTilesContents;
  });
  ASSERT_NE(seen, forRed->PhaseEvents.end());
  const auto& seenCity = *static_cast<const SeenTilesContentsPhaseEvent&>(**seen).Cities.at(0);
  EXPECT_EQ(seenCity.Buildings.Count(), 1);
  EXPECT_EQ(w.blue->Cities.begin()->second->Buildings.Count(), 2);

  // Blue receives its own seen tiles and not red's; a test room passes everything.
  const auto forBlue = CalculateFilterPhaseEvents::GetFilterPhases(result, w.b.State(), blue);
  int blueSeens = 0;
  for (const auto& e : forBlue->PhaseEvents) {
    if (e->GetType() != PhaseEvents::PhaseEventEnum::SeenTilesContents) continue;
    EXPECT_EQ(static_cast<const SeenTilesContentsPhaseEvent&>(*e).PlayerId, blue);
    ++blueSeens;
  }
  EXPECT_EQ(blueSeens, 1);
  w.b.State().GameInfo->IsTestRoom = true;
  EXPECT_EQ(CalculateFilterPhaseEvents::GetFilterPhases(result, w.b.State(), red)->PhaseEvents, result->PhaseEvents);
  EXPECT_THROW(CalculateFilterPhaseEvents::GetFilterPhases(result, w.b.State(), "nobody"), std::out_of_range);
}

}  // namespace
}  // namespace TurnEngineTests
