#pragma once
// The rows of the core settings that the tile rules read: a building kind's attribute, a
// gathering kind's and a terraforming kind's cost and yield, and the road cost. A kind missing
// from its table (or a table missing from the settings) fails with std::out_of_range.
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class BuildingAttribute;
class GameState;
class ResourceGatheringAttribute;
class TerraformingAttribute;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

struct TileSettings {
  static const CommonsEntity::CoreGame::BuildingAttribute& Building(
      const CommonsEntity::CoreGame::GameState& state, CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum type);
  static const CommonsEntity::CoreGame::ResourceGatheringAttribute& Gathering(
      const CommonsEntity::CoreGame::GameState& state,
      CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum type);
  static const CommonsEntity::CoreGame::TerraformingAttribute& Terraforming(
      const CommonsEntity::CoreGame::GameState& state,
      CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum type);
  static int RoadCost(const CommonsEntity::CoreGame::GameState& state);

  // Whether the settings have a row for the kind (kinds named by a sender may be unknown).
  static bool HasGathering(const CommonsEntity::CoreGame::GameState& state,
                           CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum type);
  static bool HasTerraforming(const CommonsEntity::CoreGame::GameState& state,
                              CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum type);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
