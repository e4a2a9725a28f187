// The offline game adapter's start and resume sequences and the transport's contract: errors
// return to the menu, the match is handed over after the start delay, the stored planning of a
// resumed match is not computed before the player is back, intents travel as copies and the
// engine's answers reach the client on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OfflineFixture.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "map_generator/MapPresetConverter.h"
#include "model/intents/items/MoveIntent.h"
#include "model/settings/MapSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGeneratorParameters.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "turn_engine/controller/CoreGameController.h"

namespace OfflineHostTests {
namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Utils::Serializable::BinarySerialization;

int Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The error path: the loading screen goes, the menu comes with the one error popup.
void ExpectErrorPath(const ClientProcess& client, const std::string& what) {
  EXPECT_FALSE(client.views.LoadingShown) << what;
  EXPECT_EQ(Count(client.views.Calls, "Show Menu_MainMenuScreen 1"), 1) << what;
  ASSERT_EQ(client.views.InfoPopups.size(), 1u) << what;
  EXPECT_EQ(client.views.InfoPopups[0].Title, "Ooops...");
  EXPECT_EQ(client.views.InfoPopups[0].Description,
            "We got an error here. please try again.\n\nERROR:\nCan't create map with selected parameters.");
  EXPECT_TRUE(client.views.InfoPopups[0].Closable);
  EXPECT_FALSE(client.play->Playing.Get()) << what;
}

TEST(OfflineGameStart, EveryFailureOfPreparationReturnsToTheMenu) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<ServerGameState>()> prepare;
  };
  const Case cases[] = {
      {"a preparer that built nothing", [] { return nullptr; }},
      {"a preparer that failed", []() -> std::shared_ptr<ServerGameState> { throw std::runtime_error("no map"); }},
  };
  for (const auto& c : cases) {
    ClientProcess client;
    client.game->StartOfflineGame(std::make_shared<OfflineGSPreparer>([&c](const auto&) { return c.prepare(); }));
    for (int i = 0; i < 5; ++i) client.Frame();
    ExpectErrorPath(client, c.what);
    EXPECT_FALSE(client.game->LastState()) << c.what;
  }
  // Before the presets are read nothing is queued at all.
  ClientProcess client;
  OfflineGameServices services = client.game->Services();
  OfflineGame unloaded(services);
  bool prepared = false;
  unloaded.StartOfflineGame(std::make_shared<OfflineGSPreparer>([&](const auto&) {
    prepared = true;
    return MatchState({});
  }));
  client.loader.WaitIdle();
  for (int i = 0; i < 5; ++i) client.Frame();
  EXPECT_FALSE(prepared);
  ExpectErrorPath(client, "a start before the presets");
}

TEST(OfflineGameStart, TheMatchIsHandedOverAFifthOfASecondAfterItsPreparationOnALaterFrame) {
  ClientProcess client;
  client.StartNew({.Seed = 5});
  client.loader.WaitIdle();
  EXPECT_TRUE(client.views.LoadingShown);
  EXPECT_FALSE(client.play->Playing.Get());  // the prepared state waits for the next frame
  client.main.NextFrame();
  client.scheduler.Advance(0.1f);
  EXPECT_FALSE(client.play->Playing.Get());
  client.scheduler.Advance(0.1f);
  EXPECT_TRUE(client.play->Playing.Get());
  EXPECT_TRUE(client.game->LastState());
}

TEST(OfflineGameStart, AResumeWithoutAStoredMatchToastsAndReturnsToTheMenu) {
  for (const bool journey : {false, true}) {
    ClientProcess client;
    if (journey) {
      client.game->LoadJourneyGame("Chapter1:level2");
    } else {
      client.game->LoadConquestGame();
    }
    for (int i = 0; i < 3; ++i) client.Frame();
    EXPECT_EQ(client.toasts.Shown, std::vector<std::string>{journey ? "No JourneyGameState" : "No ConquestGameState"});
    ExpectErrorPath(client, journey ? "journey" : "single-player");
  }
}

