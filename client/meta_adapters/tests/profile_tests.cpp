// The profile, presets and player settings adapters: the new player's first start, old decks,
// what a server profile changes and what it leaves, what marks each adapter dirty, the settings
// files, and a round trip of each through the persistence service.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/TaskApi.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/Settings.h"
#include "meta_files/Credentials.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "platform/Resources.h"
#include "AdapterStore.h"
#include "PersistenceTestSupport.h"

namespace Torvane::Core::Adapters {
namespace {

namespace MG = CommonsEntity::MetaGame;
using Cell = MG::Enums::DeckCellType;
using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Tribe = CommonsEntity::CoreGame::TribesEnum;
using Tutorial = MG::Tutorial::TutorialType;
using CommonsEntity::CoreGame::PlayerId;

// Points the text resources at `root` for the life of the scope.
struct ResourcesRoot {
  // The member previous is initialised before the body changes the root, so it holds the old
  // value. The root is shared by the whole process, so the guard must be a named local: a
  // temporary would restore it at the end of its own statement.
  explicit ResourcesRoot(const std::filesystem::path& root) : previous(Platform::Resources::Root()) {
    Platform::Resources::SetRoot(root);
  }
  ~ResourcesRoot() { Platform::Resources::SetRoot(previous); }
  std::filesystem::path previous;
};

// The shipped settings, loaded once.
PresetsHolder& ShippedPresets() {
  // The static is built on the first call, and the root is switched just for that load. Its path
  // is relative, so the tests must run from the directory that holds resources. Callers share one
  // mutable object, and a test that changed it would affect those that run after it.
  static PresetsHolder presets = [] {
    ResourcesRoot root("resources");
    PresetsHolder p;
    p.Load();
    return p;
  }();
  return presets;
}

// The pairs keep the deck's own iteration order, so comparing two results checks the order of the
// cells as well as their units.
std::vector<std::pair<Cell, Unit>> DeckOf(const Profile& profile) {
  std::vector<std::pair<Cell, Unit>> deck;
  for (const auto& [cell, unit] : profile.DeckUnits) deck.emplace_back(cell, unit);
  return deck;
}

// A profile read from a file of a registered user: it skips the new-player content.
void MakeRegistered(Profile& profile) {
  profile.presetsHolder = &ShippedPresets();
  // Setting this marks the profile dirty, as the registered row of the dirty table shows, so tests
  // that look at Dirty reset it afterwards.
  profile.RegisteredUser.Set(true);
}

TEST(ProfileStart, AFirstStartGivesTheNewPlayerContent) {
  Profile profile;
  profile.presetsHolder = &ShippedPresets();
  // Start needs presetsHolder to be set first, as the new player's content is checked against the
  // shipped settings here.
  profile.Start();

  const std::vector<std::pair<Cell, Unit>> fiveEmpty = {{Cell::LightUnits, Unit::None},
                                                       {Cell::HeavyUnits, Unit::None},
                                                       {Cell::FreeUnitType, Unit::None},
                                                       {Cell::RangedUnits, Unit::None},
                                                       {Cell::SiegeUnits, Unit::None}};
  auto deck = DeckOf(profile);
  // Sorting takes the deck's iteration order out of the comparison, so fiveEmpty has to be written
  // in ascending order of the Cell values.
  std::sort(deck.begin(), deck.end());
  EXPECT_EQ(deck, fiveEmpty);
  EXPECT_EQ(profile.SelectedTribe.Get(), Tribe::Europeans);
  EXPECT_TRUE(profile.OpenedTribes.Contains(Tribe::Europeans));
  EXPECT_GT(profile.OpenedTechnologies.Count(), 0);
  EXPECT_TRUE(profile.Dirty);
  // The shared default record stays a default one.
  EXPECT_TRUE(MG::PlayerMeta::DefaultMeta().Tribes.empty());
}

// An empty deck gets all five cells, with a Spearman in the light one. A deck with even one cell
// is left as it was loaded: the lone Archer stays alone and the other four cells are not added.
TEST(ProfileStart, AnEmptyLoadedDeckGetsASpearmanAndAFullOneIsKept) {
  struct Case {
    const char* name;
    std::vector<std::pair<Cell, Unit>> loaded;
    std::vector<std::pair<Cell, Unit>> expected;
  };
  const std::vector<Case> cases = {
      {"empty",
       {},
       {{Cell::LightUnits, Unit::Spearman},
        {Cell::HeavyUnits, Unit::None},
        {Cell::FreeUnitType, Unit::None},
        {Cell::RangedUnits, Unit::None},
        {Cell::SiegeUnits, Unit::None}}},
      {"one cell", {{Cell::RangedUnits, Unit::Archer}}, {{Cell::RangedUnits, Unit::Archer}}},
  };
  for (const Case& c : cases) {
    Profile profile;
    MakeRegistered(profile);
    // The cells are set before Start to stand for a deck read from a file, since Start is what
    // decides whether to fill it.
    for (const auto& [cell, unit] : c.loaded) profile.DeckUnits.Set(cell, unit);
    profile.Start();
    EXPECT_EQ(DeckOf(profile), c.expected) << c.name;
  }
}

// Each call builds a new record, so a test may change its own. Its values differ from what the
// tests put on the device, for example a BlackKnight in the heavy cell, so it shows which side a
// value came from. DefaultTribe is left unset on purpose for the tests that rely on it.
std::shared_ptr<MG::PlayerMeta> ServerRecord() {
  auto record = std::make_shared<MG::PlayerMeta>();
  record->Gems = 7;
  record->Gold = 120;
  record->EloRating = 1500;
  record->Tribes = {Tribe::Europeans};
  record->Technologies = {Tech::Fishing, Tech::Sailing};
  record->Champions = {Unit::BlackKnight};
  record->DefaultChampion = Unit::BlackKnight;
  record->CompletedTutorial.Add(Tutorial::Chest1stOpen);
  record->DeckUnits.Set(Cell::HeavyUnits, Unit::BlackKnight);
  record->UnitShards->Add(Unit::Archer, 3);
  return record;
}

TEST(ProfileSync, TakesTheServerProfileAndLeavesTheDevicesOwnState) {
  Profile profile;
  MakeRegistered(profile);
  profile.Start();
  profile.UserId.Set(PlayerId(std::optional<std::string>("user-1")));
  profile.Password.Set("secret");
  profile.UserName.Set("Name");
  profile.Logined.Set(true);
  profile.SelectedTribe.Set(Tribe::Europeans);
  // The tutorial and the technology below end differently. Completed tutorials are merged, so
  // BaseUnlock stays and Chest1stOpen is added after it; technologies are replaced, so Farms is
  // gone once the record with Fishing and Sailing is taken.
  profile.CompletedTutorial.Add(Tutorial::BaseUnlock);
  profile.OpenedTechnologies.Add(Tech::Farms);
  // The copy is taken after Start has filled the empty deck with a Spearman and four empty cells.
  // The record has a BlackKnight in the heavy cell, so a sync that took the server's deck would
  // differ.
  const auto deck = DeckOf(profile);

  auto record = ServerRecord();  // DefaultTribe Non: the chosen tribe stays
  profile.Sync(record);

  EXPECT_EQ(profile.Gems.Get(), 7);
  EXPECT_EQ(profile.Gold.Get(), 120);
  EXPECT_EQ(profile.EloRating.Get(), 1500);
  EXPECT_EQ(profile.OpenedTechnologies.List(), (std::vector<Tech>{Tech::Fishing, Tech::Sailing}));
  EXPECT_TRUE(profile.IsHaveChampion());
  // The champion follows the record's DefaultChampion, whereas the tribe stays because the record
  // names none.
  EXPECT_EQ(profile.SelectedChampion.Get(), Unit::BlackKnight);
  EXPECT_EQ(profile.ShardsUnits->Get(Unit::Archer), 3);
  // The profile keeps the very same record, not a copy, so a later change to the record through
  // another pointer is also seen through PlayerMeta.
  EXPECT_EQ(profile.PlayerMeta.Get(), record);
  EXPECT_EQ(profile.CompletedTutorial.List(), (std::vector<Tutorial>{Tutorial::BaseUnlock, Tutorial::Chest1stOpen}));
  EXPECT_EQ(profile.SelectedTribe.Get(), Tribe::Europeans);
  EXPECT_EQ(DeckOf(profile), deck);
  EXPECT_EQ(profile.UserId.Get(), PlayerId(std::optional<std::string>("user-1")));
  EXPECT_EQ(profile.Password.Get(), std::optional<std::string>("secret"));
  EXPECT_EQ(profile.UserName.Get(), std::optional<std::string>("Name"));
  EXPECT_TRUE(profile.RegisteredUser.Get());
  EXPECT_TRUE(profile.Logined.Get());
  // A null record is refused with an exception, so callers must check a missing server reply
  // before they sync.
  EXPECT_THROW(profile.Sync(nullptr), std::invalid_argument);
}

TEST(ProfileSync, OneStartBeforeAnyChangeAndOneCompletedAfterTheLast) {
  Profile profile;
  MakeRegistered(profile);
  profile.Start();
  std::vector<std::string> log;
  // The listeners are added after Start, so the log holds just what Sync raises.
  profile.ProfileEvents.AddListener([&](const ProfileEventType& type, const std::any&) {
    log.push_back(type == ProfileEventType::SyncStart ? "start" : type == ProfileEventType::SyncCompleted ? "completed" : "other");
    // Dirty is checked inside the listener because code that reacts to the completed event may
    // save at once; the mark must already be there, not set after the event.
    if (type == ProfileEventType::SyncCompleted) EXPECT_TRUE(profile.Dirty);
  });
  profile.Gems.AddListener([&](auto&&...) { log.push_back("gems"); });
  profile.OpenedTribes.AddListener([&](auto&&...) { log.push_back("tribes"); });
  profile.PlayerMeta.AddListener([&](auto&&...) { log.push_back("meta"); });
  profile.SelectedTribe.AddListener([&](auto&&...) { log.push_back("tribe"); });
  // Without this reset the mark left by the setup would satisfy the check in the listener,
  // whatever Sync did.
  profile.DirtyReset();

  auto record = ServerRecord();
  // The record names a tribe here, unlike in the test above, so that the sync changes
  // SelectedTribe and its single notification can be counted.
  record->DefaultTribe = Tribe::Europeans;
  profile.Sync(record);

  // This is an assertion that stops the test, because front and back on an empty vector are
  // undefined. The order of the changes between the two ends is left open.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "start");
  EXPECT_EQ(log.back(), "completed");
  EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "completed"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "tribe"), 1);
  EXPECT_EQ(profile.SelectedTribe.Get(), Tribe::Europeans);
}

