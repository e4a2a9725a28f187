/*
 * Carries a building id alone; unlike DestroyBuildingIntent it derives from IIntent directly, so
 * it names neither an acting unit nor a building owner.
 */
#pragma once
// Takes down one of the player's own buildings.
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class DisassembleBuildingIntent : public IIntent {
 public:
  Common::Guid BuildingId;

  DisassembleBuildingIntent() = default;
  // Explicit, to keep a Guid from converting to this intent by accident.
  explicit DisassembleBuildingIntent(Common::Guid buildingId) { BuildingId = buildingId; }

  // This enumerator keeps the Intent suffix, which most other kinds in these intents lack.
  IntentEnum GetType() const override { return IntentEnum::DisassembleBuildingIntent; }
  std::string ToString() const override {
    using RecordText::Of;
    return "DestroyBuildingIntent BuildingId=" + Of(BuildingId) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("BuildingId", &DisassembleBuildingIntent::BuildingId);
  }
};

TORVANE_RECORD(DisassembleBuildingIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.DisassembleBuildingIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
