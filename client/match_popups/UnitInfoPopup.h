#pragma once
// The information card of a unit on the map (or in a list): its picture at its current values.
#include <memory>
#include <string>
#include <vector>

#include "model/state/Tile.h"
#include "match_popups/UnitCard.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}
namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Popups {

#define TORVANE_UNIT_INFO_POPUP_LINKS(L) \
  L(Platform::UI::Button, backButton) \
  L(Platform::UI::Button, closeButton)
// The stored form lists the card's own links, then the unit picture's.
#define TORVANE_UNIT_INFO_POPUP_RECORD_LINKS(L) TORVANE_UNIT_INFO_POPUP_LINKS(L) TORVANE_UNIT_CARD_LINKS(L)
// A unit on the map (or in a list): its picture at its current values.
class UnitInfoPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Unit>>,
                            public UnitCard {
 public:
  UnitInfoPopup();
  ~UnitInfoPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_UNIT_INFO_POPUP_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  // The level shown: in a match the owner's level of the kind at match start, else the
  // player's own in the profile (level 0 without a profile), plus 1.
  int ShownLevel() const { return shownLevel; }

 protected:
  void OnBind() override;

 private:
  int shownLevel = 0;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(UnitInfoPopupData, UnitInfoPopup, TORVANE_UNIT_INFO_POPUP_RECORD_LINKS,
                    "Torvane.Quarn.View.Popups.UnitInfoPopupData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
