// Rewards, prices, purchase queries, the profile's collections and their text forms.
#include <gtest/gtest.h>

#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta/rules/ProfileRules.h"
#include "model/meta_types/PlayerMeta.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::DateTime;
using Common::IO::Serialize::MakeRecord;
using CommonsEntity::RewardContainers::Chest;
namespace MG = CommonsEntity::MetaGame;

TEST(MetaRewards, AddingSumsAmountsAndAppendsLists) {
  MetaReward a;
  a.Gold = 10;
  a.EloRating = 2;
  // Both rewards carry a champion. A single value cannot be summed, so the one already in the
  // target stays and Hellion is dropped.
  a.Champion = UnitTypeEnum::ExileKing;
  MetaReward b;
  b.Gold = 5;
  b.EloRating = 1;
  b.Champion = UnitTypeEnum::Hellion;
  b.UnitShards = {UnitTypeEnum::Spearman};
  b.Hammers = 1;
  // INT32_MAX + 1 has to become INT32_MIN. Signed overflow is undefined in C++, so AddReward
  // cannot rely on a plain int sum for this; the wrap must be made explicitly.
  a.Hammers = INT32_MAX;
  AddReward(a, b);
  EXPECT_EQ(a.Gold, 15);
  EXPECT_EQ(a.EloRating, 3);
  EXPECT_EQ(a.UnitShards, std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman});
  EXPECT_EQ(a.Champion, UnitTypeEnum::ExileKing);
  EXPECT_EQ(a.Hammers, INT32_MIN) << "sums wrap at 32 bits";
}

TEST(MetaPrices, EachPositivePartMustBeCovered) {
  PlayerMeta meta;
  meta.Gems = 9;
  meta.Gold = 1000;
  meta.Hammers = 3;
  struct Case {
    Price price;
    bool affordable;
  };
  // The parts are gems, hammers and gold in that order, set against 9, 3 and 1000. An exact match
  // is affordable, one more of any part is not, and negative parts are ignored.
  const Case cases[] = {
      {{0, 0, 0}, true},   {{10, 0, 0}, false}, {{9, 3, 1000}, true}, {{0, 4, 0}, false},
      {{0, 0, 1001}, false}, {{-5, -5, -5}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckPrice(meta, c.price), c.affordable) << c.price.Gems << "/" << c.price.Hammers << "/" << c.price.Gold;
  }
}

TEST(MetaPurchases, RandomPicksChooseOnlyWhatIsNotOwned) {
  Core::RandomGenerator::Reinit(7);
  PlayerMeta meta;
  // Owning everything except Sailing leaves a single candidate, so the random pick has a known
  // answer whatever the seed.
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<TechnologyEnum>().Entries) {
    if (e.Value != TechnologyEnum::Sailing) meta.Technologies.push_back(e.Value);
  }
  EXPECT_EQ(TechnologyPurchase::GetRandomNotPurchasedTechnologyType(meta), TechnologyEnum::Sailing);
  meta.Technologies.push_back(TechnologyEnum::Sailing);
  // With nothing left to pick, the technology query throws, while the champion queries below
  // return None. Callers have to handle the two differently.
  EXPECT_THROW(TechnologyPurchase::GetRandomNotPurchasedTechnologyType(meta), std::out_of_range);

  // No tribe is owned here, so the placeholder Non could come up if it were among the candidates;
  // twenty draws make that likely to show.
  for (int i = 0; i < 20; ++i) {
    const TribesEnum t = TribePurchase::GetRandomNotPurchasedTribeType(meta);
    EXPECT_NE(t, TribesEnum::Non);
  }
  meta.Champions = {UnitTypeEnum::Dreadbeard, UnitTypeEnum::Hellion, UnitTypeEnum::Deadeye,
                    UnitTypeEnum::Axebiter, UnitTypeEnum::BlackKnight};
  // Once these five are owned Hammerdude is the one quest champion left, and after him the answer
  // is None.
  EXPECT_EQ(ChampionPurchase::GetRandomChampionForQuestType(meta), UnitTypeEnum::Hammerdude);
  meta.Champions.push_back(UnitTypeEnum::Hammerdude);
  EXPECT_EQ(ChampionPurchase::GetRandomChampionForQuestType(meta), UnitTypeEnum::None);

  MetaGameSettings settings;
  settings.Champions.Set(UnitTypeEnum::Hellion, MakeRecord<CommonsEntity::GameSettings::Meta::MetaUnitSettings>());
  // The candidates come from the champions that have a row in the settings. The single row is
  // Hellion, already owned, so nothing remains although other champions exist.
  EXPECT_EQ(ChampionPurchase::GetRandomNotPurchasedChampionType(meta, settings), UnitTypeEnum::None);
  // A technology without a price row throws, so it cannot be mistaken for a free one.
  EXPECT_THROW(TechnologyPurchase::GetPriceNextTechnology(TechnologyEnum::Fishing, settings), std::out_of_range);
}

TEST(MetaCollections, ShardsAddSubAndSync) {
  MG::ShardsCollection shards;
  // The list form adds one shard per entry, so a kind listed twice counts 2.
  shards.Add({UnitTypeEnum::Spearman, UnitTypeEnum::Spearman});
  EXPECT_EQ(shards.Get(UnitTypeEnum::Spearman), 2);
  shards.Add(UnitTypeEnum::Archer, 5);
  // Taking the last shard removes the kind altogether instead of leaving an entry of 0. Get still
  // answers 0 for it, and a further Sub returns false.
  EXPECT_TRUE(shards.Sub(UnitTypeEnum::Archer, 5));
  EXPECT_FALSE(shards.Contains(UnitTypeEnum::Archer));
  EXPECT_EQ(shards.Get(UnitTypeEnum::Archer), 0);
  EXPECT_FALSE(shards.Sub(UnitTypeEnum::Archer, 1));
  MG::ShardsCollection other;
  other.Add(UnitTypeEnum::Hellion, 3);
  shards.Sync(other);
  // Sync replaces the contents rather than merging them: the two Spearman shards are gone.
  EXPECT_EQ(shards.GetExistTypes(), std::vector<UnitTypeEnum>{UnitTypeEnum::Hellion});
}

TEST(MetaCollections, ShardEventsComeBeforeAndAfterEachChange) {
  using E = MG::ShardsCollectionEventType;
  MG::ShardsCollection shards;
  std::vector<std::pair<E, UnitTypeEnum>> seen;
  std::vector<std::int32_t> countsSeen;
  // The listener reads the count during the event, which shows on which side of the change each
  // event is raised.
  shards.Events.AddListener([&](const E& kind, const UnitTypeEnum& unit) {
    seen.emplace_back(kind, unit);
    countsSeen.push_back(shards.Get(UnitTypeEnum::Archer));
  });
  shards.Add(UnitTypeEnum::Archer, 2);
  // A Sub that fails still raises both its events, so a listener cannot take AfterRemoveShards as
  // proof that shards were removed.
  EXPECT_FALSE(shards.Sub(UnitTypeEnum::Spearman, 1));
  EXPECT_TRUE(shards.Sub(UnitTypeEnum::Archer, 2));
  shards.Sync(MG::ShardsCollection());
  const std::vector<std::pair<E, UnitTypeEnum>> expected{
      {E::BeforeAddShards, UnitTypeEnum::Archer},    {E::AfterAddShards, UnitTypeEnum::Archer},
      {E::BeforeRemoveShards, UnitTypeEnum::Spearman}, {E::AfterRemoveShards, UnitTypeEnum::Spearman},
      {E::BeforeRemoveShards, UnitTypeEnum::Archer}, {E::AfterRemoveShards, UnitTypeEnum::Archer},
      {E::BeforeUpdate, UnitTypeEnum::None},         {E::AfterUpdate, UnitTypeEnum::None}};
  EXPECT_EQ(seen, expected);
  // These are the Archer counts during the eight events: 0 then 2 around the add, 2 and 2 around
  // the failed Spearman removal, 2 then 0 around the real one, and 0 twice around the sync.
  EXPECT_EQ(countsSeen, (std::vector<std::int32_t>{0, 2, 2, 2, 2, 0, 0, 0}));
  // A copy starts without listeners, and the channel is no part of the JSON form.
  MG::ShardsCollection copy = shards;
  // Had the copy kept the listener, this change would be reported with counts read from the first
  // collection.
  copy.Add(UnitTypeEnum::Archer, 1);
  EXPECT_EQ(seen.size(), expected.size());
  EXPECT_EQ(Utils::Serializable::JsonSerialization::Serialization(copy).find("Events"), std::string::npos);
}

