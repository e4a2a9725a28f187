#pragma once
// Whether the upgrade one level's settings describe is open to the current profile: the required
// technologies (the profile's owned ones) and unlocked contents (the player meta's), the ship,
// harbour and fortress levels, then gold and hammers. None entries and a price of 0 ask nothing.
// What the menus show; the meta server decides the upgrade itself. Main thread only.
#include <memory>

#include "model/settings/MetaBuildingsSettings.h"

namespace Torvane::Core::Adapters {

class Profile;

class MetaBuildingsUpgradeOpportunityChecker {
 public:
  using UpgradeSettings = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings;

  // `profile` null: the game's profile adapter.
  explicit MetaBuildingsUpgradeOpportunityChecker(std::shared_ptr<UpgradeSettings> settings, const Profile* profile = nullptr);

  // Every check below, in this order, up to the first that fails.
  bool IsUpgradeAvaliable() const;
  bool IsAllRequirementTechnologiesPresent() const;
  bool IsAllUnlockContetntPresent() const;
  bool IsGotRequirementShipLevel() const;
  bool IsGotReuqirementHarbourLevel() const;
  bool IsGotRequirementFortressLevel() const;
  bool IsEnoughCurrencies() const;

 private:
  const Profile* profile;
  std::shared_ptr<UpgradeSettings> settings;
};

}  // namespace Torvane::Core::Adapters
