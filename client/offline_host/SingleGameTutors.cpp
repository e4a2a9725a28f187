/*
 * Sets up the scripted tutorial matches: their maps, the bot's start data, and changes to the
 * players, units and buildings of a prepared state. SingleGameTutors::Make looks a full name up in
 * a table and builds the tutor, whose hooks then supply or patch one part of the match each. Maps
 * are drawn as text and turned into cells by MakeMap, with a function per level that chooses the
 * land of its cities. Hooks that place things need a state whose players already have their
 * cities, and some need their first units too.
 */
#include "offline_host/SingleGameTutors.h"

#include <sstream>
#include <stdexcept>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/RangeEntity.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitAction.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/units/UnitFactory.h"

namespace Torvane::OfflineHost {

namespace {
using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;
using Map::EnviromentResourceTypeEnum;
using Map::ResourceTypeEnum;
using Map::TerrainTypeEnum;
using Utils::Serializable::BinarySerialization;

// One map as drawn: a row per y, cells separated by "|", each the terrain letter (G, D, S, W),
// then optionally an environment (f t h m r), a resource (fr an fi wh cr), "+" for a road and
// "dN/A" for decoration N turned A degrees.
struct Drawing {
  // Width and Height must agree with the rows: a missing row throws in MakeMap, while a short row
  // is filled up with plain grassland.
  int Width, Height;
  std::vector<std::string_view> Rows;
};

// Applies the words from left to right, so a later word of the same kind replaces an earlier one,
// and the kinds may come in any order. "G fr d7/90" gives grassland with fruits and decoration 7
// at 90 degrees. Blank text changes nothing.
void Draw(Map::Cell& cell, std::string_view text) {
  std::istringstream words{std::string(text)};
  std::string word;
  while (words >> word) {
    if (word == "G") cell.TerrainTypeCell = TerrainTypeEnum::Grassland;
    else if (word == "D") cell.TerrainTypeCell = TerrainTypeEnum::Desert;
    else if (word == "S") cell.TerrainTypeCell = TerrainTypeEnum::ShallowWater;
    else if (word == "W") cell.TerrainTypeCell = TerrainTypeEnum::DeepWater;
    else if (word == "f") cell.EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
    else if (word == "t") cell.EnviromentResourceType = EnviromentResourceTypeEnum::GreatTree;
    else if (word == "h") cell.EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
    else if (word == "m") cell.EnviromentResourceType = EnviromentResourceTypeEnum::Mountain;
    else if (word == "r") cell.EnviromentResourceType = EnviromentResourceTypeEnum::Reefs;
    else if (word == "fr") cell.ResourceType = ResourceTypeEnum::Fruits;
    else if (word == "an") cell.ResourceType = ResourceTypeEnum::Animals;
    else if (word == "fi") cell.ResourceType = ResourceTypeEnum::Fish;
    else if (word == "wh") cell.ResourceType = ResourceTypeEnum::Whale;
    else if (word == "cr") cell.ResourceType = ResourceTypeEnum::Crop;
    else if (word == "+") cell.HaveRoad = true;
    else if (word.size() > 1 && word[0] == 'd' && word.find('/') != std::string::npos) {
      // For "d7/90" the slash is at index 2, so one character from index 1 gives 7 and the text
      // from index 3 gives 90.
      cell.DecorationId = std::stoi(word.substr(1, word.find('/') - 1));
      cell.DecorationAngle = std::stoi(word.substr(word.find('/') + 1));
    } else {
      // A typing error in a drawing stops the map from being built instead of leaving a cell
      // silently wrong.
      throw std::logic_error("unknown map word " + word);
    }
  }
}

// Rows are y from the top and columns are x, both from 0. The two road cells, (4,1) and (1,4), are
// the capitals that SingleGameTutor1 passes to MakeMap, so moving one means changing both places.
const Drawing kTutor1{6, 6, {
    "S    | G t    | G m       | G fr      | G m       | G fr d3/0",
    "S wh | G f    | G d3/0    | G d2/180  | G +       | G d4/90",
    "S    | S r    | G d2/180  | G d6/0    | G an d1/0 | G fr d6/90",
    "G m  | G fr d7/90 | G h   | G t       | G t       | G m",
    "G m  | G +    | G         | W         | W         | G f",
    "G f  | G fr   | G d1/90   | G f       | G f       | G",
}};

// The roads at (5,1) and (2,4) lie under a capital and the extra city of SingleGameTutor2. Its
// other capital, (1,7), is drawn as plain grassland.
const Drawing kTutor2{8, 8, {
    "S    | D t    | G m       | G fr      | G d3/90     | G f d3/0  | G m         | G m",
    "S wh | D f    | G d3/0    | G d2/180  | G fr d2/0   | G +       | G f d2/0    | S",
    "S    | S r    | G d2/180  | G d6/0    | G an d1/0   | G cr d6/0 | G f d4/180  | S",
    "G m  | G fr d7/90 | G f   | G h       | G d6/270    | G m       | G m         | S",
    "G m  | G cr   | G +       | W fi      | W           | G f       | G m d6/180  | G r",
    "G f  | G an   | G d1/90   | G f       | G f         | G m       | G f d5/180  | S",
    "G m  | G d4/270 | G d3/0  | G h d1/270 | G d6/270   | S         | S           | S",
    "G    | G      | G         | G t       | G           | S         | W wh        | G m",
}};

// The seven road cells are exactly the two capitals and five cities listed in SingleGameTutor3.
const Drawing kTutor3{10, 10, {
    "G f  | G f  | G    | G f  | G h  | G an | G h  | G h an | G      | G fr",
    "G    | G fr | G h  | G    | G +  | G fr | G h  | G an   | G +    | G f",
    "G f  | G +  | G h  | G cr | G cr | G fr | G m  | G f    | G f fr | S r",
    "G f  | G    | G an | G cr | G    | G m  | G m  | G f    | G      | S wh",
    "G    | G f  | G    | G m  | G +  | G cr | G    | G      | S      | S",
    "G    | G    | G    | G m  | S fi | S wh | S    | S      | S r    | S",
    "G fr | G +  | G    | G    | G    | S    | S    | S r    | G fr   | S",
    "G f  | G    | G an | S fi | G cr | G an | G    | G an   | G +    | S fi",
    "G    | G    | G m  | G    | G +  | G    | G    | G      | G f    | S",
    "G    | G    | G    | G h  | G h  | G fr | S    | S      | S      | S",
}};

// Both ScenarioTutor variants use this drawing, with capitals on its road cells (4,1) and (1,4).
const Drawing kScenario1{6, 6, {
    "S   | G t  | G m | G an     | G m | G an",
    "S   | G t  | G   | G t d2/180 | G + | G",
    "S   | G cr | G   | G fr     | G   | G an d6/90",
    "G m | G d7/90 | G h | G     | G t | G m",
    "G m | G +  | G   | G        | G   | G",
    "G m | G    | G   | G        | G   | G",
}};

// The radius is both ends of the range, so this asks for the tiles at that one distance and not
// for the filled area. Callers that want the centre add it themselves.
TileSet Ring(const Map::MapData& map, Tile centre, int radius) {
  return CoreGameLogic::CoreRules::AroundTilesRules::GetAroundTiles(centre, GameSettings::RangeEntity(radius, radius), map);
}

// A city's territories: the base and extended sets of one city tile.
struct CityLand {
  Tile City;
  TileSet Base;
  TileSet Extended;
};

// Builds the cells first and the city land second, because the land function measures its rings on
// this same map. Capitals and other cities go through the same function, which has to tell them
// apart by tile if they differ.
std::shared_ptr<Map::MapData> MakeMap(const Drawing& drawing, const std::vector<Tile>& capitals,
                                      const std::vector<Tile>& cities,
                                      const std::function<CityLand(const Map::MapData&, Tile)>& land) {
  auto map = std::make_shared<Map::MapData>();
  map->Width = drawing.Width;
  map->Height = drawing.Height;
  map->MapCells.Init(drawing.Width, drawing.Height);
  for (int y = 0; y < drawing.Height; ++y) {
    std::string_view row = drawing.Rows.at(static_cast<std::size_t>(y));
    for (int x = 0; x < drawing.Width; ++x) {
      auto cell = std::make_shared<Map::Cell>();
      // The default for a cell whose text has no terrain letter.
      cell->TerrainTypeCell = TerrainTypeEnum::Grassland;
      // Cuts one cell off the front of the row. From "S | G t" the first pass takes "S " and
      // leaves " G t". The second finds no bar, takes all that is left and leaves an empty row.
      // Cells beyond Width are ignored.
      const auto bar = row.find('|');
      Draw(*cell, row.substr(0, bar));
      row = bar == std::string_view::npos ? std::string_view() : row.substr(bar + 1);
      map->MapCells.SetCell(x, y, std::move(cell));
    }
  }
  map->CapitalPositions = capitals;
  map->CityPositions = cities;
  std::vector<Tile> all = capitals;
  all.insert(all.end(), cities.begin(), cities.end());
  for (const Tile& tile : all) {
    const CityLand l = land(*map, tile);
    auto territory = std::make_shared<Map::MapCityTerritoryData>();
    territory->BaseTerritory = l.Base;
    territory->ExtendedTerritory = l.Extended;
    map->AllCityTerritoryData.Set(tile, std::move(territory));
  }
  return map;
}

// The usual land: the ring of radius 1 and the city tile as base, the ring as extended.
CityLand Usual(const Map::MapData& map, Tile city) {
  // Base and extended start as the same ring, and the city tile is then added to the base alone.
  CityLand l{city, Ring(map, city, 1), Ring(map, city, 1)};
  l.Base.Add(city);
  return l;
}

Player& UserOf(ServerGameState& state, const PlayerId& user) { return *state.Players.At(user); }

// Takes the first player, in the order of Players, that is neither the user nor a CityBot. City
// bots are passed over because they are players in the same collection. With several other bots
// the scripts would touch just the first.
Player& BotOf(ServerGameState& state, const PlayerId& user) {
  for (const auto& [id, player] : state.Players) {
    if (player->TypePlayer != TypePlayerEnum::CityBot && id != user) return *player;
  }
  throw std::runtime_error("the tutorial state has no bot");
}

// First means first in the order of the player's collection. The scripts use it where they expect
// one city, such as the capital at the start of a match.
City& FirstCity(Player& player) {
  for (const auto& [id, city] : player.Cities) return *city;
  throw std::runtime_error("the player has no city");
}

// Throws once the player's units were cleared, so a script that wants a starting unit must fetch
// it before ClearUnits.
Unit& FirstUnit(Player& player) {
  for (const auto& [id, unit] : player.Units) return *unit;
  throw std::runtime_error("the player has no unit");
}

// The unit is generated for the player's first city, so the player must have one. The caller gets
// a plain reference, which relies on an owner other than the local pointer, since that ends here.
Unit& AddUnit(ServerGameState& state, Player& player, UnitTypeEnum type, Tile tile) {
  auto unit = CoreGameLogic::CoreRules::UnitFactory::GenerateUnit(type, player, tile, Common::Guid::NewGuid(),
                                                                 FirstCity(player), *state.GameSettings);
  return *unit;
}

// Queues one idle action per turn, so the unit has a scripted order for that many planning phases.
// Zero or less queues nothing.
void Idle(Unit& unit, int turns) {
  for (int i = 0; i < turns; ++i) unit.DefinedBehaviour->AddPlaningPhaseBehaviour(UnitAction::IdleTurn());
}

// The building joins the user's first city whatever its tile is; this helper does not check that
// the tile is in the city's land.
void AddBuilding(Player& user, BuildingTypeEnum type, Tile tile) {
  auto building = std::make_shared<Building>();
  building->Id = Common::Guid::NewGuid();
  building->PlayerId = user.Id;
  building->TypeBuilding = type;
  building->Position = tile;
  CityBuildingExtension::AddBuilding(FirstCity(user), building);
}

std::vector<TribesEnum> EveryTribe() {
  return {TribesEnum::Persians, TribesEnum::Europeans, TribesEnum::Japanese, TribesEnum::Tribal};
}

// What the five scripts share; each overrides what its table row says.
class Tutor : public ISingleGameTutor {
 public:
  // The profile is copied into the tutor, so the caller's object need not outlive it.
  explicit Tutor(const OfflineProfile& profile) : profile_(profile) {}
  // Hands back the very object it was given, not a copy. Levels that change the meta go through
  // WithTechnologies instead.
  std::shared_ptr<PlayerMeta> PatchPlayerMeta(const std::shared_ptr<PlayerMeta>& meta) override { return meta; }
  void PlaceAdditionalBuilding(ServerGameState&) override {}
  std::vector<std::shared_ptr<PlayerPreDefinedBehaviour>> CreateRealPlayerDefinedBehaviourAction() override { return {}; }
  void PatchGameInfo(GameInfoEntity&) override {}
  void PatchPlayer(Player&) override {}

