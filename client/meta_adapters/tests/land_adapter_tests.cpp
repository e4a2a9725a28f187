// The lands adapter: the list's order and the local questions over a list of land models, the
// lands file across a restart, and the land and raid calls through the real meta server with
// two and three accounts (a refusal that leaves the list alone, a save, a collect, lands forged
// on a device, a raid on the server's copy of the land, its result sent twice), and a start the
// server refuses without sending the raid units.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AdapterStore.h"
#include "MetaAdapterTestSupport.h"
#include "MetaServerHarness.h"
#include "app/LangIds.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/LandsHelper.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

using Testing::RecordingLog;
using Testing::ShippedPresets;
namespace W = Api::Wire;
using Position = LandGameAdapter::Position;
using Status = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;
using Action = LandGameAdapter::LandAction;
using Tile = CommonsEntity::CoreGame::Tile;
using Rank = CommonsEntity::RankSystem::RankIdEnum;

// Short name for the record factory. The helpers below write through nested records such as
// LandInfo->StateStatistic without creating them, so they count on MakeRecord to have filled those
// in.
template <class T>
std::shared_ptr<T> Make() {
  return Common::IO::Serialize::MakeRecord<T>();
}

// Builds a land as the server would send it. Rank and coins per round matter only to the tests
// that compare earnings, so by default a land is a Warrior's and earns nothing.
std::shared_ptr<CommonsEntity::MetaGame::PlayerLand> Land(Position position, Status status, Rank rank = Rank::Warrior,
                                                          int coinPerRound = 0) {
  auto land = Make<CommonsEntity::MetaGame::PlayerLand>();
  land->Position = position;
  land->Status = status;
  land->LandInfo->StateStatistic->PlayerRank = rank;
  land->LandInfo->StateStatistic->CoinPerRound = coinPerRound;
  return land;
}

// Wraps lands in the server's answer, each stored under its own position. Give each position at
// most once, because the position is the key.
std::shared_ptr<W::PlayerLands> LandsOf(const std::vector<std::shared_ptr<CommonsEntity::MetaGame::PlayerLand>>& lands) {
  auto all = Make<W::PlayerLands>();
  for (const auto& land : lands) all->Lands.Set(land->Position, land);
  return all;
}

// Reads positions in list order, so comparing the result with a vector checks the sort as well as
// the contents.
std::vector<Position> Positions(const LandGameAdapter& adapter) {
  std::vector<Position> positions;
  for (const auto& model : adapter.LandsList) positions.push_back(model->LandPositionEnum);
  return positions;
}

// The failure toasts a land call shows, by text key.
struct FailureToasts {
  // The queue is built from navigation, and its text lookup writes to keys, so both are declared
  // before it. The lookup also captures this, so the struct has to stay where it was created.
  View::Views navigation;
  std::vector<std::int32_t> keys;
  View::Toasts queue{navigation,
                     [this](std::int32_t key) -> const std::string* {
                       // Records the key and finds no text for it, which lets tests compare keys
                       // without depending on a language.
                       keys.push_back(key);
                       return nullptr;
                     },
                     {},
                     {}};
};

// An adapter with no server, profile or deck, for questions answered from the list alone. The log
// comes first so that it outlives the other members.
struct LocalLands {
  RecordingLog log;
  PresetsHolder presets;
  LandGameAdapter lands;
  std::vector<Position> events;
  LocalLands() {
    // Only the land settings are taken from the shipped presets; the rest of this holder stays as
    // constructed.
    presets.LandGameSettings.Set(ShippedPresets().LandGameSettings.Get());
    lands.presets = &presets;
    lands.Load();
    // Added after Load, so events holds only announcements made from here on. The listener
    // captures this, so the fixture is used in place and never copied.
    lands.UpdateLandByPositionEvent.AddListener([this](const Position& p) { events.push_back(p); });
  }
};

