#pragma once
// Two small popups of the lands and raids that nothing in the game opens yet, kept ready for
// the flows that will: the popup of a land slot still locked (Popup_LandBlockedStatePopup,
// bound to the land's model: its action does nothing, back closes it) and the one that says the
// raid deck has no raid units (Popup_NoRaidUnitsInDeckPopup, bound to the match controller: its
// shop and back buttons both close it).
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_files/LandsFile.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Torvane::Quarn::View::Menus {

#define TORVANE_LAND_BLOCKED_STATE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, actionButton)                \
  L(Platform::UI::Button, backButton)
class LandBlockedStatePopupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::Lands::LandModel>> {
 public:
  LandBlockedStatePopupView();
  ~LandBlockedStatePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_LAND_BLOCKED_STATE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

#define TORVANE_NO_RAID_UNITS_IN_DECK_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, shopButton)                     \
  L(Platform::UI::Button, backButton)
class NoRaidUnitsInDeckPopupView final : public ::Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  NoRaidUnitsInDeckPopupView();
  ~NoRaidUnitsInDeckPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_NO_RAID_UNITS_IN_DECK_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(LandBlockedStatePopupViewData, LandBlockedStatePopupView, TORVANE_LAND_BLOCKED_STATE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.LandBlockedStatePopupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(NoRaidUnitsInDeckPopupViewData, NoRaidUnitsInDeckPopupView, TORVANE_NO_RAID_UNITS_IN_DECK_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.NoRaidUnitsInDeckPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
