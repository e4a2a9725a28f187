#pragma once
// What a tribe's start area looks like: capital terrain, resources around the capital, the
// start technology and the reinforcements the tribe may call.
#include <cstdint>
#include <vector>

#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {

struct StartProperties {
  Map::TerrainTypeEnum CapitalTerrain = Map::TerrainTypeEnum::Unknown;
  Map::ResourceTypeEnum MainResource = Map::ResourceTypeEnum::None;
  std::int32_t MinMainResourcesCount = 0;
  std::int32_t MaxMainResourcesCount = 0;
  Map::ResourceTypeEnum SecondResource = Map::ResourceTypeEnum::None;
  std::int32_t MinSecondResourcesCount = 0;
  std::int32_t MaxSecondResourcesCount = 0;
  Map::ResourceTypeEnum ReservedPriorityResource = Map::ResourceTypeEnum::None;
  std::int32_t ReservedPriorityResourceProbability = 0;
  Map::EnviromentResourceTypeEnum MainEnvResource = Map::EnviromentResourceTypeEnum::None;
  std::int32_t MinMainEnvResourcesCount = 0;
  std::int32_t MaxMainEnvResourcesCount = 0;
  Map::EnviromentResourceTypeEnum SecondEnvResource = Map::EnviromentResourceTypeEnum::None;
  std::int32_t MinSecondEnvResourcesCount = 0;
  std::int32_t MaxSecondEnvResourcesCount = 0;
  CoreGameEnums::TechnologyEnum Technology = CoreGameEnums::TechnologyEnum::None;
  std::vector<CoreGameEnums::UnitTypeEnum> ReinforcementsUnits;

  friend bool operator==(const StartProperties&, const StartProperties&) = default;
};

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CommonsEntity::CoreGame::Tribes {

// The four built-in start properties, one per tribe, built once.
struct TribesStartProperties {
  static const StartProperties& persian();
  static const StartProperties& europeans();
  static const StartProperties& japanese();
  static const StartProperties& tribal();
  // Persians, Japanese and Tribal their own; every other value (Non included) the Europeans'.
  static const StartProperties& GetStartProperties(TribesEnum tribe);
};

}  // namespace Torvane::CommonsEntity::CoreGame::Tribes