TEST(LandList, ServerCopiesAreOrderedByBandAndPlacedOnTheBoard) {
  LocalLands f;
  f.lands.UpdateLandsEvent.Fire(LandsOf({Land(Position::Top, Status::Attacked), Land(Position::Right, Status::Empty),
                                         Land(Position::Left, Status::Normal)}));
  // The bands run empty, normal, attacked. The lands were given as Top (attacked), Right (empty),
  // Left (normal) and come out as Right, Left, Top.
  EXPECT_EQ(Positions(f.lands), (std::vector<Position>{Position::Right, Position::Left, Position::Top}));
  EXPECT_TRUE(f.lands.Dirty);
  // The server's copy carries only the position; the board tile is worked out from it when the
  // model is built.
  EXPECT_EQ(f.lands.GetLandDataByPosition(Position::Right)->LandPosition, Tile(0, 1));
  EXPECT_EQ(f.lands.GetLandDataByPosition(Position::BottomLeft), nullptr);
  f.lands.UpdateLandsEvent.Fire(nullptr);
  EXPECT_EQ(f.lands.LandsList.Count(), 3) << "no copy: nothing changes";

  // The eight positions ring the tile (1, 1), which belongs to none of them. The first coordinate
  // falls from 2 on the left to 0 on the right, and the second grows from 0 at the top to 2 at the
  // bottom. None and a number outside the ring both give Tile::None.
  const std::vector<std::pair<Position, Tile>> board{
      {Position::Top, {1, 0}},    {Position::TopRight, {0, 0}},   {Position::Right, {0, 1}},
      {Position::BottomRight, {0, 2}}, {Position::Bottom, {1, 2}}, {Position::BottomLeft, {2, 2}},
      {Position::Left, {2, 1}},   {Position::TopLeft, {2, 0}},    {Position::None, Tile::None},
      {static_cast<Position>(9), Tile::None}};
  for (const auto& [position, tile] : board) EXPECT_EQ(LandsHelper::GetPositionLandByType(position), tile);
}

TEST(LandList, EmptyPositionsInsertsAndTheLandToReplace) {
  LocalLands f;
  // On an empty list, each question has its own "nothing" answer: None, null and false. Callers
  // have to check for it before using the result.
  EXPECT_EQ(f.lands.GetEmptyLandPosition(), Position::None);
  EXPECT_EQ(f.lands.GetMinStatsLand(), nullptr);
  EXPECT_FALSE(f.lands.IsExistNotBlockLandPosition());
  f.lands.SaveLands(LandsOf({Land(Position::TopLeft, Status::Empty), Land(Position::Right, Status::Empty),
                             Land(Position::Top, Status::Normal)}));
  // TopLeft was handed over first, yet Right is the answer, so the order in which lands are given
  // does not decide which empty position is offered.
  EXPECT_EQ(f.lands.GetEmptyLandPosition(), Position::Right);
  EXPECT_TRUE(f.lands.IsExistNotBlockLandPosition());

  // A debug land goes before the first empty one, unsorted, and is announced.
  f.lands.AddDebugLands(CommonsEntity::CoreGame::GameState());
  // Three lands plus the debug one. The count has to hold before the entry at index 0 is read.
  ASSERT_EQ(f.lands.LandsList.Count(), 4);
  const auto& inserted = f.lands.LandsList.Get(0);
  // The new land takes the position of the first empty one, Right, and sits ahead of it. The empty
  // entry is not replaced, so Right is in the list twice. A sorted insert would have put this
  // normal land after the empty ones.
  EXPECT_EQ(inserted->LandPositionEnum, Position::Right);
  EXPECT_EQ(LandsHelper::GetLandStatus(*inserted), Status::Normal);
  EXPECT_EQ(LandsHelper::GetRankInt(*inserted), static_cast<int>(Rank::ChieftainI));
  EXPECT_EQ(f.events, std::vector<Position>{Position::Right});

  // Ranks 5, 3, 3: the lowest rank, then the smaller hourly earnings; a tie keeps the first.
  const auto& settings = *f.presets.LandGameSettings.Get();
  // Coins per round for the two rank 3 lands, Right and Left. In the first case Left earns more,
  // so Right is the cheaper one; in the second they are equal and Right wins by coming first.
  struct Case {
    int secondCoins, thirdCoins;
  };
  for (const Case c : {Case{0, 100000}, Case{0, 0}}) {
    f.lands.SaveLands(LandsOf({Land(Position::Top, Status::Normal, static_cast<Rank>(5), 0),
                               Land(Position::Right, Status::Normal, static_cast<Rank>(3), c.secondCoins),
                               Land(Position::Left, Status::Normal, static_cast<Rank>(3), c.thirdCoins)}));
    // Without this check the first case could pass by the tie rule alone, if the settings gave
    // both lands the same sum. The equal case skips it, as neither sum is then smaller.
    if (c.thirdCoins != c.secondCoins) {
      ASSERT_LT(LandsHelper::GetStatsSum(*f.lands.GetLandDataByPosition(Position::Right), settings),
                LandsHelper::GetStatsSum(*f.lands.GetLandDataByPosition(Position::Left), settings))
          << "the settings tell the two apart";
    }
    ASSERT_NE(f.lands.GetMinStatsLand(), nullptr);
    EXPECT_EQ(f.lands.GetMinStatsLand()->LandPositionEnum, Position::Right) << c.thirdCoins;
  }
  // A higher-earning land of the lowest rank is passed over for a cheaper one of that rank.
  f.lands.SaveLands(LandsOf({Land(Position::Top, Status::Normal, static_cast<Rank>(3), 100000),
                             Land(Position::Right, Status::Normal, static_cast<Rank>(5), 0),
                             Land(Position::Left, Status::Normal, static_cast<Rank>(3), 0)}));
  // Top comes before Left here and has the same rank, so keeping the first match would give Top.
  // Right earns nothing either, but its rank 5 rules it out before earnings are compared.
  EXPECT_EQ(f.lands.GetMinStatsLand()->LandPositionEnum, Position::Left);
}