// Setting a stored value or adding to a collection marks the profile, but removing a technology or
// a deck cell, or clearing the tribes, does not; neither do the user name and the login state. A
// removal that has to be saved therefore needs another change beside it to set Dirty.
TEST(ProfileDirty, WhatMarksTheProfile) {
  struct Case {
    const char* name;
    std::function<void(Profile&)> change;
    bool dirty;
  };
  const std::vector<Case> cases = {
      {"user id", [](Profile& p) { p.UserId.Set(PlayerId(std::optional<std::string>("u"))); }, true},
      {"password", [](Profile& p) { p.Password.Set("pw"); }, true},
      {"tribe", [](Profile& p) { p.SelectedTribe.Set(Tribe::Europeans); }, true},
      {"champion", [](Profile& p) { p.SelectedChampion.Set(Unit::BlackKnight); }, true},
      {"player meta", [](Profile& p) { p.PlayerMeta.Set(std::make_shared<MG::PlayerMeta>()); }, true},
      {"registered", [](Profile& p) { p.RegisteredUser.Set(false); }, true},
      {"tutorial added", [](Profile& p) { p.CompletedTutorial.Add(Tutorial::BaseUnlock); }, true},
      {"journey result", [](Profile& p) { p.Journey->SetLevelResult("c", "l", nullptr); }, true},
      {"technology added", [](Profile& p) { p.OpenedTechnologies.Add(Tech::Farms); }, true},
      {"technology removed", [](Profile& p) { p.OpenedTechnologies.Remove(Tech::Fishing); }, false},
      {"tribes cleared", [](Profile& p) { p.OpenedTribes.Clear(); }, false},
      {"deck cell set", [](Profile& p) { p.DeckUnits.Set(Cell::HeavyUnits, Unit::Archer); }, true},
      {"deck cell removed", [](Profile& p) { p.DeckUnits.Remove(Cell::HeavyUnits); }, false},
      {"name", [](Profile& p) { p.UserName.Set("other"); }, false},
      {"logined", [](Profile& p) { p.Logined.Set(true); }, false},
  };
  for (const Case& c : cases) {
    Profile profile;
    // The profile starts out registered, so the row that sets RegisteredUser to false makes a real
    // change.
    MakeRegistered(profile);
    // Fishing and the tribe below give the removing rows something to remove. The heavy deck cell
    // comes from Start, which fills the empty deck, so removing it is a real change too.
    profile.OpenedTechnologies.Add(Tech::Fishing);
    profile.OpenedTribes.Add(Tribe::Europeans);
    profile.Start();
    // The setup itself marks the profile, so the reset has to come after Start and right before
    // the change under test.
    profile.DirtyReset();
    c.change(profile);
    EXPECT_EQ(profile.Dirty, c.dirty) << c.name;
  }
}

TEST(ProfilePatch, TheRecordGetsExactlyTheDevicesDeck) {
  Profile profile;
  MakeRegistered(profile);
  profile.DeckUnits.Set(Cell::LightUnits, Unit::Spearman);
  profile.DeckUnits.Set(Cell::RangedUnits, Unit::Archer);
  auto record = ServerRecord();
  // The record now has heavy and siege cells and the device has light and ranged ones. Merging
  // would leave four cells; the expected deck has just the device's two. Start is not called, so
  // the device's deck is not filled up either.
  record->DeckUnits.Set(Cell::SiegeUnits, Unit::BlackKnight);

  const auto& patched = profile.PatchPlayerMeta(record);

  // The record passed in is changed in place and returned, so the caller's own pointer sees the
  // new deck and no copy is made.
  EXPECT_EQ(patched, record);
  std::vector<std::pair<Cell, Unit>> deck;
  for (const auto& [cell, unit] : record->DeckUnits) deck.emplace_back(cell, unit);
  EXPECT_EQ(deck, DeckOf(profile));
}

// No settings are stored under the name Default, so that row falls back to the first entry added.
// The row for Second shows that a known name wins over that fallback.
TEST(PresetsHolder, TheChosenCoreSettingsElseTheFirst) {
  using Core = CommonsEntity::GameSettings::Core::CoreGameSettings;
  const auto first = std::make_shared<Core>();
  const auto second = std::make_shared<Core>();
  struct Case {
    const char* selected;
    // The case points at the shared pointers above, and the comparison is by identity: the two
    // settings objects are built alike, so comparing their contents would not tell them apart.
    const std::shared_ptr<Core>* expected;
  };
  for (const Case& c : {Case{"Default", &first}, Case{"Second", &second}, Case{"First", &first}}) {
    Settings settings;
    PresetsHolder presets;
    presets.settings = &settings;
    presets.GameSettingsList.Add("First", first);
    presets.GameSettingsList.Add("Second", second);
    settings.SelectedGameSettings.Set(c.selected);
    EXPECT_EQ(presets.GetCoreGameSettings(), *c.expected) << c.selected;
    // The game state settings must carry the same core object, so both ways of asking agree on the
    // choice.
    EXPECT_EQ(presets.GetGameStateSettings()->Core, *c.expected) << c.selected;
  }
  PresetsHolder empty;
  // With an empty list there is no first entry to fall back on, so the call throws instead of
  // returning null.
  EXPECT_THROW(empty.GetCoreGameSettings(), std::logic_error);
}

