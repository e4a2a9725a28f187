#pragma once
// What a technology unlocks, as the player browses it: one entry per unit type, building,
// resource gathering or terraforming of the technology. The factory builds the list for a match
// (the units of the player's deck, then the ships) or for the meta game's laboratory (the units
// the player has opened), followed by the common entries (buildings, gatherings, terraformings).
// It reads the settings and the player's unit levels, not the match state; main thread.
#include <memory>
#include <string>

#include "data_keepers/ObsList.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform_ui/Sprite.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}
namespace Torvane::CommonsEntity::MetaGame {
class UnitsLevelEntity;
}

namespace Torvane::Quarn::Game::Ui {

namespace Enums = CommonsEntity::CoreGame::CoreGameEnums;

// Exactly one of the four kinds (the others None); an entry made empty is of no kind.
class TechDependentEntity {
 public:
  TechDependentEntity() = default;
  explicit TechDependentEntity(Enums::UnitTypeEnum unit) : unitType(unit) {}
  explicit TechDependentEntity(Enums::BuildingTypeEnum building) : buildingType(building) {}
  explicit TechDependentEntity(Enums::TerraformingTypeEnum terraforming) : terraformingType(terraforming) {}
  explicit TechDependentEntity(Enums::ResourceGatheringTypeEnum gathering) : resourceGatheringType(gathering) {}

  bool IsElementAreUnit() const { return unitType != Enums::UnitTypeEnum::None; }
  bool IsElementAreBuilding() const { return buildingType != Enums::BuildingTypeEnum::None; }
  bool IsElementAreResourceGathering() const { return resourceGatheringType != Enums::ResourceGatheringTypeEnum::None; }
  bool IsElementAreTerraforming() const { return terraformingType != Enums::TerraformingTypeEnum::None; }
  Enums::UnitTypeEnum GetUnitType() const { return unitType; }
  Enums::BuildingTypeEnum GetBuildingType() const { return buildingType; }
  Enums::TerraformingTypeEnum GetTerraformingType() const { return terraformingType; }
  Enums::ResourceGatheringTypeEnum GetResourceGatheringType() const { return resourceGatheringType; }
  // The enumeration name of the first kind set (unit, building, terraforming, gathering); empty
  // when none is.
  std::string GetElementName() const;
  // The text key of the name: "TXT_" and the element's name, upper case.
  std::string NameKey() const;

  bool operator==(const TechDependentEntity&) const = default;

 private:
  Enums::UnitTypeEnum unitType = Enums::UnitTypeEnum::None;
  Enums::BuildingTypeEnum buildingType = Enums::BuildingTypeEnum::None;
  Enums::TerraformingTypeEnum terraformingType = Enums::TerraformingTypeEnum::None;
  Enums::ResourceGatheringTypeEnum resourceGatheringType = Enums::ResourceGatheringTypeEnum::None;
};

class IconsHolder;

// The atlas's icon of the entry's kind (a unit, a building, a gathering, a terraforming); none
// for an entry of no kind.
Platform::UI::SpriteRef TechDependentEntityIcon(const TechDependentEntity& entry, const IconsHolder& icons);

// The player's deck as the lists see it.
class ITechDeck {
 public:
  virtual ~ITechDeck() = default;
  virtual bool IsUnitPresentInAnyCell(Enums::UnitTypeEnum unit) const = 0;
  virtual bool IsUnitOpened(Enums::UnitTypeEnum unit) const = 0;
};

class TechDependentEntityFactory {
 public:
  using List = Common::DataKeepers::ObsList<TechDependentEntity>;

  TechDependentEntityFactory(const CommonsEntity::GameSettings::GameStateSettings& presets,
                             const CommonsEntity::MetaGame::UnitsLevelEntity& levels, const ITechDeck& deck)
      : presets_(presets), levels_(levels), deck_(deck) {}

  // The deck's units of the technology, then its ships (a ship in the deck is listed once), then
  // the common entries.
  std::shared_ptr<List> GetElementsForCore(Enums::TechnologyEnum technology) const;
  // The opened units of the technology, then the common entries.
  std::shared_ptr<List> GetElementsForMeta(Enums::TechnologyEnum technology) const;

 private:
  std::vector<Enums::UnitTypeEnum> UnitsOf(Enums::TechnologyEnum technology) const;
  void AddCommon(List& list, Enums::TechnologyEnum technology) const;

  const CommonsEntity::GameSettings::GameStateSettings& presets_;
  const CommonsEntity::MetaGame::UnitsLevelEntity& levels_;
  const ITechDeck& deck_;
};

}  // namespace Torvane::Quarn::Game::Ui
