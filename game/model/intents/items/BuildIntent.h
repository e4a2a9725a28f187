/*
 * Pairs a building kind and a tile with an id picked before the intent is sent, so the id is
 * already known when the intent is resolved; the same three values feed the log line and the
 * reflected record.
 */
#pragma once
// Builds a building on a tile; the sender chooses the new building's id.
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/intents/IIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class BuildIntent : public IIntent {
 public:
  // The braces zero the enum, so a default-built intent holds value 0 rather than an indeterminate
  // one.
  CoreGame::CoreGameEnums::BuildingTypeEnum BuildingType{};
  CoreGame::Tile Tile;
  Common::Guid BuildingId;

  BuildIntent() = default;
  BuildIntent(CoreGame::CoreGameEnums::BuildingTypeEnum typeBuilding, CoreGame::Tile tile, Common::Guid buildingId) {
    BuildingType = typeBuilding;
    Tile = tile;
    BuildingId = buildingId;
  }

  IntentEnum GetType() const override { return IntentEnum::Build; }
  std::string ToString() const override {
    using RecordText::Of;
    // A tile prints with its own prefix: X 3 and Y 4 give "tile Tile 3,4;" in the line.
    return "BuildIntent type " + Of(BuildingType) + "; tile " + Of(Tile) + "; Id " + Of(BuildingId) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("BuildingType", &BuildIntent::BuildingType);
    v.Field("Tile", &BuildIntent::Tile);
    v.Field("BuildingId", &BuildIntent::BuildingId);
  }
};

TORVANE_RECORD(BuildIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.BuildIntent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