using PresetsFiles = Persistence::Testing::TempFolderTest;

TEST_F(PresetsFiles, AMissingSettingsFileLeavesItsPartEmpty) {
  std::filesystem::create_directories(folder / "ConfigFiles");
  // The source path is relative to the working directory and does not go through the resources
  // root, so the copy does not depend on the switch below.
  std::filesystem::copy_file("resources/ConfigFiles/MetaSettings.json", folder / "ConfigFiles/MetaSettings.json");
  // The guard is a local of the test body, so the root is put back before the fixture's TearDown
  // runs.
  ResourcesRoot root(folder);
  PresetsHolder presets;
  ASSERT_NO_THROW(presets.Load());
  // The one file that was copied is loaded although the others are absent, so a missing file does
  // not stop the rest of Load.
  EXPECT_NE(presets.MetaGameSettings.Get(), nullptr);
  EXPECT_EQ(presets.UnitsGameSettings.Get(), nullptr);
  EXPECT_EQ(presets.JourneySettings.Get(), nullptr);
  EXPECT_TRUE(presets.GameSettingsList.empty());
}

TEST(PresetsHolder, TheShippedFilesFillEveryPart) {
  const PresetsHolder& presets = ShippedPresets();
  EXPECT_FALSE(presets.GameSettingsList.empty());
  const auto all = presets.GetTorvaneSettings();
  EXPECT_EQ(all->CoreSettings->Settings.size(), presets.GameSettingsList.size());
  // Casting to const void pointers lets parts of different types share one loop. The pointers own
  // nothing; they stay valid because all and presets keep the parts alive.
  for (const void* part : {static_cast<const void*>(all->MetaSettings.get()), static_cast<const void*>(all->UnitSettings.get()),
                           static_cast<const void*>(all->LandsSettings.get()), static_cast<const void*>(all->JourneySettings.get()),
                           static_cast<const void*>(presets.ShopSettings.Get().get()),
                           static_cast<const void*>(presets.AdsRewardsSettings.Get().get())}) {
    EXPECT_NE(part, nullptr);
  }
  try {
    presets.GetJourneyLevelSettings("no-chapter", "7");
    // Without this line the test would pass when nothing is thrown. An exception of another type
    // is not caught here and fails the test through gtest.
    ADD_FAILURE() << "a missing chapter was found";
  } catch (const std::out_of_range& e) {
    // The message is compared exactly because it names the chapter and the level that were asked
    // for, so a change to its wording has to be made here too.
    EXPECT_STREQ(e.what(), "can't find settings for no-chapter level = 7");
  }
}

