/*
 * Extends the city event with a count and the way the reward was given. It remains a base for
 * concrete kinds: construction is protected and no GetType is supplied here.
 */
#pragma once
// A city's reward (no kind derives from it yet).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/CityPhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents {

class RewardPhaseEvent : public CityPhaseEvent {
 public:
  // Whether the reward was granted by itself or chosen by the player.
  enum class TypeRewardEnum : std::int32_t { Auto = 0, Manual = 1 };

  std::int32_t Count = 0;
  TypeRewardEnum TypeReward = TypeRewardEnum::Auto;

  template <class V>
  static void Reflect(V& v) {
    // Visits the inherited fields first, PlayerId and then CityId, ahead of the two added here.
    CityPhaseEvent::Reflect(v);
    v.Field("Count", &RewardPhaseEvent::Count);
    v.Field("TypeReward", &RewardPhaseEvent::TypeReward);
  }

 protected:
  RewardPhaseEvent() = default;
  RewardPhaseEvent(const RewardPhaseEvent&) = default;
  RewardPhaseEvent& operator=(const RewardPhaseEvent&) = default;
};

TORVANE_RECORD(RewardPhaseEvent, CityPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.RewardPhaseEvent",
               "Torvane.CommonsEntity");
// The nested enum needs its own registration. Its name joins owner and enum with a plus sign, as
// .NET does for nested types.
TORVANE_ENUM(RewardPhaseEvent::TypeRewardEnum, "Torvane.CommonsEntity.PhaseEvents.RewardPhaseEvent+TypeRewardEnum",
             "Torvane.CommonsEntity", {RewardPhaseEvent::TypeRewardEnum::Auto, "Auto"},
             {RewardPhaseEvent::TypeRewardEnum::Manual, "Manual"});

}  // namespace Torvane::CommonsEntity::PhaseEvents
