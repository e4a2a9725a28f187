// Consistency of the shipped settings files in resources/ConfigFiles: every file is there and
// is the part it is named for, and what one table refers to exists in the table it names, so
// that a later edit of the balance cannot break a match or the meta game silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "configs_files.h"
#include "json_text.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/MapSizeEnum.h"
#include "model/meta_types/ChestType.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/StartProperties.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace ConfigsFiles;

// A file that cannot be opened gives an empty string, which File turns into a null value and the
// layout test reports. Binary mode keeps carriage returns in the text, and the layout test needs
// them to find wrong line ends.
std::string ReadText(const std::string& file) {
  std::ifstream in(std::string(kConfigDir) + "/" + file + ".json", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The parsed shipped files, read once.
const Json& File(const std::string& file) {
  // Map nodes do not move when others are added, so a reference returned earlier stays valid while
  // further files are loaded. A missing or malformed file is cached as well and is not read again.
  static std::map<std::string, Json> cache;
  auto it = cache.find(file);
  if (it == cache.end()) {
    std::string text = ReadText(file);
    Json j = text.empty() ? Json() : JsonText::ParseOrDiscarded(text);
    it = cache.emplace(file, std::move(j)).first;
  }
  return it->second;
}

// Entries of a table written with type names: every member but "$type".
std::vector<std::pair<std::string, const Json*>> Entries(const Json& table) {
  // The pointers lead into the table passed in, which must outlive the result; the cached files
  // do. Entries keep the order of the file because ordered_json does, and the checks for rising
  // values rely on that. A table that is not an object gives an empty list.
  std::vector<std::pair<std::string, const Json*>> out;
  if (!table.is_object()) return out;
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (it.key() != "$type") out.emplace_back(it.key(), &it.value());
  }
  return out;
}
// Elements of a list written with type names ({"$type", "$values"}) or bare.
const Json& Values(const Json& list) {
  // Static, so that a reference to it can be returned. A list that is absent in this way makes a
  // loop run zero times and pass, which is why tests that need rows assert the size first.
  static const Json empty = Json::array();
  if (list.is_array()) return list;
  if (list.is_object() && list.contains("$values")) return list["$values"];
  return empty;
}
std::vector<int> IntValues(const Json& list) {
  std::vector<int> out;
  // An element that is not a number throws here, which fails the running test.
  for (const Json& v : Values(list)) out.push_back(v.get<int>());
  return out;
}

// The const operator[] of the JSON library does not create a missing member, so a key must exist
// before it is followed. Tests therefore ask `contains`, HasTech or HasUnit first wherever a key
// may be absent.
const Json& Core() { return File("CoreContainerSettings")["Settings"]["Default"]; }
const Json& Units() { return File("UnitsSettings")["Settings"]; }
const Json& Techs() { return Core()["TechnologySettingsList"]; }

// Tables are keyed by name while other tables refer to entries by number, so the number is turned
// into its enumeration name before the look-up.
bool HasTech(int t) { return Techs().contains(TechName(t)); }
bool HasUnit(int u) { return Units().contains(UnitName(u)); }

// The technologies the bots' research order walks, in its order.
const std::vector<int> kBotResearchOrder = {
    Tech::Fishing,   Tech::Sailing,    Tech::Trawlers,     Tech::WaterMastery, Tech::Bombard,
    Tech::Foraging,  Tech::Farms,      Tech::Orchards,     Tech::Windmills,    Tech::EarthMastery,
    Tech::Hunting,   Tech::Cabins,     Tech::Archer,       Tech::WoodsMastery, Tech::Sawmills,
    Tech::Roads,     Tech::Cottages,   Tech::Assassin,     Tech::TradeHouses,  Tech::Chopping,
    Tech::Armories,  Tech::Mines,      Tech::Demolition,   Tech::Berserker,    Tech::Forts};

// File is the name without its extension, Type the number expected in the file's version stamp,
// and Record the full type name without the module.
struct PartFile {
  const char* File;
  int Type;
  const char* Record;
};
// Type 3 does not occur here: it is the number expected on the sets nested inside
// CoreContainerSettings. A part added to the shipped files needs a row, or the tests that loop
// over this table pass it by.
const std::vector<PartFile> kParts = {
    {"BattleRewardSettings", 1, "Torvane.CommonsEntity.GameSettings.BattleReward.BattleRewardSettings"},
    {"CoreContainerSettings", 2, "Torvane.CommonsEntity.GameSettings.CoreContainerSettings"},
    {"LandSettings", 4, "Torvane.CommonsEntity.GameSettings.Land.LandsGameSettings"},
    {"MapSettings", 5, "Torvane.CommonsEntity.GameSettings.Map.MapSettings"},
    {"MetaSettings", 6, "Torvane.CommonsEntity.GameSettings.Meta.MetaGameSettings"},
    {"RewardContainerSettings", 7, "Torvane.CommonsEntity.GameSettings.ContainerRewards.ContainerRewardsSettings"},
    {"UnitsSettings", 8, "Torvane.CommonsEntity.GameSettings.Units.UnitsGameSettings"},
    {"JourneySettings", 9, "Torvane.CommonsEntity.GameSettings.Journey.JourneyGameSettings"},
    {"MetaBuildingsSettings", 10, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsSettings"},
    {"ConquestSettings", 11, "Torvane.CommonsEntity.GameSettings.ConquestSettings"},
    {"ShopSettings", 12, "Torvane.CommonsEntity.GameSettings.Shop.ShopSettings"},
    {"EloRatingSettings", 13, "Torvane.CommonsEntity.GameSettings.EloRating.EloRatingSettings"},
    {"AdsRewardsSettings", 14, "Torvane.CommonsEntity.GameSettings.AdsRewards.AdsRewardsSettings"},
};

TEST(ConfigsFiles, EveryPartFileIsThePartItIsNamedFor) {
  for (const PartFile& p : kParts) {
    SCOPED_TRACE(p.File);
    const Json& j = File(p.File);
    // An assertion, not an expectation, because the look-ups below need an object. It ends the
    // whole test, so later parts are not checked until this one is mended.
    ASSERT_TRUE(j.is_object()) << "missing or malformed file";
    EXPECT_EQ(j.begin().key(), "$type");
    EXPECT_EQ(j["$type"], std::string(p.Record) + ", Torvane.CommonsEntity");
    const Json& v = j["Version"];
    EXPECT_EQ(v["TypeSettings"], p.Type);
    EXPECT_EQ(v["NameFile"], p.File);
    // The stamp holds the part's type both as a number and as a name, and the two must agree.
    EXPECT_EQ(v["NameSettings"], TypeSettingsName(p.Type));
  }
}

// Every "$type" stands first in its object, and every record name names its module.
TEST(ConfigsFiles, TypeNamesStandFirstAndNameTheirModule) {
  // A std::function, because the lambda calls itself. The path grows with the depth, as in
  // "MapSettings/Size", so that a failure names the place. Objects without "$type" are still
  // walked, since typed ones may lie below them.
  std::function<void(const Json&, const std::string&)> walk = [&](const Json& j, const std::string& path) {
    if (j.is_object()) {
      if (j.contains("$type")) {
        EXPECT_EQ(j.begin().key(), "$type") << path;
        const std::string t = j["$type"];
        // Two modules are accepted: the game's own and mscorlib, the .NET core library.
        EXPECT_TRUE(t.ends_with(", Torvane.CommonsEntity") || t.ends_with(", mscorlib")) << path << " " << t;
      }
      for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), path + "/" + it.key());
    } else if (j.is_array()) {
      for (std::size_t i = 0; i < j.size(); ++i) walk(j[i], path + "/" + std::to_string(i));
    }
  };
  for (const PartFile& p : kParts) walk(File(p.File), p.File);
}