TEST(MetaCollections, JsonTextFormsReadBackOrGiveANewPart) {
  MG::ChestPool pool;
  auto chest = MakeRecord<Chest>();
  chest->UnlockTime = DateTime(2024, 1, 1, 12, 0, 0);
  pool.SetChestAtIndex(2, chest);
  pool.OpeningChestIndex.Set(2);
  const std::string poolText = ChestPoolToStringStorage(pool);
  EXPECT_EQ(poolText.front(), '{') << "not packed";
  EXPECT_NE(poolText.find("$type"), std::string::npos) << "with type names";
  // The opening index and the chest in slot 2 have to survive together, as the index refers to the
  // chest by its slot.
  const auto readPool = ChestPoolFromStringStorage(poolText);
  EXPECT_EQ(readPool->OpeningChestIndex.Get(), 2);
  EXPECT_EQ(readPool->GetChestAtIndex(2)->UnlockTime, chest->UnlockTime);

  MG::Journey journey;
  auto result = MakeRecord<MG::JourneyLevelResult>();
  result->Score = 700;
  journey.SetLevelResult("Chapter1", "level2", result);
  EXPECT_EQ(JourneyFromStringStorage(JourneyToStringStorage(journey))->GetLevelResult("Chapter1", "level2")->Score, 700);

  UnlockContentsList unlocks;
  unlocks.Add(MG::Enums::UnlockContentTypeEnum::CampaignRank2);
  const auto readUnlocks = UnlockContentsFromStringStorage(UnlockContentsToStringStorage(unlocks));
  ASSERT_EQ(readUnlocks->Count(), 1);
  EXPECT_EQ(readUnlocks->Get(0), MG::Enums::UnlockContentTypeEnum::CampaignRank2);

  // The inputs are no text, empty text, broken JSON and valid JSON of the wrong kind. Each gives a
  // usable new part and no exception, so a damaged column does not stop a profile from loading.
  for (const std::optional<std::string>& bad : {std::optional<std::string>(), std::optional<std::string>(""),
                                                std::optional<std::string>("{broken"), std::optional<std::string>("\"text\"")}) {
    EXPECT_EQ(ChestPoolFromStringStorage(bad)->SlotCount.Get(), MG::ChestPool::StartSlotCount);
    EXPECT_EQ(JourneyFromStringStorage(bad)->Results.Count(), 0);
    const auto buildings = MetaBuildingsFromStringStorage(bad);
    // The new buildings record must come with its three parts in place, since callers reach
    // through them without a null check, as the next line does.
    ASSERT_TRUE(buildings->Fortress && buildings->Harbor && buildings->Ship);
    EXPECT_EQ(buildings->Harbor->Level, 0);
    EXPECT_EQ(UnlockContentsFromStringStorage(bad)->Count(), 0);
  }
}

TEST(MetaCollections, TextFormsOfShardsAndLevels) {
  MG::ShardsCollection shards;
  shards.Add(UnitTypeEnum::Spearman, 5);
  shards.Add(UnitTypeEnum::Archer, 12);
  // The form is kind:count joined by commas, in the order the kinds were added.
  EXPECT_EQ(ShardsToStringStorage(shards), "Spearman:5,Archer:12");
  EXPECT_EQ(ShardsFromStringStorage(std::string("Spearman:5,Archer:12")).Get(UnitTypeEnum::Archer), 12);
  EXPECT_EQ(ShardsFromStringStorage(std::string("4:7")).Get(UnitTypeEnum::Archer), 7) << "a number names the kind too";
  // One bad entry discards the whole text: the first case loses its good Spearman:5 as well. A
  // kind named twice is also bad, and the counts are not added up.
  for (const char* bad : {"Spearman:5,Bogus:1", "", "   ", "Spearman", "Spearman:x", "Spearman:1,Spearman:2"}) {
    EXPECT_EQ(ShardsFromStringStorage(std::string(bad)).Values.size(), 0u) << bad;
  }
  EXPECT_EQ(ShardsFromStringStorage(std::nullopt).Values.size(), 0u);

  const auto levels = UnitsLevelsFromStringStorage(std::string("Spearman&3,Archer&1"));
  EXPECT_EQ(levels.GetLevelUnit(UnitTypeEnum::Spearman), 3);
  EXPECT_EQ(levels.GetLevelUnit(UnitTypeEnum::Archer), 1);
  EXPECT_EQ(UnitsLevelsFromStringStorage(std::string(" ")).UnitsData.size(), 0u);
  // Unlike the shards, levels with a bad number or an unknown kind throw; blank text alone gives
  // an empty set. The separator inside a pair is & here, not a colon.
  EXPECT_THROW(UnitsLevelsFromStringStorage(std::string("Spearman&x")), std::invalid_argument);
  EXPECT_THROW(UnitsLevelsFromStringStorage(std::string("Bogus&1")), std::invalid_argument);
}

TEST(MetaCollections, ChestSlotsAndTheOpeningChest) {
  MG::ChestPool pool;
  auto chest = MakeRecord<Chest>();
  chest->UnlockTime = DateTime(2024, 1, 1, 12, 0, 0);
  EXPECT_FALSE(pool.SetChestAtIndex(4, chest)) << "4 slots: 0..3";
  EXPECT_FALSE(pool.SetChestAtIndex(-1, chest));
  // A free slot answers with the shared empty chest, not null. It is one object for all such
  // answers, so writing to it would show in other free slots.
  EXPECT_EQ(pool.GetChestAtIndex(1), Chest::EmptyChest());
  ASSERT_TRUE(pool.SetChestAtIndex(1, chest));
  pool.OpeningChestIndex.Set(1);
  // The unlock time is the server's: the caller passes the server's now.
  pool.UpdateOpenningStatus(DateTime(2024, 1, 1, 11, 59, 59));
  EXPECT_FALSE(chest->Openned);
  EXPECT_EQ(pool.OpeningChestIndex.Get(), 1);
  // The chest opens at the exact unlock second, one second after the refused try. The index then
  // returns to -1, meaning that no chest is opening, and the change is visible through the local
  // pointer because the pool holds the same object.
  pool.UpdateOpenningStatus(DateTime(2024, 1, 1, 12, 0, 0));
  EXPECT_TRUE(chest->Openned);
  EXPECT_EQ(pool.OpeningChestIndex.Get(), -1);

  MG::ChestPool other;
  other.SlotCount.Set(5);
  other.PendingChests.Add(MakeRecord<Chest>());
  other.SequenceIndex.Set(3);
  // The sync event comes after the pool holds the other's state, with an empty payload.
  std::vector<std::pair<MG::ChestEventType, int>> events;
  pool.Events.AddListener([&](const MG::ChestEventType& kind, const MG::ChestEventData& data) {
    EXPECT_EQ(data.Chest, nullptr);
    // The sequence number and slot are packed into one value: 3 * 10 + 0 = 30. A listener called
    // before the state was taken over would still see the old sequence number.
    events.emplace_back(kind, pool.SequenceIndex.Get() * 10 + data.Slot);
  });
  pool.Sync(other);
  EXPECT_EQ(events, (std::vector<std::pair<MG::ChestEventType, int>>{{MG::ChestEventType::Synced, 30}}));
  MG::ChestPool copied(pool);
  copied.Sync(other);
  EXPECT_EQ(events.size(), 1u) << "a copy starts without listeners";
  EXPECT_EQ(pool.SlotCount.Get(), 4) << "the slot count is not taken over";
  EXPECT_EQ(pool.PendingChests.Count(), 1);
  EXPECT_EQ(pool.SequenceIndex.Get(), 3);
  // Sync also clears what the other pool lacks: the chest in slot 1 is gone, as the other pool has
  // none.
  EXPECT_EQ(pool.chests.Count(), 0);
}

