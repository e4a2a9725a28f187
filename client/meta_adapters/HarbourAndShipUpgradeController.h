#pragma once
// The harbour's and the ship's levels, prices, timers and whether each may be upgraded, as the
// harbour-and-ship screen and its upgrade popup show them. The two availability flags are kept
// fresh on every completed profile sync through SetIsUpgradeAvaliables, which the buildings'
// adapter calls from the profile listener it registers when it makes the controller, so the
// flags are right before the views rebuild on the same sync. Times are on the meta server's
// clock. Main thread only.
#include <cstdint>
#include <memory>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/meta_types/MetaBuilding.h"
#include "model/settings/MetaBuildingsSettings.h"

namespace Torvane::Core::Adapters {

class MetaBuildingsAdapter;

class HarbourAndShipUpgradeController {
 public:
  using BuildingType = CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;
  using HarbourRow = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsHarborLevelSettings;
  using ShipRow = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsShipLevelSettings;

  // The adapter must outlive the controller.
  explicit HarbourAndShipUpgradeController(MetaBuildingsAdapter& buildings);
  ~HarbourAndShipUpgradeController();
  HarbourAndShipUpgradeController(const HarbourAndShipUpgradeController&) = delete;
  HarbourAndShipUpgradeController& operator=(const HarbourAndShipUpgradeController&) = delete;

  Common::DataKeepers::BoolHolder isUpgradeHarbourAvaliable{false};
  Common::DataKeepers::BoolHolder isUpgradeShipAvaliable{false};

  std::int32_t GetCurrentHarbourLevel() const;
  std::int32_t GetCurrentShipLevel() const;
  std::int32_t GetCurrentLevelHarbourPowerValue() const;
  std::int32_t GetNextLevelHarbourPowerValue() const;
  std::int32_t GetCurrentLevelUnlockingUnitSlots() const;
  std::int32_t GetNextLevelUnlockingUnitSlots() const;
  const std::shared_ptr<HarbourRow>& GetNextLevelHarbourSettings() const;
  const std::shared_ptr<ShipRow>& GetNextLevelShipSettings() const;
  bool IsHarbourUpgradeNow() const;
  bool IsShipUpgradeNow() const;
  bool IsFortressUpgradeNow() const;
  // Fortress, harbour or ship; another kind is false (with a warning).
  bool IsUpgradingNow(BuildingType type) const;
  // The flag of the harbour or the ship; another kind is false (with a warning).
  bool IsUpgradeAvaliable(BuildingType type) const;
  bool IsMaxHarbourLevelReached() const;
  bool IsMaxShipLevelReached() const;
  // Harbour or ship: its upgrade's end less the server's now (0 for another kind).
  Common::TimeSpan GetRemainingUpgradeTime(BuildingType type) const;
  std::int32_t GetSpeedUpUpgradeCostInGems(BuildingType type) const;
  // The next harbour level asks for exactly the fortress level after the current one.
  bool IsNextFortressLevelUpgradeHarbor() const;
  // The player's gold bars, hammers against the next level's price of the harbour or the ship;
  // another kind is false (with a warning).
  bool IsEnoughGoldBarsForUpgrade(BuildingType type) const;
  bool IsEnoughHammersForUpgrade(BuildingType type) const;
  // Recomputes both flags.
  void SetIsUpgradeAvaliables();

 private:
  const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings* NextUpgrade(BuildingType type) const;

  MetaBuildingsAdapter& buildings;
};

}  // namespace Torvane::Core::Adapters
