// The meta buildings adapter: the level queries over small settings, the upgrade checker, the
// upgrade timers on a fake server clock, and the upgrade commands and timer syncs against the
// real meta server with two accounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "MetaServerHarness.h"
#include "app/StringHelper.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/MetaBuildingsUpgradeOpportunityChecker.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "platform/MainThread.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace Torvane::Core::Adapters {
namespace {

using Testing::RecordingLog;
using Testing::ShippedPresets;
namespace MG = CommonsEntity::MetaGame;
namespace MB = CommonsEntity::GameSettings::MetaBuildings;
using Building = MetaBuildingsAdapter::BuildingType;
using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Content = MG::Enums::UnlockContentTypeEnum;
using Common::DateTime;
using Common::TimeSpan;

// Ten fortress rows (territory 1 up to level 2, then 2; champion slots = level; Sailing at level
// 4), three harbour rows (power 10, 20, 30), two ship rows (3 and 4 deck slots).
std::shared_ptr<MB::MetaBuildingsSettings> SmallBuildings() {
  auto s = std::make_shared<MB::MetaBuildingsSettings>();
  for (int level = 0; level < 10; ++level) {
    auto row = std::make_shared<MB::MetaBuildingsFortressLevelSettings>();
    row->TerritorySlots = level < 3 ? 1 : 2;
    row->UnlockChampDeckSlots = level;
    if (level == 4) row->UnlockAvailableTechnologies = {Tech::Sailing};
    s->Fortress->Levels.push_back(row);
  }
  for (int power : {10, 20, 30}) {
    auto row = std::make_shared<MB::MetaBuildingsHarborLevelSettings>();
    row->UnlockPowerValue = power;
    s->Harbor->Levels.push_back(row);
  }
  for (int slots : {3, 4}) {
    auto row = std::make_shared<MB::MetaBuildingsShipLevelSettings>();
    row->UnlockSlotsCount = slots;
    s->Ship->Levels.push_back(row);
  }
  return s;
}

struct Base {
  PresetsHolder presets;
  Profile profile;
  MetaBuildingsAdapter buildings;
  Base() {
    presets.MetaBuildingsSettings.Set(SmallBuildings());
    profile.presetsHolder = &presets;
    buildings.presets = &presets;
    buildings.profile = &profile;
  }
  void Levels(int fortress, int harbour, int ship) {
    auto& m = *profile.PlayerMeta.Get()->MetaBuildings;
    m.Fortress->Level = fortress;
    m.Harbor->Level = harbour;
    m.Ship->Level = ship;
  }
};

TEST(MetaBuildingsQueries, LevelsAndWhatTheyUnlock) {
  RecordingLog log;
  Base f;
  const auto& rows = f.presets.MetaBuildingsSettings.Get()->Fortress->Levels;
  EXPECT_EQ(f.buildings.GetFortressLevelSettings(-1), rows.front());
  EXPECT_EQ(f.buildings.GetFortressLevelSettings(99), rows.back());
  EXPECT_EQ(f.buildings.GetMaximunFortressLevel(), 10);
  EXPECT_EQ(f.buildings.GetRequiredFortressLevelForTechnologyResearch(Tech::Sailing), 4);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(f.buildings.GetRequiredFortressLevelForTechnologyResearch(Tech::Banks), 10);
  EXPECT_EQ(log.errors, std::vector<std::string>{"Required fortress level for metatech research not found"});
  EXPECT_EQ(f.buildings.GetSummonBarAvaliableSlotsNumberAtMaximumFortressLevel(), 9);
  EXPECT_EQ(f.buildings.GetMaximumDeckPower(), 30);

  struct Case {
    int fortress, harbour, ship;
    bool fortressMax, harbourMax, shipMax;
    std::optional<std::int32_t> nextLand;
    std::int32_t champSlots, power, deckSlots;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, false, false, false, 3, 0, 10, 3},
      {2, 1, 1, false, false, true, 3, 2, 20, 4},
      {3, 2, 0, false, true, false, std::nullopt, 3, 30, 3},
      {8, 0, 0, false, false, false, std::nullopt, 8, 10, 3},
      {9, 0, 0, true, false, false, std::nullopt, 9, 10, 3},
  };
  for (const Case& c : cases) {
    f.Levels(c.fortress, c.harbour, c.ship);
    const std::string name = "fortress " + std::to_string(c.fortress);
    EXPECT_EQ(f.buildings.GetCurrentFortressLevel(), c.fortress) << name;
    EXPECT_EQ(f.buildings.IsMaxLevelReached(Building::Fortress), c.fortressMax) << name;
    EXPECT_EQ(f.buildings.IsMaxLevelReached(Building::Harbor), c.harbourMax) << name;
    EXPECT_EQ(f.buildings.IsMaxLevelReached(Building::Ship), c.shipMax) << name;
    EXPECT_TRUE(f.buildings.IsMaxLevelReached(Building::None)) << name;
    EXPECT_EQ(log.warnings.back(), "No max level reached found");
    log.errors.clear();
    EXPECT_EQ(f.buildings.GetNextLandUnlockFortressLevel(), c.nextLand) << name;
    EXPECT_EQ(log.errors, c.nextLand ? std::vector<std::string>{}
                                     : std::vector<std::string>{"No required fortress level for unlock land found"})
        << name;
    EXPECT_EQ(f.buildings.GetSummonBarAvaliableSlotsNumber(), c.champSlots) << name;
    EXPECT_EQ(f.buildings.GetDeckPowerForCurrentLevel(), c.power) << name;
    EXPECT_EQ(f.buildings.GetUnlockedDeckSlotsForCurrentShipLevel(), c.deckSlots) << name;
  }
}

