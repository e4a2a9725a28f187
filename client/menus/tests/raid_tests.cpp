// The raid starting screen on the real views and templates: the difficulty a land's complexity
// shows and the player a revenge looks for (tables), the empty state of a failed search and a
// start offline, the stored frame, and against the real meta server process with three
// accounts, through the window: another account's land found and shown, two quick starts
// sending one raid that hands the match its land and army, the raid's end settled by the server
// for the raider and the owner, a start refused once the land is gone, and the owner's revenge
// finding only the raider's land.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "PopupFixture.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_hud/results/BattleResults.h"
#include "match_popups/PopupContext.h"
#include "menus/MenuTexts.h"
#include "menus/RaidContext.h"
#include "menus/RaidMatchReports.h"
#include "menus/RaidStartingScreen.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/LandsHelper.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "model/meta_types/AttackRaidArmyData.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "platform/Resources.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

namespace W = Torvane::Api::Wire;
namespace Lands = Torvane::CommonsEntity::Lands;
using Position = Lands::Enums::PlayerRaidLandPositionEnum;
using Status = Lands::Enums::PlayerRaidLandStatusEnum;
using Torvane::CommonsEntity::CoreGame::PlayerId;
using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::View::RaidStartingScreen;
using Difficulty = RaidStartingScreen::Difficulty;

template <class T>
std::shared_ptr<T> Make() {
  return Common::IO::Serialize::MakeRecord<T>();
}

bool Interactable(const Torvane::Platform::UI::Button* b) { return b != nullptr && b->Interactable; }

TEST(RaidStartLand, EachComplexityShowsItsDifficulty) {
  const std::vector<std::pair<std::int32_t, Difficulty>> table{
      {-1, Difficulty::Easy}, {0, Difficulty::Easy},     {1, Difficulty::Easy},     {2, Difficulty::Medium},
      {3, Difficulty::Hard},  {4, Difficulty::VeryHard}, {9, Difficulty::VeryHard},
  };
  for (const auto& [complexity, difficulty] : table) EXPECT_EQ(RaidStartingScreen::DifficultyOf(complexity), difficulty) << complexity;
}

TEST(RaidStartLand, ARevengeLooksForTheLastDestroyer) {
  using Kind = Lands::TypeLandHistoryEnum;
  struct Case {
    std::vector<std::pair<Kind, std::string>> history;
    std::optional<std::string> destroyer;
  };
  const std::vector<Case> cases{
      {{}, std::nullopt},
      {{{Kind::SaveLand, "00A1"}, {Kind::StartAttackLand, "00B2"}, {Kind::RetreatLand, "00B2"}}, std::nullopt},
      {{{Kind::StartAttackLand, "00B2"}, {Kind::DestroyLand, "00B2"}}, "00B2"},
      {{{Kind::DestroyLand, "00B2"}, {Kind::RestoreLand, "00A1"}, {Kind::DestroyLand, "00C3"}, {Kind::RetreatLand, "00D4"}}, "00C3"},
  };
  for (const auto& c : cases) {
    Torvane::CommonsEntity::MetaGame::PlayerLand land;
    for (const auto& [kind, player] : c.history) {
      auto item = Make<Lands::LandHistoryItem>();
      item->TypeItem = kind;
      item->PlayerId = player;
      land.LandInfo->History->Items.push_back(item);
    }
    const auto found = RaidStartingScreen::DestroyerOf(land);
    EXPECT_EQ(found ? std::optional<std::string>(found->ToString()) : std::nullopt, c.destroyer);
  }
}

// The raid screens' services over one device: the shipped presets, the profile of the menus'
// bench, its raid deck and lands adapters, and the raid matches the screen started.
struct RaidBench {
  struct Start {
    PlayerId owner;
    Position position;
    Common::Guid battle;
    std::shared_ptr<Lands::RaidLandCoreData> land;
    std::shared_ptr<Lands::Army::AttackRaidArmyData> army;
  };
  MatchPopupsTests::RecordingLogger log;
  Torvane::Core::Adapters::PresetsHolder presets;
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};
  Torvane::Core::Adapters::MetaBuildingsAdapter buildings;
  Torvane::Core::Adapters::RaidGameAdapter deck;
  Torvane::Core::Adapters::LandGameAdapter lands;
  Torvane::Quarn::View::Menus::RaidServices services;
  Torvane::Quarn::View::Menus::RaidContext::Scope scope{&services};
  std::vector<Start> starts;

  RaidBench() {
    Torvane::Core::Log::InitLogger(&log);
    Torvane::Platform::Resources::SetRoot("resources");
    presets.Load();
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, &presets);
    m.services.Presets = &presets;
    m.profile.presetsHolder = &presets;
    buildings.presets = &presets;
    buildings.profile = &m.profile;
    deck.profile = &m.profile;
    deck.presets = &presets;
    deck.metaBuildingsAdapter = &buildings;
    deck.Start();
    lands.raidGameAdapter = &deck;
    lands.presets = &presets;
    lands.profile = &m.profile;
    lands.views = &m.views;
    lands.toasts = &toasts;
    lands.Load();
    services = {&deck, &lands, &m.profile,
                [this](const PlayerId& owner, Position position, const Common::Guid& battle, auto land, auto army) {
                  starts.push_back({owner, position, battle, std::move(land), std::move(army)});
                }};
  }
  ~RaidBench() {
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, nullptr);
    Torvane::Core::Log::ResetLogger(&log);
  }

  RaidStartingScreen& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_RaidStartingScreen, Torvane::Core::View::ViewModel::Value(&m.menu), ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<RaidStartingScreen>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // The screen's five texts, in order.
  static std::vector<std::string> Texts(const RaidStartingScreen& s) {
    std::vector<std::string> out;
    for (const auto* label : {s.OwnerName, s.RankVlaue, s.SizeVlaue, s.DiffVlaue, s.LootVlaue}) out.push_back(label->Text());
    return out;
  }
  // The first raid unit of the pool on the deck's first slot.
  void FillDeck() {
    ASSERT_GT(m.profile.RaidUnitsPool->Units.Count(), 0);
    deck.CurrentSelectedPlaceTile.Set({0, 2});
    deck.SelectedUnitEvent.Fire(deck.GetDeckUnit(*presets.GetGameStateSettings(), *m.profile.RaidUnitsPool->Units.Get(0)));
  }
};

TEST(RaidStartingScreenOffline, TheFailedSearchLeavesTheEmptyStateAndSaysSo) {
  RaidBench b;
  auto& s = b.Open();
  EXPECT_EQ(RaidBench::Texts(s),
            (std::vector<std::string>{"Missing lands", "Not found land", "Not found land", "Not found land", "Not found land"}));
  EXPECT_FALSE(Interactable(s.nextButton));
  EXPECT_FALSE(Interactable(s.showButton));
  EXPECT_FALSE(Interactable(s.startButton));
  // The adapter's own refusal; the screen's "False" comes in the same frame, which one toast
  // view shows no more of (a search the server fails shows it: the server test).
  const auto toasted = b.m.Toasted(b.toasts);
  ASSERT_FALSE(toasted.empty());
  EXPECT_EQ(toasted[0], "Something went wrong. Try again.");
  b.m.Press(s.startButton);
  EXPECT_TRUE(b.starts.empty());

  // A start offline: the adapter refuses it and never answers, so start is offered again at once.
  auto land = Make<Lands::FindLandsForAttackResultItem>();
  land->Player = PlayerId("5F3A9C");
  land->Position = Position::Bottom;
  s.currentLands = {land};
  s.ShowAnotherLand();
  b.m.Frames(200);  // the search's toast runs out
  b.m.Press(s.startButton);
  EXPECT_TRUE(b.starts.empty());
  EXPECT_FALSE(s.isLoadGame);
  EXPECT_TRUE(Interactable(s.startButton));
  EXPECT_EQ(b.m.Toasted(b.toasts), std::vector<std::string>{"Something went wrong. Try again."});
}

