/*
 * Answers questions about three buildings from the profile's player meta and the loaded level
 * tables, sends the upgrade commands, and times running upgrades. Timing begins when Start finds
 * the server and its clock set, or else at a later Connect; from then on a completed profile sync
 * plans the timers again. A timer that fires requests fresh meta, and the answer clears the timers
 * and is synced into the profile, which leads back to planning. Commands join the same loop, since
 * an Ok answer is synced too.
 */
#include "meta_adapters/MetaBuildingsAdapter.h"

#include <algorithm>
#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/HarbourAndShipUpgradeController.h"
#include "meta_adapters/MetaBuildingsUpgradeOpportunityChecker.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

namespace {
namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using Result = Wire::ResultCommonEnum;
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the two
// controllers: their unique_ptr members need the complete types to delete them.
MetaBuildingsAdapter::MetaBuildingsAdapter() = default;
MetaBuildingsAdapter::~MetaBuildingsAdapter() = default;

FortressController& MetaBuildingsAdapter::GetFortressController() {
  if (!fortressController) fortressController = std::make_unique<FortressController>(*this);
  return *fortressController;
}

// The profile listener is added inside the creation branch, so repeated calls return the same
// controller without subscribing twice.
HarbourAndShipUpgradeController& MetaBuildingsAdapter::GetHarbourAndShipUpgradeController() {
  if (!harbourAndShipController) {
    harbourAndShipController = std::make_unique<HarbourAndShipUpgradeController>(*this);
    // Its flags follow each completed sync: heard from now on, before any view that reads them
    // listens. Kept for the adapter's life, as the timers' listener is: the registry lets the
    // profile go before this adapter, so nothing may unsubscribe from it at the end.
    profile->ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
      if (type == ProfileEventType::SyncCompleted && harbourAndShipController) harbourAndShipController->SetIsUpgradeAvaliables();
    });
  }
  return *harbourAndShipController;
}

Common::DateTime MetaBuildingsAdapter::ServerNow() const {
  return synchronizedTime ? synchronizedTime->GetSynchronizedTime() : Api::SynchronizedTime().GetSynchronizedTime();
}

// These are the same five tests that the checker's IsUpgradeAvaliable runs before its currency
// test, so a new kind of requirement has to be added in both places. The player meta must be
// loaded, as the checker reads it without a null test.
bool MetaBuildingsAdapter::AreRequirementsMet(
    const std::shared_ptr<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings>& upgrade) const {
  const MetaBuildingsUpgradeOpportunityChecker checker(upgrade, profile);
  return checker.IsAllRequirementTechnologiesPresent() && checker.IsAllUnlockContetntPresent() &&
         checker.IsGotRequirementShipLevel() && checker.IsGotReuqirementHarbourLevel() && checker.IsGotRequirementFortressLevel();
}

// An assigned showToast replaces the game's queue entirely. With neither a callback nor a current
// queue, the message is dropped silently.
void MetaBuildingsAdapter::Toast(std::int32_t keyHash) const {
  if (showToast) {
    showToast(keyHash);
  } else if (auto* toasts = View::Toasts::Current()) {
    toasts->ShowToast(keyHash);
  }
}

void MetaBuildingsAdapter::Start() {
  // Set even while offline: Connect reads this flag to know that it must begin the timing itself.
  started_ = true;
  if (metaServerApi && synchronizedTime) WatchUpgrades();
}

void MetaBuildingsAdapter::Connect(Api::MetaServerApi& api, Api::SynchronizedTime& time) {
  metaServerApi = &api;
  synchronizedTime = &time;
  if (started_) WatchUpgrades();
}

// Timers go first, then the pointers. With the pointers null, a plan triggered by a later profile
// sync returns early and commands are refused by Offline. started_ and watching_ stay set, so the
// next Connect plans again with the listener already in place.
void MetaBuildingsAdapter::Disconnect() {
  for (const auto& [type, task] : upgradeTasks) DropTimer(task);
  upgradeTasks.clear();
  metaServerApi = nullptr;
  synchronizedTime = nullptr;
}

void MetaBuildingsAdapter::WatchUpgrades() {
  // The listener outlives a Disconnect, so it is added only the first time. A second one would
  // plan the timers twice for each completed sync.
  if (watching_) {
    PlanUpgradeTimers();  // connected again
    return;
  }
  watching_ = true;
  PlanUpgradeTimers();
  profile->ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
    if (type == ProfileEventType::SyncCompleted) PlanUpgradeTimers();
  });
}

