/*
 * Times each running research on the device clock and turns its end into an owned technology.
 * Start and Connect together begin the watching; from then on, additions to the profile's research
 * list lead to LaunchTask, and each completed sync drops the tasks of researches no longer listed.
 * Requests to the server schedule nothing themselves: their answers are synced into the profile,
 * and the listeners do the rest. `scheduledTasks` holds at most one task per technology and is
 * what prevents a second launch.
 */
#include "meta_adapters/MetaTechnologiesAdapter.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

namespace {
using Rules = Meta::Rules::MetaTechnologyRules;
using Result = Meta::Rules::StartResearchMetaTechnologyResultEnum;
using Tutorial = CommonsEntity::MetaGame::Tutorial::TutorialType;
namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
}  // namespace

// Start and Connect may come in either order: each records its own half, and the one that finds
// the other half present begins the watching.
void MetaTechnologiesAdapter::Start() {
  started_ = true;
  if (synchronizedTime) WatchResearches();
}

void MetaTechnologiesAdapter::Connect(Api::MetaServerApi& api, Api::SynchronizedTime& time) {
  metaServerApi = &api;
  synchronizedTime = &time;
  if (started_) WatchResearches();
}

void MetaTechnologiesAdapter::ShowFailed() {
  if (showToast) {
    showToast(LangIds::TXT_FAILED);
  } else if (auto* toasts = View::Toasts::Current()) {
    toasts->ShowToast(LangIds::TXT_FAILED);
  }
}

// A true result obliges the caller to return, since the requests dereference `metaServerApi`.
bool MetaTechnologiesAdapter::Offline() {
  if (metaServerApi) return false;
  Log::Warn("Research commands need the meta server: offline");
  ShowFailed();
  return true;
}

// The profile listeners stay, but without the clock LaunchTask returns at once, so researches
// synced meanwhile wait for the next Connect. Connect does not restore `updatePlayerMeta`; it has
// to be set again by whoever wires the adapter.
void MetaTechnologiesAdapter::Disconnect() {
  for (const TechnologyEnum technology : scheduledTasks.Keys()) {
    const auto& task = *scheduledTasks.Find(technology);
    if (task->Scheduled()) taskApi->Cancel(task);
  }
  scheduledTasks.Clear();
  metaServerApi = nullptr;
  synchronizedTime = nullptr;
  updatePlayerMeta = nullptr;
}

void MetaTechnologiesAdapter::WatchResearches() {
  if (watching_) {
    // Connected again: the researches that ran meanwhile get their tasks.
    for (const Research& research : profile->ResearchingTechnologies)
      if (research && !scheduledTasks.ContainsKey(research->Technology)) LaunchTask(research);
    return;
  }
  // Set once and not cleared by Disconnect, because the listeners below are never removed: adding
  // them again on a reconnect would handle every change twice.
  watching_ = true;
  profile->ResearchingTechnologies.AddListenerNotify(
      [this](const Common::DataKeepers::ObsEventType& type, const Common::DataKeepers::ObsListEventData<Research>& data) {
        if (type != Common::DataKeepers::ObsEventType::AddAfter || !data.Element) return;
        // A sync may put a research back into the list that already has its task; this test keeps
        // it from being timed twice.
        if (!scheduledTasks.ContainsKey(data.Element->Technology)) LaunchTask(data.Element);
      });
  // Ended researches are dropped first, then the badge is worked out from the synced lists.
  profile->ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
    if (type != ProfileEventType::SyncCompleted) return;
    DropEndedElsewhere();
    SetIsTechAvailableToPurchasePresent();
  });
}

// A research the server no longer lists (finished for gems, or settled by the server first) keeps
// no task: left scheduled it would fetch the profile again and announce the end hours late. One
// whose technology is owned now ends here.
void MetaTechnologiesAdapter::DropEndedElsewhere() {
  const auto& running = profile->ResearchingTechnologies;
  std::vector<TechnologyEnum> gone;
  for (const TechnologyEnum technology : scheduledTasks.Keys()) {
    if (std::none_of(running.begin(), running.end(), [&](const Research& r) { return r && r->Technology == technology; }))
      gone.push_back(technology);
  }
  // Removal waits for this second loop so that the dictionary is not changed while its keys are
  // being walked.
  for (const TechnologyEnum technology : gone) {
    // The pointer is copied because Remove destroys the entry Find points to. The entry is gone
    // before the event fires, so a listener no longer sees the task.
    auto task = *scheduledTasks.Find(technology);
    scheduledTasks.Remove(technology);
    if (task->Scheduled()) taskApi->Cancel(task);
    if (profile->OpenedTechnologies.Contains(technology)) Events.Fire(MetaTechnologyEventType::EndResearchTechnology, technology);
  }
}

