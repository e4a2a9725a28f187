// The raid deck: slot unlocks by the ship level (in order, never locked again), placing and
// removing units with their preference entries, the deck coming back from the preferences
// after a restart without the units the pool lost, the army, and the power limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "MetaServerHarness.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "platform/Preferences.h"

namespace Torvane::Core::Adapters {
namespace {

using Testing::RecordingLog;
using Testing::ShippedPresets;
using Tile = RaidGameAdapter::Tile;
using Unit = RaidGameAdapter::Unit;
using UnitType = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
namespace MB = CommonsEntity::GameSettings::MetaBuildings;

// Ship rows by level: 4, 6, 2 and 12 unlocked slots; one harbour row with a power limit of 7.
std::shared_ptr<MB::MetaBuildingsSettings> DeckBuildings() {
  auto s = std::make_shared<MB::MetaBuildingsSettings>();
  s->Fortress->Levels.push_back(std::make_shared<MB::MetaBuildingsFortressLevelSettings>());
  auto harbour = std::make_shared<MB::MetaBuildingsHarborLevelSettings>();
  harbour->UnlockPowerValue = 7;
  s->Harbor->Levels.push_back(harbour);
  // The row index is the ship level: level 0 gives 4 slots, level 3 gives 12. The 2 after the 6
  // tries a level that grants fewer slots than are already open, and the 12 asks for more than the
  // nine the deck has.
  for (int slots : {4, 6, 2, 12}) {
    auto row = std::make_shared<MB::MetaBuildingsShipLevelSettings>();
    row->UnlockSlotsCount = slots;
    s->Ship->Levels.push_back(row);
  }
  return s;
}

// One device: its preferences file, the profile with a raid pool, and the deck adapter.
struct Device {
  // Wires the deck but does not start it, so a test can still change presets, pool or preferences
  // first. The adapters hold pointers to this object's members and the listeners capture this, so
  // a Device must stay where it was made.
  explicit Device(const std::filesystem::path& prefsFile) : prefs(prefsFile) {
    presets.MetaBuildingsSettings.Set(DeckBuildings());
    presets.UnitsGameSettings.Set(ShippedPresets().UnitsGameSettings.Get());
    profile.presetsHolder = &presets;
    profile.UserId.Set(CommonsEntity::CoreGame::PlayerId("raider"));
    profile.SelectedTribe.Set(CommonsEntity::CoreGame::TribesEnum::Japanese);
    buildings.presets = &presets;
    buildings.profile = &profile;
    deck.profile = &profile;
    deck.presets = &presets;
    deck.metaBuildingsAdapter = &buildings;
    deck.preferences = &prefs;
    deck.DeckSlotEvent.AddListener([this](const std::shared_ptr<RaidDeckSlot>& slot) { unlocked.push_back(slot->GetTile()); });
    deck.RemoveUnitEvent.AddListener([this](const Tile& tile) { removed.push_back(tile); });
  }
  // Changes the stored level and fires nothing itself; the tests follow it with Synced, which is
  // when the deck looks at the level again.
  void ShipLevel(int level) { profile.PlayerMeta.Get()->MetaBuildings->Ship->Level = level; }
  void Synced() { profile.ProfileEvents.Fire(ProfileEventType::SyncCompleted, std::any()); }
  std::shared_ptr<CommonsEntity::UnitInstance> AddToPool(UnitType type, int level = 1) {
    auto unit = Common::IO::Serialize::MakeRecord<CommonsEntity::UnitInstance>();
    unit->Id = Common::Guid::NewGuid();
    unit->TypeUnit = type;
    unit->Level = level;
    profile.RaidUnitsPool->Units.Add(unit);
    return unit;
  }
  // Places a display unit of the instance (or of a bare tier) on the tile, as the views do.
  void Place(const Tile& tile, const std::shared_ptr<Unit>& unit) {
    // The tile has to be set first: the event carries just the unit, and the deck takes the tile
    // from CurrentSelectedPlaceTile.
    deck.CurrentSelectedPlaceTile.Set(tile);
    deck.SelectedUnitEvent.Fire(unit);
  }
  std::shared_ptr<Unit> Display(const CommonsEntity::UnitInstance& instance) {
    auto settings = std::make_shared<CommonsEntity::GameSettings::GameStateSettings>();
    settings->Units = presets.UnitsGameSettings.Get();
    return deck.GetDeckUnit(*settings, instance);
  }
  std::vector<Tile> Unlocked() const {
    std::vector<Tile> tiles;
    for (const auto& [tile, slot] : deck.GetDeckSlotsWithLocks())
      if (!slot->GetIsLocked()) tiles.push_back(tile);
    return tiles;
  }

