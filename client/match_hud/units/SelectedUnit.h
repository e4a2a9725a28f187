#pragma once
// The panel of the unit selected on the map: its name and stats block, the info and close
// buttons, and for a boat a button with the land unit it carries (a tap opens that unit's info
// popup, shown with a unit made only for display). Hidden with no unit and in the gap phase.
// The match screen holds it without binding it: the unit bar is a match's unit panel.
#include <memory>

#include "data_keepers/Holder.h"
#include "match_hud/HudView.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::MatchClient {
class SelectionImplementer;
}

namespace Torvane::Quarn::Game::Ui {

class UnitInfoView;

#define TORVANE_SELECTED_UNIT_VIEW_LINKS(L)                                           \
  L(Platform::SceneObject, frame)                                                     \
  L(Platform::Templates::Optional<Platform::UI::Button>, infoButton)                  \
  L(Platform::Templates::Optional<Platform::UI::Label>, unitName)                     \
  L(UnitInfoView, unitInfoView)                                                       \
  L(Platform::UI::Button, closeButton)                                                \
  L(Platform::UI::Button, containedUnitInfoButton)                                    \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, unitDescriptionText)  \
  L(Platform::Templates::Optional<Platform::UI::Image>, containdedUnitInfoButtonIcon) \
  L(Platform::Templates::Optional<Platform::UI::Label>, containdedUnitInfoButtonName)
class SelectedUnitView final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_SELECTED_UNIT_VIEW_LINKS)
  float unitDescriptionBorderIdentValue = -35;
  float unitDescriptionBorderIdentIfInfoButtonValue = 235;

  const std::shared_ptr<CommonsEntity::CoreGame::Unit>& SelectedUnit() const { return selectedUnit_; }
  // The unit the boat's button shows (none unless a boat is shown).
  const std::shared_ptr<CommonsEntity::CoreGame::Unit>& ContainedUnit() const { return containedUnit_; }
  bool IsBoat() const { return isBoat_.Get(); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnSelectedUnit(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  void OnBoat(bool isBoat);
  // Reports a passenger button that cannot be set up (a toast and a warning), false then.
  bool Check(bool ok, const char* toast, const char* warning) const;

  std::shared_ptr<CommonsEntity::CoreGame::Unit> selectedUnit_;
  std::shared_ptr<CommonsEntity::CoreGame::Unit> containedUnit_;
  Common::DataKeepers::Holder<bool> isBoat_{false};
};

}  // namespace Torvane::Quarn::Game::Ui
