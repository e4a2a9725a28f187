#pragma once
// The popup of a producing or attacked land (Popup_LandNormalStatePopup): the saved base's rank,
// cities, unit limit, army camps, forts and hammers an hour, the hammers stored of the rank's
// most, the raid beaten off, and while the land is under attack the raider and the attack's
// countdown once a second. Closing it plays a newly won land's arrival on the board once.
#include <memory>
#include <string>
#include <vector>

#include "menus/LandEmptyStatePopupView.h"
#include "menus/MenuRecord.h"
#include "meta_files/LandsFile.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_LAND_NORMAL_STATE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, playerRank)                  \
  L(Platform::UI::Label, totalCities)                 \
  L(Platform::UI::Label, unitLimits)                  \
  L(Platform::UI::Label, armyCamps)                   \
  L(Platform::UI::Label, castles)                     \
  L(Platform::UI::Label, hammerGeneration)            \
  L(Platform::UI::Label, storageHammer)               \
  L(Platform::UI::Button, actionButton)               \
  L(Platform::UI::Button, backButton)                 \
  L(Platform::SceneObject, failedAttackedStateContainer) \
  L(Platform::SceneObject, attackedState)             \
  L(Platform::UI::Label, timeAttacked)                \
  L(Platform::UI::Label, nameAttacked)
class LandNormalStatePopupView final : public ::Common::Quarn::Bind::BindableMono<LandModelPtr> {
 public:
  LandNormalStatePopupView();
  ~LandNormalStatePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_LAND_NORMAL_STATE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

  float updateTimer = 0;
  void Update() override;

 protected:
  void OnBind() override;

 private:
  bool IsAttackedState() const;
  void GoBack();
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(LandNormalStatePopupViewData, LandNormalStatePopupView, TORVANE_LAND_NORMAL_STATE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.LandNormalStatePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
