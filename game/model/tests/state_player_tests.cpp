// Record helpers of players, cities, units and the map, and the sentinels.
#include <gtest/gtest.h>

#include "model/settings/CoreGameSettings.h"
#include "model/state/Sentinel.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/player/TribesExtension.h"
#include "model/state/unit/UnitExt.h"
#include "state_makers.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Common::Guid;

using StateMakers::MakeCity;
using StateMakers::MakePlayer;
using StateMakers::MakeUnit;

// Being none is a matter of identity, not content: a new player with the empty id is not null,
// although Player::None() has that same id. A null pointer counts as none too, so callers need a
// single check for both.
TEST(StateSentinels, NoneRecordsAndEmptiness) {
  EXPECT_TRUE(PlayerExtensions::IsNull(Player::None()));
  EXPECT_TRUE(PlayerExtensions::IsNull(std::shared_ptr<Player>()));
  EXPECT_EQ(Player::None()->Id, PlayerId::Empty());
  auto fresh = std::make_shared<Player>();
  fresh->Id = PlayerId::Empty();
  EXPECT_FALSE(PlayerExtensions::IsNull(fresh));
  EXPECT_TRUE(CityExtension::IsNull(City::None()));
  EXPECT_FALSE(CityExtension::IsNull(std::make_shared<City>()));
  EXPECT_TRUE(UnitExt::IsNull(Unit::None()));
  EXPECT_TRUE(UnitExt::IsNull(nullptr));
  EXPECT_FALSE(UnitExt::IsNull(std::make_shared<Unit>()));
  EXPECT_EQ(Player::None(), Player::None());  // one shared instance
}

// Every lookup of every match may answer a sentinel: a write to one is stopped where it happens,
// while reads, identity and the owned records stay as they were.
TEST(StateSentinels, AWriteToASentinelStopsTheProcess) {
  // Without the guard a write to a sentinel would go through, and the death checks below would
  // fail, so other builds skip the test.
  if (!Sentinel::Guarded) GTEST_SKIP() << "sentinels are guarded in builds with assertions";
  // Reads come first: a sealed record must still answer its id, its owned records and its values
  // without stopping the process.
  EXPECT_TRUE(PlayerExtensions::IsNull(Player::None()));
  EXPECT_EQ(Player::None()->Id, PlayerId::Empty());
  ASSERT_NE(Player::None()->RoundData, nullptr);
  EXPECT_FALSE(Player::None()->RoundData->IsInspiration);
  EXPECT_EQ(City::None()->Food.Get(), 0);
  EXPECT_FALSE(UnitExt::IsRange(*Unit::None()));
  Torvane::CommonsEntity::Map::MapCells cells;
  cells.Init(1, 1);
  // A lookup with Tile::None does not throw but answers the shared none cell, so a caller that
  // writes to the result unchecked would write to a record that everyone shares.
  EXPECT_EQ(cells.Get(Tile::None), Torvane::CommonsEntity::Map::Cell::None());

  // Each death check runs its statement in a child process, so this process's sentinels stay
  // unchanged for the next check. The empty pattern accepts whatever message is printed.
  EXPECT_DEATH(Player::None()->Coins.SetValue(5), "");
  EXPECT_DEATH(Player::None()->RoundData->IsInspiration = true, "");  // an owned record
  EXPECT_DEATH(Player::None()->OwnedTerritory.Add(Tile(1, 1)), "");
  EXPECT_DEATH(City::None()->Food.Set(3), "");
  EXPECT_DEATH(City::None()->RoundData->LevelUpInRound.Set(true), "");
  // A plain field is written here, with no setter in between that could refuse, so the guard has
  // to act on the memory of the record itself.
  EXPECT_DEATH(Unit::None()->Position = Tile(2, 2), "");
  EXPECT_DEATH(Unit::None()->RoundData->IsMoved = true, "");
  EXPECT_DEATH(Building::None()->FoodPerCreate = 1, "");
  EXPECT_DEATH(cells.Get(Tile::None)->ResourceType = Torvane::CommonsEntity::Map::ResourceTypeEnum::Fish, "");
  for (const void* p : {static_cast<const void*>(Player::None().get()), static_cast<const void*>(City::None().get()),
                        static_cast<const void*>(Unit::None().get()), static_cast<const void*>(Building::None().get()),
                        static_cast<const void*>(Torvane::CommonsEntity::Map::Cell::None().get())}) {
    EXPECT_TRUE(Sentinel::IsSealed(p));
  }
  // Owned records are separate objects behind pointers, so sealing only the player or the unit
  // would leave them open to writes. A newly added owned record belongs in this list.
  const auto& none = *Player::None();
  for (const void* owned : {static_cast<const void*>(none.RoundData.get()), static_cast<const void*>(none.GameData.get()),
                            static_cast<const void*>(none.StatisticsManager.get()),
                            static_cast<const void*>(none.ResultGameData.get()),
                            static_cast<const void*>(none.DestroyedCityInfo.get()),
                            static_cast<const void*>(none.BotData.get()),
                            static_cast<const void*>(Unit::None()->DefinedBehaviour.get())}) {
    EXPECT_TRUE(Sentinel::IsSealed(owned));
  }
  // The counter-check: a cell of an ordinary map must stay writable.
  EXPECT_FALSE(Sentinel::IsSealed(cells.Get(0, 0).get()));
}

// A sentinel made while a match's id source is open takes no id from it: the first match of a
// process to need one would otherwise draw other ids than every later match of the same seed.
TEST(StateSentinels, MakingOneDrawsNoIdFromTheOpenSource) {
  // Answers 1, 2, 3 and so on, and so counts how many 64-bit values were asked for.
  struct Counting final : Common::Guid::IdSource {
    int draws = 0;
    std::uint64_t Next64() noexcept override { return ++draws; }
  } source;
  // The source is open for as long as this object lives, which here is until the end of the test.
  const Common::Guid::DrawScope scope(source);
  const auto unit = Sentinel::Make<Unit>([](Unit&) {});
  EXPECT_EQ(source.draws, 0);
  // Two units made as sentinels share one IdClassObj, whereas ordinary units each get their own.
  // That is how no draw is needed for them.
  EXPECT_EQ(unit->IdClassObj, Sentinel::Make<Unit>([](Unit&) {})->IdClassObj);
  Common::Guid::NewGuid();
  // An id has 128 bits and the source gives 64 at a time, so one new id takes two draws.
  EXPECT_EQ(source.draws, 2);  // the match's own ids still come from it
}

// Follows one player through adding, losing and clearing units, a change of id and the loss of the
// capital. The steps build on each other: the count of lost units checked near the end includes
// those recorded earlier, so their order matters.
TEST(StatePlayer, CapitalCitiesAndUnits) {
  auto p = MakePlayer("5A3F", "Anna");
  EXPECT_EQ(PlayerExtensions::GetLogName(*p), "Anna(5A3F)");
  auto capital = MakeCity(Tile(2, 2));
  auto other = MakeCity(Tile(5, 5));
  // AddCapital both stores the city and remembers its id as the capital. The owner is written into
  // the city as well, so the caller does not set it.
  PlayersCitiesManagment::AddCapital(*p, capital);
  PlayersCitiesManagment::AddCity(*p, other);
  EXPECT_EQ(capital->PlayerId, p->Id);
  EXPECT_EQ(PlayersCitiesManagment::GetCapitalCity(*p), capital);
  // The same city cannot be added twice, and a lookup with an unknown id throws. There is no
  // sentinel answer here, unlike for the capital.
  EXPECT_THROW(PlayersCitiesManagment::AddCity(*p, other), std::invalid_argument);
  EXPECT_THROW(PlayersCitiesManagment::GetCity(*p, Guid::NewGuid()), std::out_of_range);

  auto unit = MakeUnit(p->Id, Tile(2, 2));
  PlayersUnitsManagment::AddUnit(*p, unit);
  EXPECT_THROW(PlayersUnitsManagment::AddUnit(*p, unit), std::invalid_argument);
  // The unit's id is entered in both cities, so that the removal is seen to clean each of them and
  // not to stop at the first match.
  capital->Units.Add(unit->Id);
  other->Units.Add(unit->Id);
  PlayersUnitsManagment::RemoveUnit(*p, *unit);
  EXPECT_EQ(p->Units.Count(), 0);
  EXPECT_EQ(capital->Units.Count(), 0);
  EXPECT_EQ(other->Units.Count(), 0);
  EXPECT_EQ(p->StatisticsManager->LostUnits, std::vector<Guid>{unit->Id});
  // The list of losses is not a set: removing the same unit again leaves two entries for one unit,
  // so each loss should be reported once.
  PlayersUnitsManagment::RemoveUnit(*p, *unit);  // absent: still recorded as lost
  EXPECT_EQ(p->StatisticsManager->LostUnits.size(), 2u);

  auto second = MakeUnit(p->Id, Tile(1, 1));
  PlayersUnitsManagment::AddUnit(*p, second);
  other->Units.Add(second->Id);
  // The id is also stored in the player's units and cities, and this call rewrites those copies.
  // Setting the player's Id field alone would leave them with the old owner.
  PlayerExtensions::ChangePlayerId(*p, PlayerId("BEEF"));
  EXPECT_EQ(second->PlayerId, PlayerId("BEEF"));
  EXPECT_EQ(capital->PlayerId, PlayerId("BEEF"));
  // Clearing empties the player's units and the cities' unit lists but records no losses, so the
  // count stays at 2 from the removals above.
  PlayersUnitsManagment::ClearUnits(*p);
  EXPECT_EQ(p->Units.Count(), 0);
  EXPECT_EQ(other->Units.Count(), 0);
  EXPECT_EQ(p->StatisticsManager->LostUnits.size(), 2u);

  // The capital captured: removed from Cities, the id stays.
  PlayersCitiesManagment::RemoveCity(*p, *capital);
  // The capital is found by looking up its remembered id among the player's cities. With the city
  // gone the answer is City::None(), while the id can still be read.
  EXPECT_EQ(PlayersCitiesManagment::GetCapitalCity(*p), City::None());
  EXPECT_EQ(PlayersCitiesManagment::GetIdCapitalCity(*p), capital->Id());
}

