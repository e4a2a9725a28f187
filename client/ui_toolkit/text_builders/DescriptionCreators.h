#pragma once
// Texts assembled from game data: the header and description of a unit ability, the coloured
// list of a unit's special abilities, prices with currency icons, and a building's description
// (its costs, incomes and bonuses to neighbouring tiles).
#include <string>

#include "model/enums/BuildingTypeEnum.h"
#include "model/meta_types/Price.h"
#include "model/settings/AbilityParameters.h"
#include "platform/Color.h"
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}
namespace Torvane::CommonsEntity::GameSettings::Core {
class CoreGameSettings;
}

namespace Torvane::Quarn::View::Utils {

using Torvane::Platform::Color;

class UnitAbilityDescriptionCreator {
 public:
  // The ability's name in the header colour, a line break, then its description in the plain
  // colour with its value in the value colour.
  std::string CreateDescription(const Core::Utils::UnitAbilityInfo& info, const Color& headerColor,
                                const Color& valueTextColor, const Color& plainTextColor) const;
};

class PriceAsStringCreator {
 public:
  static constexpr std::string_view gemsIcon = "<sprite name=\"gems\">";
  static constexpr std::string_view goldBarsIcon = "<sprite name=\"gold_bars\">";
  static constexpr std::string_view hammersIcon = "<sprite name=\"hammers\">";

  // Gems, gold bars and hammers that are above 0, each its number and icon, one space apart;
  // the "free" text when all are 0.
  std::string GetPrice(const CommonsEntity::MetaGame::Price& price) const;
  // Hammers, then gold bars, by the same rules; the empty text when both are 0.
  std::string GetPriceFromHammersAndGoldBars(std::int32_t costInHammers, std::int32_t costInGold) const;
};

class BuildingDescriptionCreator {
 public:
  // The building of the core settings' attribute table; the bonus block in the specials colour.
  BuildingDescriptionCreator(const CommonsEntity::GameSettings::Core::CoreGameSettings& settings,
                             CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum buildingToDescript,
                             const Color& specialsTextColor);
  // The description, the costs and incomes, and the bonus block. A building without an
  // attribute record raises std::out_of_range.
  std::string GetBuildingDescription() const;

 private:
  std::string GetSpecailsText() const;
  const CommonsEntity::GameSettings::Core::CoreGameSettings* settings;
  CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum building;
  std::string coloringTextPrefix;
  std::string coloringTextPostfix = "</color>";
};

}  // namespace Torvane::Quarn::View::Utils

namespace Common::Utils {

// The coloured lines of a unit's special abilities, one a line, in the order of the views' list.
class LocalizedUnitAbilitiesDescriptionBuilder {
 public:
  LocalizedUnitAbilitiesDescriptionBuilder(const Torvane::CommonsEntity::CoreGame::AbilityParameters& ability,
                                           const Torvane::Platform::Color& color)
      : ability(ability), color(color) {}
  std::string GetDescription() const;

 private:
  Torvane::CommonsEntity::CoreGame::AbilityParameters ability;
  Torvane::Platform::Color color;
};

}  // namespace Common::Utils
