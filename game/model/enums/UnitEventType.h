/*
 * Numbers the events that tell the presentation what happened to a unit and registers a text name
 * for each. The values run from 0 to 20 without a gap, and none of them stands for no event.
 */
#pragma once
// Presentation events of a unit.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

enum class UnitEventType : std::int32_t {
  // A value-initialised field already reads as Move, so the absence of an event has to be
  // expressed outside this enum.
  Move = 0,
  Teleport = 1,
  PushedBack = 2,
  Attack = 3,
  RangeAttack = 4,
  ReceiveDamage = 5,
  // A value of its own beside ReceiveDamage: a handler for 5 does not see 6.
  ReceiveDamageAnimation = 6,
  Heal = 7,
  Die = 8,
  Selected = 9,
  Unselected = 10,
  StartMoveAnimation = 11,
  FinishMoveAnimation = 12,
  FinishRangeAnimation = 13,
  DestroyBuilding = 14,
  CaptureCity = 15,
  DestroyCity = 16,
  ExploreRuins = 17,
  // The numbers are not a time line: this is 18, while RangeAttack is 4 and FinishRangeAnimation
  // is 13, so sorting by value does not give the order of play.
  PrepareRangeAttack = 18,
  WildSwing = 19,
  Rested = 20,
};

TORVANE_ENUM(UnitEventType, "Torvane.CommonsEntity.CoreGame.UnitEventType", "Torvane.CommonsEntity",
            {UnitEventType::Move, "Move"}, {UnitEventType::Teleport, "Teleport"},
            {UnitEventType::PushedBack, "PushedBack"}, {UnitEventType::Attack, "Attack"},
            {UnitEventType::RangeAttack, "RangeAttack"},
            {UnitEventType::ReceiveDamage, "ReceiveDamage"},
            {UnitEventType::ReceiveDamageAnimation, "ReceiveDamageAnimation"},
            {UnitEventType::Heal, "Heal"}, {UnitEventType::Die, "Die"},
            {UnitEventType::Selected, "Selected"}, {UnitEventType::Unselected, "Unselected"},
            {UnitEventType::StartMoveAnimation, "StartMoveAnimation"},
            {UnitEventType::FinishMoveAnimation, "FinishMoveAnimation"},
            {UnitEventType::FinishRangeAnimation, "FinishRangeAnimation"},
            {UnitEventType::DestroyBuilding, "DestroyBuilding"},
            {UnitEventType::CaptureCity, "CaptureCity"},
            {UnitEventType::DestroyCity, "DestroyCity"},
            {UnitEventType::ExploreRuins, "ExploreRuins"},
            {UnitEventType::PrepareRangeAttack, "PrepareRangeAttack"},
            {UnitEventType::WildSwing, "WildSwing"}, {UnitEventType::Rested, "Rested"});

}  // namespace Torvane::CommonsEntity::CoreGame
