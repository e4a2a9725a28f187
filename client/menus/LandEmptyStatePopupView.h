#pragma once
// The popup of a free land slot (Popup_LandEmptyStatePopup), opened by a tap on an empty land of
// the lands board: how lands are won; both buttons close it (nothing gives its model an action).
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_files/LandsFile.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menus {

using LandModelPtr = std::shared_ptr<CommonsEntity::Lands::LandModel>;

#define TORVANE_LAND_EMPTY_STATE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, actionButton)              \
  L(Platform::UI::Button, backButton)
class LandEmptyStatePopupView final : public ::Common::Quarn::Bind::BindableMono<LandModelPtr> {
 public:
  LandEmptyStatePopupView();
  ~LandEmptyStatePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_LAND_EMPTY_STATE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(LandEmptyStatePopupViewData, LandEmptyStatePopupView, TORVANE_LAND_EMPTY_STATE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.LandEmptyStatePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
