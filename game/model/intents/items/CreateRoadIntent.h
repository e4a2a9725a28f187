/*
 * Needs just a tile to describe the order; no unit or city is named, and the new road gets no id
 * here.
 */
#pragma once
// Lays a road on a tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class CreateRoadIntent : public IIntent {
 public:
  // The member hides the type name inside the class, so the type is written as CoreGame::Tile
  // throughout.
  CoreGame::Tile Tile;

  CreateRoadIntent() = default;
  explicit CreateRoadIntent(CoreGame::Tile tile) { Tile = tile; }

  IntentEnum GetType() const override { return IntentEnum::CreateRoad; }
  std::string ToString() const override {
    using RecordText::Of;
    // Tile 3,4 prints as "Tile=Tile 3,4;".
    return "CreateRoadIntent Tile=" + Of(Tile) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("Tile", &CreateRoadIntent::Tile);
  }
};

TORVANE_RECORD(CreateRoadIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.CreateRoadIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