TEST(MetaBuildingsChecker, EachRequirementAndWhatAsksNothing) {
  struct Case {
    const char* name;
    std::function<void(MB::MetaBuildingsUpgradeSettings&)> require;
    bool open;
  };
  const std::vector<Case> cases = {
      {"None entries and zero prices ask nothing",
       [](auto& u) {
         u.RequirementTechnologies = {Tech::None};
         u.RequirementUnlockedContents = {Content::None};
       },
       true},
      {"owned technology and content, levels met, exact prices",
       [](auto& u) {
         u.RequirementTechnologies = {Tech::Fishing};
         u.RequirementUnlockedContents = {static_cast<Content>(1)};
         u.RequirementShipLevel = 1;
         u.RequirementHarborLevel = 2;
         u.RequirementFortressLevel = 3;
         u.GoldPrice = 50;
         u.HammersPrice = 7;
       },
       true},
      {"technology not owned", [](auto& u) { u.RequirementTechnologies = {Tech::Fishing, Tech::Sailing}; }, false},
      {"content missing", [](auto& u) { u.RequirementUnlockedContents = {static_cast<Content>(2)}; }, false},
      {"ship too low", [](auto& u) { u.RequirementShipLevel = 2; }, false},
      {"harbour too low", [](auto& u) { u.RequirementHarborLevel = 3; }, false},
      {"fortress too low", [](auto& u) { u.RequirementFortressLevel = 4; }, false},
      {"gold short", [](auto& u) { u.GoldPrice = 51; }, false},
      {"hammers short", [](auto& u) { u.HammersPrice = 8; }, false},
  };
  Base f;
  f.Levels(3, 2, 1);
  auto& meta = *f.profile.PlayerMeta.Get();
  meta.Gold = 50;
  meta.Hammers = 7;
  meta.UnlockContents.Add(static_cast<Content>(1));
  f.profile.OpenedTechnologies.Add(Tech::Fishing);
  for (const Case& c : cases) {
    auto upgrade = std::make_shared<MB::MetaBuildingsUpgradeSettings>();
    c.require(*upgrade);
    EXPECT_EQ(MetaBuildingsUpgradeOpportunityChecker(upgrade, &f.profile).IsUpgradeAvaliable(), c.open) << c.name;
  }
}

