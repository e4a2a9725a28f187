// The research adapter: the laboratory's questions over a small technology tree, the end of each
// running research on the device clock (a fixed-step engine drives the scheduler, the device
// clock is a variable), and the laboratory's requests against the real meta server with two
// accounts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "MetaAdapterTestSupport.h"
#include "MetaServerHarness.h"
#include "app/StringHelper.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "platform/Engine.h"
#include "platform/MainThread.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace Torvane::Core::Adapters {
namespace {

using Testing::RecordingLog;
using Testing::ShippedPresets;
namespace MG = CommonsEntity::MetaGame;
namespace GS = CommonsEntity::GameSettings;
using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Tutorial = MG::Tutorial::TutorialType;
using Event = MetaTechnologyEventType;
using Common::DateTime;
using Common::TimeSpan;

std::shared_ptr<GS::Meta::MetaTechnologySettings> TechRow(Tech id, std::int32_t cost, std::int32_t seconds, Tech parent,
                                                          float x = 1.0f) {
  auto row = std::make_shared<GS::Meta::MetaTechnologySettings>();
  row->Id = id;
  row->Cost = cost;
  row->ResearchingTechnologyTimeSeconds = seconds;
  row->Parents = {parent};
  row->X = x;
  row->Y = 1.0f;
  return row;
}

// Fishing (5 hammers, a minute) and Sailing after it, Trawlers at fortress level 1, Juggernaut
// outside the tree (X = 10000). Nothing else has settings.
struct SmallTree {
  PresetsHolder presets;
  SmallTree() {
    auto meta = std::make_shared<GS::Meta::MetaGameSettings>();
    meta->Technologies.Add(Tech::Fishing, TechRow(Tech::Fishing, 5, 60, Tech::Default));
    meta->Technologies.Add(Tech::Sailing, TechRow(Tech::Sailing, 8, 120, Tech::Fishing));
    meta->Technologies.Add(Tech::Trawlers, TechRow(Tech::Trawlers, 3, 60, Tech::Default));
    meta->Technologies.Add(Tech::Juggernaut, TechRow(Tech::Juggernaut, 1, 60, Tech::Default, 10000.0f));
    presets.MetaGameSettings.Set(meta);
    auto buildings = std::make_shared<GS::MetaBuildings::MetaBuildingsSettings>();
    auto level0 = std::make_shared<GS::MetaBuildings::MetaBuildingsFortressLevelSettings>();
    level0->UnlockAvailableTechnologies = {Tech::Fishing, Tech::Sailing, Tech::Juggernaut};
    auto level1 = std::make_shared<GS::MetaBuildings::MetaBuildingsFortressLevelSettings>();
    level1->UnlockAvailableTechnologies = {Tech::Trawlers};
    buildings->Fortress->Levels = {level0, level1};
    presets.MetaBuildingsSettings.Set(buildings);
  }
};

// The adapter over a profile that owns Default, a device clock an hour behind the server's, a
// scheduler on a one-second fixed-step engine and the main-thread queue.
struct Lab {
  SmallTree tree;
  Profile profile;
  std::int64_t deviceTicks = DateTime(2026, 1, 1).Ticks();
  Api::SynchronizedTime time{nullptr, [this] { return deviceTicks; }};
  Platform::Engine engine{Platform::EngineOptions{
      std::filesystem::temp_directory_path() / ("torvane-research-tests-" + std::to_string(::getpid())), 1.0f}};
  TaskApi tasks;
  ThreadsApi threads;
  MetaTechnologiesAdapter lab;
  int serverFetches = 0;
  std::vector<std::pair<Event, Tech>> events;

  Lab() {
    Platform::MainThread::Record();
    time.KeepTime();
    time.SynchronizeWithTime(deviceTicks + 3600 * TimeSpan::TicksPerSecond);
    profile.presetsHolder = &tree.presets;
    profile.OpenedTechnologies.Add(Tech::Default);
    profile.PlayerMeta.Get()->Technologies = {Tech::Default};
    lab.profile = &profile;
    lab.presetsHolder = &tree.presets;
    lab.taskApi = &tasks;
    lab.threadsApi = &threads;
    lab.synchronizedTime = &time;
    lab.updatePlayerMeta = [this] { ++serverFetches; };
    lab.Events.AddListener([this](const Event& e, const Tech& t) { events.emplace_back(e, t); });
  }
  // A research of the technology started that many seconds ago on the server clock.
  std::shared_ptr<MG::ResearchTechnology> Running(Tech technology, std::int64_t secondsAgo) {
    auto research = std::make_shared<MG::ResearchTechnology>();
    research->Technology = technology;
    research->StartDate = time.GetSynchronizedTime() - TimeSpan(secondsAgo * TimeSpan::TicksPerSecond);
    return research;
  }
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame();
      tasks.Update();
      threads.Update();
    }
  }
  bool Owns(Tech t) {
    const auto& owned = profile.PlayerMeta.Get()->Technologies;
    return profile.OpenedTechnologies.Contains(t) && std::find(owned.begin(), owned.end(), t) != owned.end();
  }
};

TEST(ResearchQuestions, WhatTheLaboratoryOffersAndTheBadge) {
  struct Case {
    const char* name;
    std::vector<Tech> owned;
    std::int32_t fortressLevel;
    std::int32_t hammers;
    bool tutorialDone;
    std::vector<Tech> offered;
    bool badge;
  };
  const std::vector<Case> cases = {
      {"new player: parents and fortress lock the rest, outside the tree never", {}, 0, 5, true, {Tech::Fishing}, true},
      {"one hammer short", {}, 0, 4, true, {Tech::Fishing}, false},
      {"tutorial step missing", {}, 0, 99, false, {Tech::Fishing}, false},
      {"parent owned, fortress raised", {Tech::Fishing}, 1, 3, true, {Tech::Sailing, Tech::Trawlers}, true},
      {"all owned", {Tech::Fishing, Tech::Sailing, Tech::Trawlers}, 1, 99, true, {}, false},
  };
  for (const Case& c : cases) {
    Lab f;
    for (Tech t : c.owned) {
      f.profile.OpenedTechnologies.Add(t);
      f.profile.PlayerMeta.Get()->Technologies.push_back(t);
    }
    f.profile.PlayerMeta.Get()->MetaBuildings->Fortress->Level = c.fortressLevel;
    f.profile.Hammers.Set(c.hammers);
    if (c.tutorialDone) f.profile.CompletedTutorial.Add(Tutorial::LabTech1stResearch);
    EXPECT_EQ(f.lab.GetAvailableToPurchaseTechnologies(), c.offered) << c.name;
    f.lab.SetIsTechAvailableToPurchasePresent();
    EXPECT_EQ(f.lab.IsTechAvailableToPurchasePresent.Get(), c.badge) << c.name;
  }

  {
    Lab f;  // settings not loaded yet (a sync before they arrive): nothing offered, no badge
    f.profile.CompletedTutorial.Add(Tutorial::LabTech1stResearch);
    f.tree.presets.MetaBuildingsSettings.Set(nullptr);
    EXPECT_TRUE(f.lab.GetAvailableToPurchaseTechnologies().empty());
    f.lab.SetIsTechAvailableToPurchasePresent();
    EXPECT_FALSE(f.lab.IsTechAvailableToPurchasePresent.Get());
    EXPECT_THROW(f.lab.IsTechnologyLocked(Tech::Fishing), std::logic_error);
  }

  // Available: could be started or owned; locked: parents or fortress missing; neither: short of
  // hammers or already running.
  struct Check {
    Tech technology;
    std::int32_t hammers;
    bool running;
    bool available;
    bool locked;
  };
  for (const Check& k : {Check{Tech::Default, 0, false, true, false}, Check{Tech::Fishing, 5, false, true, false},
                         Check{Tech::Fishing, 4, false, false, false}, Check{Tech::Fishing, 5, true, false, false},
                         Check{Tech::Sailing, 99, false, false, true}, Check{Tech::Trawlers, 99, false, false, true}}) {
    Lab f;
    f.profile.PlayerMeta.Get()->Hammers = k.hammers;
    if (k.running) {
      f.profile.ResearchingTechnologies.Add(f.Running(k.technology, 0));
      f.profile.PlayerMeta.Get()->ResearchingTechnology = {f.profile.ResearchingTechnologies[0]};
      EXPECT_TRUE(f.lab.GetAvailableToPurchaseTechnologies().empty());  // a running research is not offered
    }
    const std::string name = std::to_string(static_cast<int>(k.technology)) + " hammers " + std::to_string(k.hammers);
    EXPECT_EQ(f.lab.IsTechnologyAvailable(k.technology), k.available) << name;
    EXPECT_EQ(f.lab.IsTechnologyLocked(k.technology), k.locked) << name;
  }
}

// The server's clock is an hour ahead of the device's: the end is reached on the device clock.
TEST(ResearchEnd, ARunningResearchEndsAtItsEndOnTheDeviceClockOnce) {
  Lab f;
  f.profile.ResearchingTechnologies.Add(f.Running(Tech::Fishing, 10));
  f.profile.PlayerMeta.Get()->ResearchingTechnology = {f.profile.ResearchingTechnologies[0]};
  f.lab.Start();
  ASSERT_EQ(f.lab.ScheduledTasks().Count(), 1);
  EXPECT_FALSE(f.lab.ScheduledTasks().Find(Tech::Fishing)->get()->AllowCancelWithOther);
  EXPECT_EQ(f.events, (std::vector<std::pair<Event, Tech>>{{Event::StartResearchTechnology, Tech::Fishing}}));

  // A sync that lists the same research again schedules nothing more.
  const auto research = f.profile.ResearchingTechnologies[0];
  f.profile.ResearchingTechnologies.Clear();
  f.profile.ResearchingTechnologies.Add(research);
  EXPECT_EQ(f.tasks.GetSheduledTasksCount(), 1);
  EXPECT_EQ(f.events.size(), 1u);

  f.Seconds(49);
  EXPECT_FALSE(f.Owns(Tech::Fishing));
  EXPECT_EQ(f.serverFetches, 0);
  f.Seconds(2);
  EXPECT_TRUE(f.Owns(Tech::Fishing));
  EXPECT_EQ(f.profile.ResearchingTechnologies.Count(), 0);
  EXPECT_TRUE(f.profile.PlayerMeta.Get()->ResearchingTechnology.empty());
  EXPECT_EQ(f.serverFetches, 1);
  EXPECT_TRUE(f.lab.ScheduledTasks().Count() == 0);
  EXPECT_EQ(f.events.back(), std::make_pair(Event::EndResearchTechnology, Tech::Fishing));
  f.Seconds(100);
  EXPECT_EQ(f.serverFetches, 1);
}

TEST(ResearchEnd, OneThatEndedWhileTheGameWasClosedEndsAtTheNextFrameWithoutATask) {
  Lab f;
  f.profile.CompletedTutorial.Add(Tutorial::LabTech1stResearch);
  f.profile.Hammers.Set(8);
  f.profile.ResearchingTechnologies.Add(f.Running(Tech::Fishing, 61));
  f.lab.Start();
  EXPECT_TRUE(f.lab.ScheduledTasks().Count() == 0);
  EXPECT_EQ(f.tasks.GetSheduledTasksCount(), 0);
  EXPECT_FALSE(f.Owns(Tech::Fishing));
  f.threads.Update();
  EXPECT_TRUE(f.Owns(Tech::Fishing));
  EXPECT_EQ(f.serverFetches, 1);
  EXPECT_EQ(f.events, (std::vector<std::pair<Event, Tech>>{{Event::EndResearchTechnology, Tech::Fishing}}));
  EXPECT_TRUE(f.lab.IsTechAvailableToPurchasePresent.Get());  // Sailing (8) is open now

  try {
    f.lab.LaunchTask(f.Running(Tech::Banks, 0));
    ADD_FAILURE() << "a technology without settings was scheduled";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Tech settings not found");
  }
}

// Offline (no server clock or client) the adapter starts, times nothing and refuses the
// laboratory's requests with the failure toast; connected later, the running research gets its
// task; let go of the server again, the task goes and nothing more is timed.
TEST(ResearchOffline, StartsIdleRefusesRequestsAndTimesTheResearchOnceConnected) {
  RecordingLog log;
  Lab f;
  f.lab.synchronizedTime = nullptr;
  std::vector<std::int32_t> toasts;
  f.lab.showToast = [&](std::int32_t key) { toasts.push_back(key); };
  f.profile.ResearchingTechnologies.Add(f.Running(Tech::Fishing, 10));
  f.lab.Start();
  EXPECT_EQ(f.lab.ScheduledTasks().Count(), 0);
  f.lab.StartResearchTechnology(Tech::Sailing);
  f.lab.SpeedUpResearchTechnology(Tech::Fishing);
  EXPECT_EQ(toasts, (std::vector<std::int32_t>{StringHelper::Hash("TXT_FAILED"), StringHelper::Hash("TXT_FAILED")}));
  EXPECT_EQ(log.warnings.size(), 2u);
  f.profile.ResearchingTechnologies.Add(f.Running(Tech::Trawlers, 10));
  EXPECT_EQ(f.lab.ScheduledTasks().Count(), 0);

  MetaTests::TestThreads threads;
  Api::MetaServerApi api(std::make_shared<Api::HttpMetaTransport>("http://127.0.0.1:9/"), threads);
  f.lab.Connect(api, f.time);
  EXPECT_EQ(f.lab.ScheduledTasks().Count(), 2);
  f.lab.Connect(api, f.time);  // again: nothing twice
  EXPECT_EQ(f.tasks.GetSheduledTasksCount(), 2);

  f.lab.Disconnect();
  EXPECT_EQ(f.lab.ScheduledTasks().Count(), 0);
  EXPECT_EQ(f.tasks.GetSheduledTasksCount(), 0);
  f.Seconds(120);
  EXPECT_FALSE(f.Owns(Tech::Fishing));
  EXPECT_EQ(f.serverFetches, 0);
  threads.Shutdown();
}

