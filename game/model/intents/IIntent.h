#pragma once
// The root of every intent: one order of one player for the current turn. Concrete kinds
// derive from it (directly or through UnitIntent and CityIntent) and answer their own Type.
//
// PlayerId is set by the sender and is not trusted by this record: the turn engine must check
// it against the player the connection belongs to, and the unit or city an intent names against
// that player, before resolving the intent.
#include <memory>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IntentEnum.h"
#include "model/intents/RecordText.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::Intents {

class IIntent {
 public:
  virtual ~IIntent() = default;

  // Identity of this intent; refusals, cancels and logs name it.
  Common::Guid Id = Common::Guid::NewGuid();
  // The ordering player; the sender sets it.
  CoreGame::PlayerId PlayerId;
  // Creation time in UTC; orders a player's intents.
  Common::DateTime TimeCreateIntent = Common::DateTime::UtcNow();

  // The kind; None on the base.
  virtual IntentEnum GetType() const { return IntentEnum::None; }
  // The intent's one-line log text; the full class name for kinds without a line of their own.
  virtual std::string ToString() const { return RecordText::ClassNameOf(*this); }

  // Negative when x was created earlier than y, 0 at the same tick, positive when later.
  static int IntentTimeComparer(const IIntent& x, const IIntent& y) {
    const auto a = x.TimeCreateIntent.Ticks(), b = y.TimeCreateIntent.Ticks();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  static int IntentTimeComparer(const std::shared_ptr<IIntent>& x, const std::shared_ptr<IIntent>& y) {
    return IntentTimeComparer(*x, *y);
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &IIntent::Id);
    v.Field("PlayerId", &IIntent::PlayerId);
    v.Field("TimeCreateIntent", &IIntent::TimeCreateIntent);
    v.Property("Type", &IIntent::GetType);
  }

 protected:
  // Only concrete kinds are made.
  IIntent() = default;
  IIntent(const IIntent&) = default;
  IIntent& operator=(const IIntent&) = default;
};

TORVANE_RECORD(IIntent, void, "Torvane.CommonsEntity.Intents.IIntent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents

namespace Torvane::CommonsEntity::Intents::Items {
using Intents::IIntent;
using Intents::IntentEnum;
}  // namespace Torvane::CommonsEntity::Intents::Items
