/*
 * Answers each question by combining facts about the bot's cities with the technologies it owns,
 * storing nothing, so an answer can change as soon as another technology is researched. Two city
 * conditions in one question are looked up independently and may be met by two different cities.
 * Each question needs at least one city fact that fails without cities, so a bot without cities
 * needs no technology.
 */
#include "ai/research/AiTechnologyRequirements.h"

#include "ai/AiPlayer.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

namespace {
using B = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using E = CommonsEntity::Map::EnviromentResourceTypeEnum;
using R = CommonsEntity::Map::ResourceTypeEnum;
using T = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
}  // namespace

bool AiTechnologyRequirements::Has(T technology) const { return AiPlayerExtension::HasTechnology(player, technology); }

// Either route is enough. The first opens fishing only while nothing can be gathered yet; the
// second ignores that and needs at least 19 water tiles within two tiles of one city, since the
// comparison is strict.
bool AiTechnologyRequirements::IsNeedResearchFishing() const {
  return (!utils.IsHasAvailableToGatherResources() && utils.HasCityWithResourcesMoreOrEqualThan(R::Fish, 2)) ||
         utils.HasCityWithClosesWaterTile(18, 2);
}

// Range 1 looks only at the tiles next to a city, and more than 4 means at least 5 of them must be
// water.
bool AiTechnologyRequirements::IsNeedResearchSailing() const {
  return Has(T::Fishing) && utils.HasCityWithLevelMoreOrEqualThan(2) && utils.HasBuilding(B::Armory) &&
         Has(T::Archer) && utils.HasCityWithClosesWaterTile(4, 1);
}

bool AiTechnologyRequirements::IsNeedResearchTrawlers() const {
  return utils.HasCityWithLevelMoreOrEqualThan(3) && utils.HasCityWithResourcesMoreOrEqualThan(R::Fish, 1);
}

bool AiTechnologyRequirements::IsNeedWaterMastery() const {
  return utils.HasCityWithLevelMoreOrEqualThan(5) && Has(T::Sailing) && Has(T::Trawlers);
}

// At least 4 population must be free in one city: a limit of 6 with 2 in use passes, with 3 in use
// it does not. The level 4 city may be another one.
bool AiTechnologyRequirements::IsNeedBombard() const {
  return Has(T::Sailing) && utils.HasCityWithLevelMoreOrEqualThan(4) && utils.HasCityWithFreePopulationMoreThan(3);
}

// The level condition means that no city has reached level 3, not that some city is below it: with
// cities at levels 1 and 4 the answer is false.
bool AiTechnologyRequirements::IsNeedForaging() const {
  return !utils.IsHasAvailableToGatherResources() && utils.HasCityWithLevelLessThan(3) &&
         utils.HasCityWithResourcesMoreOrEqualThan(R::Fruits, 2);
}

bool AiTechnologyRequirements::IsNeedFarms() const {
  return Has(T::Foraging) && utils.HasCityWithLevelMoreOrEqualThan(2) &&
         utils.HasCityWithResourcesMoreOrEqualThan(R::Crop, 2);
}

// One fruit tile is enough here, against two for Foraging, because Foraging is already owned and
// the bot has a level 3 city.
bool AiTechnologyRequirements::IsNeedOrchards() const {
  return Has(T::Foraging) && Has(T::Archer) && utils.HasCityWithLevelMoreOrEqualThan(3) &&
         utils.HasCityWithResourcesMoreOrEqualThan(R::Fruits, 1);
}

bool AiTechnologyRequirements::IsNeedWindmills() const {
  return Has(T::Foraging) && Has(T::Berserker) && Has(T::Archer) && utils.HasBuilding(B::Farm);
}

bool AiTechnologyRequirements::IsNeedEarthMastery() const {
  return utils.HasBuilding(B::Farm) && utils.HasCityWithLevelMoreOrEqualThan(5) && Has(T::Berserker) && Has(T::Archer);
}

// Mirrors Foraging, and the two hold each other back. If Foraging has just been researched for a
// city with 2 fruit tiles, those tiles now count as gatherable, so this answers false later in the
// same pass.
bool AiTechnologyRequirements::IsNeedResearchHunting() const {
  return !utils.IsHasAvailableToGatherResources() && utils.HasCityWithLevelLessThan(3) &&
         utils.HasCityWithResourcesMoreOrEqualThan(R::Animals, 2);
}

