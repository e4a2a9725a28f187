#pragma once
// One intent as the client hands it to its match controller and sends it to the room.
#include <memory>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents {

class IntentContainer {
 public:
  std::shared_ptr<IIntent> Intent;

  std::string ToString() const { return RecordText::ClassNameOf(*this); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Intent", &IntentContainer::Intent);
  }
};

TORVANE_RECORD(IntentContainer, void, "Torvane.CommonsEntity.Intents.IntentContainer", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents
