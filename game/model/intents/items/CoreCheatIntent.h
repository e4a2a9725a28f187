/*
 * Couples a cheat kind with a free-form text value, so one intent class serves the different
 * cheats in CoreCheatTypeEnum.
 */
#pragma once
// A developer cheat; Value holds the amount as decimal text.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"
#include "model/intents/items/CoreCheatTypeEnum.h"

namespace Torvane::CommonsEntity::Intents::Items {

class CoreCheatIntent : public IIntent {
 public:
  CoreCheatTypeEnum CheatType = CoreCheatTypeEnum::None;
  // Nothing here parses or checks the text, so an empty or non-numeric value can be stored.
  std::string Value;

  CoreCheatIntent() = default;

  IntentEnum GetType() const override { return IntentEnum::CoreCheat; }
  std::string ToString() const override {
    using RecordText::Of;
    // Value is printed unchanged: Coins with "50" gives "CoreCheatIntent Type=Coins; Value=50;".
    return "CoreCheatIntent Type=" + Of(CheatType) + "; Value=" + Of(Value) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("CheatType", &CoreCheatIntent::CheatType);
    v.Field("Value", &CoreCheatIntent::Value);
  }
};

TORVANE_RECORD(CoreCheatIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.CoreCheatIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
