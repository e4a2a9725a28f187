#pragma once
// The food and coins a building gives when built and every turn: the base value of its kind
// plus the per-neighbour bonus for each neighbouring building or resource its kind favours.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CommonsEntity::CoreGame {

class Building;

// Every operation takes the buildings and the resources around the building's tile, as the
// caller gathers them (each matching entry counts, repeats included; empty references are
// skipped), and the match's settings. A kind missing from the core settings' building table
// fails with std::out_of_range.
class BuildingExtention {
 public:
  using AroundBuildings = std::vector<std::shared_ptr<Building>>;
  using AroundCells = std::vector<Map::ResourceTypeEnum>;

  BuildingExtention() = delete;

  static std::int32_t GetFoodForCreate(CoreGameEnums::BuildingTypeEnum buildingType,
                                       const AroundBuildings& listAroundBuildings, const AroundCells& listAroundCell,
                                       const GameSettings::GameStateSettings& settings);
  static std::int32_t GetFoodForCreate(const Building& building, const AroundBuildings& listAroundBuildings,
                                       const AroundCells& listAroundCell,
                                       const GameSettings::GameStateSettings& settings);
  static std::int32_t GetCoinForCreate(CoreGameEnums::BuildingTypeEnum buildingType,
                                       const AroundBuildings& listAroundBuildings, const AroundCells& listAroundCell,
                                       const GameSettings::GameStateSettings& settings);
  static std::int32_t GetFoodPerTurn(CoreGameEnums::BuildingTypeEnum buildingType,
                                     const AroundBuildings& listAroundBuildings, const AroundCells& listAroundCell,
                                     const GameSettings::GameStateSettings& settings);
  static std::int32_t GetCoinPerRound(CoreGameEnums::BuildingTypeEnum buildingType,
                                      const AroundBuildings& listAroundBuildings, const AroundCells& listAroundCell,
                                      const GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::CommonsEntity::CoreGame