TEST(ConfigsFiles, CoreContainerHoldsTheDefaultSetAndListsItInItsStamp) {
  const Json& c = File("CoreContainerSettings");
  ASSERT_TRUE(c["Settings"].contains("Default"));
  // Rebuilt from the sets in file order, with a tab, the full name and a line feed for each. Full
  // names A and B give "\tA\n\tB\n", and the container's VersionPage must match exactly, so
  // adding, renaming or reordering a set means updating the stamp too.
  std::string page;
  for (const auto& [name, set] : Entries(c["Settings"])) {
    EXPECT_EQ((*set)["Version"]["TypeSettings"], 3) << name;
    EXPECT_EQ((*set)["Version"]["NameSettings"], name);
    page += "\t" + (*set)["Version"]["FullNameSettings"].get<std::string>() + "\n";
  }
  EXPECT_EQ(c["Version"]["VersionPage"], page);
}

TEST(ConfigsFiles, TechnologyTreeIsComplete) {
  // Every value of the enumeration but None has a node under its own key and id.
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<CoreGame::CoreGameEnums::TechnologyEnum>().Entries) {
    int t = static_cast<int>(e.Value);
    if (t == Tech::None) continue;
    ASSERT_TRUE(HasTech(t)) << e.Name;
    // The cycle test starts from the Id and goes back to the name, so an Id that differs from its
    // key would lead it to another node.
    EXPECT_EQ(Techs()[std::string(e.Name)]["Id"], t) << e.Name;
  }
  int maxTier = 0;
  bool tier3 = false;
  for (const auto& [name, node] : Entries(Techs())) {
    SCOPED_TRACE(name);
    int tier = (*node)["Tier"];
    EXPECT_GE(tier, 1);
    maxTier = std::max(maxTier, tier);
    tier3 = tier3 || tier == 3;
    std::vector<int> parents = IntValues((*node)["Parents"]);
    ASSERT_FALSE(parents.empty()) << "a node without parents never opens";
    // A list holding just None marks a root, which needs no parent checks. None beside another
    // parent is rejected below.
    if (parents == std::vector<int>{Tech::None}) continue;  // a root
    for (int p : parents) {
      ASSERT_NE(p, Tech::None) << "None stands only alone, for a root";
      ASSERT_TRUE(HasTech(p)) << "parent " << TechName(p);
      // The parent's tier must be strictly lower: a tier-3 node may hang from tier 1 or 2, but not
      // from another tier-3 node.
      EXPECT_LT(Techs()[TechName(p)]["Tier"].get<int>(), tier) << "parent " << TechName(p);
    }
    for (int p : IntValues((*node)["AdditionalUnlockConditions"])) EXPECT_TRUE(HasTech(p));
  }
  // Prices and inspiration: the growth lists cover every tier, and a tier-3 node exists.
  EXPECT_GE(Values(Core()["CostTechnology"]["CityPower"]).size(), static_cast<std::size_t>(maxTier));
  // With a highest tier of 3, the list needs at least 3 entries. Longer lists pass.
  EXPECT_GE(Values(Core()["CostTechnology"]["TechnologyPower"]).size(), static_cast<std::size_t>(maxTier));
  EXPECT_TRUE(tier3);
}

TEST(ConfigsFiles, TechnologyParentsFormNoCycle) {
  // A technology not yet visited reads as 0, because operator[] adds missing keys with that value.
  std::map<int, int> state;  // 1 on the current path, 2 done
  std::function<bool(int)> acyclic = [&](int t) {
    // Meeting a node that is still on the path closes a loop. If A needs B and B needs A, the walk
    // marks A, then B, and finds A marked 1 again.
    if (state[t] == 1) return false;
    if (state[t] == 2) return true;
    state[t] = 1;
    for (int p : IntValues(Techs()[TechName(t)]["Parents"])) {
      // None and Default end a chain. A parent without a node is left to TechnologyTreeIsComplete,
      // which reports it.
      if (p == Tech::None || p == Tech::Default || !HasTech(p)) continue;
      if (!acyclic(p)) {
        ADD_FAILURE() << "cycle through " << TechName(t);
        // The nodes on the failed path keep the mark 1, so starting from one of them later fails
        // as well. One loop can therefore produce several messages.
        return false;
      }
    }
    state[t] = 2;
    return true;
  };
  for (const auto& [name, node] : Entries(Techs())) EXPECT_TRUE(acyclic((*node)["Id"].get<int>())) << name;
}

