/*
 * Resembles CreateUnitIntent, with city, unit type and new unit id, but adds a tile for the unit
 * and has no building. The city id lives in the base class and the rest here.
 */
#pragma once
// Chooses a city's first unit; the sender chooses the new unit's id.
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/intents/CityIntent.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Intents::Items {

class SelectFirstUnitIntent : public CityIntent {
 public:
  CoreGame::CoreGameEnums::UnitTypeEnum UnitType{};
  Common::Guid UnitId;
  CoreGame::Tile Tile;

  SelectFirstUnitIntent() = default;
  // City and unit ids have the same type, so their order matters and a swap still compiles; the
  // position ends up in Tile.
  SelectFirstUnitIntent(Common::Guid cityId, Common::Guid unitId, CoreGame::CoreGameEnums::UnitTypeEnum unitType,
                        CoreGame::Tile position) {
    CityId = cityId;
    UnitId = unitId;
    UnitType = unitType;
    Tile = position;
  }

  IntentEnum GetType() const override { return IntentEnum::SelectFirstUnit; }
  std::string ToString() const override {
    using RecordText::Of;
    // The tile is not part of this line; it is found in the reflected record.
    return "SelectFirstUnitIntent CityId=" + Of(CityId) + "; UnitType=" + Of(UnitType) + "; UnitId=" + Of(UnitId) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    CityIntent::Reflect(v);
    v.Field("UnitType", &SelectFirstUnitIntent::UnitType);
    v.Field("UnitId", &SelectFirstUnitIntent::UnitId);
    v.Field("Tile", &SelectFirstUnitIntent::Tile);
  }
};

TORVANE_RECORD(SelectFirstUnitIntent, CityIntent, "Torvane.CommonsEntity.Intents.Items.SelectFirstUnitIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
