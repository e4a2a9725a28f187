/*
 * Gathers the city, the chosen reward and the details of a possible unit in one flat record.
 * Nothing ties the unit fields to the reward, so the sender has to fill them to match its choice.
 */
#pragma once
// Chooses the reward for a destroyed city; the unit fields count only for a unit or champion reward.
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/RewardPerDestroyCityEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/intents/IIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class RewardPerDestroyCityIntent : public IIntent {
 public:
  Common::Guid CityId;
  CoreGame::CoreGameEnums::RewardPerDestroyCityEnum Reward{};
  // Zero by default, as is Reward, so neither value proves that a choice was made.
  CoreGame::CoreGameEnums::UnitTypeEnum UnitType{};
  Common::Guid UnitId;
  CoreGame::Tile UnitPosition;

  RewardPerDestroyCityIntent() = default;

  // The kind is named SelectRewardPerDestroyCity, one word longer than the class name suggests.
  IntentEnum GetType() const override { return IntentEnum::SelectRewardPerDestroyCity; }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    // The five fields are visited whatever the reward is.
    v.Field("CityId", &RewardPerDestroyCityIntent::CityId);
    v.Field("Reward", &RewardPerDestroyCityIntent::Reward);
    v.Field("UnitType", &RewardPerDestroyCityIntent::UnitType);
    v.Field("UnitId", &RewardPerDestroyCityIntent::UnitId);
    v.Field("UnitPosition", &RewardPerDestroyCityIntent::UnitPosition);
  }
};

TORVANE_RECORD(RewardPerDestroyCityIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.RewardPerDestroyCityIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