// The technologies that the bots' research order names exist, so that the bots never fail a
// look-up of their parents.
TEST(ConfigsFiles, BotResearchOrderTechnologiesExist) {
  for (int t : kBotResearchOrder) EXPECT_TRUE(HasTech(t)) << TechName(t);
}

TEST(ConfigsFiles, EveryGameTypeHasRulesWithTimersAndAnInspirationRule) {
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<CoreGame::Enums::GameTypeEnum>().Entries) {
    const std::string name(e.Name);
    SCOPED_TRACE(name);
    ASSERT_TRUE(Core()["GameRules"].contains(name));
    const Json& r = Core()["GameRules"][name];
    // Required of every game type, even one whose rules do not end the match by round count.
    EXPECT_GT(r["EndGameRules"]["CountSteps"].get<int>(), 0);
    for (const char* timer : {"TimePlanningPhase", "TimeGapPhase", "TimeMoveAndSyncPhase",
                              "TimeGapReceiveAndMeleeAndUpkeepPhase", "TimeWaitingPlayersNewRoom",
                              "TimeWaitingPlayersNewTestRoom", "TimeWaitingGenerateWorld",
                              "TimeoutEmptyRoom"}) {
      EXPECT_GT(r["Timers"][timer].get<double>(), 0.0) << timer;
    }
    const Json& end = r["EndGameRules"];
    // One true condition is enough: rules with only IsEndCountRounds set pass.
    EXPECT_TRUE(end["IsLostCapital"] || end["IsLostAllCities"] || end["IsLostLeader"] ||
                end["IsEndCountRounds"] || end["IsLostAllUnits"] || end["IsDestroyedAllCities"])
        << "a match that can never end";
    EXPECT_TRUE(Core()["Inspiration"]["Rules"].contains(name));
  }
}

TEST(ConfigsFiles, EveryMapSizeHasRulesAndARowAndPresetsAreSound) {
  const Json& map = File("MapSettings");
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<GameSettings::Map::MapSizeEnum>().Entries) {
    const std::string name(e.Name);
    SCOPED_TRACE(name);
    ASSERT_TRUE(Core()["MapRules"].contains(name));
    EXPECT_GT(Core()["MapRules"][name]["StartCoins"].get<int>(), 0);
    ASSERT_TRUE(map["Size"].contains(name));
    const Json& s = map["Size"][name];
    EXPECT_LE(s["Min"].get<int>(), s["Max"].get<int>());
    EXPECT_LE(s["MinimumDistanceBetweenCitiesAndEdge"].get<int>(), s["MaximumDistanceBetweenCitiesAndEdge"].get<int>());
    EXPECT_LE(s["MinimumDistanceBetweenCapitalsAndEdge"].get<int>(), s["MaximumDistanceBetweenCapitalsAndEdge"].get<int>());
    // Keeps capitals measured from opposite edges apart on the smallest map of this size: a
    // distance of 5 gives 10, so Min must be at least 11.
    EXPECT_LT(2 * s["MaximumDistanceBetweenCapitalsAndEdge"].get<int>(), s["Min"].get<int>());
  }
  for (const auto& [count, sizes] : Entries(map["AllowedMapSizeByPlayerCount"])) {
    // The table stores sizes as numbers, while the size rows are keyed by name.
    for (int s : IntValues(*sizes)) EXPECT_TRUE(map["Size"].contains(MapSizeName(s))) << count;
  }
  // Needed because the loop below would pass without checking anything if there were no presets.
  ASSERT_FALSE(Entries(map["Presets"]).empty());
  for (const auto& [name, p] : Entries(map["Presets"])) {
    SCOPED_TRACE(name);
    EXPECT_GE((*p)["MinContinentCount"].get<int>(), 1);
    EXPECT_LE((*p)["MinContinentCount"].get<int>(), (*p)["MaxContinentCount"].get<int>());
    EXPECT_LE((*p)["MinimalIslandsCount"].get<int>(), (*p)["MaximumIslandsCount"].get<int>());
    EXPECT_LE((*p)["MinIslandSquare"].get<int>(), (*p)["MaxIslandSquare"].get<int>());
    EXPECT_LE((*p)["MinimalLakesSize"].get<int>(), (*p)["MaximumLakesSize"].get<int>());
    EXPECT_LE((*p)["MinimumResources"].get<int>(), (*p)["MaximumResources"].get<int>());
    EXPECT_LE((*p)["MinimumEnvResources"].get<int>(), (*p)["MaximumEnvResources"].get<int>());
    EXPECT_GT((*p)["LandArea"].get<int>(), 0);
    EXPECT_LE((*p)["LandArea"].get<int>(), 100);
  }
}

// What each technology unlocks in a match (the meta part's dependency table).
std::map<std::string, std::set<int>> UnlockedBy(const char* list) {
  // `list` is the member to collect, such as "Units" or "Buildings". A technology whose list is
  // empty gets no entry at all, since entries are made only when a value is inserted.
  std::map<std::string, std::set<int>> out;
  for (const auto& [tech, item] : Entries(File("MetaSettings")["TechnologyDependency"])) {
    for (int v : IntValues((*item)[list])) out[tech].insert(v);
  }
  return out;
}
bool Unlocks(const char* list, int tech, int value) {
  auto m = UnlockedBy(list);
  // Uses find, because a technology that unlocks nothing of this sort has no entry.
  auto it = m.find(TechName(tech));
  return it != m.end() && it->second.count(value) > 0;
}