TEST(OfflineGameStart, LocalMatchesTakeTheirMapRowFromThePlayerCount) {
  ClientProcess client;
  const auto& sizes = *ShippedSettings()->Map->Size;
  using Size = GameSettings::Map::MapSizeEnum;
  client.game->offlineMapSize = Size::XL;
  const std::pair<int, Size> cases[] = {{2, Size::S}, {3, Size::M}, {4, Size::M}, {5, Size::XL}};
  for (const auto& [players, row] : cases) {
    const auto params = client.game->GetOfflineMapParameters(players);
    EXPECT_GE(params->MapWidth, sizes.At(row)->Min) << players;
    EXPECT_LE(params->MapWidth, sizes.At(row)->Max) << players;
    EXPECT_EQ(params->Size, Size::XL) << "the label is the chosen size, whatever the row";
  }
  // A size the player chose is the row for any count.
  client.game->sizeRowChoice = Size::L;
  for (const int players : {2, 3, 5}) {
    const auto params = client.game->GetOfflineMapParameters(players);
    EXPECT_GE(params->MapWidth, sizes.At(Size::L)->Min) << players;
    EXPECT_LE(params->MapWidth, sizes.At(Size::L)->Max) << players;
  }
  client.game->sizeRowChoice.reset();
  client.game->botCount = 1;
  client.game->offlineMapSize = Size::M;
  auto state = client.game->CreateLocalGameState(client.game->Services().Profile(), client.game->SettingsCopy(),
                                                 Enums::GameTypeEnum::Singleplayer,
                                                 CoreGameEnums::SingleGameDifficultyEnum::Easy);
  int users = 0, bots = 0;
  for (const auto& [id, p] : state->Players) {
    users += p->TypePlayer == TypePlayerEnum::User;
    bots += p->TypePlayer == TypePlayerEnum::Bot;
  }
  EXPECT_EQ(users, 1);
  EXPECT_EQ(bots, 1);
  EXPECT_EQ(state->GameInfo->SingleGameDifficulty, CoreGameEnums::SingleGameDifficultyEnum::Easy);
  EXPECT_EQ(state->PhaseData->TimeStartPhase, client.clock->UtcNow());
}

// A match stored at turn 3 whose planning ended long ago, resumed: until the client has loaded
// and the engine started, ticks do not reach the engine (they would compute the stored planning
// with the bots' intents and none of the player's); from then on they do.
TEST(OfflineTransport, TicksReachTheEngineOnlyOnceTheResumedMatchHasStarted) {
  ClientProcess client;
  auto state = MatchState({.Seed = 6, .Turns = 20});
  state->TurnInfo->TurnNumber = 3;
  state->PhaseData->Phase = PhaseBattleEnum::Planning;
  state->PhaseData->TimeEndPhase = client.clock->UtcNow() - ::Common::TimeSpan::FromSeconds(600);
  client.store.SaveState(state);
  client.game->LoadConquestGame();
  client.loader.WaitIdle();
  client.main.NextFrame();  // the client match starts on the stored state
  ASSERT_TRUE(client.play->Playing.Get());
  auto& transport = client.Controller();
  for (int i = 0; i < 30; ++i) client.scheduler.Advance(1.0f);
  client.loader.WaitIdle();
  EXPECT_EQ(transport.TicksQueued(), 0);
  EXPECT_TRUE(client.results.empty());
  EXPECT_EQ(transport.coreGameController().ServerGameState->TurnInfo->TurnNumber, 3);

  ASSERT_TRUE(client.PlayUntilPlanning(3));
  EXPECT_GT(transport.TicksQueued(), 0);
  EXPECT_EQ(client.play->TurnNumber.Get(), 3);
  EXPECT_EQ(client.play->GameState->GameInfo->RoundOnBeginGame, 3);
  // The planning starts again at the same turn with a fresh deadline, and the match is saved.
  EXPECT_GT(transport.coreGameController().ServerGameState->PhaseData->TimeEndPhase, client.clock->UtcNow());
  EXPECT_TRUE(client.results.empty());
  client.play->QuitGame();
  EXPECT_FALSE(transport.TickScheduled());
}

