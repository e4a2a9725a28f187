/*
 * Joins the acting unit, held in the base class, with the tile of the city it takes, and exposes
 * both to logs and to reflection.
 */
#pragma once
// A unit captures the city on a tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/UnitIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class CaptureIntent : public UnitIntent {
 public:
  CoreGame::Tile TileCity;

  CaptureIntent() = default;
  CaptureIntent(Common::Guid unitId, CoreGame::Tile tile) {
    // UnitId belongs to UnitIntent, so it is set in the body; an initializer list cannot name an
    // inherited member.
    UnitId = unitId;
    TileCity = tile;
  }

  IntentEnum GetType() const override { return IntentEnum::Capture; }
  std::string ToString() const override {
    using RecordText::Of;
    // City tile 3,4 ends the line as "Tile=Tile 3,4;".
    return "CaptureIntent UnitId=" + Of(UnitId) + " Tile=" + Of(TileCity) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    UnitIntent::Reflect(v);
    v.Field("TileCity", &CaptureIntent::TileCity);
  }
};

TORVANE_RECORD(CaptureIntent, UnitIntent, "Torvane.CommonsEntity.Intents.Items.CaptureIntent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