TEST(SettingsDirty, SwitchesAndAddedBattlesMarkTheSettings) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> change;
    bool dirty;
  };
  const std::vector<Case> cases = {
      {"sound", [](Settings& s) { s.Sound.Set(false); }, true},
      {"music", [](Settings& s) { s.Music.Set(false); }, true},
      {"quality", [](Settings& s) { s.Quality.Set(Meta::Files::DisplayingQuality::Ultra); }, true},
      {"core settings", [](Settings& s) { s.SelectedGameSettings.Set("Other"); }, true},
      {"test mode", [](Settings& s) { s.TestMode.Set(true); }, true},
      {"pvp notifications", [](Settings& s) { s.IsPvpRoomsNotificationsShow.Set(false); }, true},
      {"battle added", [](Settings& s) { s.BattlesIds.Add(std::make_shared<Meta::Files::BattleIdLogElement>()); }, true},
      {"battle removed", [](Settings& s) { s.BattlesIds.RemoveAt(0); }, false},
  };
  for (const Case& c : cases) {
    Settings settings;
    // The battle is added before Start and Dirty is not reset afterwards, so the row that removes
    // it also shows that an entry present before Start leaves no mark. It gives RemoveAt(0) an
    // element to remove as well.
    settings.BattlesIds.Add(std::make_shared<Meta::Files::BattleIdLogElement>());
    settings.Start();
    c.change(settings);
    EXPECT_EQ(settings.Dirty, c.dirty) << c.name;
  }
}

class RoundTrip : public Persistence::Testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The protector is global to the process and gets a new key for each test. Writing and reading
    // must happen under the same one, since a file protected with one key cannot be opened with
    // another.
    Meta::Files::SetCredentialProtector(
        std::make_shared<Meta::Files::SodiumCredentialProtector>(Meta::Files::SodiumCredentialProtector::NewKey()));
  }
  void TearDown() override {
    // The global protector is cleared before the base class cleans up, so that tests which run
    // later do not pick up this key.
    Meta::Files::SetCredentialProtector(nullptr);
    TempFolderTest::TearDown();
  }
  // The service gets raw pointers, so the adapters passed in must outlive it; the test declares
  // them before the service for that reason. Opening it also reads the folder's files into those
  // adapters.
  std::unique_ptr<Serialize::TorvaneBinarySerializer> Service(std::vector<GameAdapter*> adapters) {
    return Testing::OpenStore(std::move(adapters), executor, tasks, folder);
  }

  // The service uses the executor and the tasks by reference, so they are members of the fixture
  // and outlive the services local to a test.
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
};