TEST(OfflineTransport, IntentsTravelAsCopiesAndTheEnginesAnswersComeOnTheMainThread) {
  ClientProcess client;
  client.StartNew({.Seed = 7});
  ASSERT_TRUE(client.PlayUntilPlanning(0));
  auto& transport = client.Controller();
  std::vector<Torvane::MatchClient::OnNotValidIntentResponse> refused;
  transport.GetNotValidIntentResponse().AddListener([&](const Torvane::MatchClient::OnNotValidIntentResponse& r) { refused.push_back(r); });

  // The player's intent is copied when sent: changing the client's object changes nothing queued.
  const auto& user = *client.play->GameState->Players.At(LocalPlayer());
  const auto& unit = *user.Units.begin()->second;
  auto move = std::make_shared<Intents::Items::MoveIntent>(unit, Tile(unit.Position.X + 1, unit.Position.Y));
  Intents::IntentContainer container;
  container.Intent = move;
  transport.SendIntent(container);
  const Tile sent = move->Target;
  move->Target = Tile(0, 0);
  client.loader.WaitIdle();
  const auto& queued = transport.coreGameController().ServerGameState->StepIntents->Items;
  bool found = false;
  for (const auto& [player, intents] : queued) {
    for (const auto& intent : intents) {
      if (intent->Id != move->Id) continue;
      found = true;
      EXPECT_NE(intent.get(), move.get());
      EXPECT_EQ(static_cast<const Intents::Items::MoveIntent&>(*intent).Target, sent);
    }
  }
  EXPECT_TRUE(found || !refused.empty()) << "the move was neither queued nor refused";

  // A cancel of an id that is not queued: one refusal, on the main thread's next frame.
  refused.clear();
  transport.CancelIntent(::Common::Guid::NewGuid());
  client.loader.WaitIdle();
  EXPECT_TRUE(refused.empty());
  client.main.NextFrame();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Data, "CancelIntent: no intent");

  int answered = 0;
  transport.CancelEndStep([&] { ++answered; });
  transport.Cheat(Torvane::MatchClient::CheatKind::None, [&] { ++answered; });
  EXPECT_EQ(answered, 2);
  EXPECT_FALSE(transport.AllowsDeveloperActions());
  EXPECT_THROW(transport.ForceDebugFinish(true), std::logic_error);
}

// The channel tells of every seat's refused intents, the bots' too: each refusal names the
// player whose intent it was, so the client can tell its own from the bots'.
TEST(OfflineTransport, ABotsRefusedMoveReachesTheClientUnderTheBotsId) {
  ClientProcess client;
  client.StartNew({.Seed = 7});
  ASSERT_TRUE(client.PlayUntilPlanning(0));
  auto& transport = client.Controller();
  std::vector<Torvane::MatchClient::OnNotValidIntentResponse> refused;
  transport.GetNotValidIntentResponse().AddListener([&](const Torvane::MatchClient::OnNotValidIntentResponse& r) { refused.push_back(r); });

  // A bot's unit sent onto the tile it stands on, which its own unit holds: refused when the
  // planning is computed.
  auto& engine = transport.coreGameController();
  PlayerId bot;
  std::shared_ptr<Intents::Items::MoveIntent> move;
  for (const auto& [id, player] : engine.ServerGameState->Players) {
    if (id == LocalPlayer() || player->Units.Count() == 0) continue;
    bot = id;
    move = std::make_shared<Intents::Items::MoveIntent>(*player->Units.begin()->second, player->Units.begin()->second->Position);
    break;
  }
  ASSERT_TRUE(move) << "no bot with a unit";
  client.loader.Run([&] { engine.AddIntent(bot, move); });
  client.loader.WaitIdle();
  ASSERT_TRUE(client.PlayUntilPlanning(1));

  const auto of = [&](const PlayerId& player) {
    return std::count_if(refused.begin(), refused.end(), [&](const auto& r) { return r.PlayerId == player.ToString(); });
  };
  const auto it = std::find_if(refused.begin(), refused.end(), [&](const auto& r) { return r.IdIntent == move->Id; });
  ASSERT_NE(it, refused.end()) << "the bot's move was not refused";
  EXPECT_EQ(it->PlayerId, bot.ToString());
  EXPECT_NE(it->PlayerId, LocalPlayer().ToString());
  EXPECT_EQ(of(LocalPlayer()), 0) << "the player sent nothing, yet a refusal names it";
}