TEST(LandList, TheListComesBackFromTheLandsFile) {
  RecordingLog log;
  const auto folder = MetaTests::TempFolder("LandListFile");
  // Queued work runs only when the test calls RunAll, so the moment of writing is under the test's
  // control.
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
  {
    // The inner scope ends the first adapter and its store before the second pair opens the same
    // folder, so what is read later can only have come from the file.
    LandGameAdapter lands;
    lands.Load();
    auto store = Testing::OpenStore({&lands}, executor, tasks, folder);
    lands.SaveLands(LandsOf({Land(Position::Bottom, Status::Normal, Rank::ChieftainI), Land(Position::BottomLeft, Status::Empty)}));
    store->Save(false);
    // Save hands the writing to the executor. Without this call the folder would be read before
    // the lands were written.
    executor.RunAll();
  }
  LandGameAdapter read;
  read.Load();
  // Opening the store fills the adapter at once; no RunAll is needed before the list is read.
  auto store = Testing::OpenStore({&read}, executor, tasks, folder);
  // The empty BottomLeft leads although Bottom was given first, so the banded order survives the
  // restart too.
  EXPECT_EQ(Positions(read), (std::vector<Position>{Position::BottomLeft, Position::Bottom}));
  EXPECT_EQ(LandsHelper::GetRankInt(*read.GetLandDataByPosition(Position::Bottom)), static_cast<int>(Rank::ChieftainI));
  std::filesystem::remove_all(folder);
}

// ---- Through the real server ----

// A finished match with the player's one city on a small map.
std::shared_ptr<CommonsEntity::CoreGame::GameState> FinishedMatch(const CommonsEntity::CoreGame::PlayerId& user) {
  // Sets a map and one User player stored under the account's id, and adds no cities. The raid
  // test leans on that when it expects the raided land to have none.
  auto state = Make<CommonsEntity::CoreGame::GameState>();
  state->Map = Make<CommonsEntity::Map::MapData>();
  auto player = Make<CommonsEntity::CoreGame::Player>();
  player->TypePlayer = CommonsEntity::CoreGame::TypePlayerEnum::User;
  state->Players.Set(user, player);
  return state;
}

// Each test runs against a server whose clock it can move forward, and joins as many accounts as
// it needs.
class LandsServer : public MetaTests::ClockedServerTest {
 protected:
  // One account's device: the shipped settings, its profile, raid deck and lands.
  // One account's device: its profile (the shipped settings), raid deck and lands.
  struct Player {
    // The account is declared first because client and profile are references into it, and the
    // adapters below are given pointers to its parts.
    Testing::ServerAccount account;
    MetaTests::TestClient& client = account.client;
    Profile& profile = account.profile;
    MetaBuildingsAdapter buildings;
    RaidGameAdapter deck;
    LandGameAdapter lands;
    FailureToasts failures;
    std::vector<Position> events;
    std::vector<Tile> removed;