// The result goes city by city, in the order the player got them, and inside a city in the order
// of building. So b1 comes last although it was added before the others, and the mine a2 is left
// out.
TEST(StatePlayer, BuildingsOfTypeInCityOrder) {
  using CoreGameEnums::BuildingTypeEnum;
  auto p = MakePlayer("1", "B");
  auto a = MakeCity(Tile(0, 0));
  auto b = MakeCity(Tile(4, 4));
  PlayersCitiesManagment::AddCity(*p, a);
  PlayersCitiesManagment::AddCity(*p, b);
  // CityId is left unset on purpose of the check below: AddBuilding writes it.
  auto building = [](BuildingTypeEnum type, const Tile& at) {
    auto x = std::make_shared<Building>();
    x->Id = Guid::NewGuid();
    x->TypeBuilding = type;
    x->Position = at;
    return x;
  };
  auto b1 = building(BuildingTypeEnum::Farm, Tile(4, 5));
  auto a1 = building(BuildingTypeEnum::Farm, Tile(0, 1));
  auto a2 = building(BuildingTypeEnum::Mine, Tile(1, 0));
  auto a3 = building(BuildingTypeEnum::Farm, Tile(1, 1));
  CityBuildingExtension::AddBuilding(*b, b1);
  CityBuildingExtension::AddBuilding(*a, a1);
  CityBuildingExtension::AddBuilding(*a, a2);
  CityBuildingExtension::AddBuilding(*a, a3);
  EXPECT_EQ(a1->CityId, a->Id());
  EXPECT_EQ(PlayersBuildingManagment::GetAllBuildingOfType(*p, BuildingTypeEnum::Farm),
            (std::vector<std::shared_ptr<Building>>{a1, a3, b1}));
  EXPECT_EQ(CityBuildingExtension::GetBuilding(*a, Tile(1, 0)), a2);
  // A building that is not found gives a null pointer, by position as well as by id, so the result
  // must be tested before use.
  EXPECT_EQ(CityBuildingExtension::GetBuilding(*a, Tile(3, 3)), nullptr);
  EXPECT_EQ(CityBuildingExtension::GetBuilding(*a, a3->Id), a3);
  EXPECT_EQ(CityBuildingExtension::GetBuilding(*a, Guid::NewGuid()), nullptr);
  // Adding the same building again throws, but removing an unknown id is silently ignored: of
  // three buildings only a2 goes, and two remain.
  EXPECT_THROW(CityBuildingExtension::AddBuilding(*a, a3), std::invalid_argument);
  CityBuildingExtension::RemoveBuilding(*a, *a2);
  CityBuildingExtension::RemoveBuilding(*a, Guid::NewGuid());
  EXPECT_EQ(a->Buildings.Count(), 2);
}

