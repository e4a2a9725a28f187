/*
 * Names one city by id and nothing else; the amount to collect is not part of the intent.
 */
#pragma once
// Collects a city's taxes.
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class CityTaxesIntent : public IIntent {
 public:
  Common::Guid CityId;

  CityTaxesIntent() = default;
  // Explicit, so a bare Guid is not silently turned into a tax intent where one is expected.
  explicit CityTaxesIntent(Common::Guid citiId) { CityId = citiId; }

  // The kind is called TaxCity, unlike the class name, which matters when searching for its uses.
  IntentEnum GetType() const override { return IntentEnum::TaxCity; }
  std::string ToString() const override {
    using RecordText::Of;
    return "CityTaxesIntent CityId=" + Of(CityId) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("CityId", &CityTaxesIntent::CityId);
  }
};

TORVANE_RECORD(CityTaxesIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.CityTaxesIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
