/*
 * Tests one upgrade's requirements against a profile. Each test reads the profile anew, so a
 * checker that is kept sees later syncs. The settings must not be null when a test runs, and apart
 * from the technology test they all dereference the player meta, which must be loaded by then.
 */
#include "meta_adapters/MetaBuildingsUpgradeOpportunityChecker.h"

#include <algorithm>

#include "app/DependencyInjection.h"
#include "meta_adapters/Profile.h"

namespace Torvane::Core::Adapters {

namespace {
using CommonsEntity::MetaGame::MetaBuildings::MetaBuilding;

// A missing building counts as level 0, so it still meets a requirement of 0.
std::int32_t LevelOf(const std::shared_ptr<MetaBuilding>& building) { return building ? building->Level : 0; }
}  // namespace

MetaBuildingsUpgradeOpportunityChecker::MetaBuildingsUpgradeOpportunityChecker(std::shared_ptr<UpgradeSettings> upgrade,
                                                                               const Profile* p)
    : profile(p ? p : DependencyInjection::Resolve<Profile>()), settings(std::move(upgrade)) {}

// Evaluation stops at the first unmet requirement, and currencies come last.
bool MetaBuildingsUpgradeOpportunityChecker::IsUpgradeAvaliable() const {
  return IsAllRequirementTechnologiesPresent() && IsAllUnlockContetntPresent() && IsGotRequirementShipLevel() &&
         IsGotReuqirementHarbourLevel() && IsGotRequirementFortressLevel() && IsEnoughCurrencies();
}

bool MetaBuildingsUpgradeOpportunityChecker::IsAllRequirementTechnologiesPresent() const {
  using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  // A None entry asks for nothing and passes, as does an empty list.
  return std::all_of(settings->RequirementTechnologies.begin(), settings->RequirementTechnologies.end(),
                     [&](Tech t) { return t == Tech::None || profile->OpenedTechnologies.Contains(t); });
}

bool MetaBuildingsUpgradeOpportunityChecker::IsAllUnlockContetntPresent() const {
  using Content = CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum;
  const auto& owned = profile->PlayerMeta.Get()->UnlockContents;
  return std::all_of(settings->RequirementUnlockedContents.begin(), settings->RequirementUnlockedContents.end(), [&](Content c) {
    return c == Content::None || owned.Contains(c);
  });
}

bool MetaBuildingsUpgradeOpportunityChecker::IsGotRequirementShipLevel() const {
  return LevelOf(profile->PlayerMeta.Get()->MetaBuildings->Ship) >= settings->RequirementShipLevel;
}
bool MetaBuildingsUpgradeOpportunityChecker::IsGotReuqirementHarbourLevel() const {
  return LevelOf(profile->PlayerMeta.Get()->MetaBuildings->Harbor) >= settings->RequirementHarborLevel;
}
bool MetaBuildingsUpgradeOpportunityChecker::IsGotRequirementFortressLevel() const {
  return LevelOf(profile->PlayerMeta.Get()->MetaBuildings->Fortress) >= settings->RequirementFortressLevel;
}

bool MetaBuildingsUpgradeOpportunityChecker::IsEnoughCurrencies() const {
  const auto& meta = *profile->PlayerMeta.Get();
  // A price of zero or less is skipped, so even a negative balance can't block a free upgrade. An
  // exact balance is enough: 100 gold pays a price of 100, 99 does not.
  if (settings->GoldPrice > 0 && meta.Gold < settings->GoldPrice) return false;
  if (settings->HammersPrice > 0 && meta.Hammers < settings->HammersPrice) return false;
  return true;
}

}  // namespace Torvane::Core::Adapters