 protected:
  // Start data of the bot from the profile's meta (the first two maps) or from an empty meta.
  std::shared_ptr<PlayerStartBattleData> Bot(bool fromProfile, TribesEnum tribe, std::vector<TechnologyEnum> technologies) const {
    const PlayerMeta empty;
    // Falls back to the empty meta when the profile has none, even if the level asked for the
    // profile's. The fields set below replace what came from the meta.
    auto data = std::make_shared<PlayerStartBattleData>(fromProfile && profile_.PlayerMeta ? *profile_.PlayerMeta : empty);
    data->Tribes = EveryTribe();
    data->DefaultChampion = UnitTypeEnum::Barbarian;
    data->StartCoins = 0;
    data->DefaultTribe = tribe;
    // Appended to whatever the start data already holds, so an empty list adds nothing but does
    // not clear anything either.
    for (auto t : technologies) data->StartCoreTechnologies.push_back(t);
    return data;
  }
  std::shared_ptr<PlayerMeta> WithTechnologies(const std::shared_ptr<PlayerMeta>& meta, std::vector<TechnologyEnum> t) const {
    // Works on a deep copy, so the lesson's technologies do not leak into the player's own meta. A
    // null meta becomes a new one.
    auto copy = meta ? BinarySerialization::GetCopy(meta) : std::make_shared<PlayerMeta>();
    // Replaces the list instead of extending it, so a player with more technologies still starts
    // the lesson with just these.
    copy->Technologies = std::move(t);
    return copy;
  }
  const PlayerId& User() const { return profile_.UserId; }

