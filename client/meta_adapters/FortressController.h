#pragma once
// The fortress's levels, prices and upgrade timer as the fortress screen, its upgrade popup and
// the lands' fortress mark show them: a calculator over the profile's fortress record and the
// fortress level table, with no state of its own. Times are on the meta server's clock (the
// adapter's synchronized time); the upgrade and its speed-up are the server's (through
// `MetaBuildingsAdapter`). Main thread only.
#include <cstdint>
#include <memory>

#include "data_keepers/serialize/TimeSpan.h"
#include "model/settings/MetaBuildingsSettings.h"

namespace Torvane::Core::Adapters {

class MetaBuildingsAdapter;
class Profile;
class PresetsHolder;

class FortressController {
 public:
  using LevelSettings = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsFortressLevelSettings;

  // The adapter must outlive the controller; it gives the profile, the presets and the clock.
  explicit FortressController(MetaBuildingsAdapter& buildings);

  std::int32_t GetCurrentFortressLevel() const;
  bool IsUpgradeNow() const;
  bool IsFortressUpgradeNow() const { return IsUpgradeNow(); }
  const std::shared_ptr<LevelSettings>& GetCurrentLevelSettings() const;
  // The row of the next level, clamped to the last.
  const std::shared_ptr<LevelSettings>& GetNextLevelSettings() const;
  std::int32_t GetUpgradeCostInGold() const;
  std::int32_t GetUpgradeCostInHammers() const;
  double GetNextLevelUpgradeTimeValueInSeconds() const;
  // The upgrade's end less the server's now: negative once passed.
  Common::TimeSpan GetRemainingUpgradeTime() const;
  std::int32_t GetSpeedUpUpgradeCostInGems() const;
  bool IsEnoughCurrencyToSpeedUp() const;
  // Below the last level, the next level's requirements (currencies aside) are met and no
  // fortress upgrade runs.
  bool IsUpgradeAvailable() const;
  std::int32_t GetAdditionalGoldForNextLevelValue() const;
  std::int32_t GetAdditionalTerritorySlotsForNextLevel() const;
  std::int32_t GetWillAvaliableTerritoriesNumber() const { return GetAdditionalTerritorySlotsForNextLevel(); }
  std::int32_t GetAvaliableTerritoriesNumber() const;
  std::int32_t GetMaxGoldValue() const;
  std::int32_t GetMaxTerritoriesSlotsNumber() const;
  std::int32_t GetNextLevelUnlockingMaxLevelUnit() const;
  std::int32_t GetNextLevelUnlockingMaxLevelChampion() const;
  // With the gems for it the adapter asks the server; otherwise the not-enough-gems toast.
  void OnSpeedUpUpgradeRequest() const;

 private:
  MetaBuildingsAdapter& buildings;
};

// The gems a wait of this length costs: the span's seconds rounded to the nearest (halves to
// even), 0 outside the 32-bit range, then the meta rules' conversion.
std::int32_t SpeedUpCostInGems(Common::TimeSpan remaining, const PresetsHolder& presets);

}  // namespace Torvane::Core::Adapters