TEST_F(RoundTrip, EachAdapterReadsBackWhatItWrote) {
  const std::string password = "clear-password-1234";
  Profile profile;
  MakeRegistered(profile);
  profile.Start();
  profile.UserId.Set(PlayerId(std::optional<std::string>("user-7")));
  profile.Password.Set(password);
  // Syncing puts values into the profile that differ from a new one, such as 7 gems and a rating
  // of 1500, so a field that was not written or read would show up below.
  profile.Sync(ServerRecord());
  profile.DeckUnits.Set(Cell::HeavyUnits, Unit::Archer);
  profile.CompletedTutorial.Add(Tutorial::BaseUnlock);
  Settings settings;
  settings.Music.Set(false);
  settings.Quality.Set(Meta::Files::DisplayingQuality::High);
  settings.SelectedGameSettings.Set("Other");
  auto battle = std::make_shared<Meta::Files::BattleIdLogElement>();
  battle->battleId = "battle-1";
  settings.BattlesIds.Add(battle);
  PresetsHolder presets;
  presets.Presets.Add("Small");
  presets.GameSettings = {"Default", "Fast"};
  {
    // The block ends the first service before another opens the same folder, and RunAll finishes
    // the queued work while the adapters and the service still exist.
    auto service = Service({&settings, &profile, &presets});
    service->Save(false);
    executor.RunAll();
  }
  // This check keeps the next one from passing for the wrong reason: a file that was not written
  // does not contain the password either.
  ASSERT_NE(Contents("Profile"), "<missing>");
  EXPECT_EQ(Contents("Profile").find(password), std::string::npos);

  Profile readProfile;
  Settings readSettings;
  PresetsHolder readPresets;
  // The adapters handed over are new, and Start is not called on them, so what is compared below
  // comes from the files.
  auto service = Service({&readSettings, &readProfile, &readPresets});

  EXPECT_EQ(readProfile.UserId.Get(), profile.UserId.Get());
  // The password was not readable in the file, yet it comes back in full, which needs the
  // protector set up by the fixture for both directions.
  EXPECT_EQ(readProfile.Password.Get(), std::optional<std::string>(password));
  EXPECT_TRUE(readProfile.RegisteredUser.Get());
  EXPECT_EQ(readProfile.Gems.Get(), profile.Gems.Get());
  EXPECT_EQ(readProfile.EloRating.Get(), profile.EloRating.Get());
  EXPECT_EQ(readProfile.OpenedTribes.List(), profile.OpenedTribes.List());
  EXPECT_EQ(readProfile.OpenedChampions.List(), profile.OpenedChampions.List());
  EXPECT_EQ(readProfile.OpenedTechnologies.List(), profile.OpenedTechnologies.List());
  EXPECT_EQ(readProfile.CompletedTutorial.List(), profile.CompletedTutorial.List());
  EXPECT_EQ(readProfile.SelectedTribe.Get(), profile.SelectedTribe.Get());
  EXPECT_EQ(readProfile.SelectedChampion.Get(), profile.SelectedChampion.Get());
  EXPECT_EQ(DeckOf(readProfile), DeckOf(profile));
  EXPECT_EQ(readSettings.Music.Get(), false);
  EXPECT_EQ(readSettings.Quality.Get(), Meta::Files::DisplayingQuality::High);
  EXPECT_EQ(readSettings.SelectedGameSettings.Get(), std::optional<std::string>("Other"));
  // The count is asserted because the next line reads element 0, which must exist.
  ASSERT_EQ(readSettings.BattlesIds.Count(), 1);
  EXPECT_EQ(readSettings.BattlesIds[0]->battleId, std::optional<std::string>("battle-1"));
  EXPECT_EQ(readPresets.Presets.List(), presets.Presets.List());
  EXPECT_EQ(readPresets.GameSettings, presets.GameSettings);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
