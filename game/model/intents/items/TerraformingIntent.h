/*
 * Names a tile and the change to make there, with no acting unit; the sender assigns both fields
 * after default construction.
 */
#pragma once
// Reshapes the terrain of a tile.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/intents/IIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class TerraformingIntent : public IIntent {
 public:
  CoreGame::Tile Tile;
  // The braces give value 0 until the sender picks a change.
  CoreGame::CoreGameEnums::TerraformingTypeEnum TerraformingType{};

  TerraformingIntent() = default;

  IntentEnum GetType() const override { return IntentEnum::Terraforming; }
  std::string ToString() const override {
    using RecordText::Of;
    // The change prints by name and tile 3,4 ends the line as "Tile=Tile 3,4;".
    return "Terraforming Type=" + Of(TerraformingType) + "; Tile=" + Of(Tile) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    // Keeps the IIntent fields ahead of the two declared here.
    IIntent::Reflect(v);
    v.Field("Tile", &TerraformingIntent::Tile);
    v.Field("TerraformingType", &TerraformingIntent::TerraformingType);
  }
};

TORVANE_RECORD(TerraformingIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.TerraformingIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
