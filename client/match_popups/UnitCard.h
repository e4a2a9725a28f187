#pragma once
// The picture of a unit that the deploy card and the unit info card share: name, level,
// portrait, tier frame, class, health, melee and ranged damage, the pips of attack distance,
// speed and sight, and the ability rows above the description (or the plain description when
// the unit has no ability).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"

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

class UnitCard {
 public:
  Platform::UI::Label* unitNameLabel = nullptr;
  Platform::UI::Label* levelLabel = nullptr;
  Platform::UI::Label* healthLabel = nullptr;
  Platform::UI::Label* meleeLabel = nullptr;
  Platform::UI::Label* rangeLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Image* cardFrame = nullptr;
  Platform::UI::Image* unitClassIcon = nullptr;
  std::array<Platform::UI::Image*, 2> distanceIndicator{};
  std::vector<Platform::UI::Image*> speedIndicator;
  std::vector<Platform::UI::Image*> exploreIndicator;
  Platform::Color enabledIndicatorItem{0.85f, 0.6f, 0.15f, 1};
  Platform::Color disabledIndicatorItem{0.3f, 0.33f, 0.42f, 1};
  Platform::Transform* abilitiesContainer = nullptr;
  Platform::UI::Label* withoutAbilitiesDescriptionLabel = nullptr;
  Platform::UI::Label* withAbilitiesDescriptionLabel = nullptr;
  // The text row template copied once per ability (kept inactive in the template).
  Platform::UI::Label* unitAbilityInfoView = nullptr;

  const std::vector<Platform::SceneObject*>& AbilityRows() const { return abilityItemObjects; }

 protected:
  // Fills the card for a unit of the type. `identity` gives the name, portrait, frame, class and
  // abilities; `values` the health, damage and pips (a unit on the map: its real attribute).
  void FillUnitCard(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type, int shownLevel,
                    const CommonsEntity::CoreGame::UnitAttribute& identity,
                    const CommonsEntity::CoreGame::UnitAttribute& values);
  // The links a card cannot do without (for MissingReferences).
  void RequireUnitCard(std::vector<std::string>& out) const;

 private:
  void FillAbilities(const CommonsEntity::CoreGame::UnitAttribute& identity, const std::string& description);

  std::vector<Platform::SceneObject*> abilityItemObjects;
};

// A damage value: whole values without a fraction ("3"), others with one decimal ("2.5").
std::string DamageText(float value);

}  // namespace Torvane::Quarn::View::Popups
