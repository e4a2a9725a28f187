/*
 * Records which unit explores which tile and a seed for the reward; there is no filling
 * constructor, so the sender sets the fields one by one.
 */
#pragma once
// A unit explores a ruin; SeedReward is the seed the sender drew the reward with.
#include <cstdint>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class ExploreRuinsIntent : public IIntent {
 public:
  // Declared here because the class derives from IIntent, not UnitIntent; code that takes a
  // UnitIntent does not accept this intent.
  Common::Guid UnitId;
  CoreGame::Tile Target;
  // Stays 0 if the sender never sets it.
  std::int32_t SeedReward = 0;

  ExploreRuinsIntent() = default;

  IntentEnum GetType() const override { return IntentEnum::ExploreRuin; }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("UnitId", &ExploreRuinsIntent::UnitId);
    v.Field("Target", &ExploreRuinsIntent::Target);
    v.Field("SeedReward", &ExploreRuinsIntent::SeedReward);
  }
};

TORVANE_RECORD(ExploreRuinsIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.ExploreRuinsIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