TEST(ConfigsFiles, EveryUnitKindHasLevelRowsAndCanBeBuiltOrIsAWaterForm) {
  // Gathered in a pass of its own before the main loop, because the verdict on ArrowShip can
  // depend on an ability of a kind that comes later.
  bool anyPirateB = false;
  int maxPopulation = 0;
  // The largest limit of any city level. A unit's population cost is held against it below, so
  // that at least the biggest city has room for the unit.
  for (const Json& l : Values(Core()["Cities"]["Levels"])) maxPopulation = std::max(maxPopulation, l["PopulationLimit"].get<int>());
  for (const auto& [name, u] : Entries(Units())) {
    for (const Json& l : Values((*u)["InitSettings"])) anyPirateB = anyPirateB || l["Ability"]["PirateB"].get<bool>();
  }
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<CoreGame::CoreGameEnums::UnitTypeEnum>().Entries) {
    int kind = static_cast<int>(e.Value);
    if (kind == Unit::None) continue;
    const std::string name(e.Name);
    SCOPED_TRACE(name);
    ASSERT_TRUE(HasUnit(kind));
    const Json& meta = Units()[name]["MetaSettings"];
    const Json& rows = Values(Units()[name]["InitSettings"]);
    ASSERT_FALSE(rows.empty());
    // MaxLevel and the number of rows are written separately, so adding a level means changing
    // both.
    EXPECT_EQ(meta["MaxLevel"].get<std::size_t>(), rows.size());
    int group = meta["Group"];
    bool water = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Json& c = rows[i]["Core"];
      // Rows are in level order starting at 1: index 0 holds level 1 and index 2 holds level 3.
      EXPECT_EQ(c["Level"].get<std::size_t>(), i + 1);
      EXPECT_GT(c["Health"].get<int>(), 0);
      EXPECT_GT(c["Speed"].get<int>(), 0);
      EXPECT_LE(c["RangedManualDistance"]["Min"].get<int>(), c["RangedManualDistance"]["Max"].get<int>());
      if (c["RangedManualDamage"].get<int>() > 0) { EXPECT_GE(c["RangedManualDistance"]["Min"].get<int>(), 1); }
      // Health may stay equal from one level to the next but must not drop. The first row has
      // nothing to be compared with.
      if (i > 0) { EXPECT_GE(c["Health"].get<int>(), rows[i - 1]["Core"]["Health"].get<int>()); }
      // A range attack needs tiles to hit, and a multi-shot ability a number of shots.
      const Json& a = rows[i]["Ability"];
      if (c["RangedManualDamage"].get<int>() > 0) { EXPECT_NE(a["DamagePattern"], 0) << "level " << i; }
      if (a["Barrage"].get<bool>() || a["RapidFire"].get<bool>()) { EXPECT_GE(a["CountRangeAttack"].get<int>(), 1); }
      if (a["WildSwing"].get<bool>()) { EXPECT_GT(a["WildSwingAdjacentDamage"].get<int>(), 0); }
      if (a["StealCoinsPerKill"].get<bool>()) { EXPECT_GT(a["CountStealCoinsPerKill"].get<int>(), 0); }
      if (c["Teleportaion"].get<bool>()) { EXPECT_GT(a["TeleportSpeed"].get<int>(), 0); }
      EXPECT_GE(c["StrikeCount"].get<int>(), 1);
      // Overwritten on each pass, so after the loop it tells the path type of the highest level.
      water = c["TypePath"] == 1;
    }
    const Json& first = rows[0]["Core"];
    bool offered = meta["AvailablePlayer"].get<bool>() || meta["AvailableAI"].get<bool>();
    if (!offered) {
      // Not built: only the water forms that land units turn into.
      EXPECT_TRUE(kind == Unit::Boat || (kind == Unit::ArrowShip && anyPirateB)) << "a kind nobody can build";
      continue;
    }
    int tech = meta["TechnologyType"];
    ASSERT_TRUE(HasTech(tech)) << TechName(tech);
    // A kind on Default needs no unlock entry. Any other technology must list the kind among its
    // units, so the link has to be present in both tables.
    EXPECT_TRUE(tech == Tech::Default || Unlocks("Units", tech, kind)) << "not unlocked by " << TechName(tech);
    EXPECT_GT(first["Cost"].get<int>(), 0);
    EXPECT_LE(first["PopulationCost"].get<int>(), maxPopulation);
    EXPECT_FALSE(Values(meta["Tribes"]).empty());
    // Groups 3 and 4, the reinforcements and champions of the recruitment test, must carry a
    // summon cost besides their coin cost.
    if (group == 3 || group == 4) { EXPECT_GE(first["SummonCost"].get<int>(), 1) << "summoned without tokens"; }
    if (water) {
      const Json& port = Core()["BuildingAttributes"]["Port"];
      EXPECT_TRUE(port["IsWaterBuilding"].get<bool>());
    }
  }
  // Compares the counts only: a kind added to the settings needs an entry in UnitsTypeList too.
  EXPECT_EQ(Values(File("UnitsSettings")["UnitsTypeList"]).size(), Entries(Units()).size());
}

TEST(ConfigsFiles, EveryBuildingGatheringAndTerraformingActionExistsAndIsUnlocked) {
  std::size_t cityLevels = Values(Core()["Cities"]["Levels"]).size();
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<CoreGame::CoreGameEnums::BuildingTypeEnum>().Entries) {
    int kind = static_cast<int>(e.Value);
    if (kind == Building::None) continue;
    const std::string name(e.Name);
    SCOPED_TRACE(name);
    ASSERT_TRUE(Core()["BuildingAttributes"].contains(name));
    const Json& b = Core()["BuildingAttributes"][name];
    EXPECT_EQ(b["TypeBuilding"], kind);
    EXPECT_GT(b["Cost"].get<int>(), 0);
    EXPECT_GE(b["MinCityLevel"].get<int>(), 1);
    // Beyond the last level no city could ever put up the building: with 5 city levels, 5 passes
    // and 6 fails.
    EXPECT_LE(b["MinCityLevel"].get<std::size_t>(), cityLevels);
    int tech = b["Technology"];
    ASSERT_TRUE(HasTech(tech));
    // Unlike units, buildings have no exemption for Default: even there the building must be in
    // the technology's list.
    EXPECT_TRUE(Unlocks("Buildings", tech, kind)) << "not unlocked by " << TechName(tech);
    for (const char* list : {"BonusAroundTypeBuilding", "RequredAroundBuilding", "BlockedAroundBuilding"}) {
      for (int other : IntValues(b[list])) EXPECT_TRUE(Core()["BuildingAttributes"].contains(BuildingName(other))) << list;
    }
  }
  // Gathering and terraforming are not tied to one particular technology here, so it is enough
  // that any of them lists the action.
  auto unlockedSomewhere = [](const char* list, int value) {
    for (const auto& [tech, values] : UnlockedBy(list)) {
      if (values.count(value) > 0) return true;
    }
    return false;
  };
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<CoreGame::CoreGameEnums::ResourceGatheringTypeEnum>().Entries) {
    if (e.Value == CoreGame::CoreGameEnums::ResourceGatheringTypeEnum::None) continue;
    EXPECT_TRUE(Core()["ResourceGatheringSettings"].contains(std::string(e.Name))) << e.Name;
    EXPECT_TRUE(unlockedSomewhere("ResourceGathering", static_cast<int>(e.Value))) << e.Name;
  }
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<CoreGame::CoreGameEnums::TerraformingTypeEnum>().Entries) {
    if (e.Value == CoreGame::CoreGameEnums::TerraformingTypeEnum::None) continue;
    EXPECT_TRUE(Core()["TerraformingSettings"].contains(std::string(e.Name))) << e.Name;
    EXPECT_GT(Core()["TerraformingSettings"][std::string(e.Name)]["Cost"].get<int>(), 0) << e.Name;
    EXPECT_TRUE(unlockedSomewhere("Terraforming", static_cast<int>(e.Value))) << e.Name;
  }
  for (const auto& [tech, item] : Entries(File("MetaSettings")["TechnologyDependency"])) {
    // The opposite direction: the dependency table may name only technologies and units that have
    // settings.
    EXPECT_TRUE(Techs().contains(tech)) << tech;
    for (int u : IntValues((*item)["Units"])) EXPECT_TRUE(HasUnit(u)) << tech;
  }
}

// The start properties of tribe t (Persians 1 ... Tribal 4).
const CoreGame::StartProperties& TribeProperties(int t) {
  return CoreGame::Tribes::TribesStartProperties::GetStartProperties(static_cast<CoreGame::TribesEnum>(t));
}

// The tribes whose start properties offer a unit kind as a reinforcement.
std::set<int> TribesOfferingReinforcement(int kind) {
  std::set<int> out;
  // Covers tribes 1 to 4. GeneratedCells has the same bound, so a new tribe means raising both.
  for (int t = 1; t <= 4; ++t) {
    for (auto u : TribeProperties(t).ReinforcementsUnits) {
      if (static_cast<int>(u) == kind) out.insert(t);
    }
  }
  return out;
}

// Recruitment: a reinforcement is refused to every player whose tribes do not offer it, a
// champion reaches a player only through the meta game's champion table, and bots recruit
// common kinds only for the tribes the kind names.
TEST(ConfigsFiles, EveryUnitKindCanBeRecruitedThroughTheRecruitmentRules) {
  const Json& champions = File("MetaSettings")["Champions"];
  for (const auto& [name, u] : Entries(Units())) {
    SCOPED_TRACE(name);
    const Json& meta = (*u)["MetaSettings"];
    // The entry's key gives the kind, so a key that is no enumeration name stops the test here.
    const auto parsed = Common::IO::Serialize::ParseEnum<CoreGame::CoreGameEnums::UnitTypeEnum>(name);
    ASSERT_TRUE(parsed.has_value());
    const int kind = static_cast<int>(*parsed);
    const int group = meta["Group"];
    std::set<int> tribes;
    for (int t : IntValues(meta["Tribes"])) tribes.insert(t);
    const std::set<int> offering = TribesOfferingReinforcement(kind);
    // Stands before the skip below, so a kind that a tribe offers must be in group 3 even when the
    // settings offer it to nobody.
    if (!offering.empty()) { EXPECT_EQ(group, 3) << "a tribe's reinforcement that is not authored as one"; }
    if (!meta["AvailablePlayer"].get<bool>() && !meta["AvailableAI"].get<bool>()) continue;
    switch (group) {
      case 3:
        EXPECT_FALSE(offering.empty()) << "no tribe offers this reinforcement, so nobody can recruit it";
        // The sets must match both ways: tribes 1 and 2 in the settings against an offer from
        // tribe 1 alone fails, and so does the reverse.
        EXPECT_EQ(tribes, offering) << "the settings name other tribes than those that can recruit it";
        break;
      case 4:
        EXPECT_TRUE(champions.contains(name)) << "a champion the meta game never hands out";
        break;
      case 2:
      case 5:
        EXPECT_FALSE(tribes.empty()) << "bots recruit a common kind only for the tribes it names";
        break;
      // Group 1 is the only other value accepted. For it AvailableAI must be set, and being
      // available to players alone is not enough.
      default:
        EXPECT_EQ(group, 1) << "unknown unit group";
        EXPECT_TRUE(meta["AvailableAI"].get<bool>()) << "barbarians are recruited by the city bots";
    }
  }
}

// One tile as the building and action rules see it: water or land, resource, environment resource.
struct CellKind {
  bool Water;
  int Res;
  int Env;
  // Gives std::set its order, by Water, then Res, then Env, so equal tiles are stored once.
  auto operator<=>(const CellKind&) const = default;
};
std::string Describe(const CellKind& c) {
  return std::string(c.Water ? "water" : "land") + " with resource " +
         NameOf<Map::ResourceTypeEnum>(c.Res) + " and " + NameOf<Map::EnviromentResourceTypeEnum>(c.Env);
}

// What the map generator can leave on a tile: the resources it places around cities (the tribes'
// mandatory ones and the additional fruits, animals, crops, springs, fish and whales), each with
// an environment resource it allows or bare (the environment step clears the city rings before
// it places its own), the land features of the city step and of the fill, reefs, ruins.
std::set<CellKind> GeneratedCells() {
  using Map::ResourceExtensions;
  using RT = Map::ResourceTypeEnum;
  std::set<int> ground = {Resource::Fruits, Resource::Animals, Resource::Crop, Resource::Spring};
  std::set<int> water = {Resource::Fish, Resource::Whale};
  std::set<int> features = {EnvResource::Forest, EnvResource::GreatTree, EnvResource::Hill, EnvResource::Mountain};
  for (int t = 1; t <= 4; ++t) {
    const auto& p = TribeProperties(t);
    const std::pair<RT, int> resources[] = {{p.MainResource, p.MaxMainResourcesCount},
                                            {p.SecondResource, p.MaxSecondResourcesCount}};
    for (auto [r, max] : resources) {
      // A resource with a maximum of 0 is never placed, so it must not count as found on maps. The
      // rest are sorted into land and water by the resource itself.
      if (max > 0 && r != RT::None) (ResourceExtensions::IsWater(r) ? water : ground).insert(static_cast<int>(r));
    }
    using ET = Map::EnviromentResourceTypeEnum;
    const std::pair<ET, int> envs[] = {{p.MainEnvResource, p.MaxMainEnvResourcesCount},
                                       {p.SecondEnvResource, p.MaxSecondEnvResourcesCount}};
    for (auto [e, max] : envs) {
      // The features collected here are put on land below. Reefs are left out because their water
      // tile is listed directly.
      if (max > 0 && e != ET::Reefs) features.insert(static_cast<int>(e));
    }
  }
  // The starting tiles that carry no gatherable resource: bare land, ruins, bare water and reefs.
  std::set<CellKind> out = {{false, Resource::None, EnvResource::None}, {false, Resource::Ruins, EnvResource::None},
                            {true, Resource::None, EnvResource::None}, {true, Resource::None, EnvResource::Reefs}};
  for (int f : features) out.insert({false, Resource::None, f});
  for (int r : ground) {
    out.insert({false, r, EnvResource::None});
    for (auto e : ResourceExtensions::GetAllowedEnviromentResource(static_cast<RT>(r))) {
      // An allowed environment counts only if maps can hold it at all, so a pairing that no tribe
      // or generator step produces adds no tile.
      if (features.count(static_cast<int>(e)) > 0) out.insert({false, r, static_cast<int>(e)});
    }
  }
  for (int r : water) out.insert({true, r, EnvResource::None});
  return out;
}

// The tiles a player can make of those: the terraforming the tile actions offer (reefs, slash and
// burn, springs, forests, hills) and resource gathering.
std::set<CellKind> ReachableCells() {
  std::set<CellKind> done;
  const std::set<CellKind> generated = GeneratedCells();
  std::vector<CellKind> todo(generated.begin(), generated.end());
  while (!todo.empty()) {
    CellKind c = todo.back();
    todo.pop_back();
    // The insert fails for a tile already followed, which stops loops such as bare land to forest
    // and back.
    if (!done.insert(c).second) continue;
    auto with = [&](int res, int env) { todo.push_back({c.Water, res, env}); };
    const bool bare = c.Res == Resource::None;
    if (c.Water && c.Env == EnvResource::None) with(Resource::None, EnvResource::Reefs);
    // The crop replaces whatever resource the forest held: a forest with animals becomes bare land
    // with a crop.
    if (c.Env == EnvResource::Forest) with(Resource::Crop, EnvResource::None);
    // A spring on a hill leaves the hill in place, so both a bare spring and a spring on a hill
    // can arise.
    if (!c.Water && bare && (c.Env == EnvResource::Hill || c.Env == EnvResource::None)) with(Resource::Spring, c.Env);
    if (!c.Water && bare && c.Env == EnvResource::None) {
      with(Resource::None, EnvResource::Forest);
      with(Resource::None, EnvResource::Hill);
    }
    // Gathering takes the resource and leaves the environment. Mines and ruins are not used up
    // this way.
    if (!bare && c.Res != Resource::Mine && c.Res != Resource::Ruins) with(Resource::None, c.Env);
    if (c.Env == EnvResource::Forest || c.Env == EnvResource::Reefs || c.Env == EnvResource::Hill) {
      with(c.Res, EnvResource::None);
    }
    if (c.Env == EnvResource::GreatTree) with(c.Res, EnvResource::Forest);
    // Goes down one step at a time: a mountain becomes a hill, and the hill, when its turn comes,
    // becomes bare land or gets a spring. A great tree passes through forest in the same way.
    if (c.Env == EnvResource::Mountain) with(c.Res, EnvResource::Hill);
  }
  return done;
}

// The building offer of a tile: water exactly for water buildings, and the tile's resource and
// environment resource listed (an empty list admits only a tile without one).
bool Fits(const Json& b, const CellKind& c) {
  auto fits = [](const Json& list, int value) {
    std::vector<int> v = IntValues(list);
    // An empty list with value 0 fits and with value 3 does not. A list that names 0 beside other
    // values admits the bare tile too.
    return (v.empty() && value == 0) || std::find(v.begin(), v.end(), value) != v.end();
  };
  return b["IsWaterBuilding"].get<bool>() == c.Water && fits(b["RequredResourceOnTile"], c.Res) &&
         fits(b["RequredEnvResourceOnTile"], c.Env);
}

TEST(ConfigsFiles, EveryBuildingFitsTilesThatMapsHoldOrPlayersMake) {
  const std::set<CellKind> cells = ReachableCells();
  const Json& buildings = Core()["BuildingAttributes"];
  auto placeable = [&](const Json& b) {
    return std::any_of(cells.begin(), cells.end(), [&](const CellKind& c) { return Fits(b, c); });
  };
  for (const auto& [name, b] : Entries(buildings)) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(placeable(*b)) << "no tile of any map takes it";
    for (int other : IntValues((*b)["RequredAroundBuilding"])) {
      const std::string needed = BuildingName(other);
      // Only the neighbour's own tile is tested here. What that neighbour needs around it is
      // tested when the outer loop reaches it.
      EXPECT_TRUE(buildings.contains(needed) && placeable(buildings[needed])) << "needs a neighbouring " << needed;
    }
  }
  // Where a resource lies that buildings are made for, one of them fits that very tile.
  for (const CellKind& c : cells) {
    // `madeFor` means some building lists the tile's resource, `fits` that one of those also
    // accepts its terrain and environment. If the only crop building wanted bare land, a crop in a
    // forest would set the first and not the second, and fail.
    bool madeFor = false, fits = false;
    for (const auto& [name, b] : Entries(buildings)) {
      std::vector<int> res = IntValues((*b)["RequredResourceOnTile"]);
      // Tiles without a resource are passed over, as are buildings that do not ask for this one.
      if (c.Res == Resource::None || std::find(res.begin(), res.end(), c.Res) == res.end()) continue;
      madeFor = true;
      fits = fits || Fits(*b, c);
    }
    EXPECT_TRUE(!madeFor || fits) << Describe(c) << " takes none of the buildings made for its resource";
  }
}

