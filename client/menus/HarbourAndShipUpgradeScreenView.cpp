/*
 * Binds the two building cards and writes the two totals above them. The cards follow profile
 * syncs on their own; this view listens separately, and only to refresh its labels through
 * FillLabels.
 */
#include "menus/HarbourAndShipUpgradeScreenView.h"

#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "meta_adapters/HarbourAndShipUpgradeController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/Profile.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View {

using Core::Adapters::ProfileEventType;
using Building = HarbourAndShipUpgradeItemView::BuildingType;

// Static because the model holds only its address.
Core::View::ViewModel HarbourAndShipUpgradeScreenView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void HarbourAndShipUpgradeScreenView::OnBind() {
  // The cards are bound before the adapter check, so they get their building types even when the
  // totals can't be filled.
  BindBindable(Building::Harbor, harbour);
  BindBindable(Building::Ship, ship);
  const auto* services = Menus::MenuContext::Current();
  auto* buildings = services != nullptr ? services->MetaBuildings : nullptr;
  if (buildings == nullptr) return;
  BindEnumEvent(buildings->profile->ProfileEvents, [this](const ProfileEventType& type, const std::any&) {
    if (type == ProfileEventType::SyncCompleted) FillLabels();
  });
  FillLabels();
}

// Looks the adapter up on every call instead of keeping a pointer, so this class has nothing to
// clear at unbind. It writes the current level's values, while the cards show the gain of the
// next.
void HarbourAndShipUpgradeScreenView::FillLabels() {
  const auto* services = Menus::MenuContext::Current();
  auto* buildings = services != nullptr ? services->MetaBuildings : nullptr;
  if (buildings == nullptr) return;
  const auto& controller = buildings->GetHarbourAndShipUpgradeController();
  Popups::SetText(deckPowerLabel, std::to_string(controller.GetCurrentLevelHarbourPowerValue()));
  Popups::SetText(unitsSlotsLevelLabel, std::to_string(controller.GetCurrentLevelUnlockingUnitSlots()));
}

HarbourAndShipUpgradeScreenView::HarbourAndShipUpgradeScreenView() = default;
HarbourAndShipUpgradeScreenView::~HarbourAndShipUpgradeScreenView() = default;

}  // namespace Torvane::Quarn::View
