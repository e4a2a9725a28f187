/*
 * Adds a kind and a record name to UnitIntent and no data of its own, so the inherited UnitId is
 * what tells one such order from another.
 */
#pragma once
// Runs the scripted behaviour of a unit.
#include "data_keepers/serialize/Record.h"
#include "model/intents/UnitIntent.h"

namespace Torvane::CommonsEntity::Intents {

class PreDefinedBehaviourIntent : public UnitIntent {
 public:
  PreDefinedBehaviourIntent() = default;

  IntentEnum GetType() const override { return IntentEnum::PreDefinedBehaviour; }

  template <class V>
  static void Reflect(V& v) {
    // No new fields here; forwarding keeps the inherited ones visible to the visitor.
    UnitIntent::Reflect(v);
  }
};

TORVANE_RECORD(PreDefinedBehaviourIntent, UnitIntent, "Torvane.CommonsEntity.Intents.PreDefinedBehaviourIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents
