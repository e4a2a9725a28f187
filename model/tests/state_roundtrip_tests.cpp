// A whole match state through the JSON form with type names, the packed object-graph form and
// deep copies: nothing lost, shared references kept shared, copies independent of the source.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Utils::Serializable::BinarySerialization;
using Torvane::Utils::Serializable::JsonSerialization;

namespace {
// A small match with two players, each with a capital and two archers. Besides plain values it has
// nested tables, a record shared by two units and a list that points back to its city, which are
// the things a copy can easily get wrong.
std::shared_ptr<ServerGameState> SmallState() {
  auto state = std::make_shared<ServerGameState>();
  // Ids are new on each call, so two states built here never give the same text. Tests must
  // compare against the text of the very state they converted.
  state->IdBattle = Common::Guid::NewGuid();
  state->Map = std::make_shared<Map::MapData>();
  state->Map->Width = 4;
  state->Map->Height = 3;
  // Creates the 4 by 3 grid of 12 cells and must run before the Get below. The numbers repeat
  // Width and Height, which are separate fields.
  state->Map->MapCells.Init(4, 3);
  state->Map->MapCells.Get(1, 1)->TerrainTypeCell = Map::TerrainTypeEnum::Grassland;
  state->Map->CapitalPositions.push_back(Tile(1, 1));
  state->Map->PathTiles.Add(Tile(2, 1));
  // Stores a path of two tiles from (1, 1) to (3, 2); the JSON test later looks it up by start and
  // then by end.
  state->Map->AddPathTilesDetails(Tile(1, 1), Tile(3, 2), {Tile(2, 1), Tile(3, 2)});
  auto territory = std::make_shared<Map::MapCityTerritoryData>();
  territory->BaseTerritory.Add(Tile(1, 1));
  state->Map->AllCityTerritoryData.Add(Tile(1, 1), territory);
  state->PhaseData = std::make_shared<PhaseDataEntity>();
  state->PhaseData->Phase = PhaseBattleEnum::Gap;
  state->TurnInfo = std::make_shared<TurnInfoEntity>();
  state->TurnInfo->TurnNumber = 7;
  state->GameInfo = std::make_shared<GameInfoEntity>();
  state->GameInfo->TypeGame = Enums::GameTypeEnum::Multiplayer;
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_shared<Player>();
    p->Id = PlayerId(std::string(i == 0 ? "A1" : "B2"));
    p->Index = i;
    p->PlayerName = i == 0 ? "Anna" : "Bert";
    p->Tribe = TribesEnum::Japanese;
    // Anna gets 15 coins and Bert 16, so mixed-up players would show.
    p->Coins.SetValue(15 + i);
    p->SummonToken.Set(2);
    p->Technologies.Add(CoreGameEnums::TechnologyEnum::Roads);
    p->OwnedTerritory.Add(Tile(i, 0));
    p->OwnedTerritory.Add(Tile(i, 1));
    auto city = std::make_shared<City>(Tile(i, 1));
    city->SetId(Common::Guid::NewGuid());
    city->Level.Set(2);
    city->UnReceivedRewardOnLevels.Add(2);
    city->Territory.Add(Tile(i, 1));
    PlayersCitiesManagment::AddCapital(*p, city);
    // Created once per player, outside the unit loop, so sharing stays within one player's units.
    auto attribute = std::make_shared<UnitAttribute>();
    attribute->Health = 10;
    for (int k = 0; k < 2; ++k) {
      auto u = std::make_shared<Unit>();
      u->Id = Common::Guid::NewGuid();
      u->PlayerId = p->Id;
      u->Position = Tile(i, k);
      u->UnitType = CoreGameEnums::UnitTypeEnum::Archer;
      u->Attribute = attribute;  // one record referenced by both units
      u->RealAttribute = std::make_shared<UnitAttribute>(*attribute);
      PlayersUnitsManagment::AddUnit(*p, u);
      // The city keeps just the unit's id, while the player holds the unit itself.
      city->Units.Add(u->Id);
    }
    state->Players.Add(p->Id, p);
  }
  return state;
}

// Compact form, without the spaces the settings tests expect; the prefix check below depends on
// that.
std::string Json(const std::shared_ptr<ServerGameState>& s) { return JsonSerialization::Serialization(s, false, false, true); }
}  // namespace

TEST(StateRoundTrip, JsonWithTypeNames) {
  auto state = SmallState();
  const std::string text = Json(state);
  EXPECT_EQ(text.rfind("{\"$type\":\"Torvane.CommonsEntity.CoreGame.ServerGameState, Torvane.CommonsEntity\"", 0), 0u)
      << text.substr(0, 120);
  // The caller asks for the base type; the concrete one has to come from the $type name in the
  // text. The cast below proves it did, which makes the later static cast valid.
  auto back = JsonSerialization::Deserialization<GameState>(text);
  ASSERT_NE(std::dynamic_pointer_cast<ServerGameState>(back), nullptr);
  EXPECT_EQ(Json(std::static_pointer_cast<ServerGameState>(back)), text);
  const auto& anna = back->Players.At(PlayerId("A1"));
  EXPECT_EQ(anna->Coins.GetValue(), 15);
  EXPECT_TRUE(anna->OwnedTerritory.Contains(Tile(0, 1)));
  auto capital = PlayersCitiesManagment::GetCapitalCity(*anna);
  ASSERT_FALSE(CityExtension::IsNull(capital));
  // The back pointer must name the city object that was just read.
  EXPECT_EQ(capital->UnReceivedRewardOnLevels.Owner, capital.get());
  EXPECT_EQ(back->Map->MapCells.Get(Tile(1, 1))->TerrainTypeCell, Map::TerrainTypeEnum::Grassland);
  EXPECT_EQ(back->Map->PathTilesDetails.At(Tile(1, 1)).At(Tile(3, 2)).size(), 2u);
}

