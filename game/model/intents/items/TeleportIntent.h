/*
 * Builds on MoveIntent, reusing its unit and destination, and adds how the unit travels; code
 * holding a MoveIntent reference can therefore also hold a teleport.
 */
#pragma once
// Moves a unit through a temple or another unit's teleport.
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/TypeTeleportEnum.h"
#include "model/intents/items/MoveIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class TeleportIntent : public MoveIntent {
 public:
  CoreGame::Enums::TypeTeleportEnum TypeTeleport{};

  TeleportIntent() = default;
  TeleportIntent(Common::Guid unitId, CoreGame::Tile targetTile, CoreGame::Enums::TypeTeleportEnum typeTeleport) {
    UnitId = unitId;
    Target = targetTile;
    TypeTeleport = typeTeleport;
  }

  // Replaces the kind given by MoveIntent, so a teleport is not reported as an ordinary move.
  IntentEnum GetType() const override { return IntentEnum::Teleport; }
  std::string ToString() const override {
    using RecordText::Of;
    return "TeleportIntent UnitId=" + Of(UnitId) + "; TargetTile=" + Of(Target) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    // Chains through MoveIntent and UnitIntent, giving the order UnitId, Target, TypeTeleport
    // after the IIntent fields.
    MoveIntent::Reflect(v);
    v.Field("TypeTeleport", &TeleportIntent::TypeTeleport);
  }
};

TORVANE_RECORD(TeleportIntent, MoveIntent, "Torvane.CommonsEntity.Intents.Items.TeleportIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
