#pragma once
// What the turn engine fires when it refuses an intent.
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IntentEnum.h"
#include "model/intents/RecordText.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity {

class NotValidIntentEventArgs {
 public:
  // The player whose intent was refused.
  CoreGame::PlayerId PlayerId;
  // Id of the refused intent.
  Common::Guid IntentId;
  // Kind of the refused intent; None when no intent was found.
  Intents::IntentEnum Type = Intents::IntentEnum::None;
  // The name of the rule's block reason, "" when the handler has none, or
  // "CancelIntent: no intent" when a cancel named an intent that was not queued.
  std::string Data;

  NotValidIntentEventArgs() = default;
  NotValidIntentEventArgs(CoreGame::PlayerId playerId, Common::Guid intentId, Intents::IntentEnum type,
                          std::string data)
      : PlayerId(std::move(playerId)), IntentId(intentId), Type(type), Data(std::move(data)) {}

  std::string ToString() const { return RecordText::ClassNameOf(*this); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("PlayerId", &NotValidIntentEventArgs::PlayerId);
    v.Field("IntentId", &NotValidIntentEventArgs::IntentId);
    v.Field("Type", &NotValidIntentEventArgs::Type);
    v.Field("Data", &NotValidIntentEventArgs::Data);
  }
};

TORVANE_RECORD(NotValidIntentEventArgs, void, "Torvane.CommonsEntity.NotValidIntentEventArgs", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity
