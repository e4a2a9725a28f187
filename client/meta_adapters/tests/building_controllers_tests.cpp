// The fortress controller and the harbour-and-ship controller over a small level table: what the
// fortress screen reads at each level, the speed-up's gem price on a fixed server clock, the
// speed-up request's gem check, and the harbour's and ship's availability flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "app/StringHelper.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/HarbourAndShipUpgradeController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"

namespace Torvane::Core::Adapters {
namespace {

using Testing::RecordingLog;
namespace MG = CommonsEntity::MetaGame;
namespace MB = CommonsEntity::GameSettings::MetaBuildings;
using Building = MetaBuildingsAdapter::BuildingType;
using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Common::DateTime;
using Common::TimeSpan;

// Takes fractions, so half a minute can be given as 0.5.
TimeSpan Minutes(double m) { return TimeSpan::FromSeconds(m * 60); }

// The upgrade part of the row stays at its defaults, so a level asks for nothing unless Table adds
// it.
std::shared_ptr<MB::MetaBuildingsHarborLevelSettings> Harbour(int power) {
  auto row = std::make_shared<MB::MetaBuildingsHarborLevelSettings>();
  row->UnlockPowerValue = power;
  return row;
}
std::shared_ptr<MB::MetaBuildingsShipLevelSettings> Ship(int slots) {
  auto row = std::make_shared<MB::MetaBuildingsShipLevelSettings>();
  row->UnlockSlotsCount = slots;
  return row;
}

// Fortress: 2, 3 and 5 territory slots, start gold 100, 150 and 400; level 1 costs 20 hammers
// and 500 gold, takes an hour and needs Sailing; level 2 costs 500 gold alone and needs the ship
// at level 1. Harbour: power 10, 15 (needs Fishing), 30. Ship: 3 and 5 slots.
std::shared_ptr<MB::MetaBuildingsSettings> Table() {
  // A row's index is its level, and its upgrade settings are the price of reaching that level: the
  // costs in row 1 are paid by a fortress at level 0. The table is built anew for each bench, so a
  // test may change its own.
  auto s = std::make_shared<MB::MetaBuildingsSettings>();
  const int slots[] = {2, 3, 5}, gold[] = {100, 150, 400};
  for (int level = 0; level < 3; ++level) {
    auto row = std::make_shared<MB::MetaBuildingsFortressLevelSettings>();
    row->TerritorySlots = slots[level];
    row->StartGold = gold[level];
    // Units get 0, 2, 4 and champions 0, 3, 6, so that beyond level 0 a mix-up of the two would
    // show.
    row->UnlockMaxLevelUnit = level * 2;
    row->UnlockMaxLevelChampion = level * 3;
    s->Fortress->Levels.push_back(row);
  }
  auto& one = *s->Fortress->Levels[1]->UpgradeSettings;
  one.HammersPrice = 20;
  one.GoldPrice = 500;
  one.TimeUpgrade = Minutes(60);
  one.RequirementTechnologies = {Tech::Sailing};
  auto& two = *s->Fortress->Levels[2]->UpgradeSettings;
  two.GoldPrice = 500;
  two.RequirementShipLevel = 1;
  s->Harbor->Levels = {Harbour(10), Harbour(15), Harbour(30)};
  auto& harbourOne = *s->Harbor->Levels[1]->UpgradeSettings;
  harbourOne.RequirementTechnologies = {Tech::Fishing};
  harbourOne.RequirementFortressLevel = 1;
  harbourOne.GoldPrice = 300;
  harbourOne.HammersPrice = 4;
  // The ship's second row has no requirement or price here; a test that needs one adds it to its
  // bench.
  s->Ship->Levels = {Ship(3), Ship(5)};
  return s;
}

// The adapter over its own presets and profile, with no server connection. The clock and the toast
// callback capture the bench's address and the adapter points at its members, so a bench must not
// be copied.
struct Bench {
  PresetsHolder presets;
  Profile profile;
  MetaBuildingsAdapter buildings;
  // The clock reads this through its callback on each request, so a test moves time forward by
  // adding ticks to it.
  std::int64_t deviceTicks = DateTime(2026, 3, 1).Ticks();
  Api::SynchronizedTime time{nullptr, [this] { return deviceTicks; }};
  std::vector<std::int32_t> toasts;

