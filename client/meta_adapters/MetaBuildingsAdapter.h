#pragma once
// The player's fortress, harbour and ship: their levels and what each level unlocks (from the
// buildings' settings), the upgrade and speed-up requests to the meta server, and one timer per
// running upgrade that asks the server for a fresh player meta once the upgrade's end (server
// time) is reached, so that the new level shows by itself. Levels and running upgrades are the
// server's: the client applies the player meta of an answer and never its own computation.
// Persistent with an empty file: the state is rebuilt from the player meta. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/GameAdapter.h"
#include "app/TaskApi.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "model/enums/TechnologyEnum.h"
#include "model/meta_types/MetaBuilding.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Audio {
class Audio;
}

namespace Torvane::Core::Adapters {

class Profile;
class PresetsHolder;
class FortressController;
class HarbourAndShipUpgradeController;

class MetaBuildingsAdapter final : public GameAdapter {
 public:
  using BuildingType = CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using FortressRow = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsFortressLevelSettings;
  using HarbourRow = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsHarborLevelSettings;
  using ShipRow = CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsShipLevelSettings;

  // Injected.
  PresetsHolder* presets = nullptr;
  Profile* profile = nullptr;
  TaskApi* taskApi = nullptr;
  Audio::Audio* audio = nullptr;
  // Set by the wiring. `views` null: the overlay of each call goes to the game's navigation.
  Api::MetaServerApi* metaServerApi = nullptr;
  Api::SynchronizedTime* synchronizedTime = nullptr;
  View::IViews* views = nullptr;
  // A refused command's toast (the localized key hash); empty: the game's toast queue.
  std::function<void(std::int32_t keyHash)> showToast;
  // The analytics event of gems spent on a speed-up.
  std::function<void(std::int32_t gems)> gemsSpent;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&MetaBuildingsAdapter::presets);
    v.Field(&MetaBuildingsAdapter::profile);
    v.Field(&MetaBuildingsAdapter::taskApi);
    v.Field(&MetaBuildingsAdapter::audio);
  }

  MetaBuildingsAdapter();
  ~MetaBuildingsAdapter() override;

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter&, Persistence::BinarySerializer&) override {}
  void Read(Persistence::BinaryDataReader&, Persistence::BinarySerializer&) override {}
  // Plans the upgrade timers now and after every completed profile sync, once the meta server
  // and its clock are set; without them (offline) nothing is timed until Connect.
  void Start() override;
  // The meta server and its clock, when the game signs in after the adapters started.
  void Connect(Api::MetaServerApi& api, Api::SynchronizedTime& time);
  // Before the server's client goes: the timers are cancelled and nothing calls the server.
  void Disconnect();

  std::int32_t GetCurrentFortressLevel() const;
  std::int32_t GetCurrentHarbourLevel() const;
  std::int32_t GetCurrentShipLevel() const;
  // The row of the level, clamped to the rows there are.
  const std::shared_ptr<FortressRow>& GetFortressLevelSettings(std::int32_t level) const;
  const std::shared_ptr<HarbourRow>& GetHarbourLevelSettings(std::int32_t level) const;
  const std::shared_ptr<ShipRow>& GetShipLevelSettings(std::int32_t level) const;
  const std::shared_ptr<FortressRow>& GetFortressCurrentLevelSettings() const;
  std::int32_t GetMaximunFortressLevel() const;
  // True for a kind other than the three (with a warning).
  bool IsMaxLevelReached(BuildingType type) const;
  // The lowest fortress level that unlocks the technology; none: the number of fortress rows.
  std::int32_t GetRequiredFortressLevelForTechnologyResearch(TechnologyEnum technology) const;
  // The lowest level from the current one up with more territory slots; none (logged) when no
  // level adds any.
  std::optional<std::int32_t> GetNextLandUnlockFortressLevel() const;
  std::int32_t GetSummonBarAvaliableSlotsNumber() const;
  std::int32_t GetSummonBarAvaliableSlotsNumberAtMaximumFortressLevel() const;
  std::int32_t GetUnlockedDeckSlotsForCurrentShipLevel() const;
  std::int32_t GetDeckPowerForCurrentLevel() const;
  std::int32_t GetMaximumDeckPower() const;

  // The commands, each behind the blocking overlay; an answer with Result Ok is synced into the
  // profile, any other leaves the profile as it is and shows the "TXT_FAILED" toast.
  void OnStartUpgradeRequest(BuildingType type);
  void SpeedUpUpgradeMetaBuilding(BuildingType type, std::int32_t costInGems);
  // Developer tool: the next level at once.
  void CheatUpgradeMetaBuilding(BuildingType type);

  // The calculators the buildings' screens and popups share, made at the first call (the
  // settings must be loaded by then) and kept as long as the adapter.
  FortressController& GetFortressController();
  HarbourAndShipUpgradeController& GetHarbourAndShipUpgradeController();
  // The player meta's record of the kind; null for another kind or without a meta.
  const CommonsEntity::MetaGame::MetaBuildings::MetaBuilding* GetBuilding(BuildingType type) const { return Building(type); }
  // The meta server's present moment: the synchronized clock; before Connect, that clock's
  // stand-in (the device's UTC clock without an offset).
  Common::DateTime ServerNow() const;
  // The upgrade requirement test: technologies, unlocked contents, ship, harbour and fortress
  // levels; currencies are not part of it.
  bool AreRequirementsMet(
      const std::shared_ptr<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings>& upgrade) const;
  // A toast through `showToast`, else the game's toast queue.
  void Toast(std::int32_t keyHash) const;

  // The buildings whose upgrade end is waited for.
  const std::map<BuildingType, std::shared_ptr<Task>>& UpgradeTasks() const { return upgradeTasks; }

 private:
  const CommonsEntity::MetaGame::MetaBuildings::MetaBuilding* Building(BuildingType type) const;
  const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings& BuildingsSettings() const;
  void PlanUpgradeTimers();
  void SetupTimer(BuildingType type, Common::DateTime endTime);
  void CheckTimers();
  void DropTimer(const std::shared_ptr<Task>& task);
  // The common answer of the speed-up and the developer upgrade.
  void OnFinishAnswer(CommonsEntity::NetworkCommunication::ServerClientDataEntities::ResultCommonEnum result,
                      const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& meta, const char* failText,
                      const char* unknownText);
  void ShowFailed();
  // Offline: the command is refused with the failure toast.
  bool Offline();
  void WatchUpgrades();

  std::map<BuildingType, std::shared_ptr<Task>> upgradeTasks;
  std::unique_ptr<FortressController> fortressController;
  std::unique_ptr<HarbourAndShipUpgradeController> harbourAndShipController;
  bool started_ = false;
  bool watching_ = false;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(MetaBuildingsAdapter, 19);
}  // namespace Torvane::Core::Adapters
