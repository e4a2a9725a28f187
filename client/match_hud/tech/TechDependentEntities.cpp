/*
 * Builds the lists of what a technology unlocks and gives each entry its name, text key and icon.
 * Both public list methods start from UnitsOf, which picks the technology's units from the
 * settings, filter them by the deck, and end with AddCommon for everything that is not a unit. The
 * factory keeps only references to the settings, the levels and the deck, so these must outlive
 * it.
 */
#include "match_hud/tech/TechDependentEntities.h"

#include <algorithm>
#include <cctype>

#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "rules/tiles/TileActionAvailableChecker.h"

namespace Torvane::Quarn::Game::Ui {

using Common::IO::Serialize::EnumName;
using CoreGameLogic::CoreRules::TileActionAvailableChecker;

std::string TechDependentEntity::GetElementName() const {
  if (IsElementAreUnit()) return EnumName(unitType);
  if (IsElementAreBuilding()) return EnumName(buildingType);
  if (IsElementAreTerraforming()) return EnumName(terraformingType);
  if (IsElementAreResourceGathering()) return EnumName(resourceGatheringType);
  return {};
}

Platform::UI::SpriteRef TechDependentEntityIcon(const TechDependentEntity& entry, const IconsHolder& icons) {
  if (entry.IsElementAreUnit()) return icons.GetUnitIcon(entry.GetUnitType());
  if (entry.IsElementAreBuilding()) return icons.GetBuildingIcon(entry.GetBuildingType());
  if (entry.IsElementAreResourceGathering()) return icons.GetResourceGatheringIcon(entry.GetResourceGatheringType());
  if (entry.IsElementAreTerraforming()) return icons.GetTerraformingIcon(entry.GetTerraformingType());
  return nullptr;
}

std::string TechDependentEntity::NameKey() const {
  std::string key = "TXT_" + GetElementName();
  // The character is taken as unsigned because toupper is undefined for negative values. "Farm"
  // becomes "TXT_FARM"; an entry of no kind gives just "TXT_".
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return key;
}

// Collects the technology's units in the order of the settings, with their attributes taken at the
// player's levels. Barbarians are left out for every technology.
std::vector<Enums::UnitTypeEnum> TechDependentEntityFactory::UnitsOf(Enums::TechnologyEnum technology) const {
  std::vector<Enums::UnitTypeEnum> kept;
  if (!presets_.Units) return kept;
  for (const auto& [type, settings] : presets_.Units->Settings) {
    if (type == Enums::UnitTypeEnum::Barbarian) continue;
    const auto attribute = presets_.Units->GetUnitAttribute(type, levels_);
    if (attribute == nullptr || attribute->TechnologyType != technology) continue;
    // The Default technology lists only units of the Common group, and not the King; other
    // technologies have no such filter.
    if (technology == Enums::TechnologyEnum::Default &&
        (attribute->UnitGroup != Enums::UnitGroupEnum::Common || attribute->UnitType == Enums::UnitTypeEnum::King)) {
      continue;
    }
    kept.push_back(type);
  }
  return kept;
}

std::shared_ptr<TechDependentEntityFactory::List> TechDependentEntityFactory::GetElementsForCore(Enums::TechnologyEnum technology) const {
  auto list = std::make_shared<List>();
  const auto units = UnitsOf(technology);
  for (const auto type : units) {
    if (deck_.IsUnitPresentInAnyCell(type)) list->Add(TechDependentEntity(type));
  }
  // The second pass adds ships whether or not the deck holds them. If the technology has a unit A
  // and ships S and T, and the deck holds A and S, the first pass lists A and S and this one adds
  // only T.
  for (const auto type : units) {
    // Used without a null check: UnitsOf keeps only types that have an attribute, and returns an
    // empty list when the unit settings are missing, so the loop then does not run.
    const auto attribute = presets_.Units->GetUnitAttribute(type, levels_);
    // A ship that the deck holds is listed already.
    if (attribute->IsShip() && !list->Contains(TechDependentEntity(type))) list->Add(TechDependentEntity(type));
  }
  AddCommon(*list, technology);
  return list;
}

std::shared_ptr<TechDependentEntityFactory::List> TechDependentEntityFactory::GetElementsForMeta(Enums::TechnologyEnum technology) const {
  auto list = std::make_shared<List>();
  // Ships get no special treatment here: one that is not opened is not listed.
  for (const auto type : UnitsOf(technology)) {
    if (deck_.IsUnitOpened(type)) list->Add(TechDependentEntity(type));
  }
  AddCommon(*list, technology);
  return list;
}

// Appends buildings, then gatherings, then terraformings. Missing building settings skip only the
// first group.
void TechDependentEntityFactory::AddCommon(List& list, Enums::TechnologyEnum technology) const {
  if (presets_.Core && presets_.Core->BuildingAttributes) {
    for (const auto& [type, attribute] : *presets_.Core->BuildingAttributes) {
      if (attribute && attribute->Technology == technology) list.Add(TechDependentEntity(type));
    }
  }
  // Walks the numeric values from 1 up to ChopReef, so a gathering numbered beyond it is not
  // listed until this bound moves. The terraforming loop below depends on SlashAndBurn in the same
  // way.
  for (int v = 1; v <= static_cast<int>(Enums::ResourceGatheringTypeEnum::ChopReef); ++v) {
    const auto type = static_cast<Enums::ResourceGatheringTypeEnum>(v);
    if (TileActionAvailableChecker::GetResourceGatheringTechnology(type) == technology) list.Add(TechDependentEntity(type));
  }
  for (int v = 1; v <= static_cast<int>(Enums::TerraformingTypeEnum::SlashAndBurn); ++v) {
    const auto type = static_cast<Enums::TerraformingTypeEnum>(v);
    if (TileActionAvailableChecker::GetTerraformingTechnology(type) == technology) list.Add(TechDependentEntity(type));
  }
}

}  // namespace Torvane::Quarn::Game::Ui