// An account on the real server: its client, with developer rights.
struct Account {
  Torvane::MetaTests::TestClient client;
  explicit Account(const Torvane::MetaTests::ServerProcess& server) : client(server.Url()) {
    EXPECT_TRUE(client.SignIn());
    EXPECT_EQ(server.RunCommand({"--grant-developer", Id().ToString()}), 0);
  }
  PlayerId Id() const { return client.host.userId; }
  template <class Res, class Req>
  std::shared_ptr<Res> Call(const std::string& path, std::shared_ptr<Req> request) {
    auto outcome = client.Call<Res>(path, request);
    EXPECT_TRUE(outcome.reply) << path;
    return outcome.reply;
  }
  std::shared_ptr<Torvane::CommonsEntity::MetaGame::PlayerMeta> Meta() {
    return Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>())->MetaData;
  }
  // A base (a bare map) saved on the land at `position`.
  void SaveBase(Position position) {
    auto request = Make<W::SaveRaidLandDataRequest>();
    request->Position = position;
    request->Data = Make<Lands::RaidLandCoreData>();
    request->Data->Map = Make<Lands::MapLandData>();
    ASSERT_EQ(Call<W::SaveRaidLandDataResponse>("SaveLand", request)->Result, W::SaveRaidLandDataResultEnum::Ok);
  }
  void RemoveLand(Position position) {
    auto request = Make<W::RemoveRaidLandRequest>();
    request->Position = position;
    ASSERT_EQ(Call<W::RemoveRaidLandResponse>("RemoveRaidLand", request)->Result, W::RaidLandActionResultEnum::Ok);
  }
  std::shared_ptr<Torvane::CommonsEntity::MetaGame::PlayerLand> LandAt(Position position) {
    return Call<W::GetRaidLandsDataResponse>("SyncLandsData", Make<W::GetRaidLandsDataRequest>())->Data->GetLand(position);
  }
  void GiveRaidUnits(int count) {
    auto request = Make<W::AddToRaidUnitsCollectionRequest>();
    request->Value.emplace(static_cast<std::size_t>(count));
    for (auto& unit : *request->Value) {
      unit = Make<W::UnitInstance>();
      unit->TypeUnit = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Spearman;
    }
    Call<W::AddToRaidUnitsCollectionResponse>("AddToRaidUnitsCollection", request);
  }
};

class RaidOnServer : public Torvane::MetaTests::ClockedServerTest {};

