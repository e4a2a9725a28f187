/*
 * Adds the id of the acting city to the common intent data, for concrete city orders to derive
 * from; generic code can find such orders by a cast to this base and set CityId without knowing
 * the kind.
 */
#pragma once
// An intent carried out by one city of the player.
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents {

class CityIntent : public IIntent {
 public:
  Common::Guid CityId;

  template <class V>
  static void Reflect(V& v) {
    // The base fields are visited first, so Id, PlayerId, TimeCreateIntent and Type come before
    // CityId.
    IIntent::Reflect(v);
    v.Field("CityId", &CityIntent::CityId);
  }

 protected:
  CityIntent() = default;
  CityIntent(const CityIntent&) = default;
  CityIntent& operator=(const CityIntent&) = default;
};

TORVANE_RECORD(CityIntent, IIntent, "Torvane.CommonsEntity.Intents.CityIntent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents

namespace Torvane::CommonsEntity::Intents::Items {
using Intents::CityIntent;
}  // namespace Torvane::CommonsEntity::Intents::Items