TEST(MetaCollections, JourneyResultsAndTheSharedEmptyResult) {
  MG::Journey journey;
  // A level without a result gives one shared empty object, so callers can read it without a null
  // check but should not change it.
  EXPECT_EQ(journey.GetLevelResult("Chapter1", "level3"), MG::JourneyLevelResult::Empty());
  auto result = MakeRecord<MG::JourneyLevelResult>();
  result->Star = 2;
  journey.SetLevelResult("Chapter1", "level3", result);
  // Results are kept in a single map under chapter and level joined by a colon.
  EXPECT_TRUE(journey.Results.ContainsKey("Chapter1:level3"));
  MG::Journey copy;
  std::vector<std::string> seen;
  auto listen = [&](MG::Journey& j) {
    j.Events.AddListener([&](const MG::JournayEventType& kind, const MG::JournayEventData& data) {
      // Each event is noted as kind:chapter:level, so a sync, which concerns no single level,
      // appears as "1::".
      seen.push_back(std::to_string(static_cast<int>(kind)) + ":" + data.ChapterId + ":" + data.LevelId);
    });
  };
  listen(copy);
  copy.Sync(journey);
  // Sync copies pointers, not results, so after it both journeys see a change made to this object.
  EXPECT_EQ(copy.GetLevelResult("Chapter1", "level3"), result) << "the same result object";
  copy.SetLevelResult("Chapter2", "level1", result);
  EXPECT_EQ(seen, (std::vector<std::string>{"1::", "0:Chapter2:level1"}));
}

TEST(PlayerMetaRecord, TheHashedPasswordNeverTravelsInJson) {
  using Utils::Serializable::JsonSerialization;
  auto meta = MakeRecord<MG::PlayerMeta>();
  meta->HashedPassword = "digest";
  meta->Name = "Ann";
  // Both the field name and its value are searched for, so the digest cannot slip out under
  // another name either.
  const std::string text = JsonSerialization::Serialization(meta);
  EXPECT_EQ(text.find("HashedPassword"), std::string::npos);
  EXPECT_EQ(text.find("digest"), std::string::npos);
  // The reading side is checked apart from the writing side: the name in this text is taken while
  // the password beside it is dropped.
  const std::string sent = R"({"Name":"Bo","HashedPassword":"forged"})";
  const auto read = JsonSerialization::Deserialization<std::shared_ptr<MG::PlayerMeta>>(sent);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Name, std::optional<std::string>("Bo"));
  EXPECT_FALSE(read->HashedPassword.has_value()) << "a server's or client's JSON never fills it";
}