    // Wires the adapters to each other before anything is loaded, then adds the listeners, and
    // syncs last so that the server's data arrives in a fully connected device.
    explicit Player(const MetaTests::ServerProcess& server) : account(server) {
      buildings.presets = &ShippedPresets();
      buildings.profile = &profile;
      deck.profile = &profile;
      deck.presets = &ShippedPresets();
      deck.metaBuildingsAdapter = &buildings;
      deck.Start();
      lands.raidGameAdapter = &deck;
      lands.presets = &ShippedPresets();
      lands.profile = &profile;
      lands.metaServerApi = &client.api;
      lands.synchronizedTime = &client.time;
      lands.views = &account.views;
      lands.toasts = &failures.queue;
      lands.Load();
      lands.UpdateLandByPositionEvent.AddListener([this](const Position& p) { events.push_back(p); });
      deck.RemoveUnitEvent.AddListener([this](const Tile& t) { removed.push_back(t); });
      profile.UserId.Set(client.host.userId);
      account.SyncFromServer();
    }
    CommonsEntity::CoreGame::PlayerId Id() const { return client.host.userId; }
    // Runs the client's threads until the condition holds. False means it never did, which is why
    // the helpers below wrap the call in EXPECT_TRUE.
    bool Pump(const std::function<bool()>& done) { return client.threads.PumpUntil(done); }
    std::shared_ptr<W::PlayerMeta> ServerMeta() { return account.ServerMeta(); }
    // Raid units given by the developer call, then the profile takes the server's.
    void GiveRaidUnits(int count) {
      auto request = Make<W::AddToRaidUnitsCollectionRequest>();
      // Creates count empty pointers, and the loop then gives each one a unit. With count 2 the
      // request carries two Spearmen.
      request->Value.emplace(static_cast<std::size_t>(count));
      for (auto& unit : *request->Value) {
        unit = Make<W::UnitInstance>();
        unit->TypeUnit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Spearman;
      }
      account.Developer<W::AddToRaidUnitsCollectionResponse>("AddToRaidUnitsCollection", request);
      account.SyncFromServer();
    }
    // Saves a fresh match on the position and waits for the answer. False is normally the server's
    // refusal; an answer that never comes also reads as false, but fails the expectation first.
    bool Save(Position position) {
      std::optional<bool> saved;
      lands.SaveBaseState(*FinishedMatch(Id()), position, [&](bool ok) { saved = ok; });
      EXPECT_TRUE(Pump([&] { return saved.has_value(); }));
      return saved.value_or(false);
    }
    // Asks the server for this account's lands. A device learns what others did to its lands only
    // after such a call.
    bool Sync() {
      std::optional<bool> present;
      lands.GetLandModelData([&](bool ok, const auto*) { present = ok; });
      EXPECT_TRUE(Pump([&] { return present.has_value(); }));
      return present.value_or(false);
    }
    Status StatusAt(Position position) const {
      const auto model = lands.GetLandDataByPosition(position);
      // None stands for "no land at this position", which keeps it apart from a land that is there
      // but Empty.
      return model ? LandsHelper::GetLandStatus(*model) : Status::None;
    }
    struct Attack {
      LandGameAdapter::AttackResult result{};
      std::shared_ptr<LandGameAdapter::AttackReply> reply;
      // The id of the started battle. Finish has to send it back for the server to settle that
      // raid.
      Common::Guid battle;
    };
    // Starts a raid and waits for the reply. The army is a shared pointer, so a caller can send
    // the same one several times, as the raid test does.
    Attack AttackOn(const Player& owner, Position position, std::shared_ptr<LandGameAdapter::Army> army) {
      std::optional<Attack> answer;
      lands.AttackLand(owner.Id(), position, std::move(army), [&](auto result, const auto& reply, const Common::Guid& battle) {
        answer = Attack{result, reply, battle};
      });
      EXPECT_TRUE(Pump([&] { return answer.has_value(); }));
      return answer.value_or(Attack{});
    }
    struct End {
      LandGameAdapter::RaidResult result{};
      std::shared_ptr<W::PlayerMeta> meta;
    };
    // Reports the battle as won, with the land destroyed and one city pillaged. Sending the same
    // arguments twice gives the same report, which is how the test repeats a result.
    End Finish(const Player& owner, Position position, const Common::Guid& battle) {
      auto report = Make<LandGameAdapter::RaidReport>();
      report->IdBattle = battle;
      report->PlayerOwner = owner.Id();
      report->LandPosition = position;
      report->IsDestoyedLand = true;
      report->LevelPillagedCities = {1};
      std::optional<End> answer;
      // The leading flag is ignored; the raid result says whether the server accepted the report,
      // and meta is what the player owns afterwards.
      lands.EndGame(report, [&](bool, auto result, const auto&, const auto&, const auto& meta) { answer = End{result, meta}; });
      EXPECT_TRUE(Pump([&] { return answer.has_value(); }));
      return answer.value_or(End{});
    }
    std::optional<std::size_t> Found(std::function<void(LandGameAdapter::FindCallback)> find) {
      // The outer optional says whether an answer came, the inner one whether it was a success. A
      // refusal therefore ends the wait with an empty inner value, while a search that finds
      // nothing gives 0.
      std::optional<std::optional<std::size_t>> answer;
      find([&](bool ok, const std::shared_ptr<LandGameAdapter::FindResult>& data) {
        answer = ok && data ? std::optional<std::size_t>(data->Lands.size()) : std::nullopt;
      });
      EXPECT_TRUE(Pump([&] { return answer.has_value(); }));
      return answer.value_or(std::nullopt);
    }
  };
  // Held by pointer because the adapters and listeners keep addresses of the Player's members, so
  // it must not move.
  std::unique_ptr<Player> Join() { return std::make_unique<Player>(*server); }
  RecordingLog log;
};

