#pragma once
// A player's rewards for destroyed cities: those still to claim and those claimed.
#include "data_keepers/Guid.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::CoreGame {

class DestroyedCityInfo {
 public:
  Common::DataKeepers::ObsList<Common::Guid> RewardPerDestroyCity;
  Common::DataKeepers::ObsList<Common::Guid> ReceivedRewardPerDestroyCity;

  template <class V>
  static void Reflect(V& v) {
    v.Field("RewardPerDestroyCity", &DestroyedCityInfo::RewardPerDestroyCity);
    v.Field("ReceivedRewardPerDestroyCity", &DestroyedCityInfo::ReceivedRewardPerDestroyCity);
  }
};

TORVANE_RECORD(DestroyedCityInfo, void, "Torvane.CommonsEntity.CoreGame.DestroyedCityInfo", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