  explicit Bench(float minutesForGems = 6) {
    presets.MetaBuildingsSettings.Set(Table());
    auto meta = std::make_shared<CommonsEntity::GameSettings::Meta::MetaGameSettings>();
    meta->MetaGemsConversionRates->MinutesForGems = minutesForGems;
    presets.MetaGameSettings.Set(meta);
    profile.presetsHolder = &presets;
    buildings.presets = &presets;
    buildings.profile = &profile;
    // The server's clock is a day ahead of the device's: the controllers must read the server's.
    time.KeepTime();
    // A controller reading the device's clock would be off by 24 hours: an upgrade with 59 minutes
    // left would look like 1499 minutes and cost about 250 gems instead of 9.
    time.SynchronizeWithTime(deviceTicks + 24 * 3600 * TimeSpan::TicksPerSecond);
    buildings.synchronizedTime = &time;
    buildings.showToast = [this](std::int32_t key) { toasts.push_back(key); };
  }
  MG::MetaBuildings::MetaBuilding& Of(Building type) {
    auto& m = *profile.PlayerMeta.Get()->MetaBuildings;
    // Any type other than the fortress or the harbour falls through to the ship.
    return *(type == Building::Fortress ? m.Fortress : type == Building::Harbor ? m.Harbor : m.Ship);
  }
  void Upgrading(Building type, TimeSpan left) {
    Of(type).IsUpgradeNow = true;
    // The end is set from the server's time, so that what remains is exactly the given span. A
    // negative span makes an upgrade whose end has already passed.
    Of(type).DateEndUpgrade = time.GetSynchronizedTime() + left;
  }
};

TEST(FortressController, WhatEachLevelShows) {
  struct Case {
    int level;
    bool sailing, upgrading;
    int gold, hammers, addGold, addSlots, slots, nextUnit, nextChampion;
    double seconds;
    bool available;
  };
  // The added gold and slots are differences between neighbouring rows: from level 0, 150 - 100 =
  // 50 gold and 3 - 2 = 1 slot; from level 1, 400 - 150 = 250 and 5 - 3 = 2. At level 2 the row is
  // compared with itself, which gives 0 for both.
  const std::vector<Case> cases = {
      {0, true, false, 500, 20, 50, 1, 2, 2, 3, 3600, true},
      {0, false, false, 500, 20, 50, 1, 2, 2, 3, 3600, false},  // Sailing missing
      {0, true, true, 500, 20, 50, 1, 2, 2, 3, 3600, false},    // an upgrade runs
      {1, true, false, 500, 0, 250, 2, 3, 4, 6, 0, false},      // the ship is below level 1
      {2, true, false, 500, 0, 0, 0, 5, 4, 6, 0, false},        // the last level: next is itself
  };
  for (const Case& c : cases) {
    Bench b;
    // The controller is fetched before the level and the technology are set, so its answers have
    // to come from the profile at the time of each call.
    FortressController& f = b.buildings.GetFortressController();
    b.Of(Building::Fortress).Level = c.level;
    if (c.sailing) b.profile.OpenedTechnologies.Add(Tech::Sailing);
    if (c.upgrading) b.Upgrading(Building::Fortress, Minutes(10));
    const std::string name = "level " + std::to_string(c.level) + (c.sailing ? "" : " no Sailing") + (c.upgrading ? " upgrading" : "");
    EXPECT_EQ(f.GetCurrentFortressLevel(), c.level) << name;
    EXPECT_EQ(f.IsUpgradeNow(), c.upgrading) << name;
    EXPECT_EQ(f.GetUpgradeCostInGold(), c.gold) << name;
    EXPECT_EQ(f.GetUpgradeCostInHammers(), c.hammers) << name;
    EXPECT_EQ(f.GetAdditionalGoldForNextLevelValue(), c.addGold) << name;
    EXPECT_EQ(f.GetAdditionalTerritorySlotsForNextLevel(), c.addSlots) << name;
    // Despite its name this is the increase, not the new total: 1 at level 0, where the next level
    // has 3 slots.
    EXPECT_EQ(f.GetWillAvaliableTerritoriesNumber(), c.addSlots) << name;
    EXPECT_EQ(f.GetAvaliableTerritoriesNumber(), c.slots) << name;
    // The two maximums come from the last row and stay the same at each current level.
    EXPECT_EQ(f.GetMaxGoldValue(), 400) << name;
    EXPECT_EQ(f.GetMaxTerritoriesSlotsNumber(), 5) << name;
    EXPECT_EQ(f.GetNextLevelUnlockingMaxLevelUnit(), c.nextUnit) << name;
    EXPECT_EQ(f.GetNextLevelUnlockingMaxLevelChampion(), c.nextChampion) << name;
    EXPECT_DOUBLE_EQ(f.GetNextLevelUpgradeTimeValueInSeconds(), c.seconds) << name;
    EXPECT_EQ(f.IsUpgradeAvailable(), c.available) << name;
  }
}

// The last level's row is its own next level: met as it is, it still offers no upgrade.
TEST(FortressController, NoUpgradePastTheLastLevel) {
  Bench b;
  b.Of(Building::Fortress).Level = 2;
  b.Of(Building::Ship).Level = 1;
  b.profile.OpenedTechnologies.Add(Tech::Sailing);
  // The last row asks for the ship at level 1, and it is there, so the refusal below cannot come
  // from a missing requirement.
  EXPECT_TRUE(b.buildings.AreRequirementsMet(b.buildings.GetFortressController().GetNextLevelSettings()->UpgradeSettings));
  EXPECT_FALSE(b.buildings.GetFortressController().IsUpgradeAvailable());
  // Only the level changes, and the same ship and technology now allow the upgrade.
  b.Of(Building::Fortress).Level = 1;
  EXPECT_TRUE(b.buildings.GetFortressController().IsUpgradeAvailable());
}

// The price of the rest of the wait, on the server's clock (a day ahead of the device's).
TEST(FortressController, SpeedUpCostFollowsTheServerClock) {
  struct Case {
    float rate;
    double minutesLeft;
    int gems;
  };
  // The minutes left are divided by the rate and rounded down, with at least one gem: 59 / 6 gives
  // 9, 61 / 6 gives 10, and 3 / 6 is raised to 1. An upgrade already past its end still costs 1,
  // and a rate of 0 makes the price 0 instead of dividing by it.
  const std::vector<Case> cases = {
      {6, 59, 9}, {6, 3, 1}, {6, 0.5, 1}, {6, 61, 10}, {0, 59, 0}, {6, -5, 1},
  };
  for (const Case& c : cases) {
    Bench b(c.rate);
    b.Upgrading(Building::Fortress, Minutes(c.minutesLeft));
    FortressController& f = b.buildings.GetFortressController();
    EXPECT_NEAR(f.GetRemainingUpgradeTime().TotalSeconds(), c.minutesLeft * 60, 1e-6) << c.minutesLeft;
    EXPECT_EQ(f.GetSpeedUpUpgradeCostInGems(), c.gems) << c.rate << " " << c.minutesLeft;
  }
  // The server's clock moves on: the price falls with it.
  Bench b;
  b.Upgrading(Building::Fortress, Minutes(59));
  // Half an hour later 29 minutes are left, and 29 / 6 rounds down to 4.
  b.deviceTicks += static_cast<std::int64_t>(30 * 60) * TimeSpan::TicksPerSecond;
  EXPECT_EQ(b.buildings.GetFortressController().GetSpeedUpUpgradeCostInGems(), 4);
}

// Too few gems: the toast and nothing sent. Enough: the adapter is asked (offline here, so its
// own refusal toast shows that it was).
TEST(FortressController, SpeedUpRequestChecksTheGemsFirst) {
  // Declared before the bench, the log is destroyed after it and so stays installed for the
  // bench's whole life.
  RecordingLog log;
  Bench b;
  b.Upgrading(Building::Fortress, Minutes(59));
  FortressController& f = b.buildings.GetFortressController();
  // 59 minutes cost 9 gems, so 8 is one short, and the 9 set further down is exactly enough.
  b.profile.Gems.Set(8);
  EXPECT_FALSE(f.IsEnoughCurrencyToSpeedUp());
  f.OnSpeedUpUpgradeRequest();
  EXPECT_EQ(b.toasts, std::vector<std::int32_t>{StringHelper::Hash("TXT_NOT_ENOUGH_GEMS")});
  // Emptied so that the next check sees the second request's toast alone.
  b.toasts.clear();
  b.profile.Gems.Set(9);
  EXPECT_TRUE(f.IsEnoughCurrencyToSpeedUp());
  f.OnSpeedUpUpgradeRequest();
  EXPECT_EQ(b.toasts, std::vector<std::int32_t>{StringHelper::Hash("TXT_FAILED")});
}

TEST(HarbourAndShipUpgradeController, AvailabilityFlags) {
  RecordingLog log;
  struct Case {
    const char* name;
    int fortress, harbour, ship;
    bool fishing, harbourUpgrading;
    bool harbourFlag, shipFlag;
  };
  // The first row shows that the flag leaves prices out: the harbour costs 300 gold and 4 hammers,
  // yet it counts as available. The ship's row asks for nothing, so its flag stays up through the
  // harbour's missing technology, low fortress and running upgrade, and falls only at its last
  // level, 1.
  const std::vector<Case> cases = {
      {"requirements met, no gold or hammers", 1, 0, 0, true, false, true, true},
      {"Fishing missing", 1, 0, 0, false, false, false, true},
      {"fortress below level 1", 0, 0, 0, true, false, false, true},
      {"harbour upgrading", 1, 0, 0, true, true, false, true},
      {"harbour and ship at their last level", 1, 2, 1, true, false, false, false},
  };
  for (const Case& c : cases) {
    Bench b;
    b.Of(Building::Fortress).Level = c.fortress;
    b.Of(Building::Harbor).Level = c.harbour;
    b.Of(Building::Ship).Level = c.ship;
    if (c.fishing) b.profile.OpenedTechnologies.Add(Tech::Fishing);
    if (c.harbourUpgrading) b.Upgrading(Building::Harbor, Minutes(5));
    auto& h = b.buildings.GetHarbourAndShipUpgradeController();
    EXPECT_EQ(h.IsUpgradeAvaliable(Building::Harbor), c.harbourFlag) << c.name;
    EXPECT_EQ(h.IsUpgradeAvaliable(Building::Ship), c.shipFlag) << c.name;
    EXPECT_EQ(h.IsUpgradingNow(Building::Harbor), c.harbourUpgrading) << c.name;
  }
}

// The ship's flag over its own rows: its next level asks for the harbour at level 1.
TEST(HarbourAndShipUpgradeController, TheShipsFlagFollowsTheHarbourAndItsOwnUpgrade) {
  RecordingLog log;
  struct Case {
    const char* name;
    int harbour, ship;
    bool shipUpgrading, shipFlag, atMax;
  };
  const std::vector<Case> cases = {
      {"the harbour below level 1", 0, 0, false, false, false},
      {"the harbour at level 1", 1, 0, false, true, false},
      {"the ship upgrading", 1, 0, true, false, false},
      {"the ship at its last level", 2, 1, false, false, true},
  };
  for (const Case& c : cases) {
    Bench b;
    // Changes this bench's table alone, so the requirement does not carry over to other cases.
    b.presets.MetaBuildingsSettings.Get()->Ship->Levels[1]->UpgradeSettings->RequirementHarborLevel = 1;
    b.Of(Building::Harbor).Level = c.harbour;
    b.Of(Building::Ship).Level = c.ship;
    if (c.shipUpgrading) b.Upgrading(Building::Ship, Minutes(30));
    auto& h = b.buildings.GetHarbourAndShipUpgradeController();
    EXPECT_EQ(h.IsUpgradeAvaliable(Building::Ship), c.shipFlag) << c.name;
    // The maximum is about the level only: a ship that is upgrading or waiting for the harbour has
    // not reached it.
    EXPECT_EQ(h.IsMaxShipLevelReached(), c.atMax) << c.name;
    EXPECT_EQ(h.IsShipUpgradeNow(), c.shipUpgrading) << c.name;
  }
}

// The flags are the state of the last completed sync, not of every read.
TEST(HarbourAndShipUpgradeController, FlagsFollowEachCompletedSync) {
  RecordingLog log;
  Bench b;
  b.Of(Building::Fortress).Level = 1;
  auto& h = b.buildings.GetHarbourAndShipUpgradeController();
  // Fishing is still missing, so the flag is down to begin with.
  EXPECT_FALSE(h.isUpgradeHarbourAvaliable.Get());
  // From here the requirements are met, but neither opening the technology nor the start of a sync
  // raises the flag; the completed sync does.
  b.profile.OpenedTechnologies.Add(Tech::Fishing);
  b.profile.ProfileEvents.Fire(ProfileEventType::SyncStart, {});
  EXPECT_FALSE(h.isUpgradeHarbourAvaliable.Get());
  b.profile.ProfileEvents.Fire(ProfileEventType::SyncCompleted, {});
  EXPECT_TRUE(h.isUpgradeHarbourAvaliable.Get());
  // The opposite direction: a running upgrade takes the flag down again at the next completed
  // sync.
  b.Upgrading(Building::Harbor, Minutes(90));
  b.profile.ProfileEvents.Fire(ProfileEventType::SyncCompleted, {});
  EXPECT_FALSE(h.isUpgradeHarbourAvaliable.Get());
  // 90 minutes at 6 minutes a gem divide evenly, so nothing is rounded off.
  EXPECT_EQ(h.GetSpeedUpUpgradeCostInGems(Building::Harbor), 15);
}

TEST(HarbourAndShipUpgradeController, LevelsPricesAndOtherKinds) {
  RecordingLog log;
  Bench b;
  auto& meta = *b.profile.PlayerMeta.Get();
  // Gold equals the harbour's price of 300, which is enough; the 3 hammers are one short of its 4.
  meta.Gold = 300;
  meta.Hammers = 3;
  auto& h = b.buildings.GetHarbourAndShipUpgradeController();
  EXPECT_EQ(h.GetCurrentLevelHarbourPowerValue(), 10);
  // The next row's full value and not the increase, which would be 5; the fortress controller's
  // next-level slots are a difference instead.
  EXPECT_EQ(h.GetNextLevelHarbourPowerValue(), 15);
  EXPECT_EQ(h.GetCurrentLevelUnlockingUnitSlots(), 3);
  EXPECT_EQ(h.GetNextLevelUnlockingUnitSlots(), 5);
  // The harbour's next row asks for the fortress at level 1. At level 0 the next fortress level is
  // the one that meets this; once the fortress is at level 1 it is met already, and the answer
  // turns false.
  EXPECT_TRUE(h.IsNextFortressLevelUpgradeHarbor());
  EXPECT_TRUE(h.IsEnoughGoldBarsForUpgrade(Building::Harbor));
  EXPECT_FALSE(h.IsEnoughHammersForUpgrade(Building::Harbor));
  // The ship's next row sets no hammer price, so the same 3 hammers are enough for it.
  EXPECT_TRUE(h.IsEnoughHammersForUpgrade(Building::Ship));
  b.Of(Building::Fortress).Level = 1;
  EXPECT_FALSE(h.IsNextFortressLevelUpgradeHarbor());
  // Drops what the calls above may have logged, so that the list below holds the next three calls
  // alone.
  log.warnings.clear();
  // Each of these three asks about a kind the method does not handle: the answer is false with one
  // warning, and the warnings are compared in call order, word for word.
  EXPECT_FALSE(h.IsUpgradeAvaliable(Building::Fortress));
  EXPECT_FALSE(h.IsUpgradingNow(Building::None));
  EXPECT_FALSE(h.IsEnoughGoldBarsForUpgrade(Building::Fortress));
  EXPECT_EQ(log.warnings, (std::vector<std::string>{"No type for check is upgrade avaliable", "No MetaBuildingType upgrading describing",
                                                    "Unknown metaBuilding type checking is enough goldBars for upgrade"}));
}

}  // namespace
}  // namespace Torvane::Core::Adapters
