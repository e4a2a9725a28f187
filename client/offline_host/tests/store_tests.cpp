// The save store: what it keeps and when, its titles, and its file: written and read back, an
// older record layout read, and damaged files set aside so that the slot reads as empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "OfflineFixture.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "offline_host/SingleGameStoreConverters.h"
#include "offline_host/StoredRandom.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/binary/BinarySerializer.h"
#include "persistence/binary/ClassConverter.h"
#include "persistence/files/MemoryStreamEx.h"
#include "platform/EngineLog.h"

namespace OfflineHostTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
using Torvane::Serialize::TorvaneBinarySerializer;
using Torvane::Utils::Serializable::BinarySerialization;

// The base match is built once, on the first call, and each call changes only its own copy, so no
// case sees another's type, journey or turn. The base has Turns = 30, which is the limit the title
// test expects. Leaving out `journey` clears the id.
std::shared_ptr<ServerGameState> StateAt(GameTypeEnum type, int turn, std::optional<std::string> journey = std::nullopt) {
  static const auto base = MatchState({.Seed = 3, .Turns = 30});
  auto state = BinarySerialization::GetCopy(base);
  state->GameInfo->TypeGame = type;
  state->GameInfo->JourneyId = std::move(journey);
  state->TurnInfo->TurnNumber = turn;
  return state;
}

TEST(SaveStore, KeepsSingleplayerAndJourneyMatchesFromTurnTwoAndNothingElse) {
  // `conquest` and `journeySlot` say which lookup must find the match after a single save into a
  // new store; at most one is true in a row.
  struct Case {
    GameTypeEnum type;
    int turn;
    std::optional<std::string> journey;
    bool conquest, journeySlot;
  };
  // The rows sit on both sides of each limit: turn 1 is refused and turn 2 kept, for both kinds.
  // Journeys of Chapter0 are refused even at turn 5, and a journey with an empty or absent id is
  // refused even at turn 9, since there is no id to file it under.
  const Case cases[] = {
      {GameTypeEnum::Singleplayer, 1, {}, false, false},
      {GameTypeEnum::Singleplayer, 2, {}, true, false},
      {GameTypeEnum::Journey, 5, "Chapter0:level2", false, false},
      {GameTypeEnum::Journey, 5, "Chapter0:level1", false, false},
      {GameTypeEnum::Journey, 1, "Chapter1:level3", false, false},
      {GameTypeEnum::Journey, 2, "Chapter1:level3", false, true},
      {GameTypeEnum::Journey, 9, std::string(), false, false},
      {GameTypeEnum::Journey, 9, std::nullopt, false, false},
      {GameTypeEnum::Sandbox, 9, {}, false, false},
      {GameTypeEnum::AttackLand, 9, {}, false, false},
      {GameTypeEnum::Tutorial, 9, {}, false, false},
  };
  for (const auto& c : cases) {
    SingleGameStoreAdapter store;
    EXPECT_EQ(store.GetConquestGameTitle(), "No C stored state");
    store.SaveState(StateAt(c.type, c.turn, c.journey));
    // An absent id is looked up as the empty string, so the rows without a journey also check that
    // nothing was filed under an empty key.
    const std::string id = c.journey.value_or("");
    EXPECT_EQ(store.IsExistConquestState(), c.conquest) << static_cast<int>(c.type) << " " << c.turn << " " << id;
    EXPECT_EQ(store.IsExistJourneyState(id), c.journeySlot) << id << " " << c.turn;
    EXPECT_EQ(store.Dirty, c.conquest || c.journeySlot) << "only a stored match marks the store for saving";
  }
}

