#pragma once
// The popup of a destroyed land (Popup_LandAttackedStatePopup): the raider's report (name, cities
// plundered, units defeated, sacks looted); restore sends the meta server's restore and plays the
// land's arrival on the board, revenge (while the last destruction is unanswered) starts a raid
// on the raider from the raid deck screen; back closes.
#include <memory>
#include <string>
#include <vector>

#include "menus/LandEmptyStatePopupView.h"
#include "menus/MenuRecord.h"
#include "meta_files/LandsFile.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_LAND_ATTACKED_STATE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, nameAttacker)                  \
  L(Platform::UI::Label, citiesPlundered)               \
  L(Platform::UI::Label, unitsKilled)                   \
  L(Platform::UI::Label, looted)                        \
  L(Platform::UI::Button, revengeButton)                \
  L(Platform::UI::Button, actionButton)                 \
  L(Platform::UI::Button, backButton)
class LandAttackedStatePopupView final : public ::Common::Quarn::Bind::BindableMono<LandModelPtr> {
 public:
  LandAttackedStatePopupView();
  ~LandAttackedStatePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_LAND_ATTACKED_STATE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;

 private:
  void Restore();
  void Revenge();
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(LandAttackedStatePopupViewData, LandAttackedStatePopupView, TORVANE_LAND_ATTACKED_STATE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.LandAttackedStatePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