// The reward list keeps a raw pointer to the city it belongs to. Every way of making a city has to
// set it, copying included: a copy that took over the pointer would still refer to the original,
// even after that one is gone.
TEST(StateCity, IdentityAndOwner) {
  City withTile(Tile(3, 4));
  City without;
  EXPECT_EQ(withTile.UnReceivedRewardOnLevels.Owner, &withTile);
  EXPECT_EQ(without.UnReceivedRewardOnLevels.Owner, &without);
  EXPECT_EQ(withTile.Position, Tile(3, 4));
  City copy(withTile);
  EXPECT_EQ(copy.UnReceivedRewardOnLevels.Owner, &copy);

  City a, b;
  a.SetId(Guid::Parse("01020304-0506-0708-090a-0b0c0d0e0f10"));
  // The start index and the hash both come from the first four bytes of the id: 0x01020304 is
  // 16909060. The same id therefore gives the same start index each time.
  EXPECT_EQ(a.RandomStartIndex, 16909060);
  EXPECT_EQ(a.GetHashCode(), 16909060);
  b.SetId(a.Id());
  // The level now differs while the ids are equal: equality and hash look at the id, so two states
  // of one city compare equal.
  b.Level.Set(5);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(CityExtension::GetLargeRange(a)->Max, 2);
  EXPECT_EQ(CityExtension::GetSmallRange(a)->Min, 1);

  CityRoundData round;
  int changes = 0;
  round.UnitCreated.Set(true);
  round.RoundAction.Set(3);
  // The listener is added after the value was set to 3, so it counts only what Clear does. Clear
  // has to reset the existing value from 3 to 0, with one notice; replacing the object would lose
  // the listener.
  round.RoundAction.AddListener([&](auto&&...) { ++changes; });
  round.Clear();
  EXPECT_FALSE(round.UnitCreated.Get());
  EXPECT_EQ(round.RoundAction.Get(), 0);
  EXPECT_EQ(changes, 1);
}

TEST(StateUnit, Queries) {
  auto a = MakeUnit(PlayerId("1"), Tile(0, 0));
  auto b = MakeUnit(PlayerId("1"), Tile(0, 0));
  // IdClassObj belongs to the object and not to the unit's Id: it stays different even after both
  // units are given one Id.
  EXPECT_NE(a->IdClassObj, b->IdClassObj);
  b->Id = a->Id;
  EXPECT_NE(a->IdClassObj, b->IdClassObj);
  EXPECT_EQ(UnitExt::ComparerForBattleTilePosition(*a, *b), 0);
  // The ids are ordered from their first group on: a leading 00000001 outweighs a trailing ff.
  // With equal ids the comparison gives 0, as checked just before.
  a->Id = Guid::Parse("00000001-0000-0000-0000-000000000000");
  b->Id = Guid::Parse("00000000-0000-0000-0000-0000000000ff");
  EXPECT_GT(UnitExt::ComparerForBattleTilePosition(*a, *b), 0);
  EXPECT_LT(UnitExt::ComparerForBattleTilePosition(*b, *a), 0);

  // Ranged damage above zero is enough to make the unit ranged, and only the group decides about
  // the leader: Reinforcements is one, Common is not.
  a->RealAttribute->ManualRangedDamage = 2;
  EXPECT_TRUE(UnitExt::IsRange(*a));
  a->RealAttribute->UnitGroup = CoreGameEnums::UnitGroupEnum::Reinforcements;
  EXPECT_TRUE(UnitExt::IsLeader(*a));
  a->RealAttribute->UnitGroup = CoreGameEnums::UnitGroupEnum::Common;
  EXPECT_FALSE(UnitExt::IsLeader(*a));

  Torvane::CommonsEntity::Map::Cell water;
  water.TerrainTypeCell = Torvane::CommonsEntity::Map::TerrainTypeEnum::DeepWater;
  EXPECT_TRUE(UnitExt::IsCanStandInTile(*a, water));
  Torvane::CommonsEntity::Map::Cell mountain;
  // The ground alone does not decide: grassland with a mountain on it is refused for this unit,
  // while plain deep water is accepted.
  mountain.TerrainTypeCell = Torvane::CommonsEntity::Map::TerrainTypeEnum::Grassland;
  mountain.EnviromentResourceType = Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::Mountain;
  EXPECT_FALSE(UnitExt::IsCanStandInTile(*a, mountain));
  Torvane::CommonsEntity::Map::Cell voidCell;
  voidCell.TerrainTypeCell = Torvane::CommonsEntity::Map::TerrainTypeEnum::Void;
  EXPECT_FALSE(UnitExt::IsCanStandInTile(*a, voidCell));

  using CoreGameEnums::UnitClassEnum;
  using MetaGame::Enums::DeckCellType;
  // The classes are given by number, so a changed order of the enum shows here too. Classes 4, 5
  // and 9 go to the free slot; 5 is UnitClassEnum::None, so a unit without a class still gets a
  // place in the deck.
  const std::pair<int, DeckCellType> deck[] = {
      {0, DeckCellType::LightUnits}, {1, DeckCellType::HeavyUnits},   {2, DeckCellType::RangedUnits},
      {3, DeckCellType::SiegeUnits}, {4, DeckCellType::FreeUnitType}, {5, DeckCellType::FreeUnitType},
      {6, DeckCellType::LightUnits}, {7, DeckCellType::SiegeUnits},   {8, DeckCellType::HeavyUnits},
      {9, DeckCellType::FreeUnitType}};
  for (auto [cls, slot] : deck) {
    EXPECT_EQ(CoreGameEnums::UnitClassEnumExtention::GetDeckCellType(static_cast<UnitClassEnum>(cls)), slot) << cls;
  }
  using CoreGameEnums::UnitTypeEnum;
  // None is replaced by Spearman, so a caller gets a usable kind; a real kind such as Archer comes
  // back unchanged.
  EXPECT_EQ(CoreGameEnums::UnitTypeEnumExtension::CheckNoneType(UnitTypeEnum::None), UnitTypeEnum::Spearman);
  EXPECT_EQ(CoreGameEnums::UnitTypeEnumExtension::CheckNoneType(UnitTypeEnum::Archer), UnitTypeEnum::Archer);
  EXPECT_TRUE(RailsExtention::IsDidAction(City(), 0) == false);
}

