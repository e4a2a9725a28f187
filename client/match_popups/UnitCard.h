#pragma once
// The picture of a unit that the deploy card and the unit info card share: name, level,
// portrait, tier frame, class, health, melee and ranged damage, the pips of attack distance,
// speed and sight, and the ability rows above the description (or the plain description when
// the unit has no ability).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Platform {
class SceneObject;
class Transform;
}  // namespace Torvane::Platform
namespace Torvane::Platform::UI {
class Image;
class Label;
}  // namespace Torvane::Platform::UI
namespace Torvane::CommonsEntity::CoreGame {
class UnitAttribute;
}

namespace Torvane::Quarn::View::Popups {

// The attack distance pips: the first two images below the named object.
using UnitCardDistancePips = Platform::Templates::FirstChildrenOf<Platform::UI::Image, 2>;

// The links of the unit picture that several cards share (their records list them after their own).
#define TORVANE_UNIT_CARD_LINKS(L)                                                 \
  L(Platform::UI::Label, unitNameLabel)                                            \
  L(Platform::UI::Label, levelLabel)                                               \
  L(Platform::UI::Label, healthLabel)                                              \
  L(Platform::UI::Label, meleeLabel)                                               \
  L(Platform::UI::Label, rangeLabel)                                               \
  L(Platform::UI::Image, icon)                                                     \
  L(Platform::Templates::Optional<Platform::UI::Image>, cardFrame)                 \
  L(Platform::Templates::Optional<Platform::UI::Image>, unitClassIcon)             \
  L(UnitCardDistancePips, distanceIndicator)                                       \
  L(Platform::Templates::ChildrenOf<Platform::UI::Image>, speedIndicator)          \
  L(Platform::Templates::ChildrenOf<Platform::UI::Image>, exploreIndicator)        \
  L(Platform::Transform, abilitiesContainer)                                       \
  L(Platform::UI::Label, withoutAbilitiesDescriptionLabel)                         \
  L(Platform::UI::Label, withAbilitiesDescriptionLabel)                            \
  L(Platform::UI::Label, unitAbilityInfoView) /* the text row copied once per ability (inactive) */

class UnitCard {
 public:
  TORVANE_VIEW_LINKS(TORVANE_UNIT_CARD_LINKS)
  Platform::Color enabledIndicatorItem{0.85f, 0.6f, 0.15f, 1};
  Platform::Color disabledIndicatorItem{0.3f, 0.33f, 0.42f, 1};

  const std::vector<Platform::SceneObject*>& AbilityRows() const { return abilityItemObjects; }
  // Where the card's texts come from; none: the match's texts (PopupText). A card outside a
  // match (the deck's) reads the menus' texts.
  std::function<std::string(std::string_view key)> cardTexts;

 protected:
  // Fills the card for a unit of the type. `identity` gives the name, portrait, frame, class and
  // abilities; `values` the health, damage and pips (a unit on the map: its real attribute).
  void FillUnitCard(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type, int shownLevel,
                    const CommonsEntity::CoreGame::UnitAttribute& identity,
                    const CommonsEntity::CoreGame::UnitAttribute& values);

 private:
  std::string CardText(std::string_view key) const;
  void FillAbilities(const CommonsEntity::CoreGame::UnitAttribute& identity, const std::string& description);

  std::vector<Platform::SceneObject*> abilityItemObjects;
};

// A damage value: whole values without a fraction ("3"), others with one decimal ("2.5").
std::string DamageText(float value);

}  // namespace Torvane::Quarn::View::Popups