TEST_F(LandsServer, OwnLandsChangeOnlyOnTheServersOk) {
  auto p = Join();
  ASSERT_TRUE(p->Sync());
  EXPECT_EQ(Positions(p->lands), (std::vector<Position>{Position::Bottom, Position::BottomLeft}));
  // A copy, so that it still shows the old list if the adapter changes its own.
  const auto before = p->lands.LandsList.List();

  // A refusal reaches the callback and leaves the list and its events alone.
  std::optional<Action> unlocked;
  p->lands.UnlockLand(Position::Top, [&](Action result, const auto&) { unlocked = result; });
  ASSERT_TRUE(p->Pump([&] { return unlocked.has_value(); }));
  EXPECT_EQ(*unlocked, Action::LowShipLevel);
  EXPECT_EQ(p->lands.LandsList.List(), before);
  EXPECT_TRUE(p->events.empty());

  // A save the server refuses (a locked land) keeps the match; an accepted one announces the
  // land before the callback and clears the match after it.
  p->lands.SaveCacheState(FinishedMatch(p->Id()));
  EXPECT_FALSE(p->Save(Position::Top));
  // The refused save has to leave the finished match in place, so the player can still put it on
  // another land.
  EXPECT_TRUE(p->lands.CachedGameState.Get());
  std::optional<bool> saved;
  std::vector<Position> eventsAtCallback;
  bool cachedAtCallback = false;
  // Called directly rather than through Save, because the test needs to see the events and the
  // cached match as they are inside the callback.
  p->lands.SaveBaseState(*FinishedMatch(p->Id()), Position::Bottom, [&](bool ok) {
    saved = ok;
    eventsAtCallback = p->events;
    cachedAtCallback = p->lands.CachedGameState.Get() != nullptr;
  });
  ASSERT_TRUE(p->Pump([&] { return saved.has_value(); }));
  EXPECT_TRUE(*saved);
  EXPECT_EQ(eventsAtCallback, std::vector<Position>{Position::Bottom});
  EXPECT_TRUE(cachedAtCallback);
  EXPECT_FALSE(p->lands.CachedGameState.Get());
  EXPECT_EQ(p->StatusAt(Position::Bottom), Status::Normal);
  EXPECT_EQ(Positions(p->lands), (std::vector<Position>{Position::BottomLeft, Position::Bottom})) << "empty first";

  // A collect calls back first, then the list is rebuilt and the land announced.
  MoveClock(6 * 3600);
  // The save above already announced Bottom, and the wait below would end at once on that old
  // event.
  p->events.clear();
  std::optional<Action> collected;
  // Starts at a value the expected 0 cannot be confused with, so a callback that never ran would
  // show.
  std::size_t eventsAtCollect = 99;
  std::shared_ptr<CommonsEntity::MetaGame::MetaReward> reward;
  p->lands.CollectProfit(Position::Bottom, [&](Action result, const auto&, const auto& r) {
    collected = result;
    reward = r;
    eventsAtCollect = p->events.size();
  });
  // Waits for the announcement, not the callback. The callback comes first, so stopping there
  // could miss the rebuilt list.
  ASSERT_TRUE(p->Pump([&] { return !p->events.empty(); }));
  EXPECT_EQ(*collected, Action::Ok);
  EXPECT_EQ(eventsAtCollect, 0u);
  EXPECT_EQ(p->events, std::vector<Position>{Position::Bottom});
  ASSERT_TRUE(reward);
  // The profile on the device still holds the hammers from before the collect, so the server's
  // count has to be that plus the reward.
  EXPECT_EQ(p->ServerMeta()->Hammers, p->profile.PlayerMeta.Get()->Hammers + reward->Hammers) << "the server paid it";

  // Removing clears the land to empty.
  std::optional<Action> removed;
  p->lands.RemoveLand(Position::Bottom, [&](Action result, const auto&) { removed = result; });
  ASSERT_TRUE(p->Pump([&] { return removed.has_value(); }));
  EXPECT_EQ(*removed, Action::Ok);
  EXPECT_EQ(p->StatusAt(Position::Bottom), Status::Empty);
}