// A unit without live attributes (the none unit, a unit read without them) is neither ranged
// nor a leader.
TEST(StateUnit, QueriesOfAUnitWithoutAttributes) {
  // Both units have a null attribute pointer, which is asserted first, so the two queries must
  // look at the pointer before reading through it.
  for (const auto& unit : {Unit::None(), std::make_shared<Unit>()}) {
    ASSERT_EQ(unit->RealAttribute, nullptr);
    EXPECT_FALSE(UnitExt::IsRange(*unit));
    EXPECT_FALSE(UnitExt::IsLeader(*unit));
  }
}

// The city owns its buildings, round data and roads: a copy changes none of the original's.
TEST(StateCity, CopyOwnsItsBuildingsRoundDataAndRoads) {
  auto city = MakeCity(Tile(2, 2));
  auto building = std::make_shared<Building>();
  building->Id = Guid::NewGuid();
  building->FoodPerCreate = 2;
  CityBuildingExtension::AddBuilding(*city, building);
  // The road starts without tiles, so a tile that later shows up here can only have come through
  // the copy.
  city->Roads.push_back(std::make_shared<CityRoad>());
  city->RoundData->UnitCreated.Set(true);

  // The copy constructor has to make new objects for what the city holds by pointer; copying the
  // pointers would tie both cities to the same records.
  City copy(*city);
  ASSERT_EQ(copy.Buildings.Count(), 1);
  // This may refer into the copy's own collection, so it is not used any more once the building
  // has been removed further down.
  const auto& copied = copy.Buildings.Get(building->Id);
  EXPECT_NE(copied, building);
  EXPECT_EQ(copied->FoodPerCreate, 2);
  // The copied building keeps the original's city id, because copying a city does not give it a
  // new identity.
  EXPECT_EQ(copied->CityId, city->Id());
  EXPECT_NE(copy.RoundData, city->RoundData);
  EXPECT_TRUE(copy.RoundData->UnitCreated.Get());
  ASSERT_EQ(copy.Roads.size(), 1u);
  EXPECT_NE(copy.Roads[0], city->Roads[0]);

  // From here each owned part of the copy is changed in turn, and the lines after that check that
  // the original still has its values: 2 food, a created unit, an empty road and one building.
  copied->FoodPerCreate = 5;
  copy.RoundData->UnitCreated.Set(false);
  copy.Roads[0]->Tiles.push_back(Tile(3, 3));
  CityBuildingExtension::RemoveBuilding(copy, building->Id);
  EXPECT_EQ(building->FoodPerCreate, 2);
  EXPECT_TRUE(city->RoundData->UnitCreated.Get());
  EXPECT_TRUE(city->Roads[0]->Tiles.empty());
  EXPECT_EQ(city->Buildings.Count(), 1);
}

