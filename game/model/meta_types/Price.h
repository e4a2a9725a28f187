/*
 * Holds three independent 32-bit amounts, zero by default, and shows them by name to a visitor.
 */
#pragma once
// A price in the three meta currencies.
#include <cstdint>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::MetaGame {

class Price {
 public:
  std::int32_t Gems = 0;
  std::int32_t Hammers = 0;
  std::int32_t Gold = 0;

  // A visitor learns of a member only through its line here, so a new currency needs one too.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Gems", &Price::Gems);
    v.Field("Hammers", &Price::Hammers);
    v.Field("Gold", &Price::Gold);
  }
};
TORVANE_RECORD(Price, void, "Torvane.CommonsEntity.MetaGame.Price", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