TEST(ConfigsFiles, CityLevelsLetACityGrow) {
  const Json& levels = Values(Core()["Cities"]["Levels"]);
  ASSERT_GE(levels.size(), 5u) << "the bots plan for cities of level 5";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(levels[i]["PopulationLimit"].get<int>(), 0);
    EXPECT_GT(levels[i]["ActionsPerStep"].get<int>(), 0);
    // The last level leads nowhere, so it needs no food: with 5 levels, indexes 0 to 3 are
    // checked.
    if (i + 1 < levels.size()) { EXPECT_GT(levels[i]["FoodForUp"].get<int>(), 0); }
  }
  EXPECT_GT(Core()["CommandCoreParameters"]["CountKilledForAddSummon"].get<int>(), 0);
  EXPECT_FALSE(Values(Core()["BotNames"]).empty());
}

// Units, technologies and ranks named by the other parts exist.
TEST(ConfigsFiles, ReferencesFromOtherPartsExist) {
  const Json& meta = File("MetaSettings");
  for (const auto& [name, t] : Entries(meta["Technologies"])) {
    EXPECT_TRUE(Techs().contains(name)) << name;
    for (int p : IntValues((*t)["Parents"])) EXPECT_TRUE(p == Tech::None || HasTech(p)) << name;
  }
  for (const auto& [name, c] : Entries(meta["Champions"])) {
    ASSERT_TRUE(Units().contains(name));
    // Group 4 is the one the recruitment test treats as champions.
    EXPECT_EQ(Units()[name]["MetaSettings"]["Group"], 4) << name;
  }
  const Json& ranks = meta["Ranks"]["Ranks"];
  // Starts at -1 so that the first rank may ask for 0 experience. After that the values must rise
  // strictly in file order: 0, 100, 100 fails at the third.
  int previous = -1;
  for (const auto& [name, r] : Entries(ranks)) {
    SCOPED_TRACE(name);
    EXPECT_GT((*r)["Experience"].get<int>(), previous);
    previous = (*r)["Experience"];
    for (const Json& item : Values((*r)["Items"])) {
      // A value of 0 means the reward item names no champion, so there is nothing to look up. The
      // technology line works alike.
      if (item.contains("Champion") && item["Champion"] != 0) { EXPECT_TRUE(HasUnit(item["Champion"])); }
      if (item.contains("Technology") && item["Technology"] != 0) { EXPECT_TRUE(HasTech(item["Technology"])); }
    }
  }
  // These tables are kept in separate files but share the rank names as keys, so a rank has to be
  // present in all of them.
  for (int r = 1; r <= 15; ++r) {
    const std::string rank = RankName(r);
    SCOPED_TRACE(rank);
    EXPECT_TRUE(ranks.contains(rank));
    EXPECT_TRUE(File("BattleRewardSettings")["SingleBattleReward"]["Ranks"].contains(rank));
    EXPECT_TRUE(File("BattleRewardSettings")["MultiplayerBattleReward"]["Ranks"].contains(rank));
    EXPECT_TRUE(File("EloRatingSettings")["Leagues"].contains(rank));
    EXPECT_TRUE(File("ShopSettings")["DailyDeals"]["Items"].contains(rank));
    EXPECT_TRUE(File("LandSettings")["GenerationLandReward"]["Values"].contains(rank));
    for (const auto& [id, placement] : Entries(File("AdsRewardsSettings")["AdsSettings"])) {
      const Json& items = Values((*placement)["Items"]);
      // Must stop the test here, because the next lines index the list by rank: rank 1 sits at
      // index 0 and rank 15 at index 14.
      ASSERT_GE(items.size(), static_cast<std::size_t>(r)) << id;
      EXPECT_EQ(items[r - 1]["Rank"], r) << id;
      EXPECT_EQ(items[r - 1]["PlacementId"], id);
    }
  }
  for (const auto& [tier, units] : Entries(File("LandSettings")["AvailableUnitsByTier"]["Units"])) {
    for (int u : IntValues(*units)) EXPECT_TRUE(HasUnit(u)) << tier;
  }
  int previousExp = -1;
  for (const Json& level : Values(File("ConquestSettings")["conquestDiffsLevels"])) {
    EXPECT_GT(level["RequiredExp"].get<int>(), previousExp) << "levels rise by required rating";
    previousExp = level["RequiredExp"];
    for (const char* pool : {"AILeadersPool", "AISummonsPool"}) {
      ASSERT_FALSE(Values(level[pool]).empty()) << pool;
      for (int u : IntValues(level[pool])) EXPECT_TRUE(HasUnit(u)) << pool;
    }
    // Leaders must be champions, while the summons pool only has to name existing units.
    for (int u : IntValues(level["AILeadersPool"])) EXPECT_EQ(Units()[UnitName(u)]["MetaSettings"]["Group"], 4);
    for (int t : IntValues(level["AITechs"])) EXPECT_TRUE(HasTech(t));
    for (const char* range : {"PlayersCount", "AISummonsCount", "UnitLevels", "ChampionLevels", "StartGold",
                              "ExtraGPT", "GPTincreaseamt", "GPTincreasestep", "StartUnitFreeze", "Deployskip"}) {
      EXPECT_LE(level[range]["MinValue"].get<int>(), level[range]["MaxValue"].get<int>()) << range;
    }
    EXPECT_GE(level["PlayersCount"]["MinValue"].get<int>(), 2);
    EXPECT_LE(level["PlayersCount"]["MaxValue"].get<int>(), 4);
  }
  for (const Json& row : Values(File("MetaBuildingsSettings")["Fortress"]["Levels"])) {
    for (int t : IntValues(row["UnlockAvailableTechnologies"])) EXPECT_TRUE(HasTech(t));
    for (int t : IntValues(row["UpgradeSettings"]["RequirementTechnologies"])) EXPECT_TRUE(HasTech(t));
  }
  for (const Json& offer : Values(File("ShopSettings")["Offers"]["Items"])) {
    for (const Json& line : Values(offer["ContentItems"])) {
      EXPECT_GE(line["Type"].get<int>(), 1) << "an offer line of no kind fails to grant";
      EXPECT_LE(line["Type"].get<int>(), 5);
      // Type 3 is the only kind of line whose unit is looked up; for other types the field is not
      // read.
      if (line["Type"] == 3) { EXPECT_TRUE(HasUnit(line["TypeShardUnit"])); }
    }
  }
}

