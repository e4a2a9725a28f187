/*
 * Ties a reward choice to a city and to the level it was earned at, so choices for different
 * levels of one city remain distinct in the data.
 */
#pragma once
// Chooses the reward of a city that reached a level.
#include <cstdint>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/RewardsCityTypeEnum.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class RewardPerUpCityIntent : public IIntent {
 public:
  Common::Guid CityId;
  // 0 until set; no range check is made here, so negative levels are stored as given.
  std::int32_t Level = 0;
  CoreGame::CoreGameEnums::RewardsCityTypeEnum RewardTypeEnum{};

  RewardPerUpCityIntent() = default;
  RewardPerUpCityIntent(Common::Guid cityId, std::int32_t level,
                        CoreGame::CoreGameEnums::RewardsCityTypeEnum rewardTypeEnum) {
    CityId = cityId;
    Level = level;
    RewardTypeEnum = rewardTypeEnum;
  }

  IntentEnum GetType() const override { return IntentEnum::RewardPerUpCity; }
  std::string ToString() const override {
    using RecordText::Of;
    // Level is not printed: choices of the same reward for one city at levels 2 and 3 give
    // identical lines.
    return "CreateRewardIntent CityId=" + Of(CityId) + "; RewardType=" + Of(RewardTypeEnum) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("CityId", &RewardPerUpCityIntent::CityId);
    v.Field("Level", &RewardPerUpCityIntent::Level);
    // The field name passed to the visitor includes the Enum suffix, just like the member.
    v.Field("RewardTypeEnum", &RewardPerUpCityIntent::RewardTypeEnum);
  }
};

TORVANE_RECORD(RewardPerUpCityIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.RewardPerUpCityIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
