#pragma once
// The celebration of a unit's level-up: the unit with its new level (read from the profile) and
// each combat value with what the step added, the shard progress towards the level after; its
// model is the deck unit card's values from before the level-up.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "match_popups/UnitUpLevelParameters.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Popups {

#define TORVANE_UNIT_UPGRADE_POPUP_LINKS(L) \
  L(Platform::UI::Label, headerText)        \
  L(Platform::UI::Label, unitNameText)      \
  L(Platform::UI::Label, headerLevelText)   \
  L(Platform::UI::Image, unitIcon)          \
  L(Platform::UI::Label, healthText)        \
  L(Platform::UI::Label, meleeText)         \
  L(Platform::UI::Label, meleeStrikesText)  \
  L(Platform::UI::Label, rangeText)         \
  L(Platform::UI::Label, distanceText)      \
  L(Platform::UI::Label, speedText)         \
  L(Platform::UI::Image, classIcon)         \
  L(Platform::UI::Label, levelText)         \
  L(Platform::UI::Image, unitFrame)         \
  L(Platform::UI::Label, shardsText)        \
  L(Platform::UI::Image, shardsProgressFill) \
  L(Platform::UI::Button, closeButton)      \
  L(Platform::UI::Button, okButton)
// The champion's and the common unit's frames are colours of the frame.
class UnitUpgradePopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<DeckUnit::UnitUpLevelParameters>> {
 public:
  UnitUpgradePopupView();
  ~UnitUpgradePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_UNIT_UPGRADE_POPUP_LINKS)

  Platform::Color gainedColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color championFrameColor{0.85f, 0.6f, 0.15f, 1};
  Platform::Color commonFrameColor{0.19f, 0.22f, 0.3f, 1};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(UnitUpgradePopupViewData, UnitUpgradePopupView, TORVANE_UNIT_UPGRADE_POPUP_LINKS,
                    "Torvane.Quarn.View.Popups.UnitUpgradePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
