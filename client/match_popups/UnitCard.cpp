/*
 * Fills the unit picture's labels, sprites and pips from a unit's attributes and rebuilds its
 * ability rows. FillUnitCard sets the fixed parts first, then hands the description to
 * FillAbilities, which drops the previous rows and shows the text in one of two labels. Names,
 * level and ability texts are looked up through CardText, so a card's own text source applies to
 * them alike. The row list is kept between fills, which lets the same card be filled again for
 * another unit.
 */
#include "match_popups/UnitCard.h"

#include <cmath>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/UnitAttribute.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;

namespace {
void Pip(Platform::UI::Image* pip, bool on, const Platform::Color& enabled, const Platform::Color& disabled) {
  if (pip != nullptr) pip->SetColor(on ? enabled : disabled);
}
}  // namespace

// An empty std::function tests false here; calling it would throw std::bad_function_call.
std::string UnitCard::CardText(std::string_view key) const { return cardTexts ? cardTexts(key) : PopupText(key); }

// std::to_string on a float would print six decimals, so whole values go through an integer and
// the others are rounded to tenths: 2.46 becomes 24.6, then 25, then 2.5.
std::string DamageText(float v) {
  if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
  return Core::StringHelper::Format("{0}", std::round(v * 10) / 10);
}

void UnitCard::FillUnitCard(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type, int shownLevel,
                            const CommonsEntity::CoreGame::UnitAttribute& identity,
                            const CommonsEntity::CoreGame::UnitAttribute& values) {
  const std::string typeName = EnumName(type);
  SetText(unitNameLabel, CardText(EnumKey(typeName)));
  SetText(levelLabel, Core::StringHelper::Format(CardText("TXT_LEVEL_STRING_WITH_VALUE"), shownLevel));
  // Without an icons holder the images keep the sprites they had, while the texts and pips below
  // are still filled.
  if (const auto* icons = PopupContext::Icons()) {
    if (icon != nullptr) icon->SetSprite(icons->GetUnitPortraitIcon(type));
    if (cardFrame != nullptr) cardFrame->SetSprite(icons->GetUnitCardFrameByTier(identity.Tier));
    if (unitClassIcon != nullptr) unitClassIcon->SetSprite(icons->GetUnitClassIcon(identity.UnitClass));
  }
  SetText(healthLabel, std::to_string(values.Health));
  SetText(meleeLabel, DamageText(values.MeleeDamage));
  SetText(rangeLabel, values.ManualRangedDamage > 0 ? DamageText(values.ManualRangedDamage) : "-");
  // The two distance pips: near (1) and far (2) shots.
  const int minRange = values.ManualRangedDistance ? values.ManualRangedDistance->Min : 0;
  const int maxRange = values.ManualRangedDistance ? values.ManualRangedDistance->Max : 0;
  // Each pip tests both ends of the range: 1 to 1 lights the near pip, 2 to 2 the far one, 1 to 2
  // both. No distance counts as 0 to 0 and lights neither.
  Pip(distanceIndicator[0], minRange == 1 && (maxRange == 1 || maxRange == 2), enabledIndicatorItem, disabledIndicatorItem);
  Pip(distanceIndicator[1], maxRange == 2 && (minRange == 1 || minRange == 2), enabledIndicatorItem, disabledIndicatorItem);
  // Speed 2 lights pips 0 and 1; a speed above the number of pips lights them all.
  for (std::size_t i = 0; i < speedIndicator.size(); ++i) {
    Pip(speedIndicator[i], static_cast<int>(i) < values.Speed, enabledIndicatorItem, disabledIndicatorItem);
  }
  for (std::size_t i = 0; i < exploreIndicator.size(); ++i) {
    Pip(exploreIndicator[i], static_cast<int>(i) < values.ExploreRange, enabledIndicatorItem, disabledIndicatorItem);
  }
  FillAbilities(identity, CardText(EnumKey(typeName, "_DESCRIPTION")));
}

void UnitCard::FillAbilities(const CommonsEntity::CoreGame::UnitAttribute& identity, const std::string& description) {
  // Rows of the previous fill would otherwise pile up under the new ones. Clearing the list keeps
  // AbilityRows() from handing out pointers to destroyed objects.
  for (auto* row : abilityItemObjects) row->Host().Destroy(*row);
  abilityItemObjects.clear();
  SetActive(withoutAbilitiesDescriptionLabel, false);
  SetActive(withAbilitiesDescriptionLabel, false);
  std::vector<Core::Utils::UnitAbilityType> abilities;
  if (identity.Ability) abilities = Core::Utils::UnitAbilityTypesUtils::GetUnitAbilities(*identity.Ability);
  // The plain description also serves a unit with abilities when the container or the row template
  // is missing, because no rows can be built then.
  if (abilities.empty() || abilitiesContainer == nullptr || unitAbilityInfoView == nullptr) {
    if (withoutAbilitiesDescriptionLabel != nullptr) {
      withoutAbilitiesDescriptionLabel->SetText(description);
      SetActive(withoutAbilitiesDescriptionLabel, true);
    }
    return;
  }
  auto& host = unitAbilityInfoView->Object().Host();
  for (const auto ability : abilities) {
    // A row like the template's: its size and its text's look.
    auto& row = host.NewObject("Ability" + EnumName(ability), abilitiesContainer);
    const auto* shape = unitAbilityInfoView->Object().GetComponent<Platform::UI::RectTransform>();
    auto& rect = row.AddComponent<Platform::UI::RectTransform>();
    if (shape != nullptr) rect.SetSizeDelta(shape->SizeDelta());
    auto& label = row.AddComponent<Platform::UI::Label>();
    label.FontSize = unitAbilityInfoView->FontSize;
    label.SetColor(unitAbilityInfoView->GetColor());
    label.Format = unitAbilityInfoView->Format;
    label.RaycastTarget = false;
    label.SetText("\u2022 " + CardText(EnumKey(EnumName(ability))));
    abilityItemObjects.push_back(&row);
  }
  if (withAbilitiesDescriptionLabel != nullptr) {
    withAbilitiesDescriptionLabel->SetText(description);
    SetActive(withAbilitiesDescriptionLabel, true);
    // The rows were created after this label, so it is moved to the end to keep the description
    // below them.
    withAbilitiesDescriptionLabel->GetTransform().SetAsLastSibling();
  }
}

}  // namespace Torvane::Quarn::View::Popups