// A harbour upgrade that ends in 90 seconds of server time; the device clock is an hour behind.
// Offline the adapter starts with no timer and refuses an upgrade with the failure toast; once
// connected a running upgrade gets one timer at its end; let go of the server, the timer goes.
TEST(MetaBuildingsTimers, ARunningUpgradeGetsOneTimerAtItsEndOnceConnected) {
  RecordingLog log;
  Base f;
  std::int64_t deviceTicks = DateTime(2026, 1, 1).Ticks();
  Api::SynchronizedTime time(nullptr, [&] { return deviceTicks; });
  time.KeepTime();
  time.SynchronizeWithTime(deviceTicks + 3600 * TimeSpan::TicksPerSecond);
  TaskApi tasks;
  MetaTests::TestThreads threads;  // the server is never asked: no end passes
  Api::MetaServerApi api(std::make_shared<Api::HttpMetaTransport>("http://127.0.0.1:9/"), threads);
  f.buildings.taskApi = &tasks;
  std::vector<std::int32_t> toasts;
  f.buildings.showToast = [&](std::int32_t key) { toasts.push_back(key); };
  auto meta = std::make_shared<MG::PlayerMeta>(*f.profile.PlayerMeta.Get());
  meta->MetaBuildings = std::make_shared<MG::MetaBuildings::MetaBuildingsEntity>(*meta->MetaBuildings);
  meta->MetaBuildings->Harbor = std::make_shared<MG::MetaBuildings::MetaBuilding>();
  meta->MetaBuildings->Harbor->IsUpgradeNow = true;
  meta->MetaBuildings->Harbor->DateEndUpgrade = time.GetSynchronizedTime() + TimeSpan(90 * TimeSpan::TicksPerSecond);
  f.profile.PlayerMeta.Set(meta);

  f.buildings.Start();
  EXPECT_TRUE(f.buildings.UpgradeTasks().empty());
  f.buildings.OnStartUpgradeRequest(Building::Fortress);
  EXPECT_EQ(toasts, std::vector<std::int32_t>{StringHelper::Hash("TXT_FAILED")});
  EXPECT_EQ(log.warnings.size(), 1u);

  f.buildings.Connect(api, time);
  ASSERT_EQ(f.buildings.UpgradeTasks().size(), 1u);
  const auto& task = f.buildings.UpgradeTasks().at(Building::Harbor);
  EXPECT_NEAR(task->TimeLeft(), 90.0f, 0.01f);
  EXPECT_EQ(task->RepeatCount, 0);
  EXPECT_FALSE(task->AllowCancelWithOther);
  // Two more syncs while it runs record no second timer.
  f.profile.Sync(meta);
  f.profile.Sync(meta);
  EXPECT_EQ(f.buildings.UpgradeTasks().size(), 1u);
  EXPECT_EQ(tasks.GetSheduledTasksCount(), 1);

  f.buildings.Disconnect();
  EXPECT_TRUE(f.buildings.UpgradeTasks().empty());
  EXPECT_EQ(tasks.GetSheduledTasksCount(), 0);
}

