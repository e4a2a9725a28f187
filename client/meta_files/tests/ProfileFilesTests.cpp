// The binary layouts of the profile's records: stored fixtures per layout and version, the
// byte forms of the three date encodings, old versions read into the current records, and
// files cut short.
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "meta_files/FileTimes.h"
#include "meta_files/ProfileRecordConverters.h"
#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::Meta {
namespace {

using namespace Testing;
using Common::DateTime;
using Common::DateTimeKind;
using CommonsEntity::CoreGame::PlayerId;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;
namespace MG = CommonsEntity::MetaGame;
namespace GS = CommonsEntity::GameSettings;
// Pins the stored form of the profile records at three levels: date numbers, hand-written bytes of
// small records, and fixtures of whole records. SampleMeta supplies the player record for the
// current layout and, through OldPlayerMeta, for the two older ones, so all versions are compared
// against the same values. Fixture tests write first and read the stored file afterwards, which
// lets a rewriting run create the file before it is loaded. Several tests also write the read
// record again to show that nothing stored was lost.
template <class T>
using Ptr = std::shared_ptr<T>;
using Common::IO::Serialize::MakeRecord;

TEST(ProfileFileDates, EncodingsOfKnownMoments) {
  struct Case {
    DateTime value;
    std::int64_t ticks, fileTime, unixSeconds;
  };
  // The rows sit on the edges of the encodings. The zero date lies before 1601 and is held at file
  // time 0 instead of going negative. The 2020 row differs from its ticks by the 1601 epoch:
  // 637,134,336 - 504,911,232 = 132,223,104, in units of 10^9 ticks. The last row is half a second
  // before 1970 and gives 0, so the seconds are cut toward zero, not rounded down to -1.
  const Case cases[] = {
      {DateTime(), 0, 0, -62'135'596'800},
      {DateTime(1601, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), Files::FileTimeEpochTicks, 0, -11'644'473'600},
      {DateTime(2020, 1, 1), 637'134'336'000'000'000, 132'223'104'000'000'000, 1'577'836'800},
      {DateTime(1969, 12, 31, 23, 59, 59, 500), 621'355'967'995'000'000, 116'444'735'995'000'000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.ToIsoString());
    EXPECT_EQ(Files::ToTicks(c.value), c.ticks);
    EXPECT_EQ(Files::ToFileTime(c.value), c.fileTime);
    EXPECT_EQ(Files::ToUnixSeconds(c.value), c.unixSeconds);
    // Only ticks can be turned back for each row: file time 0 stands for two different dates here,
    // and Unix seconds drop the half second.
    EXPECT_EQ(Files::FromTicks(c.ticks), c.value);
  }
  // File time 0 is read as the zero date, not as 1601, so a date of exactly 1601 does not survive
  // a round trip through file time.
  EXPECT_EQ(Files::FromFileTime(0), DateTime());
  const DateTime read = Files::FromFileTime(132'223'104'000'000'000);
  EXPECT_EQ(read, DateTime(2020, 1, 1));
  EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Files::FromUnixSeconds(1'577'836'800), DateTime(2020, 1, 1));
}

TEST(ProfileFileDates, NumbersThatNameNoDateFailToRead) {
  using Persistence::BinaryFormatError;
  EXPECT_THROW(Files::FromTicks(-1), BinaryFormatError);
  EXPECT_THROW(Files::FromTicks(DateTime::MaxTicks + 1), BinaryFormatError);
  EXPECT_THROW(Files::FromFileTime(-1), BinaryFormatError);
  // The largest value would overflow 64 bits once the 1601 epoch is added, and the second counts
  // below would do so when multiplied by 10,000,000 into ticks. The range therefore has to be
  // checked before the arithmetic, or a wrapped number could pass for a date.
  EXPECT_THROW(Files::FromFileTime(INT64_MAX), BinaryFormatError);
  EXPECT_THROW(Files::FromUnixSeconds(INT64_MIN), BinaryFormatError);
  EXPECT_THROW(Files::FromUnixSeconds(INT64_MAX), BinaryFormatError);
}

// Builds a new record on each call, so a test can compare against a second sample without sharing
// state. The values are chosen to differ from the constructed ones, since a member the reader
// skipped would otherwise go unnoticed. A change to any stored value here changes the fixtures of
// all three versions or of the current one.
Ptr<MG::PlayerMeta> SampleMeta() {
  auto m = MakeRecord<MG::PlayerMeta>();
  m->Name = "Ann";
  m->Tribes = {TribesEnum::Europeans, TribesEnum::Japanese};
  m->Technologies = {TechnologyEnum::Fishing, TechnologyEnum::Sailing};
  auto research = MakeRecord<MG::ResearchTechnology>();
  research->Technology = TechnologyEnum::Sailing;
  research->StartDate = DateTime(2021, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc);
  m->ResearchingTechnology = {research};
  m->Champions = {UnitTypeEnum::ExileKing};
  m->DefaultChampion = UnitTypeEnum::ExileKing;
  m->DefaultTribe = TribesEnum::Europeans;
  m->MetaBuildings->Fortress->Level = 2;
  m->MetaBuildings->Harbor->IsUpgradeNow = true;
  m->MetaBuildings->Harbor->DateStartUpgrade = DateTime(2021, 1, 1);
  m->MetaBuildings->Harbor->DateEndUpgrade = DateTime(2021, 1, 2);
  // This is the same moment as the 1'577'836'800 seconds that OldPlayerMeta writes by hand; the
  // two must change together.
  m->DailyDeals->DateEnd = DateTime(2020, 1, 1);
  m->UnitShards->Add(UnitTypeEnum::Spearman, 5);
  m->UnitShards->Add(UnitTypeEnum::Archer, 12);
  m->UnitsLevels->SetLevelUnit(UnitTypeEnum::Spearman, 3);
  m->ChampionShards->Add(UnitTypeEnum::ExileKing, 1);
  // Not part of the file.
  m->Gold = 77;
  m->HashedPassword = "not stored";
  return m;
}

// Compares members that the layouts share from version 0 on, which is why both the current and the
// old-version tests can call it. Members added later are left to the callers, as their expected
// value depends on the version.
void ExpectSameStoredMembers(const MG::PlayerMeta& a, const MG::PlayerMeta& b) {
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Tribes, b.Tribes);
  EXPECT_EQ(a.Technologies, b.Technologies);
  // The sizes must agree before the loop indexes both lists. ASSERT leaves only this function, so
  // the caller carries on with its own checks.
  ASSERT_EQ(a.ResearchingTechnology.size(), b.ResearchingTechnology.size());
  for (std::size_t i = 0; i < a.ResearchingTechnology.size(); ++i) {
    EXPECT_EQ(a.ResearchingTechnology[i]->Technology, b.ResearchingTechnology[i]->Technology);
    EXPECT_EQ(a.ResearchingTechnology[i]->StartDate, b.ResearchingTechnology[i]->StartDate);
  }
  EXPECT_EQ(a.Champions, b.Champions);
  EXPECT_EQ(a.DefaultChampion, b.DefaultChampion);
  EXPECT_EQ(a.DefaultTribe, b.DefaultTribe);
  EXPECT_EQ(a.MetaBuildings->Fortress->Level, b.MetaBuildings->Fortress->Level);
  EXPECT_EQ(a.MetaBuildings->Harbor->IsUpgradeNow, b.MetaBuildings->Harbor->IsUpgradeNow);
  EXPECT_EQ(a.MetaBuildings->Harbor->DateEndUpgrade, b.MetaBuildings->Harbor->DateEndUpgrade);
}

TEST(PlayerMetaFile, CurrentVersionMatchesItsFixtureAndReadsBack) {
  const auto meta = SampleMeta();
  const Bytes bytes = Write(meta);
  ExpectFixture("PlayerMeta.v2.bin", bytes);
  ASSERT_GE(bytes.size(), 2u);
  // The first byte marks the record as present and the second is its layout version, which the
  // reader needs to know which members follow.
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 2);

  const auto read = Read<Ptr<MG::PlayerMeta>>(LoadFixture("PlayerMeta.v2.bin"));
  ASSERT_TRUE(read);
  ExpectSameStoredMembers(*meta, *read);
  EXPECT_EQ(read->DailyDeals->DateEnd, DateTime(2020, 1, 1));
  EXPECT_EQ(read->UnitShards->Get(UnitTypeEnum::Archer), 12);
  EXPECT_EQ(read->UnitsLevels->GetLevelUnit(UnitTypeEnum::Spearman), 3);
  EXPECT_EQ(read->ChampionShards->Get(UnitTypeEnum::ExileKing), 1);
  // Members outside the layout keep their constructed values.
  EXPECT_EQ(read->Gold, 0);
  EXPECT_FALSE(read->HashedPassword.has_value());
  // Written again, the record gives the same bytes.
  EXPECT_EQ(Write(read), bytes);
}

// The record as a version-0 or version-1 writer stored it.
Bytes OldPlayerMeta(std::uint8_t version) {
  const auto m = SampleMeta();
  auto stream = std::make_shared<Persistence::MemoryStreamEx>();
  // Set before the writer takes the stream, because the bytes are copied out only after the
  // writer's scope has ended.
  stream->PreventDispose = true;
  {
    Persistence::BinaryDataWriter w(stream);
    w.Settings = &Registry();
    // The header is written by hand because WriteObj on the whole record would store the current
    // version, 2. The calls below are the file order of the members, so swapping two of them would
    // describe a different layout. Nested records still go through the registry, so a change in
    // their layout shows up here as a fixture mismatch.
    w.WriteByte(1);
    w.WriteByte(version);
    w.WriteString(m->Name);
    w.WriteList<TribesEnum>(m->Tribes);
    w.WriteList<TechnologyEnum>(m->Technologies);
    w.WriteList<Ptr<MG::ResearchTechnology>>(m->ResearchingTechnology);
    w.WriteList<UnitTypeEnum>(m->Champions);
    w.WriteEnum(m->DefaultChampion);
    w.WriteEnum(m->DefaultTribe);
    w.WriteObj(m->MetaBuildings);
    // Version 1 ends with the daily deals' end date as Unix seconds; version 0 stops after the
    // buildings.
    if (version > 0) w.WriteLong(1'577'836'800);
  }
  return Bytes(stream->Data(), stream->Data() + stream->Length());
}

TEST(PlayerMetaFile, OldVersionsLeaveTheLaterMembersAsConstructed) {
  for (std::uint8_t version : {0, 1}) {
    SCOPED_TRACE(int(version));
    const std::string name = "PlayerMeta.v" + std::to_string(version) + ".bin";
    ExpectFixture(name, OldPlayerMeta(version));
    const auto read = Read<Ptr<MG::PlayerMeta>>(LoadFixture(name));
    ExpectSameStoredMembers(*SampleMeta(), *read);
    // Version 0 has no date, so the constructed zero date stays; version 1 gives 2020-01-01. The
    // shards and unit levels below belong to version 2 and must be empty for both.
    EXPECT_EQ(read->DailyDeals->DateEnd, version == 0 ? DateTime() : DateTime(2020, 1, 1));
    EXPECT_EQ(read->UnitShards->Values.size(), 0u);
    EXPECT_EQ(read->UnitsLevels->UnitsData.size(), 0u);
    EXPECT_EQ(read->ChampionShards->Values.size(), 0u);
  }
}

TEST(PlayerMetaFile, EveryFileCutShortFailsToRead) {
  const Bytes whole = LoadFixture("PlayerMeta.v2.bin");
  // Takes each proper prefix of the file. With n = 1 the record claims to be present but has no
  // version; larger n cut inside a number, a text or a list, and each must raise the format error
  // instead of returning a half-filled record.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    // An empty stream or a bare presence byte of 0 is the null record: nothing is read.
    if (n == 0) continue;
    EXPECT_THROW(Read<Ptr<MG::PlayerMeta>>(cut), Persistence::BinaryFormatError) << n << " bytes";
  }
}

TEST(ProfileRecordsFile, SmallRecordsHaveTheirExactBytes) {
  // The identity of a new device.
  Bytes offline = Hex({1, 0, 1, 13});
  for (char c : std::string("OfflineUserId")) offline.push_back(static_cast<std::uint8_t>(c));
  EXPECT_EQ(Write(PlayerId("OfflineUserId")), offline);
  const PlayerId id = Read<PlayerId>(offline);
  EXPECT_EQ(id.ToString(), "OfflineUserId");
  EXPECT_EQ(id.LongVal, 0);

  // A chest never unlocked stores 0 for both times; the id and reward are not stored.
  auto chest = MakeRecord<Chest>();
  chest->Type = ChestType::GreatChest;
  chest->Openned = true;
  // After the header come two bytes of type, one byte for Openned and two eight-byte times: 2 + 2
  // + 1 + 16 = 21 bytes.
  EXPECT_EQ(Write(chest), Hex({1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // A research started at the first moment of file time, and one cleared to the zero date (which
  // has no file time of its own) both store 0.
  auto research = MakeRecord<MG::ResearchTechnology>();
  research->Technology = TechnologyEnum::Fishing;
  research->StartDate = DateTime(1601, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  const Bytes stored = Hex({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Write(research), stored);
  research->Clear();
  EXPECT_EQ(Write(research), Hex({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The bytes were written from a 1601 date, but the reader cannot tell that from a cleared one
  // and settles on the zero date.
  EXPECT_EQ(Read<Ptr<MG::ResearchTechnology>>(stored)->StartDate, DateTime()) << "0 reads as the zero date-time";

  // An absent record is a single 0; reading it keeps what is given.
  EXPECT_EQ(Write(Ptr<MG::ShardsCollection>()), Hex({0}));
}

TEST(ProfileRecordsFile, ChestPoolAndJourneyMatchTheirFixtures) {
  auto pool = MakeRecord<MG::ChestPool>();
  auto pending = MakeRecord<Chest>();
  pending->Type = ChestType::BattleChest;
  pool->PendingChests.Add(pending);
  auto opening = MakeRecord<Chest>();
  opening->Type = ChestType::ArcaneChest;
  opening->StartUnlockTime = DateTime(2022, 5, 1, 12, 0, 0);
  opening->UnlockTime = DateTime(2022, 5, 1, 15, 0, 0);
  pool->SetChestAtIndex(2, opening);
  // Slot 0 is filled after slot 2 and slots 1 and 3 stay empty, so the file has to store slot
  // numbers with the chests instead of relying on their position.
  pool->SetChestAtIndex(0, MakeRecord<Chest>());
  pool->OpeningChestIndex.Set(2);
  pool->SequenceIndex.Set(7);
  ExpectFixture("ChestPool.v0.bin", Write(pool));

  auto into = MakeRecord<MG::ChestPool>();
  // The target is filled with leftovers that the file does not have: two pending chests and one in
  // slot 3. Reading must clear them, leaving one pending chest and slots 0 and 2.
  into->PendingChests.Add(MakeRecord<Chest>());
  into->PendingChests.Add(MakeRecord<Chest>());
  into->SetChestAtIndex(3, MakeRecord<Chest>());
  const auto read = Read<Ptr<MG::ChestPool>>(LoadFixture("ChestPool.v0.bin"), into);
  EXPECT_EQ(read, into) << "the pool is filled in place";
  ASSERT_EQ(read->PendingChests.Count(), 1);
  EXPECT_EQ(read->PendingChests.Get(0)->Type, ChestType::BattleChest);
  EXPECT_EQ(read->OpeningChestIndex.Get(), 2);
  EXPECT_EQ(read->SequenceIndex.Get(), 7);
  EXPECT_EQ(read->chests.Count(), 2);
  EXPECT_FALSE(read->chests.ContainsKey(3));
  EXPECT_EQ(read->GetChestAtIndex(2)->UnlockTime, DateTime(2022, 5, 1, 15, 0, 0));
  EXPECT_EQ(Write(read), LoadFixture("ChestPool.v0.bin"));

  auto journey = MakeRecord<MG::Journey>();
  auto result = MakeRecord<MG::JourneyLevelResult>();
  result->Star = 3;
  result->Score = 1200;
  result->ClaimedRewardForStars = 2;
  result->Passed = true;
  journey->SetLevelResult("Chapter1", "level3", result);
  ExpectFixture("Journey.v0.bin", Write(journey));
  const auto readJourney = Read<Ptr<MG::Journey>>(LoadFixture("Journey.v0.bin"), MakeRecord<MG::Journey>());
  const auto got = readJourney->GetLevelResult("Chapter1", "level3");
  EXPECT_EQ(got->Score, 1200);
  EXPECT_TRUE(got->Passed);
  // Reading has to fill a result of its own; writing into the shared one would turn its score from
  // 0 to 1200 for every user of Empty().
  EXPECT_EQ(MG::JourneyLevelResult::Empty()->Score, 0) << "the shared empty result stays empty";
}

TEST(ProfileRecordsFile, MetaSettingsMatchTheirFixture) {
  auto settings = MakeRecord<GS::Meta::MetaGameSettings>();
  settings->Version->TypeSettings = static_cast<GS::TypeGameSettingsEnum>(3);
  settings->Version->NameSettings = "Meta";
  settings->Version->VersionPage = "v12";
  auto tech = MakeRecord<GS::Meta::MetaTechnologySettings>();
  tech->Cost = 150;
  tech->ResearchingTechnologyTimeSeconds = 3600;
  tech->IsOpenInNewPlayer = true;  // not stored
  settings->Technologies.Set(TechnologyEnum::Sailing, tech);
  auto champion = MakeRecord<GS::Meta::MetaUnitSettings>();
  champion->Cost = 900;
  settings->Champions.Set(UnitTypeEnum::ExileKing, champion);
  auto tribe = MakeRecord<GS::Meta::MetaTribesSettings>();
  tribe->Cost = 500;
  settings->Tribes.Set(TribesEnum::Japanese, tribe);
  settings->PriceChampion = 250;
  const Bytes bytes = Write(settings);
  ExpectFixture("MetaGameSettings.v3.bin", bytes);
  ASSERT_GE(bytes.size(), 8u);
  // The settings kind is a whole int32 inside the version record.
  EXPECT_EQ(Bytes(bytes.begin() + 2, bytes.begin() + 8), Hex({1, 0, 3, 0, 0, 0}));

  const auto read = Read<Ptr<GS::Meta::MetaGameSettings>>(LoadFixture("MetaGameSettings.v3.bin"));
  EXPECT_EQ(read->Version->VersionPage, "v12");
  EXPECT_EQ((*read->Technologies.Find(TechnologyEnum::Sailing))->ResearchingTechnologyTimeSeconds, 3600);
  EXPECT_FALSE((*read->Technologies.Find(TechnologyEnum::Sailing))->IsOpenInNewPlayer);
  EXPECT_EQ((*read->Champions.Find(UnitTypeEnum::ExileKing))->Cost, 900);
  EXPECT_EQ((*read->Tribes.Find(TribesEnum::Japanese))->Cost, 500);
  EXPECT_EQ(read->PriceChampion, 250);
  EXPECT_EQ(Write(read), bytes);

  const auto list = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, -2});
  // Header 1, 0, then list presence 1, a four-byte count of 2 and the two numbers, low byte first;
  // -2 is FE FF FF FF in two's complement.
  EXPECT_EQ(Write(list), Hex({1, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(*Read<Ptr<std::vector<std::int32_t>>>(Write(list)), *list);
}

}  // namespace
}  // namespace Torvane::Meta
