// The small adapters' files and the profile file: stored fixtures per layout and version, the
// exact bytes of their telling cases, old versions, and the sealed password.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <unistd.h>

#include "MetaTestSupport.h"
#include "meta_files/AdapterFiles.h"
#include "meta_files/Credentials.h"
#include "meta_files/ProfileFile.h"

namespace Torvane::Meta::Files {
namespace {

using namespace Testing;
using Common::DateTime;
using Common::IO::Serialize::MakeRecord;
template <class T>
using Ptr = std::shared_ptr<T>;
using UnitTypeEnum = ProfileFile::UnitTypeEnum;

// Each block fills one file with telling values, compares the written bytes with the stored
// fixture, and then reads the fixture itself, so a change made alike in writer and reader still
// fails against the stored bytes.
TEST(AdapterFiles, SmallFilesMatchTheirFixturesAndReadBack) {
  auto settings = std::make_shared<SettingsFile>();
  settings->Music.Set(false);
  settings->Quality.Set(DisplayingQuality::Ultra);
  auto battle = std::make_shared<BattleIdLogElement>();
  battle->battleId = "b-1";
  battle->dateTime = DateTime(2024, 2, 3, 4, 5, 6, 0, Common::DateTimeKind::Utc);
  settings->BattlesIds.Add(battle);
  ExpectFixture("Settings.v0.bin", Write(settings));
  auto readSettings = Read<Ptr<SettingsFile>>(LoadFixture("Settings.v0.bin"), std::make_shared<SettingsFile>());
  EXPECT_FALSE(readSettings->Music.Get());
  EXPECT_EQ(readSettings->Quality.Get(), DisplayingQuality::Ultra);
  ASSERT_EQ(readSettings->BattlesIds.Count(), 1);
  EXPECT_EQ(readSettings->BattlesIds.Get(0)->dateTime, battle->dateTime);
  EXPECT_EQ(readSettings->SelectedGameSettings.Get(), "Default");

  auto presets = std::make_shared<PresetsFile>();
  presets->Presets = {"Small", "Large"};
  presets->GameSettings = {"Default"};
  ExpectFixture("PresetsHolder.v0.bin", Write(presets));
  EXPECT_EQ(Read<Ptr<PresetsFile>>(LoadFixture("PresetsHolder.v0.bin"))->Presets, presets->Presets);

  auto offers = std::make_shared<OffersFile>();
  offers->FirstOfferStartDate = DateTime(2024, 5, 6, 7, 0, 0, 0, Common::DateTimeKind::Utc);
  ExpectFixture("OffersAdapter.v0.bin", Write(offers));
  EXPECT_EQ(Read<Ptr<OffersFile>>(LoadFixture("OffersAdapter.v0.bin"))->FirstOfferStartDate, offers->FirstOfferStartDate);

  auto login = std::make_shared<LoginDaysFile>();
  login->LastLoginDayInCount.Set(738000);
  login->LoginDaysInRowCount.Set(4);
  ExpectFixture("LoginMechanic.v0.bin", Write(login));
  EXPECT_EQ(Read<Ptr<LoginDaysFile>>(LoadFixture("LoginMechanic.v0.bin"))->LoginDaysInRowCount.Get(), 4);

  auto analytics = std::make_shared<AnalyticsFile>();
  analytics->OneTimeEvents.Add("first_battle");
  ExpectFixture("AnalyticsAdapter.v1.bin", Write(analytics));
  Bytes v0 = LoadFixture("AnalyticsAdapter.v1.bin");
  // A record opens with 01 for present and then its version, so changing byte 1 alone turns the
  // version 1 file into version 0.
  v0[1] = 0;
  auto into = std::make_shared<AnalyticsFile>();
  into->OneTimeEvents.Add("stale");
  EXPECT_EQ(Read<Ptr<AnalyticsFile>>(v0, into)->OneTimeEvents.Count(), 1) << "version 0 reads alike, after a reset";

  auto push = std::make_shared<LocalPushFile>();
  auto notice = std::make_shared<LocalPushData>();
  notice->Id = 12;
  notice->Channel = "channel_open_chest";
  notice->FireTime = DateTime(2024, 1, 1, 20, 0, 0);
  notice->Title = "Chest";
  push->PushCollection.Set("channel_open_chest", std::make_shared<LocalPushList>(LocalPushList{notice}));
  ExpectFixture("LocalPushManager.v0.bin", Write(push));
  const auto readPush = Read<Ptr<LocalPushFile>>(LoadFixture("LocalPushManager.v0.bin"));
  EXPECT_EQ((*readPush->PushCollection.Find("channel_open_chest"))->front()->FireTime, notice->FireTime);

  auto boards = std::make_shared<JourneyLeaderboardsFile>();
  auto board = std::make_shared<JourneyLeaderboard>();
  auto row = std::make_shared<JourneyLeaderboardRow>();
  row->Name = "Ann";
  row->UserId = "A1";
  row->Place = 3;
  row->Score = 900;
  board->LeaderboardRows.push_back(row);
  boards->CachedLeaderboards.Set("Chapter1:level2", board);
  ExpectFixture("JourneyLeaderboardsAdapter.v0.bin", Write(boards));
  const auto readBoards = Read<Ptr<JourneyLeaderboardsFile>>(LoadFixture("JourneyLeaderboardsAdapter.v0.bin"));
  EXPECT_EQ((*readBoards->CachedLeaderboards.Find("Chapter1:level2"))->LeaderboardRows.at(0)->Score, 900);

  auto journey = std::make_shared<JourneyProgressFile>();
  journey->lastScrollPos = 0.5f;
  journey->CompletedLevels.Add("Chapter0:level1");
  ExpectFixture("JourneyAdapter.v2.bin", Write(journey));
  // Present, version 1, then the float 1.0 in little-endian order (0x3F800000); nothing follows
  // it.
  const Bytes v1 = Hex({1, 1, 0, 0, 0x80, 0x3F});
  auto progress = std::make_shared<JourneyProgressFile>();
  // The list gets an entry beforehand to show that reading version 1 leaves it alone instead of
  // clearing it, unlike the analytics file above.
  progress->CompletedLevels.Add("kept");
  Read<Ptr<JourneyProgressFile>>(v1, progress);
  EXPECT_EQ(progress->lastScrollPos, 1.0f);
  EXPECT_EQ(progress->CompletedLevels.Count(), 1) << "version 1 holds no completed levels";
}

// Full byte strings for small or default records, so that a changed default, field order or marker
// shows at the exact byte. The first byte is 01 for present and the second is the version.
TEST(AdapterFiles, TellingCasesHaveTheirExactBytes) {
  auto rate = std::make_shared<RateUsFile>();
  rate->AskedToRate = true;
  EXPECT_EQ(Write(rate), Hex({1, 0, 1}));
  EXPECT_EQ(Write(std::make_shared<MenuFile>()), Hex({1, 0, 1, 0}));
  EXPECT_EQ(Write(std::make_shared<FtueFile>()), Hex({1, 0, 0, 0}));
  auto popups = std::make_shared<LobbyPopupsQueueFile>();
  EXPECT_EQ(Write(popups), Hex({1, 1, 0}));

  auto push = std::make_shared<LocalPushFile>();
  push->PushCollection.Set("c", std::make_shared<LocalPushList>());
  // Present and version 0; the dictionary's 01 and its count 1 as int32; the key as 01, length 1
  // and 'c'; then the list record's own 01 00, its 01 and the count 0: 2 + 5 + 3 + 2 + 5 = 17
  // bytes.
  EXPECT_EQ(Write(push), Hex({1, 0, 1, 1, 0, 0, 0, 1, 1, 'c', 1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Write(std::make_shared<JourneyLeaderboardsFile>()), Hex({1, 0, 1, 0, 0, 0, 0}));

  auto notice = std::make_shared<LocalPushData>();
  const Bytes noticeBytes = Write(notice);
  EXPECT_EQ(Bytes(noticeBytes.begin() + 7, noticeBytes.begin() + 15), Hex({0, 0, 0, 0, 0, 0, 0, 0}))
      << "a fire time of the zero date stores 0";

  auto settings = std::make_shared<SettingsFile>();
  // The constructed preset is the text "Default"; null replaces it to show the one-byte form,
  // where "Default" would take 9 bytes: 01, the length 7 and seven letters.
  settings->SelectedGameSettings.Set(std::nullopt);
  EXPECT_EQ(Write(settings), Hex({1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1}))
      << "no preset is a single 00; no battles are 01 00 00 00 00";

  // An offer not started (the zero date-time) saves, as 0, and reads back as not started.
  const Bytes offer = Write(std::make_shared<OffersFile>());
  EXPECT_EQ(offer, Hex({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Read<Ptr<OffersFile>>(offer)->FirstOfferStartDate, DateTime());

  auto row = std::make_shared<JourneyLeaderboardRow>();
  row->Place = 3;
  // Place is the only field set, and it stands at bytes 4 to 7 as a little-endian int32; the zeros
  // around it are the other fields' constructed values.
  EXPECT_EQ(Write(row), Hex({1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Files that are a few bytes long and the old versions of the small files: each kept as a
// stored fixture and read back from it.
TEST(AdapterFiles, OldVersionsAndTinyFilesReadFromTheirFixtures) {
  auto menu = std::make_shared<MenuFile>();
  menu->IsCommunityNotificationShow = false;
  menu->IsHallOfFameNotificationShow = true;
  ExpectFixture("Menu.v0.bin", Write(menu));
  const auto readMenu = Read<Ptr<MenuFile>>(LoadFixture("Menu.v0.bin"));
  EXPECT_FALSE(readMenu->IsCommunityNotificationShow);
  EXPECT_TRUE(readMenu->IsHallOfFameNotificationShow);

  auto ftue = std::make_shared<FtueFile>();
  ftue->FirstFightComplete = true;
  ExpectFixture("FTUE.v0.bin", Write(ftue));
  const auto readFtue = Read<Ptr<FtueFile>>(LoadFixture("FTUE.v0.bin"));
  EXPECT_FALSE(readFtue->IntroShown);
  EXPECT_TRUE(readFtue->FirstFightComplete);

  auto rate = std::make_shared<RateUsFile>();
  rate->AskedToRate = true;
  ExpectFixture("RateUs.v0.bin", Write(rate));
  EXPECT_TRUE(Read<Ptr<RateUsFile>>(LoadFixture("RateUs.v0.bin"))->AskedToRate);

  // The popup queue's flag is read in every version.
  auto popups = std::make_shared<LobbyPopupsQueueFile>();
  popups->ShowedPermission = true;
  Bytes popupsBytes = Write(popups);
  ExpectFixture("LobbyPopupsQueue.v1.bin", popupsBytes);
  // Only the version byte differs between the two fixtures: 01 01 01 becomes 01 00 01.
  popupsBytes[1] = 0;
  ExpectFixture("LobbyPopupsQueue.v0.bin", popupsBytes);
  for (const char* name : {"LobbyPopupsQueue.v1.bin", "LobbyPopupsQueue.v0.bin"}) {
    EXPECT_TRUE(Read<Ptr<LobbyPopupsQueueFile>>(LoadFixture(name))->ShowedPermission) << name;
  }

  // Analytics version 0: the same list, read after a reset of what the adapter held.
  auto analytics = std::make_shared<AnalyticsFile>();
  analytics->OneTimeEvents.Add("first_battle");
  analytics->OneTimeEvents.Add("first_chest");
  Bytes analyticsV0 = Write(analytics);
  analyticsV0[1] = 0;
  ExpectFixture("AnalyticsAdapter.v0.bin", analyticsV0);
  auto intoAnalytics = std::make_shared<AnalyticsFile>();
  intoAnalytics->OneTimeEvents.Add("stale");
  const auto readAnalytics = Read<Ptr<AnalyticsFile>>(LoadFixture("AnalyticsAdapter.v0.bin"), intoAnalytics);
  // Two and not three, because the stale entry is gone. The ASSERT ends the test here on a wrong
  // count, before Get(1) asks for an entry that may not exist.
  ASSERT_EQ(readAnalytics->OneTimeEvents.Count(), 2);
  EXPECT_EQ(readAnalytics->OneTimeEvents.Get(1), "first_chest");

  // Journey screen versions 0 and 1: the scroll position only; the completed levels stay as
  // constructed.
  auto journey = std::make_shared<JourneyProgressFile>();
  journey->lastScrollPos = 0.25f;
  const Bytes journeyV2 = Write(journey);
  for (std::uint8_t version : {0, 1}) {
    // The first six bytes are 01, the version and the four bytes of the float; the completed
    // levels, added in version 2, follow them and are cut off. The float 0.25 has an exact binary
    // form, so it can be compared with equality.
    Bytes old(journeyV2.begin(), journeyV2.begin() + 6);
    old[1] = version;
    const std::string name = "JourneyAdapter.v" + std::to_string(version) + ".bin";
    ExpectFixture(name, old);
    auto into = std::make_shared<JourneyProgressFile>();
    into->CompletedLevels.Add("Chapter0:level1");
    const auto read = Read<Ptr<JourneyProgressFile>>(LoadFixture(name), into);
    EXPECT_EQ(read->lastScrollPos, 0.25f) << name;
    ASSERT_EQ(read->CompletedLevels.Count(), 1) << name;
    EXPECT_EQ(read->CompletedLevels.Get(0), "Chapter0:level1") << name;
  }
}

// The profile behind the three Profile fixtures and the byte offsets in the layout test. Its one
// opened unit makes a list of 7 bytes (01, a four-byte count and one int16) and its five deck
// cells make 5 + 5 * 4 = 25 bytes; another entry or value here changes the fixtures and can move
// those offsets.
Ptr<ProfileFile> SampleProfile() {
  auto p = std::make_shared<ProfileFile>();
  p->UserId.Set(CommonsEntity::CoreGame::PlayerId("OfflineUserId"));
  p->SelectedTribe.Set(ProfileFile::TribesEnum::Europeans);
  p->SelectedChampion.Set(UnitTypeEnum::ExileKing);
  p->PlayerMeta.Get()->Name = "Ann";
  p->OpenedTribes.Add(ProfileFile::TribesEnum::Europeans);
  p->OpenedChampions.Add(UnitTypeEnum::ExileKing);
  p->OpenedUnits.Add(UnitTypeEnum::Spearman);
  p->OpenedTechnologies.Add(ProfileFile::TechnologyEnum::Fishing);
  p->CompletedTutorial.Add(CommonsEntity::MetaGame::Tutorial::TutorialType::DeckIntro);
  p->Gems.Set(40);
  p->Gold.Set(300);
  p->EloRating.Set(1200);
  p->RegisteredUser.Set(true);
  using C = CommonsEntity::MetaGame::Enums::DeckCellType;
  // Each of the five cells gets an entry, empty ones included, because the deck's stored size
  // depends on the count; the later Set replaces the LightUnits value and adds no sixth entry.
  for (C cell : {C::LightUnits, C::HeavyUnits, C::RangedUnits, C::SiegeUnits, C::FreeUnitType}) {
    p->DeckUnits.Set(cell, UnitTypeEnum::None);
  }
  p->DeckUnits.Set(C::LightUnits, UnitTypeEnum::Spearman);
  return p;
}

TEST(ProfileFileLayout, CurrentVersionMatchesItsFixtureAndOldVersionsKeepLaterFields) {
  // The protector is shared by the whole process, so one left by another test is cleared. This
  // profile has no password and can be written without a protector.
  SetCredentialProtector(nullptr);
  const Bytes bytes = Write(SampleProfile());
  ExpectFixture("Profile.v3.bin", bytes);
  // Field 1: the identity of a new device.
  Bytes id = Hex({1, 3, 1, 0, 1, 13});
  // The six bytes so far are present and version 3 of the profile, present and version 0 of the
  // identity, and 01 with the length 13 of its text; the thirteen letters follow.
  for (char c : std::string("OfflineUserId")) id.push_back(static_cast<std::uint8_t>(c));
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(id.size())), id);
  // The five-cell deck closes the file: 01 05 00 00 00 and five pairs of two int16.
  ASSERT_GE(bytes.size(), 25u);
  EXPECT_EQ(Bytes(bytes.end() - 25, bytes.end() - 20), Hex({1, 5, 0, 0, 0}));

  const auto read = Read<Ptr<ProfileFile>>(LoadFixture("Profile.v3.bin"), std::make_shared<ProfileFile>());
  EXPECT_EQ(read->UserId.Get().ToString(), "OfflineUserId");
  EXPECT_EQ(read->PlayerMeta.Get()->Name, "Ann");
  EXPECT_EQ(read->OpenedUnits.Count(), 1);
  EXPECT_EQ(read->EloRating.Get(), 1200);
  EXPECT_EQ(read->DeckUnits.Get(CommonsEntity::MetaGame::Enums::DeckCellType::LightUnits), UnitTypeEnum::Spearman);
  EXPECT_EQ(Write(read), bytes);

  // Versions 1 and 2: the same bytes without the fields added later.
  const std::size_t deckSize = 25;
  // The pattern is two lists of one int16 entry each, 7 bytes apiece; adding 7 steps over the
  // first and gives the start of the second. It spells out values from SampleProfile, so the two
  // must change together.
  const std::size_t openedUnitsAt = [&] {
    // The opened units list follows the opened champions list: find it in the written file.
    const Bytes units = Hex({1, 1, 0, 0, 0, 2, 0, 1, 1, 0, 0, 0, 2, 0});
    return static_cast<std::size_t>(std::search(bytes.begin(), bytes.end(), units.begin(), units.end()) - bytes.begin()) + 7;
  }();
  for (std::uint8_t version : {1, 2}) {
    SCOPED_TRACE(int(version));
    // The deck goes first, by leaving out the last 25 bytes; it stands behind the units list, so
    // openedUnitsAt stays right for the erase that follows.
    Bytes old(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(deckSize));
    old.erase(old.begin() + static_cast<std::ptrdiff_t>(openedUnitsAt), old.begin() + static_cast<std::ptrdiff_t>(openedUnitsAt + 7));
    if (version == 1) {
      // The rating is the seventh int32 after the chest pool, just before the journey record
      // (01 00 and its empty dictionary), the unlock list and the flag.
      const std::size_t tail = 7 + 5 + 1;
      // Counted back from the new end, so the bytes already removed from the middle do not matter:
      // the 13 bytes of the tail stay, and the 4 before them, from end - 17 to end - 13, go.
      old.erase(old.end() - static_cast<std::ptrdiff_t>(tail + 4), old.end() - static_cast<std::ptrdiff_t>(tail));
    }
    old[1] = version;
    const std::string name = "Profile.v" + std::to_string(version) + ".bin";
    ExpectFixture(name, old);
    auto into = std::make_shared<ProfileFile>();
    // Values that differ from the file's Spearman and 1200, so that a kept field can be told from
    // one that was read.
    into->OpenedUnits.Add(UnitTypeEnum::Archer);
    into->EloRating.Set(77);
    const auto p = Read<Ptr<ProfileFile>>(LoadFixture(name), into);
    EXPECT_EQ(p->OpenedUnits.Count(), 1);
    EXPECT_EQ(p->OpenedUnits.Get(0), UnitTypeEnum::Archer) << "kept as constructed";
    EXPECT_EQ(p->DeckUnits.Count(), 0);
    EXPECT_EQ(p->EloRating.Get(), version == 1 ? 77 : 1200);
    // Gold and the registered flag are in both old layouts; right values here show that the reader
    // left out just the absent fields and kept its place.
    EXPECT_EQ(p->Gold.Get(), 300);
    EXPECT_TRUE(p->RegisteredUser.Get());
  }
}

TEST(ProfileFileLayout, ThePasswordIsSealedNeverStoredInClear) {
  const std::string password = "s3cret-Password-9";
  const auto contains = [&](const Bytes& b) {
    return std::search(b.begin(), b.end(), password.begin(), password.end()) != b.end();
  };
  auto profile = SampleProfile();
  profile->Password.Set(password);

  SetCredentialProtector(nullptr);
  EXPECT_THROW(Write(profile), std::runtime_error) << "without a protector the save fails, never stores a lost password";

  const auto key = SodiumCredentialProtector::NewKey();
  SetCredentialProtector(std::make_shared<SodiumCredentialProtector>(key));
  const Bytes sealed = Write(profile);
  EXPECT_FALSE(contains(sealed));
  EXPECT_NE(Write(profile), sealed) << "a fresh nonce each time";
  EXPECT_EQ(Read<Ptr<ProfileFile>>(sealed, std::make_shared<ProfileFile>())->Password.Get(), password);

  SetCredentialProtector(std::make_shared<SodiumCredentialProtector>(SodiumCredentialProtector::NewKey()));
  // The wrong key does not fail the reading: the profile still loads, and its password comes back
  // as null.
  EXPECT_FALSE(Read<Ptr<ProfileFile>>(sealed, std::make_shared<ProfileFile>())->Password.Get().has_value())
      << "another key opens nothing";
  SetCredentialProtector(nullptr);

  const SodiumCredentialProtector protector(key);
  std::string text = protector.Protect(password);
  EXPECT_EQ(protector.Unprotect(text), password);
  // Changes one character in the middle and picks a letter that is never the one already there, so
  // the text is damaged whatever the random key and nonce gave.
  text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(protector.Unprotect(text).has_value()) << "a damaged text";
  EXPECT_FALSE(protector.Unprotect(password).has_value()) << "a clear text";
  EXPECT_FALSE(protector.Unprotect("sb1:AAAA").has_value());
}

TEST(ProfileFileLayout, TheSealingSetUpFromTheKeyFileOpensWhatItSealedAfterARestart) {
  // The process id keeps runs at the same time out of each other's directory, and the first
  // remove_all clears what an aborted run with the same id left.
  const auto dir = std::filesystem::temp_directory_path() / ("torvane-meta-seal-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto file = dir / "credential.key";
  auto profile = SampleProfile();
  profile->Password.Set("pw-of-the-account");
  SetUpCredentialSealing(file);
  const Bytes sealed = Write(profile);
  // Drops the protector held in memory, as the end of a process would, so the second set-up can
  // get the key only from the file.
  SetCredentialProtector(nullptr);
  SetUpCredentialSealing(file);  // the next start reads the same key
  EXPECT_EQ(Read<Ptr<ProfileFile>>(sealed, std::make_shared<ProfileFile>())->Password.Get(), "pw-of-the-account");
  SetCredentialProtector(nullptr);
  std::filesystem::remove_all(dir);

  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(DefaultCredentialKeyFile(), std::filesystem::path("/cfg/torvane/credential.key"));
  ::unsetenv("XDG_CONFIG_HOME");
}

TEST(ProfileFileLayout, TheKeyFileIsMadeOnceAndPrivate) {
  const auto dir = std::filesystem::temp_directory_path() / ("torvane-meta-key-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // Neither directory exists yet, so the first call has to make both of them along with the file.
  const auto file = dir / "keys" / "credential.key";
  const auto first = SodiumCredentialProtector::LoadOrCreateKeyFile(file);
  EXPECT_EQ(SodiumCredentialProtector::LoadOrCreateKeyFile(file), first);
  const auto perms = std::filesystem::status(file).permissions();
  // Tests the bits of group and others only: mode 0600 passes, 0640 does not.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all), std::filesystem::perms::none);
  // Cut to 5 bytes, the file holds no full key. It is refused and not replaced by a new key, with
  // which nothing sealed before would open.
  std::filesystem::resize_file(file, 5);
  EXPECT_THROW(SodiumCredentialProtector::LoadOrCreateKeyFile(file), std::runtime_error);
  std::filesystem::remove_all(dir);
}

// Callers that start at once without a key all end with the one key that stands on disk, and
// leave no half-made file behind.
TEST(ProfileFileLayout, CallersStartingAtOnceShareOneKey) {
  const auto dir = std::filesystem::temp_directory_path() / ("torvane-meta-key-race-" + std::to_string(::getpid()));
  // Twenty rounds of eight threads each, since a race does not show every time; each round starts
  // with no directory and no key.
  for (int round = 0; round < 20; ++round) {
    std::filesystem::remove_all(dir);
    const auto file = dir / "credential.key";
    // Sized before the threads start and not resized after, so each thread can write through the
    // reference to its own element.
    std::vector<SodiumCredentialProtector::Key> keys(8);
    std::vector<std::thread> callers;
    for (auto& key : keys) callers.emplace_back([&key, &file] { key = SodiumCredentialProtector::LoadOrCreateKeyFile(file); });
    for (auto& caller : callers) caller.join();
    // Read once more after all have finished: agreeing with each other is not enough, the callers
    // must hold the key that is on disk.
    const auto stored = SodiumCredentialProtector::LoadOrCreateKeyFile(file);
    for (const auto& key : keys) ASSERT_EQ(key, stored) << "round " << round;
    // The single entry is the key file; a temporary file left by a caller that lost the race would
    // make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::Meta::Files