// The raider's device finds the owner's land and starts one raid on it (two quick starts), whose
// end the server settles for both; a start on a land gone since the search is refused; then the
// owner's revenge finds only the raider's land, not a third account's of the same rank.
TEST_F(RaidOnServer, ALandFoundRaidedAndSettledARefusalAndTheOwnersRevenge) {
  Account owner(*server), raider(*server), third(*server);
  owner.SaveBase(Position::Bottom);
  raider.GiveRaidUnits(2);

  RaidBench b;
  auto& api = raider.client;
  b.m.profile.UserId.Set(raider.Id());
  ASSERT_TRUE(b.m.profile.Sync(raider.Meta()));
  b.lands.metaServerApi = &api.api;
  b.lands.synchronizedTime = &api.time;
  b.FillDeck();
  // Opens the screen again (a new search) and waits for the lands found.
  auto search = [&](Account& device) -> RaidStartingScreen& {
    b.m.views.Hide(ViewType::Menu_RaidStartingScreen);
    b.m.Frames(1);
    auto& screen = b.Open();
    EXPECT_TRUE(device.client.threads.PumpUntil([&] { return !screen.currentLands.empty(); }));
    b.m.Frames(1);
    return screen;
  };

  auto& s = search(raider);
  ASSERT_EQ(s.currentLands.size(), 1u);
  const auto& found = *s.currentLands[0];
  EXPECT_EQ(RaidBench::Texts(s), (std::vector<std::string>{owner.Id().ToString(),
                                                           Torvane::Quarn::View::Menus::MenuText("TXT_RANK_" + Common::IO::Serialize::EnumName(found.Rank)),
                                                           "Bottom", "Easy", "120"}));
  EXPECT_FALSE(Interactable(s.nextButton));
  EXPECT_FALSE(Interactable(s.showButton));
  EXPECT_TRUE(Interactable(s.startButton));

  // Two quick starts send one raid (a second would be refused: the land is under attack).
  b.m.Press(s.startButton);
  s.Attack();
  ASSERT_TRUE(api.threads.PumpUntil([&] { return !b.starts.empty() && !s.isLoadGame; }));
  EXPECT_EQ(b.m.Toasted(b.toasts), std::vector<std::string>{});
  ASSERT_EQ(b.starts.size(), 1u);
  const auto start = b.starts[0];
  EXPECT_EQ(start.owner, owner.Id());
  EXPECT_EQ(start.position, Position::Bottom);
  EXPECT_FALSE(start.battle.IsEmpty());
  ASSERT_TRUE(start.land && start.land->Map);
  ASSERT_TRUE(start.army);
  EXPECT_EQ(start.army->Units.size(), 1u);
  EXPECT_EQ(b.deck.SelectedDeckUnits.Count(), 0) << "the raid took the deck";
  EXPECT_EQ(b.m.profile.RaidUnitsPool->Units.Count(), 1);
  EXPECT_EQ(raider.Meta()->RaidUnits->Units.Count(), 1);
  EXPECT_EQ(owner.LandAt(Position::Bottom)->Status, Status::Attacked);

  // The match's end: its report through the lands adapter, the server's answer kept for the
  // raid result screen under the battle and the profile taking the server's copy.
  Torvane::Quarn::View::Menus::RaidMatchReports reports(&b.lands, &b.m.profile);
  auto report = Make<Lands::ResultAttackRaidLandData>();
  report->IdBattle = start.battle;
  report->PlayerOwner = owner.Id();
  report->LandPosition = Position::Bottom;
  report->IsDestoyedLand = true;
  std::optional<Torvane::MatchClient::IRaids::Answer> answer;
  reports.EndGame(report, [&](const auto& a) { answer = a; });
  ASSERT_TRUE(api.threads.PumpUntil([&] { return answer.has_value(); }));
  ASSERT_EQ(answer->Result, W::ResultAttackRaidLandResultEnum::Ok);
  reports.UpdateRaidRewards(start.battle, answer->Reward);
  reports.UpdateBattleRewards(start.battle, answer->MetaReward, answer->PlayerMeta);
  const auto& kept = Torvane::Quarn::Game::Ui::BattleResultsMeta().BattleRewards().at(start.battle);
  EXPECT_TRUE(kept.RaidResult && kept.Applied);
  EXPECT_EQ(b.m.profile.PlayerMeta.Get()->Hammers, raider.Meta()->Hammers);
  const auto raided = owner.LandAt(Position::Bottom);
  EXPECT_EQ(raided->Status, Status::Destroyed);
  EXPECT_EQ(RaidStartingScreen::DestroyerOf(*raided), std::optional<PlayerId>(raider.Id()));

  // The third account's land, found and then cleared before the start: the refusal is named,
  // the start offered again and the deck kept.
  third.SaveBase(Position::Bottom);
  b.FillDeck();
  auto& refused = search(raider);
  ASSERT_EQ(refused.currentLands.size(), 1u);
  EXPECT_EQ(refused.currentLands[0]->Player, third.Id());
  third.RemoveLand(Position::Bottom);
  b.m.Press(refused.startButton);
  ASSERT_TRUE(api.threads.PumpUntil([&] { return !refused.isLoadGame; }));
  EXPECT_EQ(b.m.Toasted(b.toasts), std::vector<std::string>{"EmptyLand"});
  EXPECT_TRUE(Interactable(refused.startButton));
  EXPECT_EQ(b.starts.size(), 1u);
  EXPECT_EQ(b.deck.SelectedDeckUnits.Count(), 1);

  // The owner's revenge, on the owner's device: the raider's land, not the third account's.
  raider.SaveBase(Position::BottomLeft);
  third.SaveBase(Position::Bottom);
  b.m.profile.UserId.Set(owner.Id());
  b.lands.metaServerApi = &owner.client.api;
  b.lands.synchronizedTime = &owner.client.time;
  b.lands.CurrentRaidLand.Set(Torvane::Core::Adapters::LandsHelper::GetModelLand(Position::Bottom, raided));
  auto& revenge = search(owner);
  ASSERT_EQ(revenge.currentLands.size(), 1u);
  EXPECT_EQ(revenge.currentLands[0]->Player, raider.Id());
  EXPECT_EQ(revenge.currentLands[0]->Position, Position::BottomLeft);
  EXPECT_EQ(revenge.OwnerName->Text(), raider.Id().ToString());

  // A revenge the server refuses (the third account's land was never raided by the raider): the
  // empty state and "False".
  b.m.profile.UserId.Set(third.Id());
  b.lands.metaServerApi = &third.client.api;
  b.lands.synchronizedTime = &third.client.time;
  b.m.views.Hide(ViewType::Menu_RaidStartingScreen);
  b.m.Frames(1);
  auto& failed = b.Open();
  ASSERT_TRUE(third.client.threads.PumpUntil([&] { return b.m.Toasted(b.toasts) == std::vector<std::string>{"False"}; }));
  EXPECT_TRUE(failed.currentLands.empty());
  EXPECT_EQ(failed.OwnerName->Text(), "Missing lands");
  EXPECT_FALSE(Interactable(failed.startButton));
}

TEST(RaidStartingScreenLook, StoredFrame) {
  RaidBench b;
  b.services.Lands = nullptr;  // no search: the land is the test's
  auto& s = b.Open();
  auto land = Make<Lands::FindLandsForAttackResultItem>();
  land->Player = PlayerId("5F3A9C");
  land->Position = Position::TopRight;
  land->Complexity = 3;
  land->Rank = Torvane::CommonsEntity::RankSystem::RankIdEnum::CommanderII;
  s.currentLands = {land, land};
  s.ShowAnotherLand();
  b.m.Frames(2);
  b.m.ExpectMatchesStored("raid-start");
}

}  // namespace
}  // namespace MenusTests