TEST(PlayerMetaRecord, MessagesKeepTheirBodyKindThroughJson) {
  using Utils::Serializable::JsonSerialization;
  namespace PM = CommonsEntity::MetaGame::PlayerMessages;
  auto meta = MakeRecord<MG::PlayerMeta>();
  const auto invite = std::make_shared<PM::PVPNewGameNotificationPlayerMessage>(
      Common::Guid::NewGuid(), 3, CommonsEntity::CoreGame::PlayerId(std::string("p-9")), std::string("Ann"),
      CommonsEntity::CoreGame::TribesEnum::Persians, UnitTypeEnum::Archer, 1200,
      CommonsEntity::GameSettings::Map::MapSizeEnum::L, std::string("Islands"), std::string("{}"), true);
  // The cases are a body with many fields, one with a single id, and no body at all. The closing
  // notice names the same game as the invitation.
  const std::pair<PM::TypePlayerMessage, std::shared_ptr<PM::BasePlayerMessageObject>> bodies[] = {
      {PM::TypePlayerMessage::PVPNewGameNotification, invite},
      {PM::TypePlayerMessage::ClosePVPGameNotification,
       std::make_shared<PM::ClosePVPGameNotificationPlayerMessage>(invite->IdGame)},
      {PM::TypePlayerMessage::TestMessage, nullptr},
  };
  // The ids are kept in the order of bodies, so each message can be looked up by id after reading
  // without relying on the collection's order.
  std::vector<Common::Guid> ids;
  for (const auto& [type, body] : bodies) {
    auto message = MakeRecord<PM::PlayerMessage>();
    message->Id = Common::Guid::NewGuid();
    message->TypeMessage = type;
    message->Data = body;
    meta->PlayerMessageCollection.Add(message->Id, message);
    ids.push_back(message->Id);
  }
  // The bodies' kinds travel as type names.
  const auto read = JsonSerialization::Deserialization<std::shared_ptr<MG::PlayerMeta>>(
      JsonSerialization::Serialization(meta, false, false, true));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->PlayerMessageCollection.Count(), 3);
  const auto readInvite = std::dynamic_pointer_cast<PM::PVPNewGameNotificationPlayerMessage>(
      read->PlayerMessageCollection.Get(ids[0])->Data);
  // Data is declared as the base type. Without type names in the JSON the reader could not tell
  // which kind to build, and this cast would give null.
  ASSERT_TRUE(readInvite) << "the body's own kind comes back, not the base";
  EXPECT_EQ(readInvite->IdGame, invite->IdGame);
  EXPECT_EQ(readInvite->PlayerMasterId, invite->PlayerMasterId);
  EXPECT_EQ(readInvite->MapSize, CommonsEntity::GameSettings::Map::MapSizeEnum::L);
  EXPECT_TRUE(readInvite->RoomIsTest);
  const auto readClose = std::dynamic_pointer_cast<PM::ClosePVPGameNotificationPlayerMessage>(
      read->PlayerMessageCollection.Get(ids[1])->Data);
  ASSERT_TRUE(readClose);
  EXPECT_EQ(readClose->IdRoom, invite->IdGame);
  EXPECT_EQ(read->PlayerMessageCollection.Get(ids[2])->Data, nullptr) << "a message without a body stays without";

  const auto bare = JsonSerialization::Deserialization<std::shared_ptr<MG::PlayerMeta>>(std::string(R"({"Name":"Bo"})"));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->PlayerMessageCollection.Count(), 0) << "a profile without messages reads as none";
}

