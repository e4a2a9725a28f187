#pragma once
// The actions a player may take on a tile or a building, as the catalogue offers them to the
// client's action bars, the bots and the rules that validate build, gathering and terraforming
// requests. Plain records: the kind of a tile action is its class and its Action value.
#include <cstdint>
#include <memory>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
}

namespace Torvane::CoreGameLogic::CoreRules {

enum class TileAvailableActionsEnum : std::int32_t {
  ResourceGatheringResource = 0,
  TileModifier = 1,
  BuildBuilding = 2,
  LayRoad = 3,
  Terraforming = 4,
  DisassembleBuilding = 5,
};

TORVANE_ENUM(TileAvailableActionsEnum, "Torvane.CoreGameLogic.CoreRules.TileAvailableActionsEnum",
             "Torvane.CoreGameLogic",
             {TileAvailableActionsEnum::ResourceGatheringResource, "ResourceGatheringResource"},
             {TileAvailableActionsEnum::TileModifier, "TileModifier"},
             {TileAvailableActionsEnum::BuildBuilding, "BuildBuilding"}, {TileAvailableActionsEnum::LayRoad, "LayRoad"},
             {TileAvailableActionsEnum::Terraforming, "Terraforming"},
             {TileAvailableActionsEnum::DisassembleBuilding, "DisassembleBuilding"});

enum class BuildingActionEnum : std::int32_t { Disassemble = 0 };

class UserAction {
 public:
  virtual ~UserAction() = default;
  // Coins the action costs.
  std::int32_t Cost = 0;
};

class TileAction : public UserAction {
 public:
  TileAvailableActionsEnum Action = TileAvailableActionsEnum::ResourceGatheringResource;
  CommonsEntity::CoreGame::Tile Tile;
  // The action's one-line text; the five tile kinds say what they do where.
  virtual std::string ToString() const;

  // Which of the five classes below the action is an instance of (Other: none). Each class
  // answers with a final override, so the answer is the one dynamic_cast gives, without walking
  // the type information (the tile-action lists are filtered and sorted by class on hot paths).
  enum class Class : std::uint8_t { Other, Build, ResourceGathering, Terraforming, Road, Disassemble };
  virtual Class ActionClass() const { return Class::Other; }
  // The action as T, one of the five classes; null when it is not one.
  template <class T>
  const T* As() const {
    return ActionClass() == T::kClass ? static_cast<const T*>(this) : nullptr;
  }
};

class TileBuildAction : public TileAction {
 public:
  static constexpr Class kClass = Class::Build;
  Class ActionClass() const final { return kClass; }
  CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum BuildingType =
      CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::None;
  std::string ToString() const override;  // "Building {type} on tile {tile}"
};

class TileResourceGatheringAction : public TileAction {
 public:
  static constexpr Class kClass = Class::ResourceGathering;
  Class ActionClass() const final { return kClass; }
  CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum ResourceGatheringType =
      CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum::None;
  // The environment resource is consumed (not the resource).
  bool EnvironmentResource = false;
  std::string ToString() const override;  // "Consume resource {type} on tile {tile}"
};

class TileTerraformingAction : public TileAction {
 public:
  static constexpr Class kClass = Class::Terraforming;
  Class ActionClass() const final { return kClass; }
  CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum TerraformingType =
      CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum::None;
  bool EnvironmentResource = false;
  std::string ToString() const override;  // "Terraforming {type} on tile {tile}"
};

class TileRoadAction : public TileAction {
 public:
  static constexpr Class kClass = Class::Road;
  Class ActionClass() const final { return kClass; }
  std::string ToString() const override;  // "Build road on tile {tile}"
};

class DisassembleBuildingAction : public TileAction {
 public:
  static constexpr Class kClass = Class::Disassemble;
  Class ActionClass() const final { return kClass; }
  std::shared_ptr<CommonsEntity::CoreGame::Building> Building;
  std::string ToString() const override;  // "Disassemble {building} on tile {tile}"
};

class BuildingAction : public UserAction {
 public:
  BuildingActionEnum ActionType = BuildingActionEnum::Disassemble;
  std::shared_ptr<CommonsEntity::CoreGame::Building> Building;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