  // Order matters: members are destroyed from last to first, so the deck goes before the
  // buildings, profile, presets and preferences it points to.
  Platform::Preferences prefs;
  PresetsHolder presets;
  Profile profile;
  MetaBuildingsAdapter buildings;
  RaidGameAdapter deck;
  std::vector<Tile> unlocked;
  std::vector<Tile> removed;
};

class RaidDeck : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests do not read each other's decks. It must
  // stay above prefsFile, which is built from it.
  std::filesystem::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path prefsFile = dir / "prefs";
  void TearDown() override { std::filesystem::remove_all(dir); }
  RecordingLog log;
};

// A display unit with a fresh id and a tier, and no pool instance behind it. That is enough for
// placing and for the power sum, but GetArmy and the restore after a restart need an instance in
// the pool.
std::shared_ptr<Unit> TierUnit(int tier) {
  auto unit = std::make_shared<Unit>();
  unit->Id = Common::Guid::NewGuid();
  unit->Attribute = std::make_shared<CommonsEntity::CoreGame::UnitAttribute>();
  unit->Attribute->Tier = tier;
  return unit;
}

TEST_F(RaidDeck, SlotsUnlockInOrderAsTheShipGrowsAndNeverLockAgain) {
  Device d(prefsFile);
  d.deck.Start();
  // Unlocking runs along the first coordinate and takes the second from 2 down to 0. The 4 slots
  // of the first ship row therefore open {0,2}, {1,2}, {2,2} and {0,1}.
  const std::vector<Tile> order{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(d.deck.UnlockSlotsOrderList, order);
  ASSERT_EQ(d.deck.GetDeckSlotsWithLocks().Count(), 9);
  EXPECT_EQ(d.Unlocked(), std::vector<Tile>(order.begin(), order.begin() + 4));

  // fired holds the tiles announced during this step alone, unlockedAfter the total since the
  // start: 4 open slots plus {1,1} and {2,1} make 6.
  struct Step {
    int shipLevel;
    std::vector<Tile> fired;
    std::size_t unlockedAfter;
  };
  const std::vector<Step> steps{
      {1, {{1, 1}, {2, 1}}, 6},              // 6 slots: the next two, in order
      {2, {}, 6},                            // 2 slots: none locks again
      {3, {{0, 0}, {1, 0}, {2, 0}}, 9},      // 12 slots: the three left, then nothing more
      {3, {}, 9},
  };
  for (const Step& step : steps) {
    d.unlocked.clear();
    d.ShipLevel(step.shipLevel);
    d.Synced();
    EXPECT_EQ(d.unlocked, step.fired) << "ship level " << step.shipLevel;
    EXPECT_EQ(d.Unlocked().size(), step.unlockedAfter) << "ship level " << step.shipLevel;
  }
}

TEST_F(RaidDeck, StartsWithoutBuildingSettingsWithEverySlotLocked) {
  Device d(prefsFile);
  // Has to come before Start, which already unlocks slots from these settings. Without them the
  // power limit is 0, and a later sync must get by without unlocking anything.
  d.presets.MetaBuildingsSettings.Set(nullptr);
  d.deck.Start();
  EXPECT_TRUE(d.Unlocked().empty());
  EXPECT_EQ(d.deck.GetMaxPowerDeck(), 0);
  d.Synced();
  EXPECT_TRUE(d.unlocked.empty());
}

TEST_F(RaidDeck, PlacingReplacesWithoutARemoveEventAndRemovingEmptiesTheEntries) {
  Device d(prefsFile);
  d.deck.Start();
  const Tile slot(0, 2);
  const std::string key = RaidGameAdapter::GetKeyPrefDeck(slot);
  // Stored decks are looked up by this exact text. A change to the prefix or to the way a tile is
  // printed would leave entries written earlier unfound.
  EXPECT_EQ(key, "KEY_DECK_UNITTile 0,2");

  auto first = TierUnit(1);
  auto second = TierUnit(1);
  d.Place(slot, first);
  d.Place(slot, second);
  d.Place(slot, nullptr);
  EXPECT_TRUE(d.removed.empty()) << "a replaced unit leaves without the event";
  ASSERT_EQ(d.deck.SelectedDeckUnits.Count(), 1);
  EXPECT_EQ(d.deck.SelectedDeckUnits.Get(slot), second);
  EXPECT_EQ(d.prefs.GetString(key), second->Id.ToString());
  // A second Preferences object reads the file itself, which shows that the entry was saved on
  // placing and not when the device closes.
  EXPECT_EQ(Platform::Preferences(prefsFile).GetString(key), second->Id.ToString()) << "written out at once";
  EXPECT_TRUE(d.deck.IsExistUnit(*second));
  EXPECT_FALSE(d.deck.IsExistUnit(*first));

  d.deck.RemoveDeckUnit(*first);
  EXPECT_TRUE(d.removed.empty()) << "a unit not in the deck";
  d.deck.RemoveDeckUnit(*second);
  EXPECT_EQ(d.removed, std::vector<Tile>{slot});
  EXPECT_EQ(d.deck.SelectedDeckUnits.Count(), 0);
  EXPECT_EQ(d.prefs.GetString(key, "absent"), "");

  d.Place(slot, first);
  // Removing by unit fires RemoveUnitEvent, removing by tile does not, so removed still holds the
  // one tile from before. Both ways clear the stored entry.
  d.deck.RemoveDeckUnitInTile(slot);
  EXPECT_EQ(d.removed.size(), 1u) << "removing by tile fires nothing";
  EXPECT_EQ(d.prefs.GetString(key, "absent"), "");

  d.removed.clear();
  d.Place({1, 2}, first);
  d.Place({2, 2}, second);
  d.deck.ClearSelectedDeck();
  EXPECT_EQ(d.removed, (std::vector<Tile>{{1, 2}, {2, 2}}));
  EXPECT_EQ(d.deck.SelectedDeckUnits.Count(), 0);
  for (const Tile& tile : {Tile(1, 2), Tile(2, 2)}) EXPECT_EQ(Platform::Preferences(prefsFile).GetString(RaidGameAdapter::GetKeyPrefDeck(tile), "absent"), "");
}

TEST_F(RaidDeck, AfterARestartTheDeckComesBackWithoutTheUnitsThePoolLost) {
  std::shared_ptr<CommonsEntity::UnitInstance> kept;
  std::shared_ptr<CommonsEntity::UnitInstance> gone;
  {
    Device before(prefsFile);
    before.deck.Start();
    kept = before.AddToPool(UnitType::Archer, 1);
    gone = before.AddToPool(UnitType::Spearman, 1);
    before.Place({0, 2}, before.Display(*kept));
    before.Place({1, 2}, before.Display(*gone));
  }
  Device after(prefsFile);
  after.profile.RaidUnitsPool->Units.Add(kept);
  // Sets the two levels apart: the player's archers are at level 2 while the instance was made at
  // level 1, so the health checked below shows which one the deck uses.
  after.profile.PlayerMeta.Get()->UnitsLevels->UnitsData.Set(UnitType::Archer, 2);
  // A damaged entry counts as an empty slot.
  after.prefs.SetString(RaidGameAdapter::GetKeyPrefDeck({2, 2}), "not an id");
  after.deck.Start();
  EXPECT_EQ(after.deck.SelectedDeckUnits.Count(), 0) << "restored at login";
  // Login is what rebuilds the deck from the entries, so the pool and the unit levels have to be
  // in place by now. Of the entries for kept, gone and the damaged one, a single unit comes back.
  after.profile.Logined.Set(true);

  ASSERT_EQ(after.deck.SelectedDeckUnits.Count(), 1);
  const auto& unit = after.deck.SelectedDeckUnits.Get({0, 2});
  EXPECT_EQ(unit->Id, kept->Id);
  EXPECT_EQ(unit->UnitType, UnitType::Archer);
  EXPECT_EQ(unit->PlayerId, CommonsEntity::CoreGame::PlayerId("raider"));
  const auto atPlayerLevel = ShippedPresets().UnitsGameSettings.Get()->GetUnitAttribute(UnitType::Archer, 2);
  ASSERT_TRUE(unit->Attribute && unit->RealAttribute);
  EXPECT_EQ(unit->Attribute->Tier, atPlayerLevel->Tier);
  const auto atInstanceLevel = ShippedPresets().UnitsGameSettings.Get()->GetUnitAttribute(UnitType::Archer, 1);
  ASSERT_NE(atPlayerLevel->Health, atInstanceLevel->Health) << "the fixture tells the two levels apart";
  EXPECT_EQ(unit->Attribute->Health, atPlayerLevel->Health) << "the player's unit level, not the instance's";
  EXPECT_EQ(after.deck.GetDeckUnitInPref({1, 2}), gone->Id) << "the lost unit's entry stays";

  // A deck that holds units is not rebuilt at the next login.
  after.deck.RemoveDeckUnitInTile({0, 2});
  after.Place({2, 1}, after.Display(*kept));
  after.profile.Logined.Set(false);
  after.profile.Logined.Set(true);
  EXPECT_EQ(after.deck.SelectedDeckUnits.Count(), 1);
  EXPECT_TRUE(after.deck.SelectedDeckUnits.ContainsKey({2, 1}));
}

TEST_F(RaidDeck, TheArmyIsThePoolsInstancesOfTheDeckInDeckOrder) {
  Device d(prefsFile);
  d.deck.Start();
  auto empty = d.deck.GetArmy();
  EXPECT_TRUE(empty->Units.empty());
  EXPECT_EQ(empty->AttackerId, CommonsEntity::CoreGame::PlayerId("raider"));
  EXPECT_EQ(empty->AttackerTribe, CommonsEntity::CoreGame::TribesEnum::Japanese);

  auto a = d.AddToPool(UnitType::Archer);
  auto b = d.AddToPool(UnitType::Spearman);
  auto c = d.AddToPool(UnitType::Archer);
  // Placed as c, a, b, which is neither the pool's order nor the unlock order of the tiles, so the
  // result shows which order the army follows.
  d.Place({2, 2}, d.Display(*c));
  d.Place({0, 2}, d.Display(*a));
  d.Place({1, 2}, d.Display(*b));
  d.profile.RaidUnitsPool->Units.Remove(b);
  auto army = d.deck.GetArmy();
  // Shared pointers compare by address, so the army must hold the pool's own instances and not
  // copies of them.
  EXPECT_EQ(army->Units, (std::vector<std::shared_ptr<CommonsEntity::UnitInstance>>{c, a})) << "placement order, the lost unit left out";
  EXPECT_TRUE(d.deck.IsExistAnySelectedUnits());
}

TEST_F(RaidDeck, ThePowerLimitCountsTheDecksTiers) {
  Device d(prefsFile);
  d.deck.Start();
  d.Place({0, 2}, TierUnit(3));
  d.Place({1, 2}, TierUnit(3));
  EXPECT_EQ(d.deck.GetMaxPowerDeck(), 7);
  EXPECT_EQ(d.deck.CalculateAndGetPowerDeck(), 6);
  // With 3 + 3 = 6 used of 7, tier 1 brings the sum to exactly 7 and still fits, while tier 2
  // would make 8 and does not.
  for (const auto& [tier, fits] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}})
    EXPECT_EQ(d.deck.IsAvailableByPowerDeck(tier), fits) << "tier " << tier;

  // A pool unit still fits only when its tier does and it is not in the deck already.
  EXPECT_FALSE(d.deck.IsExistAnyUnitsForSelect()) << "an empty pool";
  auto archer = d.AddToPool(UnitType::Archer);
  // The tier is read from the shipped settings and not assumed, so the expectations follow it:
  // there is room for 1 before the deck is cleared and for 7 after.
  const int archerTier = d.Display(*archer)->Attribute->Tier;
  EXPECT_EQ(d.deck.IsExistAnyUnitsForSelect(), archerTier <= 1);
  d.deck.ClearSelectedDeck();
  EXPECT_EQ(d.deck.IsExistAnyUnitsForSelect(), archerTier <= 7);
  d.Place({0, 2}, d.Display(*archer));
  EXPECT_FALSE(d.deck.IsExistAnyUnitsForSelect()) << "the only pool unit is in the deck";
}

}  // namespace
}  // namespace Torvane::Core::Adapters