// One account with the adapter over its profile, with gold and hammers enough for the first
// fortress levels.
struct Owner : Testing::ServerAccount {
  explicit Owner(const MetaTests::ServerProcess& server) : ServerAccount(server) {
    buildings.presets = &ShippedPresets();
    buildings.profile = &profile;
    buildings.taskApi = &tasks;
    buildings.metaServerApi = &client.api;
    buildings.synchronizedTime = &client.time;
    buildings.views = &views;
    buildings.showToast = [this](std::int32_t key) { toasts.push_back(key); };
    buildings.gemsSpent = [this](std::int32_t gems) { spent.push_back(gems); };
  }
  void Rich() {
    Give<Api::Wire::AddGoldRequest, Api::Wire::AddGoldResponse>("AddGold", 1000);
    Give<Api::Wire::AddHammersRequest, Api::Wire::AddHammersResponse>("AddHammers", 1000);
  }
  void Gems(std::int32_t value) { Give<Api::Wire::AddGemsRequest, Api::Wire::AddGemsResponse>("AddGems", value); }
  const MG::MetaBuildings::MetaBuilding& Fortress() { return *profile.PlayerMeta.Get()->MetaBuildings->Fortress; }
  TaskApi tasks;
  MetaBuildingsAdapter buildings;
  std::vector<std::int32_t> spent;
};

class MetaBuildingsOnServer : public MetaTests::ClockedServerTest {};

// A refused upgrade or speed-up leaves the profile as it was and shows the toast; the other
// account's speed-up finishes nothing of the first's; an accepted upgrade gets its timer, and its
// timer's sync after the end (server clock) shows the new level and leaves no timer.
TEST_F(MetaBuildingsOnServer, UpgradesAreTheServersAndEachAccountsOwn) {
  namespace W = Api::Wire;
  RecordingLog log;
  Platform::MainThread::Record();
  const std::int32_t failed = StringHelper::Hash("TXT_FAILED");
  Owner a(*server), b(*server);
  for (Owner* o : {&a, &b}) {
    o->SyncFromServer();
    o->buildings.Start();
  }
  const auto poor = a.profile.PlayerMeta.Get();
  a.buildings.OnStartUpgradeRequest(Building::Fortress);  // no gold for the first level
  a.WaitForCall();
  EXPECT_EQ(a.toasts, std::vector<std::int32_t>{failed});
  EXPECT_EQ(log.warnings, std::vector<std::string>{"UpgradeMetaBuildingResponse is fail"});
  EXPECT_EQ(a.profile.PlayerMeta.Get(), poor);
  EXPECT_FALSE(a.Fortress().IsUpgradeNow);
  EXPECT_TRUE(a.buildings.UpgradeTasks().empty());

  a.Rich();
  a.buildings.OnStartUpgradeRequest(Building::Fortress);
  a.WaitForCall();
  ASSERT_TRUE(a.Fortress().IsUpgradeNow);
  ASSERT_EQ(a.buildings.UpgradeTasks().size(), 1u);
  const float seconds = static_cast<float>((a.Fortress().DateEndUpgrade - a.client.time.GetSynchronizedTime()).TotalSeconds());
  EXPECT_NEAR(a.buildings.UpgradeTasks().at(Building::Fortress)->TimeLeft(), seconds, 2.0f);

  // B has gems but no upgrade running: refused, nothing of A's finishes, no gems are counted.
  b.Gems(100);
  b.SyncFromServer();
  const auto bBefore = b.profile.PlayerMeta.Get();
  b.buildings.SpeedUpUpgradeMetaBuilding(Building::Fortress, 12);
  b.WaitForCall();
  EXPECT_EQ(b.toasts, std::vector<std::int32_t>{failed});
  EXPECT_EQ(log.warnings.back(), "SpeedUpUpgradeMetaBuildingResponse is fail");
  EXPECT_EQ(b.profile.PlayerMeta.Get(), bBefore);
  EXPECT_TRUE(b.spent.empty());
  EXPECT_TRUE(a.ServerMeta()->MetaBuildings->Fortress->IsUpgradeNow);

  // A's timer: once the end has passed on the server clock, its sync shows level 1, no timer.
  MoveClock(3 * 3600);
  const int syncs = a.syncs;
  a.buildings.UpgradeTasks().at(Building::Fortress)->Action();
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return a.syncs > syncs; }));
  EXPECT_EQ(a.Fortress().Level, 1);
  EXPECT_FALSE(a.Fortress().IsUpgradeNow);
  EXPECT_TRUE(a.buildings.UpgradeTasks().empty());

  // A paid speed-up of the next level: the gems are counted, the level is the server's.
  a.buildings.OnStartUpgradeRequest(Building::Fortress);
  a.WaitForCall();
  ASSERT_TRUE(a.Fortress().IsUpgradeNow);
  a.Gems(1000);
  a.buildings.SpeedUpUpgradeMetaBuilding(Building::Fortress, 99);
  a.WaitForCall();
  EXPECT_EQ(a.Fortress().Level, 2);
  EXPECT_FALSE(a.Fortress().IsUpgradeNow);
  EXPECT_EQ(a.spent, std::vector<std::int32_t>{99});
  EXPECT_EQ(a.toasts.size(), 1u);
}

