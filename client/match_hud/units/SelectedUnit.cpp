/*
 * Fills the selected unit's panel from the match's selection. A change of the selection goes to
 * OnSelectedUnit, which either hides the frame or fills in the name and stats and then sets the
 * isBoat_ flag. That flag has a listener of its own, OnBoat, which sets up the passenger button
 * from selectedUnit_, so the unit has to be stored before the flag is raised.
 */
#include "match_hud/units/SelectedUnit.h"

#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/units/UnitInfo.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::CoreGame::Unit;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Core::View::ViewLayer;
using Core::View::ViewType;

namespace {


// Moves the lower-left corner of a rectangle, its upper-right corner staying where it is.
void SetOffsetMin(Platform::UI::RectTransform& rect, Platform::Vector2 offsetMin) {
  // With a width of 100, a pivot of 0.5 and a corner moving 20 to the right, the width becomes 80
  // and the anchored x grows by 10: the left edge moves in by 20 and the right edge stays.
  const Platform::Vector2 delta = offsetMin - rect.OffsetMin();
  const Platform::Vector2 pivot = rect.Pivot();
  rect.SetSizeDelta(rect.SizeDelta() - delta);
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Platform::Vector2{delta.x * (1 - pivot.x), delta.y * (1 - pivot.y)});
}

}  // namespace

void SelectedUnitView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void SelectedUnitView::OnBind() {
  // Without a live match the frame is hidden and no listener or click is set up.
  if (!Live()) {
    if (frame != nullptr) frame->SetActive(false);
    return;
  }
  isBoat_.Set(false);
  selectedUnit_ = Play().Selection->SelectedUnit.Get();
  Show(closeButton, true);
  BindHolderEventNotify(&Play().Selection->SelectedUnit,
                        [this](auto&, const std::shared_ptr<Unit>& unit, const auto&) { OnSelectedUnit(unit); });
  BindClick(infoButton, [this] {
    // The unit is read at the tap, not at the bind, so the popup gets the one stored by then; with
    // no unit or no views service the tap does nothing.
    if (auto* views = Play().Services().Views; views != nullptr && selectedUnit_) {
      views->Show(ViewType::Popup_UnitInfoPopup, selectedUnit_, ViewLayer::Popups, true);
    }
  });
  BindClick(closeButton, [this] { Play().Selection->DeSelectAll(); });
  // One click handler for every boat shown: a tap opens one popup, for the passenger shown now.
  BindClick(containedUnitInfoButton, [this] {
    if (auto* views = Play().Services().Views; views != nullptr && containedUnit_) {
      views->Show(ViewType::Popup_UnitInfoPopup, containedUnit_, ViewLayer::Popups, true);
    }
  });
  BindHolderEventNotify(&isBoat_, [this](auto&, const bool& boat, const auto&) { OnBoat(boat); });
}

void SelectedUnitView::OnUnbind() { Show(closeButton, false); }

void SelectedUnitView::OnSelectedUnit(const std::shared_ptr<Unit>& unit) {
  // Hiding leaves selectedUnit_ and the boat flag untouched, so the accessors still give the last
  // unit shown.
  if (!unit || CommonsEntity::CoreGame::UnitExt::IsNull(unit) || Play().State.Get() == CorePlayState::GapPhase) {
    if (frame != nullptr) frame->SetActive(false);
    Show(closeButton, false);
    return;
  }
  // Lowered first so that going from one boat to another is a real change, to false and then to
  // true, and OnBoat runs for the new passenger.
  isBoat_.Set(false);
  selectedUnit_ = unit;
  if (unitName != nullptr) {
    unitName->SetText(LocalText(Play(), Core::StringHelper::Hash(ActionsBar::NameKey(Common::IO::Serialize::EnumName(unit->UnitType)))));
  }
  if (unitInfoView != nullptr) {
    unitInfoView->corePlay = &Play();
    unitInfoView->Bind(unit);
  }
  if (frame != nullptr) frame->SetActive(true);
  Show(closeButton, true);
  // Set last, because OnBoat takes the passenger from selectedUnit_.
  isBoat_.Set(unit->UnitType == UnitTypeEnum::Boat);
}

bool SelectedUnitView::Check(bool ok, const char* toast, const char* warning) const {
  if (ok) return true;
  if (auto* t = Play().Services().Toasts) t->ShowToast(toast);
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(std::string(warning));
  return false;
}

void SelectedUnitView::OnBoat(bool isBoat) {
  Show(containedUnitInfoButton, isBoat);
  if (unitDescriptionText != nullptr) {
    // The left offset is 235 beside the passenger button and -35 without it; the lower offset is
    // -35 in both cases.
    SetOffsetMin(*unitDescriptionText, {isBoat ? unitDescriptionBorderIdentIfInfoButtonValue : unitDescriptionBorderIdentValue,
                                        unitDescriptionBorderIdentValue});
  }
  // Dropped before the first return, so a tap finds no passenger left over from an earlier boat.
  containedUnit_ = nullptr;
  if (!isBoat) return;
  const auto& unit = selectedUnit_;
  // The order matters: && stops at the first failure, so each null check protects the dereferences
  // after it, and at most one problem is reported.
  const bool checked =
      Check(containdedUnitInfoButtonIcon != nullptr, "Gothcha. Icon is null. Please, save log", "BoatHunt. Icon at containdedUnitInfoButton is null.") &&
      Check(unit != nullptr, "Gothcha. SelectedUnit is null. Please, save log", "BoatHunt. SelectedUnit is null.") &&
      Check(unit->UnitType != UnitTypeEnum::None, "Gothcha. SelectedUnit type is none. Please, save log", "BoatHunt. SelectedUnit type is none.") &&
      Check(unit->Attribute != nullptr, "Gothcha. Attribute is null. Please, save log", "BoatHunt. SelectedUnit attribute is null.") &&
      Check(unit->Attribute->UnitType != UnitTypeEnum::None, "Gothcha. SelectedUnit attribute type is none. Please, save log",
            "BoatHunt. SelectedUnit attribute type is none.");
  if (checked) containdedUnitInfoButtonIcon->SetSprite(ActionsBar::HudIcons().GetUnitIcons(unit->Attribute->UnitType).CoreIcon);
  // The name and the popup's unit need only the attribute, so a missing icon does not hold them
  // back.
  if (!unit || !unit->Attribute) return;
  const UnitTypeEnum carried = unit->Attribute->UnitType;
  if (containdedUnitInfoButtonName != nullptr) {
    containdedUnitInfoButtonName->SetText(LocalText(Play(), Core::StringHelper::Hash(ActionsBar::NameKey(Common::IO::Serialize::EnumName(carried)))));
  }
  // A unit made only for display: the carried kind at the player's levels, not on the map.
  auto shown = std::make_shared<Unit>();
  shown->UnitType = carried;
  shown->PlayerId = Play().PlayerId;
  const auto attribute = MatchClient::UserUnitAttribute(Play(), carried);
  // One attribute serves as both the base and the current values, so the display unit appears
  // undamaged.
  shown->Attribute = attribute;
  shown->RealAttribute = attribute;
  containedUnit_ = shown;
}

}  // namespace Torvane::Quarn::Game::Ui