// The E enumerators select the overload that reads a cell's environment resource, while R
// enumerators select the one for ordinary resources. Three forests must lie around a single city;
// one great tree replaces them.
bool AiTechnologyRequirements::IsNeedResearchCabins() const {
  return utils.HasCityWithLevelMoreOrEqualThan(2) && (utils.HasCityWithResourcesMoreOrEqualThan(E::Forest, 3) ||
                                                      utils.HasCityWithResourcesMoreOrEqualThan(E::GreatTree, 1));
}

// The population compared is a city's limit, so a city with room for 2 passes even when it has
// recruited nobody.
bool AiTechnologyRequirements::IsNeedResearchArcher() const {
  return utils.HasCityWithLevelMoreOrEqualThan(2) && utils.HasCityWithPopulationMoreOrEqualThan(2);
}

// Cabins are summed over all cities, so two in one city and one in another make the three
// required.
bool AiTechnologyRequirements::IsNeedResearchWoodMastery() const {
  return utils.HasCityWithLevelMoreOrEqualThan(4) && utils.GetBuildingCount(B::Cabin) > 2;
}

bool AiTechnologyRequirements::IsNeedResearchSawmills() const {
  return utils.HasCityWithLevelMoreOrEqualThan(5) &&
         (utils.HasCityWithResourcesMoreOrEqualThan(E::Forest, 2) || utils.HasCityWithEmptyTileMoreOrEqualThan(2)) &&
         Has(T::Berserker) && Has(T::Archer);
}

// The strict comparison asks for two cities of level 2 or more; the armory may stand in any city.
bool AiTechnologyRequirements::IsNeedResearchRoads() const {
  return utils.HasBuilding(B::Armory) && utils.GetCityCountWithLevelMoreOrEqual(2) > 1;
}

bool AiTechnologyRequirements::IsNeedResearchCottages() const {
  return utils.HasCityWithLevelMoreOrEqualThan(3) && utils.HasCityWithResourcesMoreOrEqualThan(R::Spring, 2) &&
         Has(T::Archer);
}

bool AiTechnologyRequirements::IsNeedResearchAssassin() const {
  return utils.HasCityWithLevelMoreOrEqualThan(4) && Has(T::Roads) && Has(T::Archer) && Has(T::Berserker);
}

// Two ports are needed in total, and they may belong to different cities.
bool AiTechnologyRequirements::IsNeedResearchTradeHouse() const {
  return utils.HasCityWithLevelMoreOrEqualThan(4) && Has(T::Sailing) && utils.GetBuildingCount(B::Port) > 1;
}

bool AiTechnologyRequirements::IsNeedResearchChopping() const {
  return utils.HasCityWithLevelMoreOrEqualThan(4) && Has(T::Roads) && Has(T::Archer) && Has(T::Farms) &&
         utils.HasCityWithResourcesMoreOrEqualThan(E::Forest, 3);
}

bool AiTechnologyRequirements::IsNeedResearchArmories() const { return utils.HasCityWithLevelMoreOrEqualThan(2); }

bool AiTechnologyRequirements::IsNeedResearchMines() const {
  return Has(T::Armories) && Has(T::Archer) && utils.HasCityWithLevelMoreOrEqualThan(2);
}

bool AiTechnologyRequirements::IsNeedResearchDemolition() const {
  return utils.HasCityWithLevelMoreOrEqualThan(4) && Has(T::Roads) && Has(T::Archer) && Has(T::Berserker) &&
         utils.HasCityWithResourcesMoreOrEqualThan(E::Forest, 3);
}

// Owning the Mines technology is not enough: a mine must already be among some city's buildings.
bool AiTechnologyRequirements::IsNeedResearchBerserker() const {
  return utils.HasBuilding(B::Mine) && utils.HasCityWithPopulationMoreOrEqualThan(2);
}

bool AiTechnologyRequirements::IsNeedResearchForts() const {
  return Has(T::Berserker) && utils.HasCityWithLevelMoreOrEqualThan(4);
}

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