// The title shows the stored turn plus one: a state stored at turn 2 reads 3/30, and one stored at
// turn 4 reads 5/30.
TEST(SaveStore, TitlesNameTheNextTurnOfTheLimitAndRemovingEmptiesBothKinds) {
  SingleGameStoreAdapter store;
  EXPECT_EQ(store.GetJourneyGameTitle("Chapter1:level3"), "No J stored state");
  auto state = StateAt(GameTypeEnum::Singleplayer, 2);
  state->GameInfo->MaxCountStep = 30;
  store.SaveState(state);
  store.SaveState(StateAt(GameTypeEnum::Journey, 4, "Chapter1:level3"));
  EXPECT_EQ(store.GetConquestGameTitle(), "Turn: 3/30");
  EXPECT_EQ(store.GetJourneyGameTitle("Chapter1:level3"), "Turn: 5/30");
  // Asking for the title of an absent journey gives a text, but asking for its record throws, so
  // callers check IsExistJourneyState first.
  EXPECT_THROW(store.GetJourneyGameState("Chapter9:level9"), std::out_of_range);

  // A record whose state has the empty battle id counts as absent.
  store.ConquestStoredState->State->IdBattle = ::Common::Guid();
  EXPECT_FALSE(store.IsExistConquestState());
  // The two saves above left the store marked. Clearing the mark here means that the Dirty
  // expected below can come only from the removal.
  store.DirtyReset();
  store.RemoveAllStoredGame();
  EXPECT_FALSE(store.IsExistJourneyState("Chapter1:level3"));
  EXPECT_FALSE(store.IsExistConquestState());
  EXPECT_TRUE(store.Dirty);
}

// The end of one match empties its own slot and no other.
TEST(SaveStore, AFinishedMatchEmptiesOnlyItsOwnSlot) {
  // The three slot flags say what must still be there after the removal; `dirty` says whether the
  // removal changed anything that needs saving.
  struct Case {
    GameTypeEnum type;
    std::optional<std::string> journey;
    bool conquest, level3, level4, dirty;
  };
  // A removal that matches no slot (an unknown journey, a journey without an id, or a type that is
  // not stored) leaves all three records in place and must not mark the store, so no needless save
  // follows.
  const Case cases[] = {
      {GameTypeEnum::Singleplayer, std::nullopt, false, true, true, true},
      {GameTypeEnum::Journey, "Chapter1:level3", true, false, true, true},
      {GameTypeEnum::Journey, "Chapter9:level9", true, true, true, false},
      {GameTypeEnum::Journey, std::nullopt, true, true, true, false},
      {GameTypeEnum::Sandbox, std::nullopt, true, true, true, false},
  };
  for (const auto& c : cases) {
    SingleGameStoreAdapter store;
    store.SaveState(StateAt(GameTypeEnum::Singleplayer, 2));
    store.SaveState(StateAt(GameTypeEnum::Journey, 4, "Chapter1:level3"));
    store.SaveState(StateAt(GameTypeEnum::Journey, 4, "Chapter1:level4"));
    // Without this reset the three saves would leave Dirty set, and the rows expecting false could
    // not pass.
    store.DirtyReset();
    store.RemoveStoredGame(c.type, c.journey);
    const std::string what = std::to_string(static_cast<int>(c.type)) + " " + c.journey.value_or("-");
    EXPECT_EQ(store.IsExistConquestState(), c.conquest) << what;
    EXPECT_EQ(store.IsExistJourneyState("Chapter1:level3"), c.level3) << what;
    EXPECT_EQ(store.IsExistJourneyState("Chapter1:level4"), c.level4) << what;
    EXPECT_EQ(store.Dirty, c.dirty) << what;
  }
}

// Gives each test an empty folder of its own and silences the engine log while it runs. Tests fill
// a store, write it through Open with `save`, then Open a second, empty store to see what the file
// alone gives back.
class StoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep apart test processes running side by side and the
    // tests within one process.
    folder = std::filesystem::temp_directory_path() /
             ("torvane-offline-store-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // SetSink hands back the sink it replaces; TearDown must restore it, or later tests in this
    // process would stay silent.
    previous = Torvane::Platform::EngineLog::SetSink([](Torvane::Platform::LogType, const std::string&, const std::string&) {});
  }
  void TearDown() override {
    Torvane::Platform::EngineLog::SetSink(previous);
    std::filesystem::remove_all(folder);
  }
  // A process's store read from the folder (and, with `save`, written back to it).
  void Open(SingleGameStoreAdapter& store, bool save = false) {
    TorvaneBinarySerializer::Options o;
    // The service gets a plain pointer to the caller's store. It is local to this function, so it
    // is gone before the store can be.
    o.Adapters = {&store};
    o.Executor = &disk;
    o.DataFolder = folder;
    o.MakeScratch = [](const Torvane::Core::GameAdapter&) { return std::make_unique<SingleGameStoreAdapter>(); };
    TorvaneBinarySerializer service(std::move(o));
    service.Initialize();
    service.Load();
    // Loading comes before saving, so a store that is to be written should meet an empty folder.
    // The wait lets the disk thread finish, so the file can be read as soon as Open returns.
    if (save) {
      service.SaveDirty();
      disk.WaitIdle();
    }
  }
  std::filesystem::path File() const { return folder / "SingleGameStoreAdapter"; }

  std::filesystem::path folder;
  LoaderThread disk;
  Torvane::Platform::EngineLog::Sink previous;
};