  OfflineProfile profile_;
};

// The 6 by 6 level built around one fight: the user's unit against a single wounded warrior that
// stands idle.
class SingleGameTutor1 final : public Tutor {
 public:
  using Tutor::Tutor;
  std::shared_ptr<Map::MapData> CreateMap() override { return MakeMap(kTutor1, {{4, 1}, {1, 4}}, {}, Usual); }
  std::shared_ptr<PlayerStartBattleData> CreateBotMetaData() override { return Bot(true, TribesEnum::Europeans, {}); }
  // The empty list takes away all technologies in the copied meta, so a returning player gets the
  // same lesson as a new one.
  std::shared_ptr<PlayerMeta> PatchPlayerMeta(const std::shared_ptr<PlayerMeta>& meta) override { return WithTechnologies(meta, {}); }
  void PlaceAdditionalUnits(ServerGameState& state) override {
    // The user keeps the starting units, and the first is moved to (3,2), a diagonal step from the
    // capital at (4,1).
    FirstUnit(UserOf(state, User())).Position = Tile(3, 2);
    Player& bot = BotOf(state, User());
    // Must come before AddUnit, or the new warrior would be cleared along with the starting units.
    PlayersUnitsManagment::ClearUnits(bot);
    // (2,4) is the tile next to the capital at (1,4), and nine idle orders keep the warrior there
    // while the user approaches.
    Unit& warrior = AddUnit(state, bot, UnitTypeEnum::Warrior, {2, 4});
    Idle(warrior, 9);
    // The level's attack lesson: the player's first unit (a new player's peasant: 8 health, one
    // strike of 2) must win its one fight against the warrior (two strikes of 3), so the warrior
    // comes wounded, with one strike's health left.
    warrior.RealAttribute->Health = 2;
  }
  void PlaceAdditionalBuilding(ServerGameState& state) override { AddBuilding(UserOf(state, User()), BuildingTypeEnum::Armory, {3, 1}); }
  void PatchGameInfo(GameInfoEntity& info) override {
    info.DoNotCheckEndGameBerforeTurn = 3;
    info.DisabledFog = false;
  }
  // Sets the amount outright, so coins given at the start of the match do not add to the 4.
  void PatchPlayer(Player& user) override { user.Coins.SetValue(4); }
};

// The 8 by 8 level, where the user starts without units while a bot warrior walks a fixed path
// towards the capital at (5,1).
class SingleGameTutor2 final : public Tutor {
 public:
  using Tutor::Tutor;
  std::shared_ptr<Map::MapData> CreateMap() override {
    return MakeMap(kTutor2, {{5, 1}, {1, 7}}, {{2, 4}}, [](const Map::MapData& map, Tile city) {
      CityLand l = Usual(map, city);
      // This capital's extended ring is centred one tile to the left, on (4,1), while its base
      // stays around the city. The city tile is one step from that centre, so here it belongs to
      // the extended set as well. The other two cities keep the usual land.
      if (city == Tile(5, 1)) l.Extended = Ring(map, {4, 1}, 1);
      return l;
    });
  }
  std::shared_ptr<PlayerStartBattleData> CreateBotMetaData() override { return Bot(true, TribesEnum::Europeans, {}); }
  std::shared_ptr<PlayerMeta> PatchPlayerMeta(const std::shared_ptr<PlayerMeta>& meta) override {
    // These nine replace the copied meta's list, whatever the player has unlocked.
    return WithTechnologies(meta, {TechnologyEnum::Archer, TechnologyEnum::Hunting, TechnologyEnum::Foraging,
                                   TechnologyEnum::Armories, TechnologyEnum::Roads, TechnologyEnum::Cabins,
                                   TechnologyEnum::Farms, TechnologyEnum::Mines, TechnologyEnum::Fishing});
  }
  void PlaceAdditionalUnits(ServerGameState& state) override {
    Player& user = UserOf(state, User());
    // Nothing is added for the user afterwards, so a later FirstUnit on this player would throw.
    PlayersUnitsManagment::ClearUnits(user);
    FirstCity(user).Food.Set(1);
    Player& bot = BotOf(state, User());
    // Adds all 64 tiles of the map to the bot's visible set, so the warrior's scripted path lies
    // entirely on tiles the bot sees.
    for (int y = 0; y < state.Map->Height; ++y) {
      for (int x = 0; x < state.Map->Width; ++x) bot.VisibleTerritory.Add(Tile(x, y));
    }
    PlayersUnitsManagment::ClearUnits(bot);
    // The spearman stands on the bot's side capital tile (1,7) with four idle orders.
    Idle(AddUnit(state, bot, UnitTypeEnum::Spearman, {1, 7}), 4);
    Unit& warrior = AddUnit(state, bot, UnitTypeEnum::Warrior, {2, 3});
    // One move per planning phase, each a single diagonal step: (2,3) to (3,2), then (4,3), then
    // (5,2), which is next to the capital at (5,1). Changing the start tile or one stop breaks the
    // chain of neighbouring tiles.
    for (Tile t : {Tile(3, 2), Tile(4, 3), Tile(5, 2)}) warrior.DefinedBehaviour->AddPlaningPhaseBehaviour(UnitAction::MoveTo(t));
  }
  void PlaceAdditionalBuilding(ServerGameState& state) override { AddBuilding(UserOf(state, User()), BuildingTypeEnum::Cabin, {6, 1}); }
  std::vector<std::shared_ptr<PlayerPreDefinedBehaviour>> CreateRealPlayerDefinedBehaviourAction() override {
    // This is the one level that scripts an action for the real player; the others inherit the
    // empty list.
    return {PlayerPreDefinedBehaviour::CreateUnit(4, UnitTypeEnum::Hammerdude, {3, 6})};
  }
  void PatchGameInfo(GameInfoEntity& info) override {
    info.DoNotCheckEndGameBerforeTurn = 3;
    info.DisabledFog = false;
  }
  void PatchPlayer(Player& user) override {
    user.Coins.SetValue(7);
    // These two are given to the player in the match itself, in addition to being in the list that
    // PatchPlayerMeta puts into the meta.
    user.Technologies.Add(TechnologyEnum::Archer);
    user.Technologies.Add(TechnologyEnum::Armories);
  }
};

// The 10 by 10 level with two capitals and five more cities, and a bot built from an empty meta
// instead of the player's profile.
class SingleGameTutor3 final : public Tutor {
 public:
  using Tutor::Tutor;
  std::shared_ptr<Map::MapData> CreateMap() override {
    const std::vector<Tile> capitals{{8, 1}, {8, 7}};
    return MakeMap(kTutor3, capitals, {{1, 6}, {1, 2}, {4, 1}, {4, 4}, {4, 8}}, [capitals](const Map::MapData& map, Tile city) {
      CityLand l = Usual(map, city);
      // Capitals get the ring at distance 2 as extended land, which lies outside their base. The
      // other five cities get an empty extended set, so they have the base alone.
      const bool capital = city == capitals[0] || city == capitals[1];
      l.Extended = capital ? Ring(map, city, 2) : TileSet();
      return l;
    });
  }
  std::shared_ptr<PlayerStartBattleData> CreateBotMetaData() override {
    return Bot(false, TribesEnum::Tribal,
               {TechnologyEnum::Default, TechnologyEnum::Foraging, TechnologyEnum::Hunting, TechnologyEnum::Farms});
  }
  void PlaceAdditionalUnits(ServerGameState& state) override {
    Player& bot = BotOf(state, User());
    PlayersUnitsManagment::ClearUnits(bot);
    // The bot's starting units were cleared, so this spearman on the capital tile (8,7) is its
    // whole force, idle for five planning phases. The user's units are left alone.
    Idle(AddUnit(state, bot, UnitTypeEnum::Spearman, {8, 7}), 5);
  }
  void PlaceAdditionalBuilding(ServerGameState& state) override {
    Player& user = UserOf(state, User());
    AddBuilding(user, BuildingTypeEnum::Farm, {9, 3});
    // Level and food go to the same first city that the farm was just attached to.
    FirstCity(user).Level.Set(3);
    FirstCity(user).Food.Set(1);
  }
};

// SingleGameTutor_scenario1, and TestBattleTutor with other base territories.
class ScenarioTutor final : public Tutor {
 public:
  ScenarioTutor(const OfflineProfile& profile, bool testBattle) : Tutor(profile), testBattle_(testBattle) {}
  std::shared_ptr<Map::MapData> CreateMap() override {
    // Copied to a local so that the lambda holds a plain bool and not a pointer to the tutor.
    const bool testBattle = testBattle_;
    return MakeMap(kScenario1, {{4, 1}, {1, 4}}, {}, [testBattle](const Map::MapData& map, Tile city) {
      CityLand l = Usual(map, city);
      if (!testBattle) return l;
      // The test battle moves the base ring to another centre and leaves the extended land as
      // usual. The city tile is added again because the new ring need not contain it: (4,1) is
      // three columns away from (7,1).
      l.Base = Ring(map, city == Tile(4, 1) ? Tile(7, 1) : Tile(1, 5), 1);
      l.Base.Add(city);
      return l;
    });
  }
  std::shared_ptr<PlayerStartBattleData> CreateBotMetaData() override {
    return Bot(false, TribesEnum::Tribal, {TechnologyEnum::Default, TechnologyEnum::Hunting});
  }
  void PlaceAdditionalUnits(ServerGameState& state) override {
    // Unlike the numbered levels, this one keeps the bot's starting units and scripts the first of
    // them, so the bot must have one. It is put on the capital tile (1,4) with 30 idle orders;
    // other units of the bot get no script here.
    Unit& first = FirstUnit(BotOf(state, User()));
    first.Position = Tile(1, 4);
    Idle(first, 30);
  }

