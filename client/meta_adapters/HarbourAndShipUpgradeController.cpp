/*
 * Reports on the harbour and the ship side by side, taking their records, levels and level rows
 * from the buildings' adapter. Most answers are worked out at the moment of the call. The two
 * availability flags are the exception: SetIsUpgradeAvaliables computes and stores them, and
 * IsUpgradeAvaliable only reads them back. A change of level, requirements or running upgrade
 * therefore shows in the flags only after the next recompute.
 */
#include "meta_adapters/HarbourAndShipUpgradeController.h"

#include "app/Log.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/Profile.h"

namespace Torvane::Core::Adapters {

// The flags are computed here so that they hold real values before the first sync. The adapter
// must therefore already be able to answer level, settings and requirement questions when it makes
// this controller.
HarbourAndShipUpgradeController::HarbourAndShipUpgradeController(MetaBuildingsAdapter& b) : buildings(b) { SetIsUpgradeAvaliables(); }

HarbourAndShipUpgradeController::~HarbourAndShipUpgradeController() = default;

std::int32_t HarbourAndShipUpgradeController::GetCurrentHarbourLevel() const { return buildings.GetCurrentHarbourLevel(); }
std::int32_t HarbourAndShipUpgradeController::GetCurrentShipLevel() const { return buildings.GetCurrentShipLevel(); }

std::int32_t HarbourAndShipUpgradeController::GetCurrentLevelHarbourPowerValue() const {
  return buildings.GetHarbourLevelSettings(GetCurrentHarbourLevel())->UnlockPowerValue;
}
std::int32_t HarbourAndShipUpgradeController::GetNextLevelHarbourPowerValue() const {
  return GetNextLevelHarbourSettings()->UnlockPowerValue;
}
std::int32_t HarbourAndShipUpgradeController::GetCurrentLevelUnlockingUnitSlots() const {
  return buildings.GetShipLevelSettings(GetCurrentShipLevel())->UnlockSlotsCount;
}
std::int32_t HarbourAndShipUpgradeController::GetNextLevelUnlockingUnitSlots() const {
  return GetNextLevelShipSettings()->UnlockSlotsCount;
}
const std::shared_ptr<HarbourAndShipUpgradeController::HarbourRow>& HarbourAndShipUpgradeController::GetNextLevelHarbourSettings() const {
  return buildings.GetHarbourLevelSettings(GetCurrentHarbourLevel() + 1);
}
const std::shared_ptr<HarbourAndShipUpgradeController::ShipRow>& HarbourAndShipUpgradeController::GetNextLevelShipSettings() const {
  return buildings.GetShipLevelSettings(GetCurrentShipLevel() + 1);
}

// Takes the lookup's result as it comes: a null record counts as not upgrading.
static bool Upgrading(const CommonsEntity::MetaGame::MetaBuildings::MetaBuilding* building) {
  return building && building->IsUpgradeNow;
}
bool HarbourAndShipUpgradeController::IsHarbourUpgradeNow() const { return Upgrading(buildings.GetBuilding(BuildingType::Harbor)); }
bool HarbourAndShipUpgradeController::IsShipUpgradeNow() const { return Upgrading(buildings.GetBuilding(BuildingType::Ship)); }
bool HarbourAndShipUpgradeController::IsFortressUpgradeNow() const {
  return Upgrading(buildings.GetBuilding(BuildingType::Fortress));
}

bool HarbourAndShipUpgradeController::IsUpgradingNow(BuildingType type) const {
  switch (type) {
    case BuildingType::Fortress:
    case BuildingType::Harbor:
    case BuildingType::Ship: return Upgrading(buildings.GetBuilding(type));
    default: Log::Warn("No MetaBuildingType upgrading describing"); return false;
  }
}

bool HarbourAndShipUpgradeController::IsUpgradeAvaliable(BuildingType type) const {
  switch (type) {
    case BuildingType::Harbor: return isUpgradeHarbourAvaliable.Get();
    case BuildingType::Ship: return isUpgradeShipAvaliable.Get();
    default: Log::Warn("No type for check is upgrade avaliable"); return false;
  }
}

bool HarbourAndShipUpgradeController::IsMaxHarbourLevelReached() const { return buildings.IsMaxLevelReached(BuildingType::Harbor); }
bool HarbourAndShipUpgradeController::IsMaxShipLevelReached() const { return buildings.IsMaxLevelReached(BuildingType::Ship); }

Common::TimeSpan HarbourAndShipUpgradeController::GetRemainingUpgradeTime(BuildingType type) const {
  // The fortress is turned away here even while its upgrade runs, although IsUpgradingNow accepts
  // it; its timer is read through FortressController.
  if (type != BuildingType::Harbor && type != BuildingType::Ship) return {};
  const auto* building = buildings.GetBuilding(type);
  if (!building) return {};
  // The span is not clamped. An end 5 seconds in the past gives -5 seconds, and -5 is then what
  // the gem conversion receives.
  return building->DateEndUpgrade - buildings.ServerNow();
}

std::int32_t HarbourAndShipUpgradeController::GetSpeedUpUpgradeCostInGems(BuildingType type) const {
  return SpeedUpCostInGems(GetRemainingUpgradeTime(type), *buildings.presets);
}

bool HarbourAndShipUpgradeController::IsNextFortressLevelUpgradeHarbor() const {
  // The test is for equality, not for "at least". With the fortress at level 4, a harbour row that
  // requires 5 gives true, while one that requires 4 (already met) or 6 (two levels away) gives
  // false.
  return GetNextLevelHarbourSettings()->UpgradeSettings->RequirementFortressLevel == buildings.GetCurrentFortressLevel() + 1;
}

// The pointer is borrowed from the level row, which stays the owner, so use it within the call and
// do not keep it. A null result makes the two price checks below warn and answer false.
const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings* HarbourAndShipUpgradeController::NextUpgrade(
    BuildingType type) const {
  switch (type) {
    case BuildingType::Harbor: return GetNextLevelHarbourSettings()->UpgradeSettings.get();
    case BuildingType::Ship: return GetNextLevelShipSettings()->UpgradeSettings.get();
    default: return nullptr;
  }
}

bool HarbourAndShipUpgradeController::IsEnoughGoldBarsForUpgrade(BuildingType type) const {
  const auto* upgrade = NextUpgrade(type);
  if (!upgrade) Log::Warn("Unknown metaBuilding type checking is enough goldBars for upgrade");
  // The null test comes first, so an unknown kind never reaches the price or the player's data.
  // For a known kind PlayerMeta must already be filled. An exact match is enough: 300 gold covers
  // a price of 300.
  return upgrade && buildings.profile->PlayerMeta.Get()->Gold >= upgrade->GoldPrice;
}

bool HarbourAndShipUpgradeController::IsEnoughHammersForUpgrade(BuildingType type) const {
  const auto* upgrade = NextUpgrade(type);
  if (!upgrade) Log::Warn("Unknown metaBuilding type checking is enough hammers for upgrade");
  // Covers hammers alone; an upgrade is affordable in both currencies only when the gold check is
  // true as well.
  return upgrade && buildings.profile->PlayerMeta.Get()->Hammers >= upgrade->HammersPrice;
}

void HarbourAndShipUpgradeController::SetIsUpgradeAvaliables() {
  // The requirements are tested before the level limit, so the next row is dereferenced even at
  // the last level and the lookup has to give a row there too. The max-level test then turns the
  // flag off.
  isUpgradeHarbourAvaliable.Set(buildings.AreRequirementsMet(GetNextLevelHarbourSettings()->UpgradeSettings) &&
                                !IsHarbourUpgradeNow() && !IsMaxHarbourLevelReached());
  isUpgradeShipAvaliable.Set(buildings.AreRequirementsMet(GetNextLevelShipSettings()->UpgradeSettings) && !IsShipUpgradeNow() &&
                             !IsMaxShipLevelReached());
}

}  // namespace Torvane::Core::Adapters