TEST_F(StoreFile, BothSlotsComeBackWithTheStreamPositionAndTheBotsMemory) {
  {
    SingleGameStoreAdapter store;
    Torvane::Core::RandomExtension stream(77);
    // Moves the stream off its start: a resume that only seeded again with 77 would give the first
    // value instead of the 124th.
    for (int i = 0; i < 123; ++i) stream.NextRaw();
    auto record = std::make_shared<SingleStoredGameState>();
    record->State = StateAt(GameTypeEnum::Singleplayer, 6);
    record->RandomPosition = StoreRandom(77, stream);
    auto bot = std::make_shared<Torvane::CommonsEntity::SingleStoredGameStateEntities::StoredBotMemory>();
    bot->Bot = Torvane::CommonsEntity::CoreGame::PlayerId("B07");
    bot->Cities = {::Common::Guid::NewGuid()};
    bot->SkippedTurns = {2};
    record->BotsMemory = {bot};
    // Both slots with their texts packed where the records were made (the match's thread).
    store.SaveRecord(record, PackedStoredGame::Pack(record));
    // The conquest slot was given `record` itself, so the journey needs a deep copy; changing the
    // type in place would alter the conquest match too. The changes come before Pack so that the
    // packed text contains them.
    auto journey = BinarySerialization::GetCopy(record);
    journey->State->GameInfo->TypeGame = GameTypeEnum::Journey;
    journey->State->GameInfo->JourneyId = "Chapter1:level3";
    store.SaveRecord(journey, PackedStoredGame::Pack(journey));
    Open(store, true);
  }
  SingleGameStoreAdapter read;
  Open(read);
  ASSERT_TRUE(read.IsExistConquestState());
  ASSERT_TRUE(read.IsExistJourneyState("Chapter1:level3"));
  for (const auto* record : std::vector<const std::shared_ptr<SingleStoredGameState>*>{
           &read.ConquestStoredState, &read.GetJourneyGameState("Chapter1:level3")}) {
    ASSERT_TRUE((*record)->RandomPosition);
    // `resumed` starts from a different seed, so it can agree with `original` only through the
    // restored position. After 123 draws, the five compared values are the 124th to the 128th.
    Torvane::Core::RandomExtension resumed(1), original(77);
    for (int i = 0; i < 123; ++i) original.NextRaw();
    resumed.Restore(PositionOf(*(*record)->RandomPosition));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(resumed.NextRaw(), original.NextRaw());
    ASSERT_EQ((*record)->BotsMemory.size(), 1u);
    EXPECT_EQ((*record)->BotsMemory[0]->SkippedTurns, std::vector<std::int32_t>{2});
    EXPECT_EQ((*record)->State->TurnInfo->TurnNumber, 6);
  }
}

// The first layout of a journey record: version 1, the state's text alone.
class FirstLayoutRecord final : public Torvane::Persistence::ClassConverter<std::shared_ptr<SingleStoredGameState>> {
 public:
  std::uint8_t WriteVersion() const override { return 1; }
  // The state's text is the whole record, with no random position or bots' memory, which is why
  // the position is absent after reading.
  void WriteObj(Torvane::Persistence::BinaryDataWriter& w, const std::shared_ptr<SingleStoredGameState>& v) override {
    w.WriteString(BinarySerialization::Serialization(v->State, true));
  }
  // Needed only to complete the interface: this converter writes the old file, and Open reads it
  // back with the service's own converters.
  std::shared_ptr<SingleStoredGameState> ReadObj(Torvane::Persistence::BinaryDataReader&,
                                                 std::shared_ptr<SingleStoredGameState> v) override {
    return v;
  }
};

