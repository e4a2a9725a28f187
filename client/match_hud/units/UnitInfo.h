#pragma once
// The stats block of one unit: icon, health, melee damage with the strikes it fights with now,
// ranged damage and distance, speed, tier, level and its description with its abilities. Unit
// panels and popups embed it, also for a unit made only for display (one not on the map).
// Computed once at bind: a change of the unit's values while shown is not followed.
#include <memory>
#include <string>
#include <vector>

#include "match_hud/HudView.h"
#include "model/state/unit/Unit.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

// "x" and the melee strikes the unit fights with now: in a running match, for one of its units,
// the rules' count with the charge and fortify bonuses; otherwise the unit's own count. The
// number is coloured `buffed` above the unit type's base count and `deBuffed` below it.
std::string UnitStrikesText(const CorePlay* play, const CommonsEntity::CoreGame::Unit& unit, Platform::Color buffed,
                            Platform::Color deBuffed);

// The values of the block as it shows them.
struct UnitInfoTexts {
  std::string Health, Melee, Strikes, Range, Distance, Speed, Power;
  bool operator==(const UnitInfoTexts&) const = default;
};

// powerValue, levelValue: the tier and the level, shown only where the block has them.
#define TORVANE_UNIT_INFO_VIEW_LINKS(L)                             \
  L(Platform::UI::Image, icon)                                      \
  L(Platform::UI::Label, healthValue)                               \
  L(Platform::UI::Label, meleeValue)                                \
  L(Platform::UI::Label, meleeStrikesValue)                         \
  L(Platform::UI::Label, rangeValue)                                \
  L(Platform::UI::Label, distanceValue)                             \
  L(Platform::UI::Label, speedValue)                                \
  L(Platform::Templates::Optional<Platform::UI::Label>, powerValue) \
  L(Platform::UI::Label, descriptionNotes)                          \
  L(Platform::Templates::Optional<Platform::UI::Label>, levelValue)
class UnitInfoView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_UNIT_INFO_VIEW_LINKS)
  Platform::Color specialsColor{0.98f, 0.78f, 0.2f, 1};
  Platform::Color baffedStrikesColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color deBaffedStrikesColor{0.95f, 0.35f, 0.3f, 1};
  // The match the unit is seen in (none for a unit shown outside a match).
  const CorePlay* corePlay = nullptr;

  static UnitInfoTexts Texts(const CorePlay* play, const CommonsEntity::CoreGame::Unit& unit, Platform::Color buffed,
                             Platform::Color deBuffed);
  // The description with `note` appended after the ability list.
  void SetDescriptionNotesText(const std::string& note);
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  std::string Description() const;
};

}  // namespace Torvane::Quarn::Game::Ui
