/*
 * Holds one unit's round as flags, a shot count and the tile and type it started with. Two queries
 * fold groups of flags into a single answer, Clear puts the defaults back, and Reflect lists the
 * members by name for a visitor.
 */
#pragma once
// What a unit did this round.
#include <cstdint>

#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"
#include "model/state/unit/UnitTile.h"

namespace Torvane::CommonsEntity::CoreGame {

// Copying a record never carries over a link to an index, as UnitTile copies only its tile.
// Assigning over a watched record keeps that record's own link, so its watcher hears of a changed
// StartRoundPosition.
class UnitRoundData {
 public:
  bool IsFirstVisible = false;
  bool IsMoved = false;
  bool IsCaptureCity = false;
  bool IsTakingPartInRangedBattle = false;
  bool IsTakingDamageInRangedBattle = false;
  bool IsTakingPartInMeleeBattle = false;
  bool IsBorn = false;
  // Assigning it moves the unit in its player's index of units by round-start tile.
  UnitTile StartRoundPosition;
  bool IsWasPushedBack = false;
  bool IsPushBack = false;
  std::int32_t RangeAttackCount = 0;
  bool IsDestroyBuilding = false;
  CoreGameEnums::UnitTypeEnum StartRoundTypeUnit = CoreGameEnums::UnitTypeEnum::None;
  bool IsTakingPartWildSwing = false;
  bool IsExploreRuins = false;
  bool IsChangeType = false;
  bool IsHealed = false;
  bool IsDestroyCity = false;
  bool IsRested = false;

  // Every flag false, RangeAttackCount 0, StartRoundTypeUnit None, StartRoundPosition Tile::None.
  void Clear() { *this = UnitRoundData(); StartRoundPosition = Tile::None; }
  // Moved, captured a city, was born, explored ruins, destroyed a city, rested or destroyed a
  // building this round.
  bool IsDoneAction() const {
    // Battle flags do not count here: a unit with only IsTakingPartInMeleeBattle set gives false,
    // while one born this round gives true.
    return IsMoved || IsCaptureCity || IsBorn || IsExploreRuins || IsDestroyCity || IsRested || IsDestroyBuilding;
  }
  // Also true for a unit moved by a push. With only IsWasPushedBack set this is true, yet
  // IsDoneAction stays false.
  bool IsAnyMoved() const { return IsMoved || IsWasPushedBack || IsPushBack; }

  template <class V>
  static void Reflect(V& v) {
    // A new member needs its own entry in this list, or the visitor never sees it.
    v.Field("IsFirstVisible", &UnitRoundData::IsFirstVisible);
    v.Field("IsMoved", &UnitRoundData::IsMoved);
    v.Field("IsCaptureCity", &UnitRoundData::IsCaptureCity);
    v.Field("IsTakingPartInRangedBattle", &UnitRoundData::IsTakingPartInRangedBattle);
    v.Field("IsTakingDamageInRangedBattle", &UnitRoundData::IsTakingDamageInRangedBattle);
    v.Field("IsTakingPartInMeleeBattle", &UnitRoundData::IsTakingPartInMeleeBattle);
    v.Field("IsBorn", &UnitRoundData::IsBorn);
    v.Field("StartRoundPosition", &UnitRoundData::StartRoundPosition);
    v.Field("IsWasPushedBack", &UnitRoundData::IsWasPushedBack);
    v.Field("IsPushBack", &UnitRoundData::IsPushBack);
    v.Field("RangeAttackCount", &UnitRoundData::RangeAttackCount);
    v.Field("IsDestroyBuilding", &UnitRoundData::IsDestroyBuilding);
    v.Field("StartRoundTypeUnit", &UnitRoundData::StartRoundTypeUnit);
    v.Field("IsTakingPartWildSwing", &UnitRoundData::IsTakingPartWildSwing);
    v.Field("IsExploreRuins", &UnitRoundData::IsExploreRuins);
    v.Field("IsChangeType", &UnitRoundData::IsChangeType);
    v.Field("IsHealed", &UnitRoundData::IsHealed);
    v.Field("IsDestroyCity", &UnitRoundData::IsDestroyCity);
    v.Field("IsRested", &UnitRoundData::IsRested);
  }
};

TORVANE_RECORD(UnitRoundData, void, "Torvane.CommonsEntity.CoreGame.UnitRoundData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
