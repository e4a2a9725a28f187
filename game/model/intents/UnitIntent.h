/*
 * Supplies the unit id and its reflection to the intents derived from it, which add their own kind
 * and fields.
 */
#pragma once
// An intent carried out by one unit of the player.
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents {

class UnitIntent : public IIntent {
 public:
  Common::Guid UnitId;

  template <class V>
  static void Reflect(V& v) {
    // Base fields go first, so a visitor meets them before UnitId.
    IIntent::Reflect(v);
    v.Field("UnitId", &UnitIntent::UnitId);
  }

 protected:
  // Protected construction and copying let derived intents copy themselves while outside code
  // cannot slice one down to a plain UnitIntent.
  UnitIntent() = default;
  UnitIntent(const UnitIntent&) = default;
  UnitIntent& operator=(const UnitIntent&) = default;
};

TORVANE_RECORD(UnitIntent, IIntent, "Torvane.CommonsEntity.Intents.UnitIntent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents

namespace Torvane::CommonsEntity::Intents::Items {
using Intents::UnitIntent;
}  // namespace Torvane::CommonsEntity::Intents::Items