// One account with the adapter over its profile.
struct Player : Testing::ServerAccount {
  explicit Player(const MetaTests::ServerProcess& server) : ServerAccount(server) {
    lab.profile = &profile;
    lab.presetsHolder = &ShippedPresets();
    lab.taskApi = &tasks;
    lab.threadsApi = &threads;
    lab.synchronizedTime = &client.time;
    lab.metaServerApi = &client.api;
    lab.views = &views;
    lab.showToast = [this](std::int32_t key) { toasts.push_back(key); };
  }
  TaskApi tasks;
  ThreadsApi threads;
  MetaTechnologiesAdapter lab;
};

class ResearchOnServer : public MetaTests::ClockedServerTest {};

// The laboratory's requests on the real server: a refused start changes nothing and says so; a
// second account cannot speed up the first's research; a started research gets its end task
// from the synced profile, and a paid speed-up owns it.
TEST_F(ResearchOnServer, StartsAndSpeedUpsAreTheServersAndOneAccountsOnly) {
  namespace W = Api::Wire;
  RecordingLog log;
  Platform::MainThread::Record();
  Player a(*server), b(*server);
  for (Player* p : {&a, &b}) p->Give<W::AddHammersRequest, W::AddHammersResponse>("AddHammers", 1000);
  // Berserker opens at fortress level 3.
  for (int i = 0; i < 3; ++i) {
    auto up = std::make_shared<W::UpgradeMetaBuildingRequest>();
    up->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
    a.Developer<W::UpgradeMetaBuildingResponse>("CheatUpgradeMetaBuilding", up);
  }
  a.SyncFromServer();
  a.lab.Start();
  const auto before = a.profile.PlayerMeta.Get();
  const int syncs = a.syncs;

  a.lab.StartResearchTechnology(Tech::Fishing);  // owned already
  a.WaitForCall();
  EXPECT_EQ(a.toasts, std::vector<std::int32_t>{StringHelper::Hash("TXT_FAILED")});
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_TRUE(log.warnings[0].starts_with("StartResearchMetaTechnologyResponse is ")) << log.warnings[0];
  EXPECT_EQ(a.syncs, syncs);
  EXPECT_EQ(a.profile.PlayerMeta.Get(), before);
  EXPECT_EQ(a.profile.ResearchingTechnologies.Count(), 0);

  a.lab.StartResearchTechnology(Tech::Berserker);
  EXPECT_FALSE(a.WaitForCall().ServerError);
  ASSERT_EQ(a.profile.ResearchingTechnologies.Count(), 1);
  EXPECT_EQ(a.profile.ResearchingTechnologies[0]->Technology, Tech::Berserker);
  EXPECT_EQ(a.profile.Hammers.Get(), before->Hammers - 300);
  EXPECT_NE(a.lab.ScheduledTasks().Find(Tech::Berserker), nullptr);
  EXPECT_EQ(a.toasts.size(), 1u);

  b.Give<W::AddGemsRequest, W::AddGemsResponse>("AddGems", 100);
  b.SyncFromServer();
  const auto bBefore = b.profile.PlayerMeta.Get();
  b.lab.SpeedUpResearchTechnology(Tech::Berserker);
  auto& refused = b.WaitForCall();
  ASSERT_TRUE(refused.ServerError);
  EXPECT_EQ(refused.ServerError->Status, Api::ErrorApiCodeEnum::ErrorParams);
  EXPECT_EQ(b.profile.PlayerMeta.Get(), bBefore);
  EXPECT_EQ(b.profile.Gems.Get(), 100);
  a.SyncFromServer();
  ASSERT_EQ(a.profile.ResearchingTechnologies.Count(), 1);
  EXPECT_FALSE(a.profile.OpenedTechnologies.Contains(Tech::Berserker));

  // The paid speed-up ends it at once: owned, its end task gone (it would fetch again later).
  a.Give<W::AddGemsRequest, W::AddGemsResponse>("AddGems", 100);
  std::vector<Tech> ended;
  a.lab.Events.AddListener([&](const Event& e, const Tech& t) {
    if (e == Event::EndResearchTechnology) ended.push_back(t);
  });
  a.lab.SpeedUpResearchTechnology(Tech::Berserker);
  EXPECT_FALSE(a.WaitForCall().ServerError);
  EXPECT_TRUE(a.profile.OpenedTechnologies.Contains(Tech::Berserker));
  EXPECT_EQ(a.profile.ResearchingTechnologies.Count(), 0);
  EXPECT_LT(a.profile.Gems.Get(), 100);
  EXPECT_EQ(ended, std::vector<Tech>{Tech::Berserker});
  EXPECT_EQ(a.lab.ScheduledTasks().Count(), 0);
  EXPECT_EQ(a.tasks.GetSheduledTasksCount(), 0);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