// The fortress controller on the server's clock: the remaining time and its gem price are the
// server's end less the server's now, and fall when the server's clock moves while the device's
// stands; too few gems for that price is refused here with nothing sent and nothing changed;
// with the gems the controller's price is what the accepted speed-up spends.
TEST_F(MetaBuildingsOnServer, TheFortressControllerTimesTheUpgradeOnTheServersClock) {
  RecordingLog log;
  Platform::MainThread::Record();
  Owner a(*server);
  a.Rich();
  a.SyncFromServer();
  a.buildings.Start();
  FortressController& fortress = a.buildings.GetFortressController();
  ASSERT_TRUE(fortress.IsUpgradeAvailable());
  a.buildings.OnStartUpgradeRequest(Building::Fortress);
  a.WaitForCall();
  ASSERT_TRUE(fortress.IsUpgradeNow());
  EXPECT_FALSE(fortress.IsUpgradeAvailable());
  const double full = fortress.GetRemainingUpgradeTime().TotalSeconds();
  EXPECT_NEAR(full, (a.Fortress().DateEndUpgrade - a.Fortress().DateStartUpgrade).TotalSeconds(), 2.0);
  ASSERT_GT(full, 3600 + 600);

  MoveClock(3600);
  a.client.time.Synchronize();
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return fortress.GetRemainingUpgradeTime().TotalSeconds() < full - 3000; }));
  const double left = fortress.GetRemainingUpgradeTime().TotalSeconds();
  EXPECT_NEAR(left, full - 3600, 5.0);
  const std::int32_t cost = fortress.GetSpeedUpUpgradeCostInGems();
  EXPECT_EQ(cost, std::max(1, static_cast<int>(std::lround(left)) / 60 / 10));  // the shipped rate: 10 minutes a gem

  const auto before = a.profile.PlayerMeta.Get();
  const std::size_t calls = a.views.Calls.size();
  fortress.OnSpeedUpUpgradeRequest();  // no gems yet
  EXPECT_EQ(a.toasts, std::vector<std::int32_t>{StringHelper::Hash("TXT_NOT_ENOUGH_GEMS")});
  EXPECT_EQ(a.views.Calls.size(), calls);  // no overlay: nothing was sent
  EXPECT_EQ(a.profile.PlayerMeta.Get(), before);

  a.Gems(cost);
  a.SyncFromServer();
  fortress.OnSpeedUpUpgradeRequest();
  a.WaitForCall();
  EXPECT_EQ(a.Fortress().Level, 1);
  EXPECT_FALSE(fortress.IsUpgradeNow());
  EXPECT_EQ(a.spent, std::vector<std::int32_t>{cost});
  EXPECT_EQ(a.profile.Gems.Get(), 0);
}

