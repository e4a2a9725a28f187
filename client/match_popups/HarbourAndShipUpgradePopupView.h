#pragma once
// The upgrade popup of the harbour or the ship (Popup_HarbourAndShipUpgradePopup, its model the
// building's type): the next level's header and icon, the deck power and unit slots now with
// what the next level adds to the popup's building, the first two requirements of that level
// (unmet ones first), its upgrade time and its hammers and gold bars prices (each in the
// not-enough colour while the player has less). Upgrade asks the buildings' adapter to start
// the upgrade (the meta server decides) and closes; close only closes. Filled once per showing
// from the buildings' adapter of BuildingPopupContext (its profile and presets too); without it
// the popup keeps its template's look and upgrades nothing. Main thread only.
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "model/meta_types/MetaBuilding.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class MetaBuildingsAdapter;
}

namespace Torvane::Quarn::View::Popups {

#define TORVANE_HARBOUR_AND_SHIP_UPGRADE_POPUP_VIEW_LINKS(L)                      \
  L(Platform::UI::Label, header)                                                  \
  L(Platform::UI::Image, icon)                                                    \
  L(Platform::UI::Label, deckPowerText)                                           \
  L(Platform::UI::Label, unitSlotsText)                                           \
  L(Platform::UI::Label, requirementOneText)                                      \
  L(Platform::UI::Label, requirementTwoText)                                      \
  L(Platform::UI::Label, timerText)                                               \
  L(Platform::UI::Label, hammersPriceText)                                        \
  L(Platform::UI::Label, goldBarsPriceText)                                       \
  L(Platform::UI::Button, closeButton)                                            \
  L(Platform::UI::Button, upgradeButton)                                          \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, additionColor) \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, normalColor)   \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, notEnoughColor)
class HarbourAndShipUpgradePopupView final
    : public ::Common::Quarn::Bind::BindableMono<CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum> {
 public:
  using BuildingType = CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;

  HarbourAndShipUpgradePopupView();
  ~HarbourAndShipUpgradePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_HARBOUR_AND_SHIP_UPGRADE_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void FillElements(Core::Adapters::MetaBuildingsAdapter& buildings);
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(HarbourAndShipUpgradePopupViewData, HarbourAndShipUpgradePopupView, TORVANE_HARBOUR_AND_SHIP_UPGRADE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.HarbourAndShipUpgradePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