TEST(ConfigsFiles, JourneyLevelsAreReachableAndTheirBotsCanPlay) {
  for (const auto& [cid, chapter] : Entries(File("JourneySettings")["Chapters"])) {
    SCOPED_TRACE(cid);
    EXPECT_EQ((*chapter)["Id"], cid);
    const Json& levels = (*chapter)["Levels"];
    for (const auto& [lid, level] : Entries(levels)) {
      SCOPED_TRACE(lid);
      EXPECT_EQ((*level)["Id"], lid);
      for (const Json& req : Values((*level)["LevelCompletedRequirement"])) {
        // A requirement is looked up within the same chapter, so a level cannot wait for one in
        // another chapter.
        EXPECT_TRUE(levels.contains(req.get<std::string>())) << "requires an unknown level " << req;
        EXPECT_NE(req.get<std::string>(), lid);
      }
      // The three thresholds must rise strictly; two equal scores fail.
      EXPECT_LT((*level)["Score1"].get<int>(), (*level)["Score2"].get<int>());
      EXPECT_LT((*level)["Score2"].get<int>(), (*level)["Score3"].get<int>());
      EXPECT_GT((*level)["TurnsLimit"].get<int>(), 0);
      EXPECT_GE((*level)["MaxUnitLevel"].get<int>(), 1);
      const Json& ai = (*level)["AiStartSettings"];
      ASSERT_TRUE(ai.is_object());
      ASSERT_FALSE(Values(ai["AiUnitsList"]).empty());
      // Filled from the bot's technologies before its units are examined, because each unit is
      // held against this set.
      std::set<int> techs;
      for (int t : IntValues(ai["AiTechStack"])) {
        EXPECT_TRUE(HasTech(t));
        techs.insert(t);
      }
      // The level's deck becomes the bot's only allowed kinds: it must be able to build them.
      for (const Json& u : Values(ai["AiUnitsList"])) {
        int kind = u["TypeUnit"];
        ASSERT_TRUE(HasUnit(kind));
        int tech = Units()[UnitName(kind)]["MetaSettings"]["TechnologyType"];
        // A kind on Default is open from the start. Any other technology must be in the bot's own
        // stack; being present in the tree does not suffice.
        EXPECT_TRUE(tech == Tech::Default || techs.count(tech) > 0) << UnitName(kind) << " needs " << TechName(tech);
        EXPECT_GE(u["Level"].get<int>(), 0);
      }
      for (const char* r : {"Reward1", "Reward2", "Reward3"}) EXPECT_TRUE((*level)[r].is_object()) << r;
    }
  }
}

TEST(ConfigsFiles, ContainersAndMetaBuildingsHaveRowsForWhatTheyAreAskedFor) {
  const Json& c = File("RewardContainerSettings");
  for (int chest : IntValues(c["ChestsSequence"])) {
    // The sequence holds numbers, while both chest tables are keyed by the enumeration name.
    const std::string name = Common::IO::Serialize::EnumName(static_cast<RewardContainers::ChestType>(chest));
    EXPECT_TRUE(c["ChestSettings"].contains(name)) << name;
    EXPECT_GT(c["ChestTimeouts"][name].get<int>(), 0) << name;
  }
  for (const char* table : {"ChestSettings", "CrateSettings"}) {
    for (const auto& [kind, container] : Entries(c[table])) {
      for (const auto& [rank, r] : Entries((*container)["Ranks"])) {
        for (const auto& [member, range] : Entries(*r)) {
          // Members that are not a range are passed over, as `contains` is false for plain values.
          if (range->contains("MinValue")) {
            EXPECT_LE((*range)["MinValue"].get<int>(), (*range)["MaxValue"].get<int>()) << kind << " " << rank << " " << member;
          }
        }
      }
    }
  }
  for (const char* building : {"Fortress", "Harbor", "Ship"}) {
    const Json& levels = Values(File("MetaBuildingsSettings")[building]["Levels"]);
    EXPECT_GE(levels.size(), 2u) << building;
    // Starts at 1 because the first row is where a building begins and no upgrade leads to it.
    // From there on, an upgrade must cost gold and take time.
    for (std::size_t i = 1; i < levels.size(); ++i) {
      EXPECT_GT(levels[i]["UpgradeSettings"]["GoldPrice"].get<int>(), 0) << building << " " << i;
      EXPECT_NE(levels[i]["UpgradeSettings"]["TimeUpgrade"], "00:00:00") << building << " " << i;
    }
  }
}

// Each file is exactly the indented text of its own content, so hand edits keep the layout
// that the settings writer produces (two blanks per level, a blank after each colon).
TEST(ConfigsFiles, FilesAreInTheWritersIndentedLayout) {
  for (const PartFile& p : kParts) {
    std::string text = ReadText(p.File);
    // Guards the calls to front and back below, which are undefined on an empty string.
    ASSERT_FALSE(text.empty()) << p.File;
    EXPECT_EQ(text.front(), '{') << p.File;
    EXPECT_EQ(text.find('\r'), std::string::npos) << p.File;
    // The core container's VersionPage does contain tabs, so in the file they have to appear as
    // the escape, not as the raw character.
    EXPECT_EQ(text.find('\t'), std::string::npos) << p.File << ": tabs belong escaped in strings";
    // The text must stop at its last visible character, so an editor that adds a final line feed
    // on saving makes this fail.
    EXPECT_NE(text.back(), '\n') << p.File;
  }
}

}  // namespace
