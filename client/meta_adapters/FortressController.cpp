/*
 * Answers questions about the fortress by asking the buildings' adapter anew on each call. A level
 * number is turned into a row of the level table, and prices, gains and unlocks are fields of the
 * current row, of the next row, or the difference of the two. The remaining time feeds the gem
 * price, and that price feeds both the affordability check and the speed-up request. The harbour
 * and ship controller prices its own timers through the same free function.
 */
#include "meta_adapters/FortressController.h"

#include <cmath>

#include "app/LangIds.h"
#include "meta/rules/EconomyRules.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/MetaBuildingsUpgradeOpportunityChecker.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"

namespace Torvane::Core::Adapters {

namespace {
using Building = MetaBuildingsAdapter::BuildingType;
}  // namespace

std::int32_t SpeedUpCostInGems(Common::TimeSpan remaining, const PresetsHolder& presets) {
  const double seconds = remaining.TotalSeconds();
  std::int32_t whole = 0;
  // The range test has to come before the cast, because converting a double outside the 32-bit
  // range is undefined behaviour. NaN fails both comparisons and so stays 0 as well. In the
  // default rounding mode 89.5 and 90.5 both become 90.
  if (seconds > -2147483648.0 && seconds < 2147483647.0) whole = static_cast<std::int32_t>(std::nearbyint(seconds));
  const auto& meta = presets.MetaGameSettings.Get();
  return meta ? Meta::Rules::ConvertRules::SecondToGems(whole, *meta) : 0;
}

FortressController::FortressController(MetaBuildingsAdapter& b) : buildings(b) {}

std::int32_t FortressController::GetCurrentFortressLevel() const { return buildings.GetCurrentFortressLevel(); }

bool FortressController::IsUpgradeNow() const {
  const auto* fortress = buildings.GetBuilding(Building::Fortress);
  // A missing fortress record reads as no upgrade running.
  return fortress && fortress->IsUpgradeNow;
}

const std::shared_ptr<FortressController::LevelSettings>& FortressController::GetCurrentLevelSettings() const {
  return buildings.GetFortressLevelSettings(GetCurrentFortressLevel());
}
const std::shared_ptr<FortressController::LevelSettings>& FortressController::GetNextLevelSettings() const {
  return buildings.GetFortressLevelSettings(GetCurrentFortressLevel() + 1);
}

// This and the other next-level getters dereference the row and its UpgradeSettings directly, so
// the level table must be loaded before they are called.
std::int32_t FortressController::GetUpgradeCostInGold() const { return GetNextLevelSettings()->UpgradeSettings->GoldPrice; }
std::int32_t FortressController::GetUpgradeCostInHammers() const { return GetNextLevelSettings()->UpgradeSettings->HammersPrice; }
double FortressController::GetNextLevelUpgradeTimeValueInSeconds() const {
  return GetNextLevelSettings()->UpgradeSettings->TimeUpgrade.TotalSeconds();
}

Common::TimeSpan FortressController::GetRemainingUpgradeTime() const {
  const auto* fortress = buildings.GetBuilding(Building::Fortress);
  if (!fortress) return {};
  return fortress->DateEndUpgrade - buildings.ServerNow();
}

std::int32_t FortressController::GetSpeedUpUpgradeCostInGems() const {
  return SpeedUpCostInGems(GetRemainingUpgradeTime(), *buildings.presets);
}

bool FortressController::IsEnoughCurrencyToSpeedUp() const {
  // The price follows the clock, so the answer can change between two calls while the gem balance
  // stays the same.
  return buildings.profile->Gems.Get() >= GetSpeedUpUpgradeCostInGems();
}

// At the last level the next level is the last one again: there is nothing to upgrade to.
bool FortressController::IsUpgradeAvailable() const {
  return !buildings.IsMaxLevelReached(Building::Fortress) && buildings.AreRequirementsMet(GetNextLevelSettings()->UpgradeSettings) &&
         !IsUpgradeNow();
}

std::int32_t FortressController::GetAdditionalGoldForNextLevelValue() const {
  // With StartGold 500 now and 650 at the next level this gives 150. At the last level both rows
  // are the same one, so the gain is 0.
  return GetNextLevelSettings()->StartGold - GetCurrentLevelSettings()->StartGold;
}
std::int32_t FortressController::GetAdditionalTerritorySlotsForNextLevel() const {
  return GetNextLevelSettings()->TerritorySlots - GetCurrentLevelSettings()->TerritorySlots;
}
std::int32_t FortressController::GetAvaliableTerritoriesNumber() const { return GetCurrentLevelSettings()->TerritorySlots; }
std::int32_t FortressController::GetMaxGoldValue() const {
  return buildings.GetFortressLevelSettings(buildings.GetMaximunFortressLevel() - 1)->StartGold;
}
std::int32_t FortressController::GetMaxTerritoriesSlotsNumber() const {
  return buildings.GetFortressLevelSettings(buildings.GetMaximunFortressLevel() - 1)->TerritorySlots;
}
std::int32_t FortressController::GetNextLevelUnlockingMaxLevelUnit() const { return GetNextLevelSettings()->UnlockMaxLevelUnit; }
std::int32_t FortressController::GetNextLevelUnlockingMaxLevelChampion() const {
  return GetNextLevelSettings()->UnlockMaxLevelChampion;
}

void FortressController::OnSpeedUpUpgradeRequest() const {
  // The price is taken once, and the same number is both checked and sent. Asking twice could give
  // two different prices, because the remaining time shrinks between the calls.
  const std::int32_t cost = GetSpeedUpUpgradeCostInGems();
  if (buildings.profile->Gems.Get() < cost) {
    buildings.Toast(LangIds::TXT_NOT_ENOUGH_GEMS);
    return;
  }
  buildings.SpeedUpUpgradeMetaBuilding(Building::Fortress, cost);
}

}  // namespace Torvane::Core::Adapters
