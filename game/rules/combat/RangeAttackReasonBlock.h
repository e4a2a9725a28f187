/*
 * Names the outcome of the firing checks in RangeAttackRules, which report the first test that
 * fails. The numbers do not follow the order of those tests.
 */
#pragma once
// Why a unit may not shoot, or may not shoot at a tile (Ok: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {

enum class RangeAttackReasonBlock : std::int32_t {
  Ok = 0,
  NotImplementedAttackType = 1,
  NoTargetUnit = 2,
  // The unit may shoot, but the chosen tile is not one of its targets; NoAvailableAttackTiles
  // means that it has no target at all.
  NoAvailableTile = 3,
  // Also the answer when the id belongs to another player's unit, as only the player's own units
  // are searched.
  DeadAttackerUnit = 4,
  NotRangeUnit = 5,
  MoveOrFireAbility = 6,
  UnitInMeleeBattle = 7,
  UnitIsCaptureCity = 8,
  MaxRangeAttackCount = 9,
  NoAvailableAttackTiles = 10,
  // Tested last, so it shows up only for a unit that passes every other firing check.
  IsBornAtTurn = 11,
};

TORVANE_ENUM(RangeAttackReasonBlock, "Torvane.CoreGameLogic.CoreRules.RangeAttack.RangeAttackReasonBlock",
             "Torvane.CoreGameLogic", {RangeAttackReasonBlock::Ok, "Ok"},
             {RangeAttackReasonBlock::NotImplementedAttackType, "NotImplementedAttackType"},
             {RangeAttackReasonBlock::NoTargetUnit, "NoTargetUnit"},
             {RangeAttackReasonBlock::NoAvailableTile, "NoAvailableTile"},
             {RangeAttackReasonBlock::DeadAttackerUnit, "DeadAttackerUnit"},
             {RangeAttackReasonBlock::NotRangeUnit, "NotRangeUnit"},
             {RangeAttackReasonBlock::MoveOrFireAbility, "MoveOrFireAbility"},
             {RangeAttackReasonBlock::UnitInMeleeBattle, "UnitInMeleeBattle"},
             {RangeAttackReasonBlock::UnitIsCaptureCity, "UnitIsCaptureCity"},
             {RangeAttackReasonBlock::MaxRangeAttackCount, "MaxRangeAttackCount"},
             {RangeAttackReasonBlock::NoAvailableAttackTiles, "NoAvailableAttackTiles"},
             {RangeAttackReasonBlock::IsBornAtTurn, "IsBornAtTurn"});

}  // namespace Torvane::CoreGameLogic::CoreRules::RangeAttack