TEST(OfflineTransport, EachPlanningTheClientHoldsItsOwnRewardSeedOfTheTurn) {
  ClientProcess client;
  client.StartNew({.Seed = 9, .Turns = 4});
  std::vector<std::int32_t> seeds;
  client.play->State.AddListener([&](auto&, const CorePlayState& state, const CorePlayState&) {
    if (state != CorePlayState::PlaningPhase) return;
    client.loader.WaitIdle();
    const auto& engine = *client.Controller().coreGameController().ServerGameState;
    const std::int32_t issued = engine.Players.At(LocalPlayer())->RoundData->SeedReward;
    EXPECT_EQ(client.play->UserPlayer().RoundData->SeedReward, issued) << "turn " << engine.TurnInfo->TurnNumber;
    seeds.push_back(issued);
  });
  ASSERT_TRUE(client.PlayUntilPlanning(3));
  ASSERT_GE(seeds.size(), 3u);
  EXPECT_NE(seeds[0], seeds[1]);  // a new seed each turn, not the start state's kept
  EXPECT_NE(seeds[1], seeds[2]);
}

// The engine's upkeep phase has a timer of its own: a client whose end-of-turn playback outlasts
// it receives the next planning while it still plays. The planning is begun (the players made
// ready for the turn, the planning state asked for) once, after the upkeep whose results (the
// turn's income, captures) the player's orders build on.
TEST(OfflineTransport, APlanningTheEngineBeginsDuringASlowUpkeepPlaybackWaitsForIt) {
  ClientProcess client;
  client.meleeHideFrames = 10;
  // The engine's clock runs with the frames, so that its phase timers expire.
  client.afterFrame = [&client] { client.clock->Now = client.clock->Now + ::Common::TimeSpan::FromSeconds(1); };
  client.StartNew({.Seed = 7});
  // 'U': the upkeep state reached; 'P': the planning asked of the animation controller.
  std::string order;
  client.play->State.AddListener([&](auto&, const CorePlayState& s, const CorePlayState&) {
    if (s == CorePlayState::Upkeep) order += 'U';
  });
  client.play->AnimationController->PhaseState.AddListener([&](auto&, const CorePlayState& s, const CorePlayState&) {
    if (s == CorePlayState::PlaningPhase) order += 'P';
  });
  ASSERT_TRUE(client.PlayUntilPlanning(3));
  EXPECT_EQ(order, "PUPUPUP") << "turns 0 to 3: each planning after the upkeep before it";
}

TEST(OfflineTransport, AQuitBeforeTheStartCancelsNothingAndDropsCleanly) {
  ClientProcess client;
  auto transport = std::make_shared<OfflineCorePlayController>(MatchState({}), client.Transport());
  transport->OnQuitGame();
  EXPECT_FALSE(transport->TickScheduled());
  std::weak_ptr<OfflineCorePlayController> weak = transport;
  transport.reset();
  client.loader.WaitIdle();  // the queued removal ran on the engine it kept alive
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace OfflineHostTests
