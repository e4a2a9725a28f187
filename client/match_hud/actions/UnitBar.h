#pragma once
// The panel of the selected unit: portrait, class and tier frame, health and combat values with
// the signs of what the terrain and the unit's abilities do to it now, up to three special
// actions to tap and up to three abilities. Shown by a unit selection, hidden by any other.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_icons/UnitModifierType.h"
#include "match_hud/actions/ActionsBar.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// One action slot: its back, icon, label and what a tap runs.
struct UnitActionViewElement {
  SpriteRef Background;
  SpriteRef Icon;
  std::string Label;
  std::function<void()> OnClickAction;
};

// The objects linked one to one. The indicator rows, value signs and slots below are linked by
// hand: a sign or a slot gathers several stored references, the rows are stored after the signs.
#define TORVANE_UNIT_BAR_VIEW_LINKS(L)                                   \
  L(Platform::SceneObject, unitBarObject)                                \
  L(Platform::UI::Image, icon)                                           \
  L(Platform::Templates::Optional<Platform::UI::Image>, cardFrame)       \
  L(Platform::Templates::Optional<Platform::UI::Image>, unitClassIcon)   \
  L(Platform::Templates::Optional<Platform::UI::Button>, closeButton)    \
  L(Platform::Templates::Optional<Platform::UI::Button>, unitInfoButton) \
  L(Platform::UI::Label, healthLabel)                                    \
  L(Platform::Templates::Optional<Platform::UI::Label>, meleeLabel)      \
  L(Platform::Templates::Optional<Platform::UI::Label>, rangeLabel)
class UnitBarView final : public HudView {
 public:
  struct Slot {
    Platform::UI::Image* back = nullptr;
    Platform::UI::Image* icon = nullptr;
    Platform::UI::Label* label = nullptr;
    Platform::UI::Button* button = nullptr;
  };
  struct Sign {
    Platform::SceneObject* root = nullptr;
    Platform::UI::Image* back = nullptr;
    Platform::UI::Image* icon = nullptr;
  };
  TORVANE_VIEW_LINKS(TORVANE_UNIT_BAR_VIEW_LINKS)
  std::vector<Platform::UI::Image*> distanceIndicator, speedIndicator, exploreIndicator;
  Platform::Color buffedStrikesNumberColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color deBuffedStrikesNumberColor{0.95f, 0.35f, 0.3f, 1};
  Platform::Color notFocusedTextColor{0.62f, 0.66f, 0.74f, 1};
  Platform::Color enabledIndicatorColor{0.98f, 0.78f, 0.2f, 1};
  Platform::Color disabledIndicatorColor{0.3f, 0.33f, 0.4f, 1};
  int additionalInfoFontSize = 18;
  Sign meleeModifier, speedModifier, exploreModifier;
  Platform::UI::Label* meleeModifierNumberLabel = nullptr;
  std::array<Slot, 3> actions{};
  std::array<Slot, 3> abilities{};
  Platform::Color enabledAbilityBackground{0.19f, 0.22f, 0.3f, 1};
  // An empty slot draws no card: the panel shows the actions and abilities the unit has, not
  // six grey boxes for a unit with one action (taps on it still do nothing).
  Platform::Color disabledAbilityBackground{0.14f, 0.15f, 0.19f, 0};

  // The sign each value shows for the unit now (None: hidden).
  static UnitModifierType MeleeSign(const CorePlay& play, const CommonsEntity::CoreGame::Unit& unit);
  static int SpeedSign(const CorePlay& play, const CommonsEntity::CoreGame::Unit& unit);
  static bool ExploreSign(const CorePlay& play, const CommonsEntity::CoreGame::Unit& unit);
  // What the three action slots hold (an empty action: the slot is disabled).
  const std::array<std::function<void()>, 3>& SlotActions() const { return slotActions_; }
  void OnActionTap(int slot);
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void ShowFor(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  void Hide();
  void BindSlot(int slot, const UnitActionViewElement& element);
  void DisableSlot(Slot& slot);

  std::array<std::function<void()>, 3> slotActions_;
};

}  // namespace Torvane::Quarn::Game::Ui