// Returns true when the command was refused. Callers must test it before they dereference
// metaServerApi.
bool MetaBuildingsAdapter::Offline() {
  if (metaServerApi) return false;
  Log::Warn("Meta building commands need the meta server: offline");
  ShowFailed();
  return true;
}

// The pointer belongs to the player meta, so use it at once and do not keep it across a profile
// sync.
const CommonsEntity::MetaGame::MetaBuildings::MetaBuilding* MetaBuildingsAdapter::Building(BuildingType type) const {
  const auto& meta = profile->PlayerMeta.Get();
  if (!meta || !meta->MetaBuildings) return nullptr;
  switch (type) {
    case BuildingType::Fortress: return meta->MetaBuildings->Fortress.get();
    case BuildingType::Harbor: return meta->MetaBuildings->Harbor.get();
    case BuildingType::Ship: return meta->MetaBuildings->Ship.get();
    default: return nullptr;
  }
}

const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings& MetaBuildingsAdapter::BuildingsSettings() const {
  const auto& settings = presets->MetaBuildingsSettings.Get();
  // Missing settings throw, unlike a missing building, which reads as null: no level question can
  // be answered without the tables. Queries that need a row therefore have to wait until the
  // presets are loaded.
  if (!settings) throw std::logic_error("meta buildings settings are not loaded");
  return *settings;
}

// ---- Queries ----

static std::int32_t LevelOf(const CommonsEntity::MetaGame::MetaBuildings::MetaBuilding* building) {
  // A missing record counts as level 0, which is also the index of the first settings row, so the
  // queries work before the meta arrives.
  return building ? building->Level : 0;
}

std::int32_t MetaBuildingsAdapter::GetCurrentFortressLevel() const { return LevelOf(Building(BuildingType::Fortress)); }
std::int32_t MetaBuildingsAdapter::GetCurrentHarbourLevel() const { return LevelOf(Building(BuildingType::Harbor)); }
std::int32_t MetaBuildingsAdapter::GetCurrentShipLevel() const { return LevelOf(Building(BuildingType::Ship)); }

const std::shared_ptr<MetaBuildingsAdapter::FortressRow>& MetaBuildingsAdapter::GetFortressLevelSettings(std::int32_t level) const {
  return BuildingsSettings().Fortress->GetLevelSettings(level);
}
const std::shared_ptr<MetaBuildingsAdapter::HarbourRow>& MetaBuildingsAdapter::GetHarbourLevelSettings(std::int32_t level) const {
  return BuildingsSettings().Harbor->GetLevelSettings(level);
}
const std::shared_ptr<MetaBuildingsAdapter::ShipRow>& MetaBuildingsAdapter::GetShipLevelSettings(std::int32_t level) const {
  return BuildingsSettings().Ship->GetLevelSettings(level);
}
const std::shared_ptr<MetaBuildingsAdapter::FortressRow>& MetaBuildingsAdapter::GetFortressCurrentLevelSettings() const {
  return GetFortressLevelSettings(GetCurrentFortressLevel());
}

// This is the number of rows, not the highest level: with 10 rows it returns 10 while the last
// level is 9. Callers that want the last row subtract one.
std::int32_t MetaBuildingsAdapter::GetMaximunFortressLevel() const { return BuildingsSettings().Fortress->GetCountLevels(); }

bool MetaBuildingsAdapter::IsMaxLevelReached(BuildingType type) const {
  // Levels are row indexes from zero, hence the + 1 in each comparison. With 10 rows, level 9
  // gives 10 >= 10 and is the maximum, while level 8 gives 9 >= 10 and is not.
  const auto& settings = BuildingsSettings();
  switch (type) {
    case BuildingType::Fortress: return GetCurrentFortressLevel() + 1 >= settings.Fortress->GetCountLevels();
    case BuildingType::Harbor: return GetCurrentHarbourLevel() + 1 >= settings.Harbor->GetCountLevels();
    case BuildingType::Ship: return GetCurrentShipLevel() + 1 >= settings.Ship->GetCountLevels();
    default: Log::Warn("No max level reached found"); return true;
  }
}

