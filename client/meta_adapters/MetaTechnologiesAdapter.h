#pragma once
// The player's running researches and the laboratory's questions. Every research in the
// profile's list gets one task at its end (on the device clock); when the task fires the
// technology is owned locally at once and the server's profile is asked for, which then replaces
// the local lists. A research whose end has already passed is finished at the next frame.
// Starting and speeding up a research are the laboratory's own requests; their answers reach the
// profile through Profile::Sync, which this adapter sees. Tasks live as long as the process;
// nothing is stored. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameAdapter.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/serialize/DateTime.h"
#include "meta_adapters/LocalPushManager.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "model/enums/TechnologyEnum.h"
#include "model/meta_types/ResearchTechnology.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Adapters {

class Profile;
class PresetsHolder;

enum class MetaTechnologyEventType : std::int32_t { None = 0, StartResearchTechnology = 1, EndResearchTechnology = 2 };

// A task with the moment it is due.
struct ExecutionTask {
  ExecutionTask(Common::DateTime time, std::shared_ptr<Task> task) : ExecutionTime(time), OperationsTask(std::move(task)) {}
  Common::DateTime ExecutionTime;
  std::shared_ptr<Task> OperationsTask;
};

// A research with the task that ends it.
struct ResearchTechnologyTask {
  ResearchTechnologyTask(std::shared_ptr<CommonsEntity::MetaGame::ResearchTechnology> research, Common::DateTime endTime,
                         std::shared_ptr<Task> task)
      : ResearchTechnology(std::move(research)), ExecutionTask(endTime, std::move(task)) {}
  ResearchTechnologyTask(std::shared_ptr<CommonsEntity::MetaGame::ResearchTechnology> research, Adapters::ExecutionTask task)
      : ResearchTechnology(std::move(research)), ExecutionTask(std::move(task)) {}
  std::shared_ptr<CommonsEntity::MetaGame::ResearchTechnology> ResearchTechnology;
  Adapters::ExecutionTask ExecutionTask;
};

class MetaTechnologiesAdapter final : public GameAdapter {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Research = std::shared_ptr<CommonsEntity::MetaGame::ResearchTechnology>;

  // Settings X or Y at this value or above: the technology is not part of the tree.
  static constexpr float UNUSED_TECH_COORDINATE = 10000.0f;

  // Injected.
  Profile* profile = nullptr;
  PresetsHolder* presetsHolder = nullptr;
  TaskApi* taskApi = nullptr;
  ThreadsApi* threadsApi = nullptr;
  // The local notifications: the laboratory schedules a started research's one; none: nothing
  // is scheduled.
  LocalPushManager* localPushManager = nullptr;
  // Set by the wiring: the server clock, the meta server, the meta game's fetch-and-apply of the
  // server's profile (its UpdatePlayerMeta). `views` null: each call's overlay goes to the game's
  // navigation; `showToast` empty: a refusal's toast goes to the game's toast queue.
  Api::SynchronizedTime* synchronizedTime = nullptr;
  Api::MetaServerApi* metaServerApi = nullptr;
  std::function<void()> updatePlayerMeta;
  View::IViews* views = nullptr;
  std::function<void(std::int32_t keyHash)> showToast;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&MetaTechnologiesAdapter::profile);
    v.Field(&MetaTechnologiesAdapter::presetsHolder);
    v.Field(&MetaTechnologiesAdapter::taskApi);
    v.Field(&MetaTechnologiesAdapter::threadsApi);
    v.Field(&MetaTechnologiesAdapter::localPushManager);
  }

  Common::DataKeepers::Events<MetaTechnologyEventType, TechnologyEnum> Events;
  // Some technology the player could buy now is affordable (the laboratory's badge).
  Common::DataKeepers::BoolHolder IsTechAvailableToPurchasePresent{false};

  // Watches the running researches (those already there get their tasks now) and the profile's
  // syncs: a research a sync no longer lists loses its task (and ends, when its technology is
  // owned). Without the server clock (offline) nothing is timed until Connect.
  void Start() override;
  // The meta server and its clock, when the game signs in after the adapters started.
  void Connect(Api::MetaServerApi& api, Api::SynchronizedTime& time);
  // Before the server's client goes: the tasks are cancelled and nothing calls the server.
  void Disconnect();

  // Ends the research on the device clock: a task at its end, or the next frame when it has
  // passed; nothing while offline. std::out_of_range "Tech settings not found" without settings for the technology.
  void LaunchTask(const Research& research);
  // The laboratory's requests, behind the blocking overlay. A started research's answer is synced
  // into the profile (which schedules its end); a refused start leaves the profile as it was and
  // shows the "TXT_FAILED" toast. A refused speed-up is a server error: the overlay says so.
  void StartResearchTechnology(TechnologyEnum technology);
  void SpeedUpResearchTechnology(TechnologyEnum technology);

  // The technology is owned locally, its task goes, the server's profile is asked for.
  void OnEndResearchTechnology(TechnologyEnum technology);
  void UpdateProfileTechs(TechnologyEnum technology);

  // Could be researched now, or already owned.
  bool IsTechnologyAvailable(TechnologyEnum technology) const;
  // Its parents or the fortress level are missing. Both fail (std::logic_error) before the meta
  // and buildings settings are loaded.
  bool IsTechnologyLocked(TechnologyEnum technology) const;
  // In value order: not owned, not running, in the tree and not locked; none before the settings
  // are loaded.
  std::vector<TechnologyEnum> GetAvailableToPurchaseTechnologies() const;
  std::vector<std::int32_t> GetNotPurchasedTechnologiesCosts() const;
  void SetIsTechAvailableToPurchasePresent();

  const Common::DataKeepers::ObsDictionary<TechnologyEnum, std::shared_ptr<Task>>& ScheduledTasks() const { return scheduledTasks; }

 private:
  std::int32_t StartCheck(TechnologyEnum technology) const;
  void DropEndedElsewhere();
  void WatchResearches();
  void ShowFailed();
  // Offline: the command is refused with the failure toast.
  bool Offline();

  Common::DataKeepers::ObsDictionary<TechnologyEnum, std::shared_ptr<Task>> scheduledTasks;
  bool started_ = false;
  bool watching_ = false;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(MetaTechnologiesAdapter, 41);
}  // namespace Torvane::Core::Adapters