// A real tribe is returned as it is. Non is answered with one of the values 1 to 4, and since the
// answer may differ between calls, 50 calls are checked against these limits and not against one
// value.
TEST(StateTribes, GetTribe) {
  EXPECT_EQ(Tribes::TribesExtension::GetTribe(TribesEnum::Tribal), TribesEnum::Tribal);
  for (int i = 0; i < 50; ++i) {
    const TribesEnum t = Tribes::TribesExtension::GetTribe(TribesEnum::Non);
    EXPECT_GE(static_cast<int>(t), 1);
    EXPECT_LE(static_cast<int>(t), 4);
  }
}

// The steps to the right and down need the map for its size, while those to the left and up only
// have zero as their limit. For this 10 by 6 map the last column is 9 and the last row is 5.
TEST(StateMap, NeighboursAtTheEdges) {
  Torvane::CommonsEntity::Map::MapData map;
  // Only the size is set: finding a neighbour works on coordinates and needs no cells.
  map.Width = 10;
  map.Height = 6;
  struct Case {
    const char* name;
    Tile got, expected;
  };
  const Case cases[] = {
      {"Left at column 0", TileExtension::Left(Tile(0, 4)), Tile(-1, 4)},
      {"TopLeft at column 0", TileExtension::TopLeft(Tile(0, 4)), Tile::None},
      {"TopLeft", TileExtension::TopLeft(Tile(3, 4)), Tile(2, 3)},
      {"Top at row 0", TileExtension::Top(Tile(3, 0)), Tile::None},
      {"TopRight at last column", TileExtension::TopRight(Tile(9, 4), map), Tile::None},
      {"TopRight", TileExtension::TopRight(Tile(3, 4), map), Tile(4, 3)},
      {"Right at last column", TileExtension::Right(Tile(9, 4), map), Tile::None},
      {"Right", TileExtension::Right(Tile(8, 4), map), Tile(9, 4)},
      {"BottomLeft at column 0", TileExtension::BottomLeft(Tile(0, 2), map), Tile::None},
      {"BottomLeft at last row", TileExtension::BottomLeft(Tile(3, 5), map), Tile::None},
      {"Bottom at last row", TileExtension::Bottom(Tile(3, 5), map), Tile::None},
      {"Bottom", TileExtension::Bottom(Tile(3, 4), map), Tile(3, 5)},
      {"BottomRight", TileExtension::BottomRight(Tile(3, 4), map), Tile(4, 5)},
      {"BottomRight at last column", TileExtension::BottomRight(Tile(9, 1), map), Tile::None},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
  // Left of column 0 keeps its row and gives (-1, 4), whereas the other steps off the map give
  // Tile::None itself. A comparison with Tile::None would miss it, so callers should ask IsNone.
  EXPECT_TRUE(TileExtension::Left(Tile(0, 4)).IsNone());
  EXPECT_NE(TileExtension::Left(Tile(0, 4)), Tile::None);
}

TEST(StateMap, TerrainAndResourceQueries) {
  using namespace Torvane::CommonsEntity::Map;
  // The two levels disagree on purpose of their use: the terrain query counts Void as land, while
  // the cell query below does not. Asking the wrong one would let void cells pass as ground.
  EXPECT_TRUE(TerrainExtensions::IsLand(TerrainTypeEnum::Void));
  Cell voidCell, unknown;
  voidCell.TerrainTypeCell = TerrainTypeEnum::Void;
  EXPECT_FALSE(CellExtention::IsLand(voidCell));
  // A cell with nothing set counts as land, so unfilled cells are not recognised by this query.
  EXPECT_TRUE(CellExtention::IsLand(unknown));
  EXPECT_FALSE(CellExtention::IsAvailableForGroundMove(voidCell));
  EXPECT_TRUE(ResourceExtensions::IsWater(ResourceTypeEnum::Whale));
  EXPECT_TRUE(ResourceExtensions::IsLand(ResourceTypeEnum::None));
  EXPECT_FALSE(ResourceExtensions::CanBePlacedNearCity(ResourceTypeEnum::Ruins));
  EXPECT_TRUE(EnviromentResourceExtensions::IsWater(EnviromentResourceTypeEnum::Reefs));
  // The vectors are compared with their order, Forest before Hill. A resource that needs no
  // special surroundings answers a list holding None, not an empty list.
  EXPECT_EQ(ResourceExtensions::GetAllowedEnviromentResource(ResourceTypeEnum::Animals),
            (std::vector{EnviromentResourceTypeEnum::Forest, EnviromentResourceTypeEnum::Hill}));
  EXPECT_EQ(ResourceExtensions::GetAllowedEnviromentResource(ResourceTypeEnum::Crop),
            (std::vector{EnviromentResourceTypeEnum::None}));
  // Not every resource names a water terrain: Whale gives DeepWater, but Fish gives Void, so a
  // caller has to handle that answer before placing anything.
  EXPECT_EQ(ResourceExtensions::PreferedTileType(ResourceTypeEnum::Whale), TerrainTypeEnum::DeepWater);
  EXPECT_EQ(ResourceExtensions::PreferedTileType(ResourceTypeEnum::Fish), TerrainTypeEnum::Void);
  EXPECT_TRUE(FractalMapTypeExt::IsHalvedMap(FractalMapType::MirrorHalves));
  EXPECT_FALSE(FractalMapTypeExt::IsQuartersMap(FractalMapType::MirrorHalves));
  using CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
  // Two overloads share this name, one for resources and one for surroundings. Each throws for a
  // value without a way of gathering, such as Crop or None, so callers should ask only for what
  // can be gathered.
  EXPECT_EQ(ResourceGatheringType::FromResource(ResourceTypeEnum::Whale), ResourceGatheringTypeEnum::HarvestWhales);
  EXPECT_EQ(ResourceGatheringType::FromResource(EnviromentResourceTypeEnum::Reefs), ResourceGatheringTypeEnum::ChopReef);
  try {
    ResourceGatheringType::FromResource(ResourceTypeEnum::Crop);
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    // The message is compared letter by letter, with the name following "type" without a space.
    EXPECT_STREQ(e.what(), "unsupport ResourceGatheringTypeEnum for typeCrop");
  }
  EXPECT_THROW(ResourceGatheringType::FromResource(EnviromentResourceTypeEnum::None), std::invalid_argument);
}

TEST(StateMap, BlockRoadCellsAndPaths) {
  Torvane::CommonsEntity::Map::MapData map;
  map.Width = 3;
  map.Height = 2;
  map.MapCells.Init(3, 2);  // all deep water
  // Init leaves deep water everywhere, which would mix with the result below, so each cell becomes
  // grassland first and the exceptions are set after that.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) map.MapCells.Get(x, y)->TerrainTypeCell = Torvane::CommonsEntity::Map::TerrainTypeEnum::Grassland;
  map.MapCells.Get(2, 0)->TerrainTypeCell = Torvane::CommonsEntity::Map::TerrainTypeEnum::ShallowWater;
  map.MapCells.Get(0, 1)->EnviromentResourceType = Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::Hill;
  map.MapCells.Get(1, 1)->EnviromentResourceType = Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::Forest;
  map.MapCells.Get(1, 0)->EnviromentResourceType = Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::GreatTree;
  // Hill, great tree and shallow water block a road; the forest at (1, 1) and the open cells (0,
  // 0) and (2, 1) do not. The tiles come column by column, with Y rising inside a column, and the
  // comparison relies on that order.
  EXPECT_EQ(Torvane::CommonsEntity::Map::MapDataExtention::GetAllBlockRoadCells(map).List(), (std::vector<Tile>{{0, 1}, {1, 0}, {2, 0}}));

  map.AddPathTilesDetails(Tile(0, 0), Tile(2, 1), {Tile(1, 0)});
  // A second path between the same two tiles replaces the first and is not appended: (1, 0) is
  // gone afterwards, and only (1, 1) and (2, 1) remain.
  map.AddPathTilesDetails(Tile(0, 0), Tile(2, 1), {Tile(1, 1), Tile(2, 1)});
  EXPECT_EQ(map.PathTilesDetails.At(Tile(0, 0)).At(Tile(2, 1)), (std::vector<Tile>{{1, 1}, {2, 1}}));
}
