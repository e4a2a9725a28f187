#pragma once
// Starts an inspiration; SeedReward is the seed the sender drew the reward with.
#include <cstdint>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class InspirationIntent : public IIntent {
 public:
  std::int32_t SeedReward = 0;

  InspirationIntent() = default;

  IntentEnum GetType() const override { return IntentEnum::Inspiration; }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("SeedReward", &InspirationIntent::SeedReward);
  }
};

TORVANE_RECORD(InspirationIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.InspirationIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
