/*
 * Identifies the building by its id together with a player id, and the acting unit through the
 * base class, so the target is described without holding a reference to any game object.
 */
#pragma once
// A unit destroys another player's building.
#include <string>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/UnitIntent.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::Intents::Items {

class DestroyBuildingIntent : public UnitIntent {
 public:
  Common::Guid BuildingId;
  CoreGame::PlayerId DestroyBuildingPlayerId;

  DestroyBuildingIntent() = default;
  // The player comes first, then the unit, then the building; the last two are both Guids, so the
  // compiler does not catch a swap.
  DestroyBuildingIntent(CoreGame::PlayerId destroyBuildingPlayerId, Common::Guid unitId, Common::Guid buildingId) {
    // The parameter is a by-value copy, so moving from it leaves the caller's id untouched.
    DestroyBuildingPlayerId = std::move(destroyBuildingPlayerId);
    UnitId = unitId;
    BuildingId = buildingId;
  }

  IntentEnum GetType() const override { return IntentEnum::DestroyBuilding; }
  std::string ToString() const override {
    using RecordText::Of;
    return "DestroyBuildingIntent DestroyBuildingPlayerId=" + Of(DestroyBuildingPlayerId) +
           "; BuildingId=" + Of(BuildingId) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    // Visits the inherited fields, UnitId among them, before the two below.
    UnitIntent::Reflect(v);
    v.Field("BuildingId", &DestroyBuildingIntent::BuildingId);
    v.Field("DestroyBuildingPlayerId", &DestroyBuildingIntent::DestroyBuildingPlayerId);
  }
};

TORVANE_RECORD(DestroyBuildingIntent, UnitIntent, "Torvane.CommonsEntity.Intents.Items.DestroyBuildingIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
