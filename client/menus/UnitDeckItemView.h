#pragma once
// One unit of the raid units pool in the raid deck's list: the unit's stats block, its info
// button (the unit info popup) and, by the deck's state when the list was bound, the add button
// (the unit fits the deck's power and is not on the deck), the remove button (it is on the deck)
// or the lock (it would take the deck above its power). Add fires the raid deck's chosen unit
// for the slot being edited; remove empties the slot holding it. The list is bound again at
// every tap on a slot, so the buttons follow the deck. Its services are the raid screens'
// (menus/RaidContext.h); without them the item shows only its template.
#include <memory>
#include <string>
#include <vector>

#include "match_hud/units/UnitInfo.h"
#include "menus/MenuRecord.h"
#include "model/meta_types/UnitTypeWithLevel.h"
#include "model/state/unit/Unit.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menu::Raid {

using UnitInstance = CommonsEntity::UnitInstance;

#define TORVANE_UNIT_DECK_ITEM_VIEW_LINKS(L)      \
  L(Game::Ui::UnitInfoView, unitInfoView)         \
  L(Platform::UI::Button, infoButton)             \
  L(Platform::UI::Button, addUnitButton)          \
  L(Platform::UI::Button, removeUnitButton)       \
  L(Platform::SceneObject, locker)
class UnitDeckItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<UnitInstance>> {
 public:
  UnitDeckItemView();
  ~UnitDeckItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_UNIT_DECK_ITEM_VIEW_LINKS)

  // The display unit made for the bound instance; null without the raid services.
  std::shared_ptr<CommonsEntity::CoreGame::Unit> unit;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { unit = nullptr; }
};

// The raid units pool as a list of UnitDeckItemView; the holder's layout places the items.
class UnitsDeckScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<UnitInstance>, UnitDeckItemView> {
 public:
  UnitsDeckScrollView();
  ~UnitsDeckScrollView() override;
};

}  // namespace Torvane::Quarn::View::Menu::Raid

namespace Torvane::Quarn::View::Menu::Raid::Data {

TORVANE_LINK_RECORD(UnitDeckItemViewData, UnitDeckItemView, TORVANE_UNIT_DECK_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Raid.UnitDeckItemViewData", "Torvane.Client");

class UnitsDeckScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<UnitsDeckScrollViewData, UnitsDeckScrollView> {};
TORVANE_RECORD(UnitsDeckScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Raid.UnitsDeckScrollViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Raid::Data
