/*
 * Groups six flags and one integer in observable holders; City owns the record through a shared
 * pointer and duplicates it when copied. Clear resets the values in place, so the record and its
 * holders remain the same objects. Reflect names the same seven members, and a new one belongs in
 * both.
 */
#pragma once
// What a city did this round.
#include "data_keepers/BoolHolder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::CoreGame {

class CityRoundData {
 public:
  using Flags = Common::IO::Serialize::Member;

  Common::DataKeepers::BoolHolder DevelopedBuilding;
  Common::DataKeepers::BoolHolder UnitCreated;
  Common::DataKeepers::BoolHolder TaxReceived;
  Common::DataKeepers::BoolHolder UnitSummon;
  Common::DataKeepers::BoolHolder TechResearched;
  Common::DataKeepers::BoolHolder LevelUpInRound;
  Common::DataKeepers::IntHolder RoundAction;

  // Every flag false and RoundAction 0, through the holders so that listeners see each change.
  void Clear() {
    // The holders change one at a time, with RoundAction last: if it was 3, code that runs during
    // this first Set still reads 3 there.
    DevelopedBuilding.Set(false);
    UnitCreated.Set(false);
    TaxReceived.Set(false);
    UnitSummon.Set(false);
    TechResearched.Set(false);
    LevelUpInRound.Set(false);
    RoundAction.Set(0);
  }

  template <class V>
  static void Reflect(V& v) {
    // ReadOnly is passed for each field here, unlike in City and CityRoad; it does not stop Clear
    // from changing the values through the holders.
    v.Field("DevelopedBuilding", &CityRoundData::DevelopedBuilding, Flags::ReadOnly);
    v.Field("UnitCreated", &CityRoundData::UnitCreated, Flags::ReadOnly);
    v.Field("TaxReceived", &CityRoundData::TaxReceived, Flags::ReadOnly);
    v.Field("UnitSummon", &CityRoundData::UnitSummon, Flags::ReadOnly);
    v.Field("TechResearched", &CityRoundData::TechResearched, Flags::ReadOnly);
    v.Field("LevelUpInRound", &CityRoundData::LevelUpInRound, Flags::ReadOnly);
    v.Field("RoundAction", &CityRoundData::RoundAction, Flags::ReadOnly);
  }
};

TORVANE_RECORD(CityRoundData, void, "Torvane.CommonsEntity.CoreGame.CityRoundData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