TEST_F(LandsServer, ARaidIsFoughtOnTheServersLandAndPaidOnce) {
  auto owner = Join();
  auto raider = Join();
  auto bystander = Join();
  // Only Bottom gets a base. BottomLeft stays empty for the refused start further down.
  ASSERT_TRUE(owner->Save(Position::Bottom));
  // Two units, with one to be sent, so the pool can be seen to drop from 2 to 1 rather than to
  // nothing.
  raider->GiveRaidUnits(2);
  bystander->GiveRaidUnits(1);
  ASSERT_EQ(raider->profile.RaidUnitsPool->Units.Count(), 2);
  const auto settings = ShippedPresets().GetGameStateSettings();
  // The tile is chosen first; the unit announced next is placed on it. The same tile (0, 2) is
  // reported again when the unit leaves the deck.
  raider->deck.CurrentSelectedPlaceTile.Set({0, 2});
  raider->deck.SelectedUnitEvent.Fire(raider->deck.GetDeckUnit(*settings, *raider->profile.RaidUnitsPool->Units.Get(0)));
  const auto army = raider->deck.GetArmy();
  ASSERT_EQ(army->Units.size(), 1u);

  // The owner's device forges a land in use at a locked position: the server knows better.
  owner->lands.InsertItem(LandsHelper::GetModelLand(Position::Top, Land(Position::Top, Status::Normal, Rank::ChieftainI, 100000)));
  std::optional<Action> forged;
  owner->lands.CollectProfit(Position::Top, [&](Action result, const auto&, const auto&) { forged = result; });
  ASSERT_TRUE(owner->Pump([&] { return forged.has_value(); }));
  // The answer depends on the server's own copy, where Top is still locked, and not on the normal
  // land this device shows.
  EXPECT_EQ(*forged, Action::LockLand);
  // The raider's device forges the owner's land with fifty cities: the raid gets the server's.
  auto forgedTarget = Land(Position::Bottom, Status::Normal);
  forgedTarget->CoreData->Cities.assign(50, Make<CommonsEntity::Lands::CityLandData>());
  raider->lands.InsertItem(LandsHelper::GetModelLand(Position::Bottom, forgedTarget));

  // One land is found: neither the empty BottomLeft nor the Top that exists only on the owner's
  // device is counted.
  EXPECT_EQ(raider->Found([&](auto cb) { raider->lands.FindGame(owner->Id(), cb); }), std::optional<std::size_t>(1));

  // A start on the owner's empty land leaves the deck and takes the server's pool.
  const auto empty = raider->AttackOn(*owner, Position::BottomLeft, army);
  EXPECT_EQ(empty.result, LandGameAdapter::AttackResult::EmptyLand);
  // The unit is still in the deck after the refusal, so the same army can be sent again below.
  EXPECT_EQ(raider->deck.SelectedDeckUnits.Count(), 1);
  EXPECT_EQ(raider->profile.RaidUnitsPool->Units.Count(), 2);

  // Another account cannot send the raider's units.
  const auto stolen = bystander->AttackOn(*owner, Position::Bottom, army);
  EXPECT_EQ(stolen.result, LandGameAdapter::AttackResult::NotFoundRaidUnits);
  EXPECT_EQ(bystander->profile.RaidUnitsPool->Units.Count(), 1);
  // Checked on the server itself: the refused attempt took nothing from the raider, whose units
  // the army names.
  EXPECT_EQ(raider->ServerMeta()->RaidUnits->Units.Count(), 2);

  const auto started = raider->AttackOn(*owner, Position::Bottom, army);
  ASSERT_EQ(started.result, LandGameAdapter::AttackResult::Ok);
  EXPECT_FALSE(started.battle.IsEmpty());
  EXPECT_EQ(raider->deck.SelectedDeckUnits.Count(), 0);
  // One removal, from the tile where the unit was placed. The two refused starts before it caused
  // none.
  EXPECT_EQ(raider->removed, std::vector<Tile>{Tile(0, 2)});
  EXPECT_EQ(raider->profile.RaidUnitsPool->Units.Count(), 1) << "the army left the pool";
  ASSERT_TRUE(started.reply->Data);
  // The saved base has no cities and the forged one has fifty, so an empty list shows which copy
  // the server used.
  EXPECT_TRUE(started.reply->Data->Cities.empty()) << "the owner's saved base, not the forged one";
  // The raid was started from another device, so the owner has to ask the server before its own
  // list can show Attacked.
  ASSERT_TRUE(owner->Sync());
  EXPECT_EQ(owner->StatusAt(Position::Bottom), Status::Attacked);

  // Only the raider settles the battle, once.
  EXPECT_EQ(bystander->Finish(*owner, Position::Bottom, started.battle).result, LandGameAdapter::RaidResult::NoAttackLand);
  const auto first = raider->Finish(*owner, Position::Bottom, started.battle);
  ASSERT_EQ(first.result, LandGameAdapter::RaidResult::Ok);
  ASSERT_TRUE(first.meta);
  // Exactly the same report again. It is answered as already completed and carries no meta, so the
  // device has nothing new to take over.
  const auto second = raider->Finish(*owner, Position::Bottom, started.battle);
  EXPECT_EQ(second.result, LandGameAdapter::RaidResult::AlreadyCompletedBattleDestroy);
  EXPECT_FALSE(second.meta);
  const auto after = raider->ServerMeta();
  // The first reply's totals are the yardstick: a second payment would make the server's counts
  // higher than these.
  EXPECT_EQ(after->Hammers, first.meta->Hammers);
  EXPECT_EQ(after->Gold, first.meta->Gold);
  ASSERT_TRUE(owner->Sync());
  EXPECT_EQ(owner->StatusAt(Position::Bottom), Status::Destroyed);

  // Revenge is the owner's only; the owner restores the land.
  EXPECT_EQ(owner->Found([&](auto cb) { owner->lands.FindGame(Position::Bottom, raider->Id(), cb); }), std::optional<std::size_t>(0));
  // Empty rather than 0: the bystander is refused, while the owner's search is accepted and merely
  // finds no land.
  EXPECT_EQ(bystander->Found([&](auto cb) { bystander->lands.FindGame(Position::Bottom, raider->Id(), cb); }), std::nullopt);
  std::optional<Action> restored;
  owner->lands.RestoreLand(Position::Bottom, [&](Action result, const auto&, std::int32_t) { restored = result; });
  ASSERT_TRUE(owner->Pump([&] { return restored.has_value(); }));
  EXPECT_EQ(*restored, Action::Ok);
  EXPECT_EQ(owner->StatusAt(Position::Bottom), Status::Normal);
}