// A profile sync that shows an upgrade whose end has passed on the server clock asks the server
// at once; the server's answer shows it finished, and nothing more is asked.
TEST_F(MetaBuildingsOnServer, AnUpgradePastItsEndIsSyncedAtOnce) {
  namespace W = Api::Wire;
  RecordingLog log;
  Platform::MainThread::Record();
  Owner a(*server);
  a.Rich();
  auto up = std::make_shared<W::UpgradeMetaBuildingRequest>();
  up->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
  auto started = a.Developer<W::UpgradeMetaBuildingResponse>("UpgradeMetaBuilding", up);
  ASSERT_TRUE(started && started->Meta->MetaBuildings->Fortress->IsUpgradeNow);
  a.buildings.Start();

  MoveClock(3 * 3600);
  a.client.time.Synchronize();
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return a.client.time.GetSynchronizedTime() > started->Meta->MetaBuildings->Fortress->DateEndUpgrade; }));
  a.profile.Sync(started->Meta);  // the stale record: running, end passed
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return a.syncs == 2; }));
  EXPECT_EQ(a.Fortress().Level, 1);
  EXPECT_FALSE(a.Fortress().IsUpgradeNow);
  a.client.threads.PumpUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(a.syncs, 2);
  EXPECT_TRUE(a.buildings.UpgradeTasks().empty());
  EXPECT_TRUE(log.warnings.empty());
}

// The harbour (two hours) and the fortress (six) upgrade at once. Once the harbour's end has
// passed, a profile sync asks the server; its answer leaves exactly one timer, the fortress's:
// the timers dropped on the way are cancelled, so none of them syncs again later.
TEST_F(MetaBuildingsOnServer, TwoUpgradesAndTheDroppedTimersAreCancelled) {
  namespace W = Api::Wire;
  RecordingLog log;
  Platform::MainThread::Record();
  Owner a(*server);
  a.Rich();
  a.Give<W::AddGoldRequest, W::AddGoldResponse>("AddGold", 1000);
  auto request = [&](W::MetaBuildingTypeEnum type, const std::string& path) {
    auto up = std::make_shared<W::UpgradeMetaBuildingRequest>();
    up->TypeBuild = type;
    auto reply = a.Developer<W::UpgradeMetaBuildingResponse>(path, up);
    EXPECT_EQ(reply->Result, W::ResultCommonEnum::Ok) << path;
    return reply;
  };
  request(W::MetaBuildingTypeEnum::Fortress, "CheatUpgradeMetaBuilding");
  request(W::MetaBuildingTypeEnum::Fortress, "CheatUpgradeMetaBuilding");
  // The fortress's third level asks for Sailing, which a new player owns.
  request(W::MetaBuildingTypeEnum::Harbor, "UpgradeMetaBuilding");
  const auto both = request(W::MetaBuildingTypeEnum::Fortress, "UpgradeMetaBuilding")->Meta;
  ASSERT_TRUE(both->MetaBuildings->Harbor->IsUpgradeNow && both->MetaBuildings->Fortress->IsUpgradeNow);
  a.profile.Sync(both);
  a.buildings.Start();
  ASSERT_EQ(a.buildings.UpgradeTasks().size(), 2u);
  ASSERT_EQ(a.tasks.GetSheduledTasksCount(), 2);

  MoveClock(2 * 3600 + 60);
  a.client.time.Synchronize();
  ASSERT_TRUE(a.client.threads.PumpUntil(
      [&] { return a.client.time.GetSynchronizedTime() > both->MetaBuildings->Harbor->DateEndUpgrade; }));
  const int syncs = a.syncs;
  a.profile.Sync(both);  // the stale record: the harbour past its end
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return a.syncs == syncs + 2; }));
  const auto& m = *a.profile.PlayerMeta.Get()->MetaBuildings;
  EXPECT_EQ(m.Harbor->Level, 1);
  EXPECT_FALSE(m.Harbor->IsUpgradeNow);
  EXPECT_TRUE(m.Fortress->IsUpgradeNow);
  ASSERT_EQ(a.buildings.UpgradeTasks().size(), 1u);
  EXPECT_TRUE(a.buildings.UpgradeTasks().contains(Building::Fortress));
  EXPECT_EQ(a.tasks.GetSheduledTasksCount(), 1);
  EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
}  // namespace Torvane::Core::Adapters