std::int32_t MetaBuildingsAdapter::GetRequiredFortressLevelForTechnologyResearch(TechnologyEnum technology) const {
  const auto& levels = BuildingsSettings().Fortress->Levels;
  // Rows are searched from the lowest up, so the first match is the lowest level. The fallback is
  // one past the last index, a value no existing row has.
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const auto& unlocks = levels[level]->UnlockAvailableTechnologies;
    if (std::find(unlocks.begin(), unlocks.end(), technology) != unlocks.end()) return static_cast<std::int32_t>(level);
  }
  Log::Error("Required fortress level for metatech research not found");
  return static_cast<std::int32_t>(levels.size());
}

std::optional<std::int32_t> MetaBuildingsAdapter::GetNextLandUnlockFortressLevel() const {
  const auto& fortress = *BuildingsSettings().Fortress;
  const std::int32_t current = GetCurrentFortressLevel();
  const std::int32_t slots = fortress.GetLevelSettings(current)->TerritorySlots;
  // Starting at the current level is enough, because its own slots can't exceed themselves. With
  // slots of 2, 2 and 3 in rows 0 to 2, a fortress at level 0 gets 2 as the answer. std::max keeps
  // a negative level from becoming the start of the search.
  for (std::int32_t level = std::max(0, current); level < fortress.GetCountLevels(); ++level) {
    if (fortress.GetLevelSettings(level)->TerritorySlots > slots) return level;
  }
  Log::Error("No required fortress level for unlock land found");
  return std::nullopt;
}

std::int32_t MetaBuildingsAdapter::GetSummonBarAvaliableSlotsNumber() const {
  return GetFortressCurrentLevelSettings()->UnlockChampDeckSlots;
}
std::int32_t MetaBuildingsAdapter::GetSummonBarAvaliableSlotsNumberAtMaximumFortressLevel() const {
  return GetFortressLevelSettings(GetMaximunFortressLevel() - 1)->UnlockChampDeckSlots;
}
std::int32_t MetaBuildingsAdapter::GetUnlockedDeckSlotsForCurrentShipLevel() const {
  return GetShipLevelSettings(GetCurrentShipLevel())->UnlockSlotsCount;
}
std::int32_t MetaBuildingsAdapter::GetDeckPowerForCurrentLevel() const {
  return GetHarbourLevelSettings(GetCurrentHarbourLevel())->UnlockPowerValue;
}
std::int32_t MetaBuildingsAdapter::GetMaximumDeckPower() const {
  return GetHarbourLevelSettings(BuildingsSettings().Harbor->GetCountLevels() - 1)->UnlockPowerValue;
}

// ---- Upgrade timers ----

void MetaBuildingsAdapter::PlanUpgradeTimers() {
  if (!metaServerApi || !synchronizedTime) return;  // offline: planned once connected
  static constexpr BuildingType kinds[] = {BuildingType::Fortress, BuildingType::Harbor, BuildingType::Ship};
  for (const BuildingType type : kinds) {
    const auto* building = Building(type);
    if (building && building->IsUpgradeNow) SetupTimer(type, building->DateEndUpgrade);
  }
  // An end that passed while nothing was timing it gets no timer, so the server is asked right
  // away. One request covers all three kinds, since the answer carries the whole player meta: two
  // passed ends still cause a single call.
  const Common::DateTime now = synchronizedTime->GetSynchronizedTime();
  const bool anyPassed = std::any_of(std::begin(kinds), std::end(kinds), [&](BuildingType type) {
    const auto* building = Building(type);
    return building && building->IsUpgradeNow && building->DateEndUpgrade < now;
  });
  if (anyPassed) CheckTimers();
}

void MetaBuildingsAdapter::SetupTimer(BuildingType type, Common::DateTime endTime) {
  const Common::DateTime now = synchronizedTime->GetSynchronizedTime();
  if (now < endTime) {
    // One timer per kind: planning runs after each completed sync, and without this test every
    // sync would add another timer for the same upgrade.
    if (upgradeTasks.contains(type)) return;
    auto task = taskApi->CreateTask([this] { CheckTimers(); });
    task->AllowCancelWithOther = false;
    // Both times are on the server clock, so the device's own clock setting does not enter the
    // delay. At 12:00:00 with an end of 12:01:30, the task is scheduled 90 seconds ahead.
    taskApi->ScheduleAfterSec(task, static_cast<float>((endTime - now).TotalSeconds()));
    upgradeTasks.emplace(type, std::move(task));
  } else if (auto it = upgradeTasks.find(type); it != upgradeTasks.end()) {
    DropTimer(it->second);
    upgradeTasks.erase(it);
  }
}

// A timer that is dropped is also cancelled: a later plan makes a fresh one for an upgrade still
// running, and the old one must not sync a second time.
void MetaBuildingsAdapter::DropTimer(const std::shared_ptr<Task>& task) {
  if (task->Scheduled()) taskApi->Cancel(task);
}

void MetaBuildingsAdapter::CheckTimers() {
  // The server may have been disconnected since the plan was made.
  if (!metaServerApi) return;
  metaServerApi->SyncPlayerMeta(
      std::make_shared<Wire::GetPlayerMetaDataRequest>(),
      [this](const std::shared_ptr<Wire::GetPlayerMetaDataResponse>& reply) {
        // The map must be empty before the sync. Sync completion plans again from the new meta,
        // and SetupTimer skips a kind that still has an entry, so an upgrade still running would
        // otherwise be left with its old task.
        for (const auto& [type, task] : upgradeTasks) DropTimer(task);
        upgradeTasks.clear();
        profile->Sync(reply->MetaData);
      },
      [](const Api::ServerError& error) {
        Log::Warn(Common::IO::Serialize::EnumName(error.Status) + "\n" + error.Data);
      });
}

// ---- Commands ----

void MetaBuildingsAdapter::ShowFailed() { Toast(LangIds::TXT_FAILED); }

void MetaBuildingsAdapter::OnStartUpgradeRequest(BuildingType type) {
  if (Offline()) return;
  auto request = std::make_shared<Wire::UpgradeMetaBuildingRequest>();
  request->TypeBuild = type;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::UpgradeMetaBuilding, request,
      Api::MetaServerApi::OnSuccess<Wire::UpgradeMetaBuildingResponse>([this](const auto& reply) {
        if (reply->Result == Result::Ok) {
          // No level or timer is touched here: the sync updates the meta, and its completion event
          // plans the timer for the upgrade just begun.
          profile->Sync(reply->Meta);
          return;
        }
        Log::Warn(reply->Result == Result::Failed ? "UpgradeMetaBuildingResponse is fail" : "UpgradeMetaBuildingResponse is unknown");
        ShowFailed();
      }));
}

// The two texts go only to the log; the player sees the same toast for either refusal. The sound
// is optional and follows the sync.
void MetaBuildingsAdapter::OnFinishAnswer(Result result, const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& meta,
                                          const char* failText, const char* unknownText) {
  if (result == Result::Ok) {
    profile->Sync(meta);
    if (audio) audio->PlaySound(Audio::SoundType::Upgrade01);
    return;
  }
  Log::Warn(result == Result::Failed ? failText : unknownText);
  ShowFailed();
}

// The cost is not part of the request. It is only passed on to gemsSpent, so a wrong value here
// would distort that report and not what the server charges.
void MetaBuildingsAdapter::SpeedUpUpgradeMetaBuilding(BuildingType type, std::int32_t costInGems) {
  if (Offline()) return;
  auto request = std::make_shared<Wire::SpeedupUpgradeMetaBuildingRequest>();
  request->TypeBuilding = type;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::SpeedupUpgradeMetaBuilding, request,
      Api::MetaServerApi::OnSuccess<Wire::SpeedupUpgradeMetaBuildingResponse>([this, costInGems](const auto& reply) {
        // Gems go only on a speed-up the server made: a refused one spends none.
        if (reply->Result == Result::Ok && gemsSpent) gemsSpent(costInGems);
        OnFinishAnswer(reply->Result, reply->Meta, "SpeedUpUpgradeMetaBuildingResponse is fail",
                       "SpeedUpUpgradeMetaBuildingResponse is unknown");
      }));
}

// Uses the ordinary upgrade's request and response types with a different server call, but its
// answer is handled like a speed-up's, including the sound.
void MetaBuildingsAdapter::CheatUpgradeMetaBuilding(BuildingType type) {
  if (Offline()) return;
  auto request = std::make_shared<Wire::UpgradeMetaBuildingRequest>();
  request->TypeBuild = type;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::CheatUpgradeMetaBuilding, request,
      Api::MetaServerApi::OnSuccess<Wire::UpgradeMetaBuildingResponse>([this](const auto& reply) {
        OnFinishAnswer(reply->Result, reply->Meta, "Cheat UpgradeMetaBuildingResponse is fail",
                       "Cheat UpgradeMetaBuildingResponse is unknown");
      }));
}

// The registry fills the fields InjectFields lists only for a registered class.
TORVANE_INJECT(MetaBuildingsAdapter, void);

}  // namespace Torvane::Core::Adapters
