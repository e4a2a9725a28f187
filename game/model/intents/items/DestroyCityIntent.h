/*
 * Has the same shape as CaptureIntent, a unit and a city tile, but a different kind, so the two
 * orders are told apart by GetType and not by their data.
 */
#pragma once
// A unit destroys the city on a tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/UnitIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class DestroyCityIntent : public UnitIntent {
 public:
  // The city is given by its position; the intent carries no city id.
  CoreGame::Tile TileCity;

  DestroyCityIntent() = default;
  DestroyCityIntent(Common::Guid unitId, CoreGame::Tile tile) {
    UnitId = unitId;
    TileCity = tile;
  }

  IntentEnum GetType() const override { return IntentEnum::DestroyCity; }
  std::string ToString() const override {
    using RecordText::Of;
    // City tile 5,2 ends the line as "Tile=Tile 5,2;".
    return "DestroyCityIntent UnitId=" + Of(UnitId) + " Tile=" + Of(TileCity) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    UnitIntent::Reflect(v);
    v.Field("TileCity", &DestroyCityIntent::TileCity);
  }
};

TORVANE_RECORD(DestroyCityIntent, UnitIntent, "Torvane.CommonsEntity.Intents.Items.DestroyCityIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
