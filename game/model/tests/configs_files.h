/*
 * Turns engine enumerations into plain ints and back into text, so test code can handle ids the
 * way settings data does, as bare numbers. Each struct mirrors one enumeration, casting its
 * enumerators to int at compile time; the functions at the end go the other way, from an int to
 * the enumerator's name. Which enumeration an int came from is lost in the cast, so the caller has
 * to pick the matching name function. Part kinds are the exception: their names come from a local
 * table, not from an enumeration. Nothing here holds mutable state, so calls may come in whatever
 * order.
 */
#pragma once
// Shared by the settings-file generator and the consistency tests: the folder of the shipped
// settings files, the part kinds, and int constants and names of the enumerations the files use.
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/MapSizeEnum.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace ConfigsFiles {

// Relative to the repository root, where ctest runs the tests.
inline constexpr const char* kConfigDir = "resources/ConfigFiles";

// Names of the settings part kinds by value (the file name is the name plus "Settings").
inline const char* TypeSettingsName(int type) {
  // Position is the value: entry 0 is "None", 4 is "Land", 14 is "AdsRewards". Inserting or
  // reordering entries would shift the name of every later kind, so a new kind goes at the end.
  // The entries are string literals in a static array, so the returned pointer stays valid for the
  // whole run and the caller must not free it.
  static const char* const names[] = {"None", "BattleReward", "CoreContainer", "Core", "Land",
                                      "Map", "Meta", "RewardContainer", "Units", "Journey",
                                      "MetaBuildings", "Conquest", "Shop", "EloRating",
                                      "AdsRewards"};
  // Both ends are checked before indexing, so -1 and 15 give "None" instead of reading outside the
  // array. Kind 0 gives the same text, so a caller can't tell it from an out-of-range value by the
  // result. The limit 15 is the number of entries and has to change together with the table: a
  // sixteenth name would stay unreachable while the limit is 15, and a higher limit without a new
  // name would read past the end. As an example, 5 gives "Map", hence a file named "MapSettings".
  return type >= 0 && type < 15 ? names[type] : "None";
}

using namespace Torvane::CommonsEntity;

// Unit ids as ints. Each value is taken from the enumeration, so renumbering it carries over on
// the next build, and removing or renaming an enumerator listed here stops compilation. An
// enumerator added there does not appear here by itself; it needs its own line. Being constexpr,
// the members also work as case labels, array sizes and template arguments.
struct Unit {
  using E = CoreGame::CoreGameEnums::UnitTypeEnum;
  static constexpr int None = static_cast<int>(E::None);
  static constexpr int Barbarian = static_cast<int>(E::Barbarian);
  static constexpr int Spearman = static_cast<int>(E::Spearman);
  static constexpr int Warrior = static_cast<int>(E::Warrior);
  static constexpr int Archer = static_cast<int>(E::Archer);
  static constexpr int Adept = static_cast<int>(E::Adept);
  static constexpr int Guard = static_cast<int>(E::Guard);
  static constexpr int Thief = static_cast<int>(E::Thief);
  static constexpr int Grenadier = static_cast<int>(E::Grenadier);
  static constexpr int Peasant = static_cast<int>(E::Peasant);
  static constexpr int JumpMage = static_cast<int>(E::JumpMage);
  static constexpr int Berserker = static_cast<int>(E::Berserker);
  static constexpr int Assassin = static_cast<int>(E::Assassin);
  static constexpr int Sharpshooter = static_cast<int>(E::Sharpshooter);
  static constexpr int Pyromaniac = static_cast<int>(E::Pyromaniac);
  static constexpr int WarpWalker = static_cast<int>(E::WarpWalker);
  static constexpr int Golem = static_cast<int>(E::Golem);
  static constexpr int Mercenary = static_cast<int>(E::Mercenary);
  static constexpr int Sentinel = static_cast<int>(E::Sentinel);
  static constexpr int SoulSniper = static_cast<int>(E::SoulSniper);
  static constexpr int Corsair = static_cast<int>(E::Corsair);
  static constexpr int Greatsword = static_cast<int>(E::Greatsword);
  static constexpr int Deadeye = static_cast<int>(E::Deadeye);
  static constexpr int Axebiter = static_cast<int>(E::Axebiter);
  static constexpr int BlackKnight = static_cast<int>(E::BlackKnight);
  static constexpr int Devy = static_cast<int>(E::Devy);
  static constexpr int Cesar = static_cast<int>(E::Cesar);
  static constexpr int ExileKing = static_cast<int>(E::ExileKing);
  static constexpr int QueenOfLife = static_cast<int>(E::QueenOfLife);
  static constexpr int SwordSaint = static_cast<int>(E::SwordSaint);
  static constexpr int Dreadbeard = static_cast<int>(E::Dreadbeard);
  static constexpr int Hellion = static_cast<int>(E::Hellion);
  static constexpr int Badfang = static_cast<int>(E::Badfang);
  static constexpr int Goat = static_cast<int>(E::Goat);
  static constexpr int Hammerdude = static_cast<int>(E::Hammerdude);
  static constexpr int ArrowShip = static_cast<int>(E::ArrowShip);
  static constexpr int Juggernaut = static_cast<int>(E::Juggernaut);
  static constexpr int Bombard = static_cast<int>(E::Bombard);
  static constexpr int King = static_cast<int>(E::King);
  static constexpr int Caravan = static_cast<int>(E::Caravan);
  static constexpr int Boat = static_cast<int>(E::Boat);
  static constexpr int Hellfiend = static_cast<int>(E::Hellfiend);
  static constexpr int Catapult = static_cast<int>(E::Catapult);
};
// Technology ids as ints. Several names also exist in Unit, such as Golem, Archer and Caravan, but
// they come from a different enumeration and their numbers need not agree. Since both are plain
// int, the compiler accepts Tech::Golem where Unit::Golem is meant, so keep the struct prefix in
// view when filling in data.
struct Tech {
  using E = CoreGame::CoreGameEnums::TechnologyEnum;
  static constexpr int None = static_cast<int>(E::None);
  static constexpr int Default = static_cast<int>(E::Default);
  static constexpr int Fishing = static_cast<int>(E::Fishing);
  static constexpr int Sailing = static_cast<int>(E::Sailing);
  static constexpr int Juggernaut = static_cast<int>(E::Juggernaut);
  static constexpr int Trawlers = static_cast<int>(E::Trawlers);
  static constexpr int TradeHouses = static_cast<int>(E::TradeHouses);
  static constexpr int Bombard = static_cast<int>(E::Bombard);
  static constexpr int WaterMastery = static_cast<int>(E::WaterMastery);
  static constexpr int Foraging = static_cast<int>(E::Foraging);
  static constexpr int Farms = static_cast<int>(E::Farms);
  static constexpr int Berserker = static_cast<int>(E::Berserker);
  static constexpr int Orchards = static_cast<int>(E::Orchards);
  static constexpr int Windmills = static_cast<int>(E::Windmills);
  static constexpr int Golem = static_cast<int>(E::Golem);
  static constexpr int Palaces = static_cast<int>(E::Palaces);
  static constexpr int Hunting = static_cast<int>(E::Hunting);
  static constexpr int Cottages = static_cast<int>(E::Cottages);
  static constexpr int Guard = static_cast<int>(E::Guard);
  static constexpr int Pastures = static_cast<int>(E::Pastures);
  static constexpr int Markets = static_cast<int>(E::Markets);
  static constexpr int Pyromaniac = static_cast<int>(E::Pyromaniac);
  static constexpr int Banks = static_cast<int>(E::Banks);
  static constexpr int Warrior = static_cast<int>(E::Warrior);
  static constexpr int Demolition = static_cast<int>(E::Demolition);
  static constexpr int Grenadier = static_cast<int>(E::Grenadier);
  static constexpr int Mines = static_cast<int>(E::Mines);
  static constexpr int Sharpshooter = static_cast<int>(E::Sharpshooter);
  static constexpr int Forges = static_cast<int>(E::Forges);
  static constexpr int EarthMastery = static_cast<int>(E::EarthMastery);
  static constexpr int Archer = static_cast<int>(E::Archer);
  static constexpr int Chopping = static_cast<int>(E::Chopping);
  // Unit has no member of this name, so the unit id can't be found by reusing the technology's
  // name, as it can for Archer or Adept.
  static constexpr int Shadowboxer = static_cast<int>(E::Shadowboxer);
  static constexpr int Cabins = static_cast<int>(E::Cabins);
  static constexpr int JumpMage = static_cast<int>(E::JumpMage);
  static constexpr int Sawmills = static_cast<int>(E::Sawmills);
  static constexpr int WoodsMastery = static_cast<int>(E::WoodsMastery);
  static constexpr int Adept = static_cast<int>(E::Adept);
  static constexpr int Roads = static_cast<int>(E::Roads);
  static constexpr int Thief = static_cast<int>(E::Thief);
  static constexpr int Assassin = static_cast<int>(E::Assassin);
  static constexpr int Caravan = static_cast<int>(E::Caravan);
  static constexpr int Forts = static_cast<int>(E::Forts);
  static constexpr int WarpWalker = static_cast<int>(E::WarpWalker);
  static constexpr int Armories = static_cast<int>(E::Armories);
};
// Building ids as ints. Where a technology has a related name it is usually the plural, as with
// Tech::Farms and Building::Farm; these are still two separate ids from two enumerations.
struct Building {
  using E = CoreGame::CoreGameEnums::BuildingTypeEnum;
  static constexpr int None = static_cast<int>(E::None);
  static constexpr int Farm = static_cast<int>(E::Farm);
  static constexpr int Windmill = static_cast<int>(E::Windmill);
  static constexpr int Orchard = static_cast<int>(E::Orchard);
  static constexpr int Cottage = static_cast<int>(E::Cottage);
  static constexpr int Market = static_cast<int>(E::Market);
  static constexpr int Pasture = static_cast<int>(E::Pasture);
  static constexpr int Port = static_cast<int>(E::Port);
  static constexpr int TradeHouse = static_cast<int>(E::TradeHouse);
  static constexpr int Trawler = static_cast<int>(E::Trawler);
  static constexpr int Cabin = static_cast<int>(E::Cabin);
  static constexpr int Sawmill = static_cast<int>(E::Sawmill);
  static constexpr int Palace = static_cast<int>(E::Palace);
  // Resource also has a Mine, taken from another enumeration; the two are not interchangeable.
  static constexpr int Mine = static_cast<int>(E::Mine);
  static constexpr int Forge = static_cast<int>(E::Forge);
  static constexpr int Bank = static_cast<int>(E::Bank);
  static constexpr int Fort = static_cast<int>(E::Fort);
  static constexpr int WaterTemple = static_cast<int>(E::WaterTemple);
  static constexpr int EarthTemple = static_cast<int>(E::EarthTemple);
  static constexpr int WoodsTemple = static_cast<int>(E::WoodsTemple);
  static constexpr int Armory = static_cast<int>(E::Armory);
};
// Ids of gathering actions, not of the things gathered: HarvestFruit here and Resource::Fruits are
// values of different enumerations, so one can't stand in for the other.
struct Gathering {
  using E = CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
  static constexpr int None = static_cast<int>(E::None);
  static constexpr int HarvestFruit = static_cast<int>(E::HarvestFruit);
  static constexpr int HarvestFish = static_cast<int>(E::HarvestFish);
  static constexpr int HarvestAnimals = static_cast<int>(E::HarvestAnimals);
  static constexpr int HarvestWhales = static_cast<int>(E::HarvestWhales);
  static constexpr int DemolishHill = static_cast<int>(E::DemolishHill);
  static constexpr int DemolishMountain = static_cast<int>(E::DemolishMountain);
  static constexpr int DemolishSpring = static_cast<int>(E::DemolishSpring);
  static constexpr int ChopForest = static_cast<int>(E::ChopForest);
  static constexpr int ChopGreatTree = static_cast<int>(E::ChopGreatTree);
  static constexpr int ChopCrop = static_cast<int>(E::ChopCrop);
  static constexpr int ChopReef = static_cast<int>(E::ChopReef);
};
// Ids of terraforming actions. Results such as a forest or a hill have their own ids in
// EnvResource.
struct Terraforming {
  using E = CoreGame::CoreGameEnums::TerraformingTypeEnum;
  static constexpr int None = static_cast<int>(E::None);
  static constexpr int GrowForest = static_cast<int>(E::GrowForest);
  static constexpr int GrowGreatTree = static_cast<int>(E::GrowGreatTree);
  static constexpr int RaiseHill = static_cast<int>(E::RaiseHill);
  static constexpr int RaiseMountain = static_cast<int>(E::RaiseMountain);
  // Reefs have one action per water depth, while EnvResource has the single id Reefs, so an action
  // can't be derived from that id alone.
  static constexpr int CreateReefOnShallowWater = static_cast<int>(E::CreateReefOnShallowWater);
  static constexpr int CreateReefOnDeepWater = static_cast<int>(E::CreateReefOnDeepWater);
  static constexpr int PumpSpring = static_cast<int>(E::PumpSpring);
  static constexpr int SlashAndBurn = static_cast<int>(E::SlashAndBurn);
};
// Resource ids as ints. Forests, hills, mountains and reefs are not in this enumeration but in the
// one behind EnvResource, so a tile feature has to be looked up in the right struct.
struct Resource {
  using E = Map::ResourceTypeEnum;
  static constexpr int None = static_cast<int>(E::None);
  static constexpr int Fruits = static_cast<int>(E::Fruits);
  static constexpr int Animals = static_cast<int>(E::Animals);
  static constexpr int Fish = static_cast<int>(E::Fish);
  static constexpr int Whale = static_cast<int>(E::Whale);
  static constexpr int Crop = static_cast<int>(E::Crop);
  static constexpr int Mine = static_cast<int>(E::Mine);
  static constexpr int Ruins = static_cast<int>(E::Ruins);
  static constexpr int Spring = static_cast<int>(E::Spring);
};
// A second, separate resource enumeration with its own None. An int from here and one from
// Resource may be equal yet mean different things, so data holding both must keep them in distinct
// fields.
struct EnvResource {
  using E = Map::EnviromentResourceTypeEnum;
  static constexpr int None = static_cast<int>(E::None);
  static constexpr int Forest = static_cast<int>(E::Forest);
  static constexpr int GreatTree = static_cast<int>(E::GreatTree);
  static constexpr int Hill = static_cast<int>(E::Hill);
  static constexpr int Mountain = static_cast<int>(E::Mountain);
  static constexpr int Reefs = static_cast<int>(E::Reefs);
};

template <class E>
std::string NameOf(int v) {
  // The cast does no range check, so for a number without an enumerator the result is whatever
  // EnumName yields. E can't be deduced from an int argument and must be written out, as the
  // wrappers below do; each fixes one enumeration, so callers only pass the number.
  return Common::IO::Serialize::EnumName(static_cast<E>(v));
}
// Inverse of the Unit constants: UnitName(Unit::Archer) looks up the enumerator Archer. Passing an
// id from another struct compiles and would name whichever unit has that number, if there is one.
inline std::string UnitName(int v) { return NameOf<CoreGame::CoreGameEnums::UnitTypeEnum>(v); }
inline std::string TechName(int v) { return NameOf<CoreGame::CoreGameEnums::TechnologyEnum>(v); }
inline std::string BuildingName(int v) { return NameOf<CoreGame::CoreGameEnums::BuildingTypeEnum>(v); }
// Takes values from Gathering, not from Resource or EnvResource.
inline std::string GatheringName(int v) {
  return NameOf<CoreGame::CoreGameEnums::ResourceGatheringTypeEnum>(v);
}
inline std::string TerraformingName(int v) {
  return NameOf<CoreGame::CoreGameEnums::TerraformingTypeEnum>(v);
}
// Game types, map sizes and ranks have no struct of int constants above, so callers pass a raw
// number or cast the enumerator themselves.
inline std::string GameTypeName(int v) { return NameOf<CoreGame::Enums::GameTypeEnum>(v); }
// This enumeration sits in GameSettings::Map, a different namespace from the Map that holds the
// resource enumerations, so the longer qualification is needed.
inline std::string MapSizeName(int v) { return NameOf<GameSettings::Map::MapSizeEnum>(v); }
inline std::string RankName(int v) { return NameOf<RankSystem::RankIdEnum>(v); }

}  // namespace ConfigsFiles