TEST_F(StoreFile, AJourneyRecordOfTheFirstLayoutIsReadWithoutAPosition) {
  SingleGameStoreAdapter old;
  old.SaveState(StateAt(GameTypeEnum::Journey, 3, "Chapter2:level1"));
  Torvane::Persistence::SerializerSettings settings;
  settings.Converters = {std::make_shared<FirstLayoutRecord>(), std::make_shared<SingleGameStoreConverter>()};
  Torvane::Persistence::BinarySerializer serializer;
  // The serializer keeps a pointer to the settings, so they must live until WriteSelf is done.
  serializer.Settings = &settings;
  auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
  // The bytes are still read from the stream after the writer's block has ended.
  stream->PreventDispose = true;
  {
    Torvane::Persistence::BinaryDataWriter w(stream);
    serializer.WriteSelf(w, old);
  }
  // The temporary file stream closes at the end of this statement, so the file is complete before
  // Open reads it.
  std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(stream->Data()), stream->Length());
  SingleGameStoreAdapter read;
  Open(read);
  ASSERT_TRUE(read.IsExistJourneyState("Chapter2:level1"));
  EXPECT_FALSE(read.GetJourneyGameState("Chapter2:level1")->RandomPosition);
  EXPECT_FALSE(read.IsExistConquestState());
}

TEST_F(StoreFile, ADamagedFileIsSetAsideAndTheSlotReadsEmpty) {
  std::string whole;
  {
    SingleGameStoreAdapter store;
    auto record = std::make_shared<SingleStoredGameState>();
    record->State = StateAt(GameTypeEnum::Singleplayer, 4);
    record->RandomPosition = StoreRandom(5, Torvane::Core::RandomExtension(5));
    store.SaveRecord(record);
    Open(store, true);
    std::ifstream in(File(), std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Makes sure that the half and the seven-byte prefix cut below are real truncations of a file
  // with content.
  ASSERT_GT(whole.size(), 100u);
  // A stored position that no stream reaches (its indices are not 21 apart).
  std::string badPosition;
  {
    SingleGameStoreAdapter store;
    auto record = std::make_shared<SingleStoredGameState>();
    record->State = StateAt(GameTypeEnum::Singleplayer, 4);
    record->RandomPosition = StoreRandom(5, Torvane::Core::RandomExtension(5));
    // The rest of this record is valid and is written in the ordinary way, so only a check of the
    // position itself can reject it.
    record->RandomPosition->Inextp = 3;
    store.SaveRecord(record);
    // The good file from the first block must go, because Open loads before it saves and would
    // meet that file first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Open(store, true);
    std::ifstream in(File(), std::ios::binary);
    badPosition.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string flipped = whole;
  // XOR with a mask that is not zero is certain to change the byte, whatever it was, and the file
  // keeps its length.
  flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x5A);
  const std::pair<const char*, std::string> damaged[] = {
      {"torn in the middle", whole.substr(0, whole.size() / 2)},
      {"torn after the first bytes", whole.substr(0, 7)},
      {"a byte changed", flipped},
      {"a bad random position", badPosition},
  };
  for (const auto& [what, bytes] : damaged) {
    // Emptying the folder for each kind of damage keeps a .corrupt file of the previous round from
    // satisfying the check below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(File(), std::ios::binary) << bytes;
    SingleGameStoreAdapter read;
    // Damage must not reach the caller as an exception: the player gets an empty slot and the game
    // still starts.
    ASSERT_NO_THROW(Open(read)) << what;
    EXPECT_FALSE(read.IsExistConquestState()) << what;
    EXPECT_EQ(read.GetConquestGameTitle(), "No C stored state") << what;
    // The damaged bytes are kept under another name, and the original name is free again for the
    // next save.
    EXPECT_TRUE(std::filesystem::exists(folder / "SingleGameStoreAdapter.corrupt")) << what;
    EXPECT_FALSE(std::filesystem::exists(File())) << what;
  }
}

}  // namespace
}  // namespace OfflineHostTests
