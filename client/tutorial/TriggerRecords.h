#pragma once
// The trigger records a tutorial step embeds: which event kind completes the step (or sends the
// player back), which tiles, units, technologies, buildings, resources, views or value ranges
// match, and how many matching events it takes. Read and written by field name; the registry
// (TriggerController) does the matching.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "ui_toolkit/ViewType.h"

namespace Project::Scripts::Torvane::Core::CorePlay::Triggers {

namespace Enums = ::Torvane::CommonsEntity::CoreGame::CoreGameEnums;
using ::Torvane::Core::View::ViewType;

enum class TriggerEnum : std::int32_t {
  Non = 0,
  TapEndPhase = 1,
  MoveToTile = 2,
  Research = 3,
  DeployUnit = 4,
  BuildBuilding = 5,
  SelectUnit = 6,
  SelectEmptyCity = 7,
  CaptureButtonPressed = 8,
  HarvestResources = 9,
  RangedAttack = 10,
  BuildRoads = 11,
  DeployShip = 12,
  KillUnit = 13,
  OpenView = 14,
  CloseView = 15,
  ConnectCityWithRoads = 16,
  SelectTile = 17,
  CanMoveUnit = 18,
  CoinsChange = 19,
  TokenChange = 20,
  EnemyUnitOnSight = 21,
  RuinsOnSight = 22,
  CityCaptureAvailable = 23,
  RuinsExploreAvailable = 24,
  BuildBuildingAvailable = 25,
  FireInGapAvailable = 26,
  LevelUp = 27,
  RunActionPhase = 28,
  OpenDevelopCityMenu = 29,
  OpenDeployCityMenu = 30,
  OpenSummonCityMenu = 31,
  RestUnit = 32,
  ShowedDevelopmentTile = 33,
  OpenCityMenu = 34,
};
inline constexpr int kTriggerKinds = 35;

// An engine integer vector.
struct IntPair {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const IntPair&) const = default;
  template <class V>
  static void Reflect(V& v) {
    v.Field("x", &IntPair::x);
    v.Field("y", &IntPair::y);
  }
};
TORVANE_RECORD(IntPair, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.Vector2Int", "Torvane.Client");

// A map tile a trigger or a start condition names; equal by x and y.
struct TileTrigger {
  IntPair Tile;
  bool operator==(const TileTrigger&) const = default;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Tile", &TileTrigger::Tile);
  }
};
TORVANE_RECORD(TileTrigger, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TileTrigger", "Torvane.Client");

// An inclusive value range: x the lowest, y the highest.
struct FloatPair {
  float x = 0;
  float y = 0;
  bool operator==(const FloatPair&) const = default;
  bool Contains(float value) const { return x <= value && value <= y; }
  template <class V>
  static void Reflect(V& v) {
    v.Field("x", &FloatPair::x);
    v.Field("y", &FloatPair::y);
  }
};
TORVANE_RECORD(FloatPair, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.FloatPair", "Torvane.Client");

// Which items match: any (the default), the allowed ones, or all but the refused ones.
template <class T>
struct TriggerParameter {
  bool Any = true;
  std::vector<T> Allowed;
  std::vector<T> NotAllowed;

  bool IsAnyComplete() const { return Any || (Allowed.empty() && NotAllowed.empty()); }
  bool IsExistAllowed(const T& item) const { return std::find(Allowed.begin(), Allowed.end(), item) != Allowed.end(); }
  bool IsExistNotAllowed(const T& item) const {
    return std::find(NotAllowed.begin(), NotAllowed.end(), item) != NotAllowed.end();
  }
  // Any; else in a non-empty Allowed; else, with NotAllowed filled, not refused by it.
  bool IsEqualsForComplete(const T& item) const {
    if (IsAnyComplete()) return true;
    if (!Allowed.empty() && IsExistAllowed(item)) return true;
    if (!NotAllowed.empty()) return !IsExistNotAllowed(item);
    return false;
  }
  // A whole list (the player's technologies): Any matches; else every allowed item must be in
  // the list and no refused one may be.
  bool IsEqualsForComplete(const std::vector<T>& items) const {
    if (IsAnyComplete()) return true;
    const auto has = [&](const T& t) { return std::find(items.begin(), items.end(), t) != items.end(); };
    return std::all_of(Allowed.begin(), Allowed.end(), has) && std::none_of(NotAllowed.begin(), NotAllowed.end(), has);
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Any", &TriggerParameter::Any);
    v.Field("Allowed", &TriggerParameter::Allowed);
    v.Field("NotAllowed", &TriggerParameter::NotAllowed);
  }
};
// The same three fields for object items (tiles, ranges).
template <class T>
using TriggerObjectParameter = TriggerParameter<T>;

using TileParameter = TriggerObjectParameter<TileTrigger>;
using RangeParameter = TriggerObjectParameter<FloatPair>;
using UnitParameter = TriggerParameter<Enums::UnitTypeEnum>;
using TechParameter = TriggerParameter<Enums::TechnologyEnum>;
using BuildingParameter = TriggerParameter<Enums::BuildingTypeEnum>;
using ResourceParameter = TriggerParameter<Enums::ResourceGatheringTypeEnum>;
using ViewParameter = TriggerParameter<ViewType>;
TORVANE_RECORD(TileParameter, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerObjectParameter`1[TileTrigger]", "Torvane.Client");
TORVANE_RECORD(RangeParameter, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerObjectParameter`1[Vector2]", "Torvane.Client");
TORVANE_RECORD(UnitParameter, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerParameter`1[UnitTypeEnum]", "Torvane.Client");
TORVANE_RECORD(TechParameter, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerParameter`1[TechnologyEnum]", "Torvane.Client");
TORVANE_RECORD(BuildingParameter, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerParameter`1[BuildingTypeEnum]", "Torvane.Client");
TORVANE_RECORD(ResourceParameter, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerParameter`1[ResourceGatheringTypeEnum]", "Torvane.Client");
TORVANE_RECORD(ViewParameter, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerParameter`1[ViewType]", "Torvane.Client");

// A message shown when a trigger fires (also the step messages' record).
struct TriggerMessage {
  std::string Title;  // empty: no title line
  std::string Description;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Title", &TriggerMessage::Title);
    v.Field("Description", &TriggerMessage::Description);
  }
};
TORVANE_RECORD(TriggerMessage, void, "Project.Scripts.Torvane.Core.CorePlay.Scenario.Message", "Torvane.Client");

class TriggerSettings {
 public:
  TriggerEnum TriggerType = TriggerEnum::Non;
  TileParameter TileParameters;
  UnitParameter UnitParameters;
  TechParameter TechParameters;
  TechParameter HasTechParameters;  // kept with the asset; nothing reads it
  BuildingParameter BuildingParameters;
  ResourceParameter ResourceParameters;
  ResourceParameter HasResourceParameters;  // kept with the asset; nothing reads it
  UnitParameter HasPlayerUnitParameters;    // kept with the asset; nothing reads it
  UnitParameter HasEnemyUnitParameters;     // kept with the asset; nothing reads it
  ViewParameter ViewParameters;
  RangeParameter RangeParameters;
  bool IsMessageComplete = false;
  TriggerMessage MessageComplete;
  std::int32_t Count = 1;

  // Which parameter groups matter for the chosen kind.
  bool haveToShowTile() const;
  bool haveToShowUnitType() const;
  bool haveToShowTechType() const;
  bool haveToShowResourceGathering() const { return haveToShowTechType(); }
  bool haveToShowBuilding() const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TriggerType", &TriggerSettings::TriggerType);
    v.Field("TileParameters", &TriggerSettings::TileParameters);
    v.Field("UnitParameters", &TriggerSettings::UnitParameters);
    v.Field("TechParameters", &TriggerSettings::TechParameters);
    v.Field("HasTechParameters", &TriggerSettings::HasTechParameters);
    v.Field("BuildingParameters", &TriggerSettings::BuildingParameters);
    v.Field("ResourceParameters", &TriggerSettings::ResourceParameters);
    v.Field("HasResourceParameters", &TriggerSettings::HasResourceParameters);
    v.Field("HasPlayerUnitParameters", &TriggerSettings::HasPlayerUnitParameters);
    v.Field("HasEnemyUnitParameters", &TriggerSettings::HasEnemyUnitParameters);
    v.Field("ViewParameters", &TriggerSettings::ViewParameters);
    v.Field("RangeParameters", &TriggerSettings::RangeParameters);
    v.Field("IsMessageComplete", &TriggerSettings::IsMessageComplete);
    v.Field("MessageComplete", &TriggerSettings::MessageComplete);
    v.Field("Count", &TriggerSettings::Count);
  }
};
TORVANE_RECORD(TriggerSettings, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.TriggerSettings", "Torvane.Client");

class DeviantTriggerSettings {
 public:
  std::vector<std::shared_ptr<TriggerSettings>> DeviantTriggers;
  bool IsFreeAction = false;  // a deviant trigger rolls the task back to RollToStep
  std::string RollToStep;

  template <class V>
  static void Reflect(V& v) {
    v.Field("DeviantTriggers", &DeviantTriggerSettings::DeviantTriggers);
    v.Field("IsFreeAction", &DeviantTriggerSettings::IsFreeAction);
    v.Field("RollToStep", &DeviantTriggerSettings::RollToStep);
  }
};
TORVANE_RECORD(DeviantTriggerSettings, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.DeviantTriggerSettings", "Torvane.Client");

// A tile and the items allowed on it (start conditions).
template <class T>
struct ConditionTileParameter {
  TileTrigger Tile;
  std::vector<T> Allowed;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Tile", &ConditionTileParameter::Tile);
    v.Field("Allowed", &ConditionTileParameter::Allowed);
  }
};
using UnitTileCondition = ConditionTileParameter<Enums::UnitTypeEnum>;
using BuildingTileCondition = ConditionTileParameter<Enums::BuildingTypeEnum>;
using ResourceTileCondition = ConditionTileParameter<Enums::ResourceGatheringTypeEnum>;
TORVANE_RECORD(UnitTileCondition, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.ConditionTileParameter`1[UnitTypeEnum]", "Torvane.Client");
TORVANE_RECORD(BuildingTileCondition, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.ConditionTileParameter`1[BuildingTypeEnum]", "Torvane.Client");
TORVANE_RECORD(ResourceTileCondition, void, "Project.Scripts.Torvane.Core.CorePlay.Triggers.ConditionTileParameter`1[ResourceGatheringTypeEnum]", "Torvane.Client");

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Triggers