// A meta server that answers every call at once with one canned reply.
struct CannedServer final : Api::IMetaTransport, Api::IMetaThreads {
  std::string reply;
  Api::HttpAnswer Post(const std::string&, const std::string&, const std::string&, const std::string& id) override {
    // The address and body are ignored; the request's id is handed back with the reply.
    return {200, reply, id};
  }
  // Work runs inside the call that asks for it, so a callback has already fired when the adapter's
  // method returns and nothing has to be pumped.
  void RunNetwork(std::function<void()> work) override { work(); }
  void RunInMain(std::function<void()> work) override { work(); }
};

TEST(LandsCanned, AStartRefusedWithoutRaidUnitsKeepsTheDeckAndSaysSo) {
  RecordingLog log;
  auto server = std::make_shared<CannedServer>();
  // The reply holds a result and nothing else. Code 2 is read as EmptyLand, and the raid units a
  // start normally brings back are absent.
  server->reply = R"({"Result":2})";
  Api::MetaServerApi api(server, *server);
  api.SetErrorLog([](const std::string&) {});
  api.SetToken("signed-in");
  Profile profile;
  profile.presetsHolder = &ShippedPresets();
  auto unit = Make<CommonsEntity::UnitInstance>();
  unit->Id = Common::Guid::NewGuid();
  profile.RaidUnitsPool->Units.Add(unit);
  RaidGameAdapter deck;
  deck.profile = &profile;
  deck.presets = &ShippedPresets();
  deck.Start();
  deck.CurrentSelectedPlaceTile.Set({0, 2});
  auto placed = std::make_shared<RaidGameAdapter::Unit>();
  // The placed unit carries the id of the one in the pool, which ties the deck's entry to a unit
  // the player owns.
  placed->Id = unit->Id;
  deck.SelectedUnitEvent.Fire(placed);
  FailureToasts toasts;
  View::Testing::RecordingViews views;
  LandGameAdapter lands;
  lands.raidGameAdapter = &deck;
  lands.profile = &profile;
  lands.metaServerApi = &api;
  lands.views = &views;
  lands.toasts = &toasts.queue;

  std::optional<LandGameAdapter::AttackResult> result;
  lands.AttackLand("owner", Position::Bottom, deck.GetArmy(), [&](auto r, const auto&, const auto&) { result = r; });
  // No wait is needed, since the canned server answers before AttackLand returns.
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, LandGameAdapter::AttackResult::EmptyLand);
  // With no pool in the reply there is nothing to take over, so the deck and the profile's pool
  // both keep their one unit.
  EXPECT_EQ(deck.SelectedDeckUnits.Count(), 1);
  EXPECT_EQ(profile.RaidUnitsPool->Units.Count(), 1);
  const auto shown = toasts.navigation.GetViewManager().Find(View::ViewType::Toast_ToastView);
  ASSERT_NE(shown, nullptr);
  // This toast carries its text directly, so it is looked up in the view manager and not in the
  // recorded keys.
  EXPECT_EQ(*shown->Model.Record<std::string>(), "result raidUnits == null");
}