TEST(PlayerMetaRecord, DefaultMetaSyncAndOpenedUnits) {
  const PlayerMeta& d = PlayerMeta::DefaultMeta();
  // The default name is present but empty, which differs from a profile that has no name.
  EXPECT_EQ(d.Name, std::string());
  EXPECT_EQ(d.Technologies.size(), 11u);
  EXPECT_EQ(d.Technologies.front(), TechnologyEnum::Default);
  ASSERT_EQ(d.DeckUnits.size(), 5u);
  // The deck has its five cells from the start, with None marking an empty one, so code can go
  // through the cells without adding them.
  for (const auto& [cell, unit] : d.DeckUnits) EXPECT_EQ(unit, UnitTypeEnum::None);
  EXPECT_EQ(d.Chests->SlotCount.Get(), 4);
  EXPECT_EQ(d.Chests->OpeningChestIndex.Get(), -1);

  PlayerMeta mine;
  mine.EloRating = 1500;
  mine.Gold = 1;
  PlayerMeta server;
  server.EloRating = 10;
  server.Gold = 700;
  server.Name = "Bo";
  server.CompletedTutorial.Add(CommonsEntity::MetaGame::Tutorial::TutorialType::DeckIntro);
  server.UnitShards->Add(UnitTypeEnum::Archer, 2);
  mine.Sync(server);
  // Sync takes over the server's gold, name and collections but leaves the local rating alone;
  // code that needs the server's rating must copy it separately.
  EXPECT_EQ(mine.EloRating, 1500) << "the rating is not taken over";
  EXPECT_EQ(mine.Gold, 700);
  EXPECT_EQ(mine.Name, "Bo");
  EXPECT_EQ(mine.DailyDeals, server.DailyDeals);
  EXPECT_EQ(mine.CompletedTutorial.Count(), 1);
  EXPECT_EQ(mine.UnitShards->Get(UnitTypeEnum::Archer), 2);
  // If the shards were the same object, spending some in one profile would also change the other.
  EXPECT_NE(mine.UnitShards, server.UnitShards) << "collections are filled, not shared";

  // Cleared first so that units open by default do not mix with those added by the shards. A kind
  // is then opened once, at its first appearance, though Spearman comes twice.
  mine.OpenUnits.clear();
  mine.OnShardsAdd({UnitTypeEnum::Spearman, UnitTypeEnum::Spearman, UnitTypeEnum::Archer});
  EXPECT_EQ(mine.OpenUnits, (std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman, UnitTypeEnum::Archer}));
}

}  // namespace
}  // namespace Torvane::Meta::Rules

#include "meta/rules/RaidUnits.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::Guid;
using Common::IO::Serialize::MakeRecord;

// Each call makes a new id, so two units of the same kind and level differ in the id alone.
std::shared_ptr<UnitInstance> Owned(UnitTypeEnum type, int level) {
  auto u = MakeRecord<UnitInstance>();
  u->Id = Guid::NewGuid();
  u->TypeUnit = type;
  u->Level = level;
  return u;
}

TEST(RaidUnits, TextFormsAndComparison) {
  const auto unit = Owned(UnitTypeEnum::Archer, 3);
  const std::string text = UnitToStringStorage(*unit);
  EXPECT_EQ(text, unit->Id.ToString() + ":Archer:3");
  // The text is id:kind:level, and whatever follows a third colon is ignored. Fewer than three
  // parts is an error, as the cases below show.
  const auto back = UnitFromStringStorage(text + ":extra");
  EXPECT_EQ(back->Id, unit->Id);
  EXPECT_TRUE(SameUnit(back.get(), unit.get()));
  // Blank text is not an error: it gives a unit with an empty id and no kind, and callers must
  // check for that.
  const auto blank = UnitFromStringStorage(std::string("   "));
  EXPECT_TRUE(blank->Id.IsEmpty());
  EXPECT_EQ(blank->TypeUnit, UnitTypeEnum::None);
  for (const std::string& bad : {unit->Id.ToString() + ":Archer", std::string("nope:Archer:1"), unit->Id.ToString() + ":Bogus:1",
                                unit->Id.ToString() + ":Archer:x"}) {
    EXPECT_THROW(UnitFromStringStorage(bad), std::invalid_argument) << bad;
  }
  EXPECT_TRUE(SameUnit(Owned(UnitTypeEnum::Archer, 3).get(), unit.get())) << "ids take no part";
  const UnitTypeWithLevel plain(UnitTypeEnum::Archer, 3);
  // The comparison looks at the object's real type as well as its kind and level, so these two
  // differ although both are Archer 3.
  EXPECT_FALSE(SameUnit(&plain, unit.get())) << "a plain kind never equals an owned unit";
  EXPECT_FALSE(SameUnit(nullptr, unit.get()));

  MG::RaidUnitsPool pool;
  pool.AddUnits({unit, Owned(UnitTypeEnum::Spearman, 0)});
  const auto copy = RaidUnitsFromStringStorage(RaidUnitsToStringStorage(pool));
  ASSERT_EQ(copy->Units.Count(), 2);
  EXPECT_EQ(copy->Units.Get(1)->TypeUnit, UnitTypeEnum::Spearman);
}

