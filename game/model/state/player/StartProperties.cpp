/*
 * Builds one constant set of start values per tribe and picks the set for a given tribe. Each
 * accessor fills its own static through Make on the first call, and later calls return that same
 * object. GetStartProperties only chooses among the accessors, so callers share the objects by
 * reference and nothing is copied.
 */
#include "model/state/player/StartProperties.h"

namespace Torvane::CommonsEntity::CoreGame::Tribes {

namespace {
using Map::EnviromentResourceTypeEnum;
using Map::ResourceTypeEnum;
using Map::TerrainTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;

// Takes what differs between tribes and sets the rest to common values. The counts for the second
// resource and second environment resource are not assigned, so they keep the struct's zeros.
StartProperties Make(TerrainTypeEnum capital, ResourceTypeEnum main, ResourceTypeEnum second, ResourceTypeEnum reserved,
                     EnviromentResourceTypeEnum mainEnv, TechnologyEnum tech, UnitTypeEnum reinforcement) {
  StartProperties p;
  p.CapitalTerrain = capital;
  p.MainResource = main;
  p.MinMainResourcesCount = 2;
  p.MaxMainResourcesCount = 3;
  p.SecondResource = second;
  p.ReservedPriorityResource = reserved;
  p.ReservedPriorityResourceProbability = 0;
  p.MainEnvResource = mainEnv;
  p.MinMainEnvResourcesCount = 2;
  p.MaxMainEnvResourcesCount = 3;
  p.SecondEnvResource = EnviromentResourceTypeEnum::Reefs;
  p.Technology = tech;
  // Mercenary comes first for every tribe, then the tribe's own unit: persian() gets {Mercenary,
  // Corsair}.
  p.ReinforcementsUnits = {UnitTypeEnum::Mercenary, reinforcement};
  return p;
}
}  // namespace

const StartProperties& TribesStartProperties::persian() {
  static const StartProperties p =
      Make(TerrainTypeEnum::Desert, ResourceTypeEnum::Fruits, ResourceTypeEnum::Crop, ResourceTypeEnum::Spring,
           EnviromentResourceTypeEnum::Hill, TechnologyEnum::Foraging, UnitTypeEnum::Corsair);
  return p;
}

const StartProperties& TribesStartProperties::europeans() {
  static const StartProperties p =
      Make(TerrainTypeEnum::Tundra, ResourceTypeEnum::Animals, ResourceTypeEnum::Crop, ResourceTypeEnum::Fruits,
           EnviromentResourceTypeEnum::Forest, TechnologyEnum::Hunting, UnitTypeEnum::Greatsword);
  return p;
}

const StartProperties& TribesStartProperties::japanese() {
  static const StartProperties p =
      Make(TerrainTypeEnum::Winter, ResourceTypeEnum::Fish, ResourceTypeEnum::Animals, ResourceTypeEnum::Crop,
           EnviromentResourceTypeEnum::Hill, TechnologyEnum::Fishing, UnitTypeEnum::Sentinel);
  return p;
}

const StartProperties& TribesStartProperties::tribal() {
  static const StartProperties p =
      Make(TerrainTypeEnum::Grassland, ResourceTypeEnum::Fruits, ResourceTypeEnum::Crop, ResourceTypeEnum::Spring,
           EnviromentResourceTypeEnum::Forest, TechnologyEnum::Armories, UnitTypeEnum::SoulSniper);
  return p;
}

const StartProperties& TribesStartProperties::GetStartProperties(TribesEnum tribe) {
  switch (tribe) {
    case TribesEnum::Persians: return persian();
    case TribesEnum::Japanese: return japanese();
    case TribesEnum::Tribal: return tribal();
    // A tribe added to the enum lands here without any error until it gets its own case.
    default: return europeans();
  }
}

}  // namespace Torvane::CommonsEntity::CoreGame::Tribes