TEST(LandsOffline, EveryCallIsRefusedWithTheFailureToast) {
  RecordingLog log;
  FailureToasts failures;
  // No server API is set, which is what makes each call below fail on the spot.
  LandGameAdapter lands;
  lands.toasts = &failures.queue;
  lands.Load();
  int answers = 0;
  std::vector<bool> found;
  // Pushes true if either the flag or the list is set, so a false entry proves that both were
  // missing.
  lands.GetLandModelData([&](bool ok, const auto* list) { found.push_back(ok || list != nullptr); });
  lands.FindGame(Rank::Warrior, [&](bool ok, const auto&) { found.push_back(ok); });
  lands.UnlockLand(Position::Top, [&](auto, const auto&) { ++answers; });
  lands.CollectProfit(Position::Top, [&](auto, const auto&, const auto&) { ++answers; });
  lands.AttackLand("someone", Position::Top, Make<LandGameAdapter::Army>(), [&](auto, const auto&, const auto&) { ++answers; });
  EXPECT_EQ(found, (std::vector<bool>{false, false}));
  // The two kinds of call differ: the list and the search report false to their callbacks, while
  // unlock, collect and attack never call theirs. Code waiting on those three cannot count on an
  // answer.
  EXPECT_EQ(answers, 0);
  // Five calls and five toasts, one for each, whether or not the callback was told.
  EXPECT_EQ(failures.keys, std::vector<std::int32_t>(5, LangIds::TXT_FAILED));
}

}  // namespace
}  // namespace Torvane::Core::Adapters