TEST(RaidUnits, PoolsRemoveUntilAnIdIsMissing) {
  MG::RaidUnitsPool pool;
  const auto a = Owned(UnitTypeEnum::Archer, 1), b = Owned(UnitTypeEnum::Spearman, 1);
  pool.AddUnits({a, b});
  // Removal goes through the ids in order and stops at the unknown one. The first unit is already
  // gone by then and is not put back, while the third is untouched, so false can mean a partly
  // changed pool.
  EXPECT_FALSE(pool.RemoveUnits({a->Id, Guid::NewGuid(), b->Id}));
  ASSERT_EQ(pool.Units.Count(), 1);
  EXPECT_EQ(pool.Units.Get(0), b);

  MG::CratePool crates;
  auto crate = MakeRecord<CommonsEntity::RewardContainers::Crate>();
  crate->Id = Guid::NewGuid();
  crates.AddCrate(crate);
  // An unknown id gives a crate of type None and leaves the pool as it was. A known one is handed
  // over and removed, so it can be opened once.
  EXPECT_EQ(crates.OpenCrate(Guid::NewGuid())->CrateType, CommonsEntity::RewardContainers::CrateTypeEnum::None);
  EXPECT_EQ(crates.Values.size(), 1u);
  EXPECT_EQ(crates.OpenCrate(crate->Id), crate);
  EXPECT_TRUE(crates.Values.empty());

  MG::UnitsLevelEntity levels;
  // A kind without an entry counts as level 0, so the first upgrade makes it 1.
  levels.UpgradeUnit(UnitTypeEnum::Archer);
  EXPECT_EQ(levels.GetLevelUnit(UnitTypeEnum::Archer), 1);
  levels.SetLevelUnit(UnitTypeEnum::Spearman, 0);
  // Levels stop at 0, and lowering a kind that has no entry does not create one.
  levels.DowngradeUnit(UnitTypeEnum::Spearman);
  EXPECT_EQ(levels.GetLevelUnit(UnitTypeEnum::Spearman), 0);
  levels.DowngradeUnit(UnitTypeEnum::Hellion);
  EXPECT_FALSE(levels.UnitsData.ContainsKey(UnitTypeEnum::Hellion));
}

}  // namespace
}  // namespace Torvane::Meta::Rules

namespace Torvane::Meta::Rules {
namespace {

TEST(AppliedRewards, TextListsAmountsThenThePresentLists) {
  CommonsEntity::MetaGame::Rewards::AppliedMetaReward r;
  r.Gold = 5;
  r.EloRating = -3;
  r.Scrolls = 9;  // not part of the text
  r.UnitShards = std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman, UnitTypeEnum::Archer};
  auto unit = Common::IO::Serialize::MakeRecord<UnitInstance>();
  unit->TypeUnit = UnitTypeEnum::Archer;
  unit->Level = 2;
  r.RaidUnits->push_back(unit);
  // Amounts are printed even when zero. Items in a list are followed by a comma and a space, the
  // last one included, and a list that is present but empty still prints its label.
  EXPECT_EQ(AppliedRewardToString(r),
            " Gold:5\n Gems:0\n Exp:0\n Hmr:0\n Bpt:0\n Trc:0\n ELO:-3\n"
            " UnitShards:Spearman, Archer, \n ChampionShards:\n RaidUnits:(Archer,2), \n ChestTypeList:\n");
}

}  // namespace
}  // namespace Torvane::Meta::Rules