void MetaTechnologiesAdapter::LaunchTask(const Research& research) {
  if (!synchronizedTime) return;  // offline: timed once connected
  const TechnologyEnum technology = research->Technology;
  const auto& settings = presetsHolder->MetaGameSettings.Get();
  const auto* entry = settings ? settings->Technologies.Find(technology) : nullptr;
  if (entry == nullptr || !*entry) throw std::out_of_range("Tech settings not found");

  // The server's start date is converted to the device clock first, so the end can be compared
  // with the local `now` below.
  const Common::DateTime end =
      Rules::GetResearchDate(technology, synchronizedTime->GetLocalTimeByServerTime(research->StartDate), *settings);
  const Common::DateTime now = synchronizedTime->GetLocalTimeDate();
  // An end 90 seconds ahead is scheduled with a delay of 90. An end equal to `now` counts as
  // passed and takes the other branch, which stores no task and fires no start event.
  if (end > now) {
    auto task = taskApi->CreateTask([this, technology] { OnEndResearchTechnology(technology); });
    task->AllowCancelWithOther = false;
    // The delay is measured on the clock the end was converted to, so that a device clock set
    // apart from the process's own still gives the end's instant.
    taskApi->ScheduleAfterSec(task, static_cast<float>((end - now).TotalSeconds()));
    scheduledTasks.Set(technology, task);
    // Fires for every research that gets a task, including one that was already running when the
    // watching began, not just for one the player has started now.
    Events.Fire(MetaTechnologyEventType::StartResearchTechnology, technology);
  } else {
    // Ending a research removes it from the profile's list, and this method can be running inside
    // a loop over that list or its add notification. Waiting for the next frame keeps the list
    // unchanged until they are done.
    threadsApi->RunNextTime([this, technology] { OnEndResearchTechnology(technology); });
  }
}

void MetaTechnologiesAdapter::StartResearchTechnology(TechnologyEnum technology) {
  if (Offline()) return;
  auto request = std::make_shared<Wire::StartResearchMetaTechnologyRequest>();
  request->Request = technology;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::StartResearchMetaTechnology, request,
      Api::MetaServerApi::OnSuccess<Wire::StartResearchMetaTechnologyResponse>([this](const auto& reply) {
        if (reply->Result == Wire::StartResearchMetaTechnologyResultEnum::Ok) {
          // The sync adds the research to the profile's list, and the listener there launches its
          // task.
          profile->Sync(reply->PlayerMeta);
          return;
        }
        Log::Warn("StartResearchMetaTechnologyResponse is " + Common::IO::Serialize::EnumName(reply->Result));
        ShowFailed();
      }));
}

// Nothing is ended here. Once the synced profile no longer lists the research, DropEndedElsewhere
// cancels its task and announces the end if the technology is owned.
void MetaTechnologiesAdapter::SpeedUpResearchTechnology(TechnologyEnum technology) {
  if (Offline()) return;
  auto request = std::make_shared<Wire::SpeedUpResearchMetaTechnologyRequest>();
  request->Technology = technology;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::SpeedUpResearchMetaTechnology, request,
      Api::MetaServerApi::OnSuccess<Wire::SpeedUpResearchMetaTechnologyResponse>(
          [this](const auto& reply) { profile->Sync(reply->PM); }));
}

// The order matters: ownership is written first, so listeners and the badge see the technology as
// owned. The task entry goes before the profile is fetched, so the sync that follows finds nothing
// to drop and does not announce the same end again. An end that had no task, from the next-frame
// path, passes through as well.
void MetaTechnologiesAdapter::OnEndResearchTechnology(TechnologyEnum technology) {
  UpdateProfileTechs(technology);
  if (const auto* task = scheduledTasks.Find(technology)) {
    auto held = *task;
    scheduledTasks.Remove(technology);
    if (held->Scheduled()) taskApi->Cancel(held);
  }
  if (updatePlayerMeta) updatePlayerMeta();
  Events.Fire(MetaTechnologyEventType::EndResearchTechnology, technology);
  SetIsTechAvailableToPurchasePresent();
}

// Changes both the observable lists and the PlayerMeta record. StartCheck reads only the record,
// so without that half the technologies that depend on this one would still count as locked until
// the next sync. The membership tests make a repeated call add nothing twice.
void MetaTechnologiesAdapter::UpdateProfileTechs(TechnologyEnum technology) {
  if (!profile->OpenedTechnologies.Contains(technology)) profile->OpenedTechnologies.Add(technology);
  const auto ofTechnology = [technology](const Research& r) { return r && r->Technology == technology; };
  if (const auto& meta = profile->PlayerMeta.Get()) {
    if (std::find(meta->Technologies.begin(), meta->Technologies.end(), technology) == meta->Technologies.end())
      meta->Technologies.push_back(technology);
    std::erase_if(meta->ResearchingTechnology, ofTechnology);
  }
  // Walks backwards because RemoveAt shifts the later elements down: with matches at 1 and 2,
  // removing 2 leaves 1 in place, while a forward walk would skip the second.
  for (int i = profile->ResearchingTechnologies.Count() - 1; i >= 0; --i) {
    if (ofTechnology(profile->ResearchingTechnologies[i])) profile->ResearchingTechnologies.RemoveAt(i);
  }
  profile->DirtySet();
}

// PlayerMeta is dereferenced untested, so the profile must be loaded before this or either
// question below is asked. The result starts as Ok and the rules overwrite it with the reason for
// a refusal.
std::int32_t MetaTechnologiesAdapter::StartCheck(TechnologyEnum technology) const {
  const auto& meta = presetsHolder->MetaGameSettings.Get();
  const auto& buildings = presetsHolder->MetaBuildingsSettings.Get();
  if (!meta || !buildings) throw std::logic_error("meta and buildings settings are not loaded");
  Result result = Result::Ok;
  Rules::ValidateStartResearchMetaTechnology(*profile->PlayerMeta.Get(), *meta, *buildings, technology, result);
  return static_cast<std::int32_t>(result);
}

bool MetaTechnologiesAdapter::IsTechnologyAvailable(TechnologyEnum technology) const {
  const auto result = static_cast<Result>(StartCheck(technology));
  return result == Result::Ok || result == Result::ExistTechnology;
}

// Not the opposite of IsTechnologyAvailable: for a refusal other than these two, both return
// false.
bool MetaTechnologiesAdapter::IsTechnologyLocked(TechnologyEnum technology) const {
  const auto result = static_cast<Result>(StartCheck(technology));
  return result == Result::NoParentTechnology || result == Result::LowFortressLevel;
}

std::vector<MetaTechnologiesAdapter::TechnologyEnum> MetaTechnologiesAdapter::GetAvailableToPurchaseTechnologies() const {
  const auto& settings = presetsHolder->MetaGameSettings.Get();
  std::vector<TechnologyEnum> found;
  // Before the settings are loaded nothing is offered (the badge stays off).
  if (!settings || !presetsHolder->MetaBuildingsSettings.Get()) return found;
  std::vector<TechnologyEnum> values;
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<TechnologyEnum>().Entries) values.push_back(e.Value);
  // Enum entries need not be listed in value order, so the sort is what guarantees the order of
  // the result.
  std::sort(values.begin(), values.end());
  for (const TechnologyEnum technology : values) {
    if (technology == TechnologyEnum::None || technology == TechnologyEnum::Default) continue;
    if (profile->OpenedTechnologies.Contains(technology)) continue;
    const auto& running = profile->ResearchingTechnologies;
    if (std::any_of(running.begin(), running.end(), [&](const Research& r) { return r && r->Technology == technology; })) continue;
    const auto* entry = settings->Technologies.Find(technology);
    // One coordinate at the limit is enough to leave a technology out: X 10000 with Y 0 is
    // skipped, X 9999 with Y 0 stays.
    if (entry == nullptr || !*entry || (*entry)->X >= UNUSED_TECH_COORDINATE || (*entry)->Y >= UNUSED_TECH_COORDINATE) continue;
    // Asks for locked rather than not available, so a technology refused for another reason is
    // still offered; its price is compared with the player's hammers only in
    // SetIsTechAvailableToPurchasePresent.
    if (IsTechnologyLocked(technology)) continue;
    found.push_back(technology);
  }
  return found;
}

std::vector<std::int32_t> MetaTechnologiesAdapter::GetNotPurchasedTechnologiesCosts() const {
  std::vector<std::int32_t> costs;
  const auto& settings = presetsHolder->MetaGameSettings.Get();
  // `settings` needs no null test here: without settings the list is empty and the body does not
  // run.
  for (const TechnologyEnum technology : GetAvailableToPurchaseTechnologies()) {
    const auto* entry = settings->Technologies.Find(technology);
    if (entry != nullptr && *entry) costs.push_back((*entry)->Cost);
  }
  return costs;
}

// Until the first laboratory research of the tutorial is completed the badge stays off, whatever
// is affordable. Nothing here watches Hammers, so a change of the balance alone does not refresh
// it.
void MetaTechnologiesAdapter::SetIsTechAvailableToPurchasePresent() {
  if (!profile->CompletedTutorial.Contains(Tutorial::LabTech1stResearch)) {
    IsTechAvailableToPurchasePresent.Set(false);
    return;
  }
  const auto costs = GetNotPurchasedTechnologiesCosts();
  const std::int32_t hammers = profile->Hammers.Get();
  // A price equal to the balance counts: with costs 300 and 500, 300 hammers turn the badge on and
  // 299 leave it off. An empty list gives false.
  IsTechAvailableToPurchasePresent.Set(std::any_of(costs.begin(), costs.end(), [&](std::int32_t c) { return c <= hammers; }));
}

// The registry fills the fields InjectFields lists only for a registered class.
TORVANE_INJECT(MetaTechnologiesAdapter, void);

}  // namespace Torvane::Core::Adapters