TEST(StateRoundTrip, PackedFormAndCopyKeepSharedReferences) {
  auto state = SmallState();
  const std::string text = Json(state);
  for (int form = 0; form < 2; ++form) {
    std::shared_ptr<GameState> back;
    if (form == 0) {
      // Form 0 goes through packed bytes, with the same flag for writing and reading; form 1
      // copies directly. Both must pass identical checks.
      back = BinarySerialization::Deserialization<GameState>(BinarySerialization::Serialization(state, true), true);
    } else {
      // The cast makes the copy run on the base type, and the result must still be a
      // ServerGameState.
      back = BinarySerialization::GetCopy(std::static_pointer_cast<GameState>(state));
    }
    auto server = std::dynamic_pointer_cast<ServerGameState>(back);
    ASSERT_NE(server, nullptr) << form;
    EXPECT_EQ(Json(server), text) << form;
    const auto& bert = back->Players.At(PlayerId("B2"));
    // Asserted before the iterator is moved on to a second unit.
    ASSERT_EQ(bert->Units.Count(), 2);
    auto it = bert->Units.begin();
    auto first = it->second;
    ++it;
    auto second = it->second;
    EXPECT_EQ(first->Attribute, second->Attribute) << form;  // still one record
    // Needed beside the check above: a copy that merely reused the source's record would also show
    // both units sharing one.
    EXPECT_NE(first->Attribute, state->Players.At(PlayerId("B2"))->Units.begin()->second->Attribute);
    EXPECT_NE(back->Players.At(PlayerId("A1")), state->Players.At(PlayerId("A1")));
    auto capital = PlayersCitiesManagment::GetCapitalCity(*bert);
    EXPECT_EQ(capital->UnReceivedRewardOnLevels.Owner, capital.get()) << form;
  }
  // The copy is independent: changing it leaves the source alone.
  auto copy = BinarySerialization::GetCopy(std::static_pointer_cast<GameState>(state));
  copy->Players.At(PlayerId("A1"))->OwnedTerritory.Add(Tile(3, 3));
  // Tile (3, 3) belongs to no territory in SmallState, so finding it here could only mean the set
  // is shared with the copy.
  EXPECT_FALSE(state->Players.At(PlayerId("A1"))->OwnedTerritory.Contains(Tile(3, 3)));
}

// A stored, wire or level-file map whose cell list does not fit its size is refused by every
// form (indexing such a grid read and wrote past its list).
TEST(StateRoundTrip, MapCellsThatDoNotFitTheirSizeAreRefused) {
  using nlohmann::ordered_json;
  auto cells = std::make_shared<Map::MapCells>();
  // Three by two, so a fitting list has exactly 6 cells.
  cells->Init(3, 2);
  const ordered_json good = ordered_json::parse(JsonSerialization::Serialization(cells));
  // The cells may be written as a plain array or inside an object under "$values". Returning a
  // reference lets the edits change the document itself.
  auto list = [](ordered_json& j) -> ordered_json& {
    return j["MapTile"].is_array() ? j["MapTile"] : j["MapTile"]["$values"];
  };
  // The cases leave 5 cells where 6 are due, ask for 4 x 2 = 8 with 6 present, and keep the count
  // but lose a cell. The last is the subtle one: -3 times -2 is again 6, so comparing the product
  // with the count is not enough.
  const std::vector<std::pair<const char*, std::function<void(ordered_json&)>>> edits = {
      {"a cell short", [&](ordered_json& j) { list(j).erase(list(j).size() - 1); }},
      {"wider than its cells", [](ordered_json& j) { j["width"] = 4; }},
      {"a null cell", [&](ordered_json& j) { list(j)[2] = nullptr; }},
      {"negative sizes", [](ordered_json& j) { j["width"] = -3, j["height"] = -2; }},
  };
  for (const auto& [name, edit] : edits) {
    // Starts from the good document each time, so the edits do not add up.
    ordered_json bad = good;
    edit(bad);
    try {
      JsonSerialization::Deserialization<Map::MapCells>(bad.dump());
      // Reached only when reading did not throw.
      ADD_FAILURE() << name << ": read";
    } catch (const Common::IO::Serialize::SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find("MapTile"), std::string::npos) << name << ": " << e.what();
    }
  }
  // The unedited text must still be read, which shows that the refusals above come from the edits.
  EXPECT_NO_THROW(JsonSerialization::Deserialization<Map::MapCells>(good.dump()));

  // The object-graph form, the copy and a whole state name the member too.
  cells->width = 4;
  // Column 3 is within the new width of 4, but the list still has 6 cells, so the access must
  // throw.
  EXPECT_THROW(cells->Get(3, 0), std::out_of_range);
  // Writing the bad grid succeeds; the refusal comes on reading.
  const std::string stream = BinarySerialization::Serialization(cells, false);
  EXPECT_THROW(BinarySerialization::Deserialization<Map::MapCells>(stream, false), Common::IO::Serialize::SerializationError);
  EXPECT_THROW(BinarySerialization::GetCopy(cells), Common::IO::Serialize::SerializationError);
  auto state = SmallState();
  // Four by four needs 16 cells and the list has 12.
  state->Map->MapCells.height = 4;
  try {
    JsonSerialization::Deserialization<GameState>(Json(state));
    ADD_FAILURE() << "a state with a short cell list was read";
  } catch (const Common::IO::Serialize::SerializationError& e) {
    EXPECT_NE(std::string(e.what()).find("MapCells"), std::string::npos) << e.what();
  }
}
