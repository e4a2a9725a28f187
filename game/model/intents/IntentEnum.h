/*
 * Numbers the kinds of order a player can give and registers a text name for each. An intent
 * reports its number through IIntent::GetType, and IIntent::Reflect exposes that as the property
 * Type, next to the stored fields.
 */
#pragma once
// The kinds of intents; every value from 1 to 23 has exactly one class.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Intents {

enum class IntentEnum : std::int32_t {
  // What IIntent::GetType returns until a kind overrides it, so a concrete intent that reports 0
  // lacks its own override.
  None = 0,
  // This name and DisassembleBuildingIntent end in Intent while the others do not, so a name
  // cannot be built from a class name by one rule; CityTaxesIntent and TaxCity differ even more.
  MoveIntent = 1,
  Teleport = 2,
  CreateUnit = 3,
  Build = 4,
  ResourceGathering = 5,
  DestroyBuilding = 6,
  DisassembleBuildingIntent = 7,
  Capture = 8,
  ChangeType = 9,
  RangeAttack = 10,
  RewardPerUpCity = 11,
  ResearchTechnology = 12,
  Terraforming = 13,
  CreateRoad = 14,
  PreDefinedBehaviour = 15,
  ExploreRuin = 16,
  DestroyCity = 17,
  Inspiration = 18,
  // A separate kind from RewardPerUpCity at 11, though both concern a reward tied to a city.
  SelectRewardPerDestroyCity = 19,
  CoreCheat = 20,
  HealUnit = 21,
  TaxCity = 22,
  SelectFirstUnit = 23,
};

TORVANE_ENUM(IntentEnum, "Torvane.CommonsEntity.Intents.IntentEnum", "Torvane.CommonsEntity",
             {IntentEnum::None, "None"}, {IntentEnum::MoveIntent, "MoveIntent"}, {IntentEnum::Teleport, "Teleport"},
             {IntentEnum::CreateUnit, "CreateUnit"}, {IntentEnum::Build, "Build"},
             {IntentEnum::ResourceGathering, "ResourceGathering"}, {IntentEnum::DestroyBuilding, "DestroyBuilding"},
             {IntentEnum::DisassembleBuildingIntent, "DisassembleBuildingIntent"}, {IntentEnum::Capture, "Capture"},
             {IntentEnum::ChangeType, "ChangeType"}, {IntentEnum::RangeAttack, "RangeAttack"},
             {IntentEnum::RewardPerUpCity, "RewardPerUpCity"}, {IntentEnum::ResearchTechnology, "ResearchTechnology"},
             {IntentEnum::Terraforming, "Terraforming"}, {IntentEnum::CreateRoad, "CreateRoad"},
             {IntentEnum::PreDefinedBehaviour, "PreDefinedBehaviour"}, {IntentEnum::ExploreRuin, "ExploreRuin"},
             {IntentEnum::DestroyCity, "DestroyCity"}, {IntentEnum::Inspiration, "Inspiration"},
             {IntentEnum::SelectRewardPerDestroyCity, "SelectRewardPerDestroyCity"},
             {IntentEnum::CoreCheat, "CoreCheat"}, {IntentEnum::HealUnit, "HealUnit"}, {IntentEnum::TaxCity, "TaxCity"},
             {IntentEnum::SelectFirstUnit, "SelectFirstUnit"});

}  // namespace Torvane::CommonsEntity::Intents
