/*
 * Couples a tile with the way its resource is gathered; with no filling constructor, both are
 * assigned after default construction.
 */
#pragma once
// Gathers a resource on a tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/intents/IIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class ResourceGatheringIntent : public IIntent {
 public:
  CoreGame::Tile Tile;
  // Starts at enum value 0, so a forgotten assignment looks the same as a deliberate choice of
  // that value.
  CoreGame::CoreGameEnums::ResourceGatheringTypeEnum ResourceGatheringType{};

  ResourceGatheringIntent() = default;

  IntentEnum GetType() const override { return IntentEnum::ResourceGathering; }
  std::string ToString() const override {
    using RecordText::Of;
    // The kind goes before the tile here, while Reflect visits the tile first; the text and the
    // record have separate orders.
    return "ResourceGathering Type=" + Of(ResourceGatheringType) + "; Tile=" + Of(Tile) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("Tile", &ResourceGatheringIntent::Tile);
    v.Field("ResourceGatheringType", &ResourceGatheringIntent::ResourceGatheringType);
  }
};

TORVANE_RECORD(ResourceGatheringIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.ResourceGatheringIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