 private:
  bool testBattle_;
};

// Name is the short name without NamePrefix, which Names and Make account for themselves.
struct Entry {
  std::string_view Name;
  SingleGameTutors::Factory Make;
};

// Built once, on the first call, and shared by Names and Make, so a new level needs one row here
// to be both listed and found. ScenarioTutor appears twice, told apart by its flag.
const std::vector<Entry>& Table() {
  static const std::vector<Entry> table{
      {"SingleGameTutor1", [](const OfflineProfile& p) { return std::make_unique<SingleGameTutor1>(p); }},
      {"SingleGameTutor2", [](const OfflineProfile& p) { return std::make_unique<SingleGameTutor2>(p); }},
      {"SingleGameTutor3", [](const OfflineProfile& p) { return std::make_unique<SingleGameTutor3>(p); }},
      {"SingleGameTutor_scenario1", [](const OfflineProfile& p) { return std::make_unique<ScenarioTutor>(p, false); }},
      {"TestBattleTutor", [](const OfflineProfile& p) { return std::make_unique<ScenarioTutor>(p, true); }},
  };
  return table;
}
}  // namespace

// Gives the full names in table order, in the form that Make accepts.
std::vector<std::string> SingleGameTutors::Names() {
  std::vector<std::string> names;
  for (const auto& e : Table()) names.push_back(std::string(NamePrefix) + std::string(e.Name));
  return names;
}

std::unique_ptr<ISingleGameTutor> SingleGameTutors::Make(const std::string& fullName, const OfflineProfile& profile) {
  for (const auto& e : Table()) {
    // The three tests together mean that the name equals prefix plus short name, without building
    // that string. The length test matters: the prefix, one stray letter and "SingleGameTutor1"
    // would pass the other two but is one character too long.
    if (fullName.size() == NamePrefix.size() + e.Name.size() && fullName.starts_with(NamePrefix) &&
        fullName.ends_with(e.Name)) {
      return e.Make(profile);
    }
  }
  // An unknown name is an error for the caller to handle, not a null tutor.
  throw std::runtime_error("class " + fullName + " not found. Check Journey settings");
}

}  // namespace Torvane::OfflineHost
