/*
 * Extends a city intent with the type and id of the unit to recruit and, optionally, a building.
 * The constructor used decides whether the building is present, and reflection passes that
 * optional on as it is.
 */
#pragma once
// Recruits a unit in a city; the sender chooses the new unit's id.
#include <optional>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/intents/CityIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class CreateUnitIntent : public CityIntent {
 public:
  CoreGame::CoreGameEnums::UnitTypeEnum UnitType{};
  Common::Guid UnitId;
  // Empty unless the four-argument constructor or a later assignment fills it; a default Guid
  // assigned here still counts as a value.
  std::optional<Common::Guid> BuildingId;

  CreateUnitIntent() = default;
  // The two leading ids share one type, so swapping city and unit compiles without complaint.
  CreateUnitIntent(Common::Guid cityId, Common::Guid unitId, CoreGame::CoreGameEnums::UnitTypeEnum unitType) {
    CityId = cityId;
    UnitId = unitId;
    UnitType = unitType;
  }
  CreateUnitIntent(Common::Guid cityId, Common::Guid unitId, CoreGame::CoreGameEnums::UnitTypeEnum unitType,
                   Common::Guid buildingId) {
    CityId = cityId;
    UnitId = unitId;
    UnitType = unitType;
    BuildingId = buildingId;
  }

  IntentEnum GetType() const override { return IntentEnum::CreateUnit; }
  std::string ToString() const override {
    using RecordText::Of;
    return "CreateUnitIntent CityId=" + Of(CityId) + "; UnitType=" + Of(UnitType) + "; UnitId=" + Of(UnitId) + ";";
  }

  template <class V>
  static void Reflect(V& v) {
    // CityId is not declared here; it comes from the city base.
    CityIntent::Reflect(v);
    v.Field("UnitType", &CreateUnitIntent::UnitType);
    v.Field("UnitId", &CreateUnitIntent::UnitId);
    v.Field("BuildingId", &CreateUnitIntent::BuildingId);
  }
};

TORVANE_RECORD(CreateUnitIntent, CityIntent, "Torvane.CommonsEntity.Intents.Items.CreateUnitIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
