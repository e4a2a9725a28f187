/*
 * Gives every kind of phase event a fixed 32-bit number and registers a text name for it. Event
 * classes return one of these values from GetType, so code that holds only a base pointer can tell
 * the kinds apart. The enum and the table below it cover the same 36 values, 0 to 35, and a new
 * kind needs an entry in both.
 */
#pragma once
// The kinds of phase events. Numbers without a class never occur in an event.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::PhaseEvents {

// Each number is written out, so inserting or reordering lines doesn't shift the others.
enum class PhaseEventEnum : std::int32_t {
  // A value-initialized PhaseEventEnum equals this, because its number is 0.
  None = 0,
  Move = 1,
  Build = 2,
  AutoRangeAttack = 3,
  BonusPopulationCity = 4,
  PrepareCaptureCity = 5,
  CaptureCity = 6,
  ChangeType = 7,
  CreateUnit = 8,
  DeathUnit = 9,
  MeleeBattle = 10,
  RangeAttack = 11,
  Statistics = 12,
  // HealPhaseEvent doesn't report this value; it reports HealUnit (34).
  Heal = 13,
  DisassembleBuilding = 14,
  ResourceGathering = 15,
  Phase = 16,
  Error = 17,
  ResultGame = 18,
  PrepareDestroyBuilding = 19,
  DestroyBuilding = 20,
  Teleport = 21,
  ResearchTechnology = 22,
  PrepareTerraforming = 23,
  Terraforming = 24,
  CreateRoad = 25,
  SeenTilesContents = 26,
  WildSwing = 27,
  ExploreRuin = 28,
  PlayerMeetEnemyBonus = 29,
  DestroyCity = 30,
  Inspiration = 31,
  StartInspiration = 32,
  RewardPerDestroyCity = 33,
  HealUnit = 34,
  // Differs from CreateRoad (25) in its content: that event carries a single tile, this one a
  // CityRoad object.
  CreateAutoRoad = 35,
};

// The names are separate string literals, so renaming an enumerator leaves its registered text
// unchanged until the string is edited too.
TORVANE_ENUM(PhaseEventEnum, "Torvane.CommonsEntity.PhaseEvents.PhaseEventEnum", "Torvane.CommonsEntity",
             {PhaseEventEnum::None, "None"}, {PhaseEventEnum::Move, "Move"}, {PhaseEventEnum::Build, "Build"},
             {PhaseEventEnum::AutoRangeAttack, "AutoRangeAttack"},
             {PhaseEventEnum::BonusPopulationCity, "BonusPopulationCity"},
             {PhaseEventEnum::PrepareCaptureCity, "PrepareCaptureCity"}, {PhaseEventEnum::CaptureCity, "CaptureCity"},
             {PhaseEventEnum::ChangeType, "ChangeType"}, {PhaseEventEnum::CreateUnit, "CreateUnit"},
             {PhaseEventEnum::DeathUnit, "DeathUnit"}, {PhaseEventEnum::MeleeBattle, "MeleeBattle"},
             {PhaseEventEnum::RangeAttack, "RangeAttack"}, {PhaseEventEnum::Statistics, "Statistics"},
             {PhaseEventEnum::Heal, "Heal"}, {PhaseEventEnum::DisassembleBuilding, "DisassembleBuilding"},
             {PhaseEventEnum::ResourceGathering, "ResourceGathering"}, {PhaseEventEnum::Phase, "Phase"},
             {PhaseEventEnum::Error, "Error"}, {PhaseEventEnum::ResultGame, "ResultGame"},
             {PhaseEventEnum::PrepareDestroyBuilding, "PrepareDestroyBuilding"},
             {PhaseEventEnum::DestroyBuilding, "DestroyBuilding"}, {PhaseEventEnum::Teleport, "Teleport"},
             {PhaseEventEnum::ResearchTechnology, "ResearchTechnology"},
             {PhaseEventEnum::PrepareTerraforming, "PrepareTerraforming"},
             {PhaseEventEnum::Terraforming, "Terraforming"}, {PhaseEventEnum::CreateRoad, "CreateRoad"},
             {PhaseEventEnum::SeenTilesContents, "SeenTilesContents"}, {PhaseEventEnum::WildSwing, "WildSwing"},
             {PhaseEventEnum::ExploreRuin, "ExploreRuin"},
             {PhaseEventEnum::PlayerMeetEnemyBonus, "PlayerMeetEnemyBonus"},
             {PhaseEventEnum::DestroyCity, "DestroyCity"}, {PhaseEventEnum::Inspiration, "Inspiration"},
             {PhaseEventEnum::StartInspiration, "StartInspiration"},
             {PhaseEventEnum::RewardPerDestroyCity, "RewardPerDestroyCity"}, {PhaseEventEnum::HealUnit, "HealUnit"},
             {PhaseEventEnum::CreateAutoRoad, "CreateAutoRoad"});

}  // namespace Torvane::CommonsEntity::PhaseEvents
