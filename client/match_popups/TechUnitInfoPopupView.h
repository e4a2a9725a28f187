#pragma once
// The card of a unit a technology unlocks, at the player's unit levels.
#include <memory>
#include <string>
#include <vector>

#include "match_hud/tech/TechDependentEntities.h"
#include "match_hud/tech/TechInfoButtons.h"
#include "match_hud/units/UnitInfo.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using Game::Ui::TechDependentEntity;

#define TORVANE_TECH_UNIT_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue) \
  L(Game::Ui::UnitInfoView, unitInfoView) \
  L(Platform::UI::Button, actionButton)
// A unit a technology unlocks, at the player's current level of it: the HUD's unit stats block
// bound to a unit made only for display.
class TechUnitInfoPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<TechDependentEntity>> {
 public:
  TechUnitInfoPopupView();
  ~TechUnitInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TECH_UNIT_INFO_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(TechUnitInfoPopupViewData, TechUnitInfoPopupView, TORVANE_TECH_UNIT_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TechUnitInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
