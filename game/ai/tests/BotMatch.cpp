/*
 * Plays one whole match between bots in-process and returns what happened as counts and text. The
 * board and start state are built under a seeded random scope, the caller may then alter that
 * state, and a controller runs it with a wrapped AI and a clock that stands still. Listeners added
 * before the match starts fill the result while the loop steps through the phases. The refusal
 * listener relies on notes the before-result listener took for the same step, so those notes are
 * rebuilt each time.
 */
#include "ai/tests/BotMatch.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/CalculateAI.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/NotValidIntentEventArgs.h"
#include "model/intents/items/MoveIntent.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/unit/Unit.h"
#include "turn_engine/IClock.h"
// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/PhaseController.h"

namespace AiTests {

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using namespace Torvane::CoreGameLogic::CoreRules;
namespace Engine = Torvane::CoreGameLogic::CoreRules::CoreGameController;
using Torvane::CoreGameLogic::AILogic::CalculateAI;

// Each call gives the same instant, so by this clock no time passes during a match and the speed
// of the machine cannot alter the outcome.
class StillClock final : public IClock {
 public:
  ::Common::DateTime Now = ::Common::DateTime(2026, 5, 1, 12, 0, 0);
  ::Common::DateTime UtcNow() const override { return Now; }
};

// A 14 x 14 grassland with three seats and two neutral cities, each with a 3 x 3 territory.
std::shared_ptr<Map::MapData> Board() {
  auto map = std::make_shared<Map::MapData>();
  map->Width = map->Height = 14;
  map->MapCells.Init(14, 14);
  for (int x = 0; x < 14; ++x) {
    for (int y = 0; y < 14; ++y) map->MapCells.Get(Tile(x, y))->TerrainTypeCell = Map::TerrainTypeEnum::Grassland;
  }
  map->CapitalPositions = {{2, 2}, {11, 11}, {2, 11}};
  map->CityPositions = {{7, 7}, {11, 3}};
  map->MaxPlayerCount = 3;
  std::vector<Tile> all = map->CapitalPositions;
  all.insert(all.end(), map->CityPositions.begin(), map->CityPositions.end());
  // Capitals and cities go through the same loop. The centre (11, 3) gets x from 10 to 12 and y
  // from 2 to 4; a centre must lie between 1 and 12 on both axes for its whole block to fit on the
  // board.
  for (const Tile& c : all) {
    auto data = std::make_shared<Map::MapCityTerritoryData>();
    for (int x = c.X - 1; x <= c.X + 1; ++x) {
      for (int y = c.Y - 1; y <= c.Y + 1; ++y) data->BaseTerritory.Add(Tile(x, y));
    }
    map->AllCityTerritoryData.Add(c, data);
  }
  return map;
}

// The bots, with a check of the settings around each call.
class SettingsWatch final : public CalculateAI {
 public:
  explicit SettingsWatch(BotMatchResult& result) : result_(result) {}
  IntentList DoPlaningPhase(const ServerGameState& gs, const PlayerId& playerId, AiLogList& onLog,
                            ErrorChannel& onError) override {
    return Watch(gs, [&] { return CalculateAI::DoPlaningPhase(gs, playerId, onLog, onError); });
  }
  IntentList DoGapPhase(const ServerGameState& gs, const PlayerId& playerId, AiLogList& onLog,
                        ErrorChannel& onError) override {
    return Watch(gs, [&] { return CalculateAI::DoGapPhase(gs, playerId, onLog, onError); });
  }

 private:
  template <class Call>
  IntentList Watch(const ServerGameState& gs, Call call) {
    using Torvane::Utils::Serializable::BinarySerialization;
    // Taken anew for each call, so one lasting change of the settings is counted once and not
    // again after every later call.
    const auto before = BinarySerialization::Serialization(gs.GameSettings, false);
    auto intents = call();
    // Counted after the call returns: a call that throws adds nothing here.
    ++result_.botCalls;
    if (BinarySerialization::Serialization(gs.GameSettings, false) != before) ++result_.settingsChanged;
    return intents;
  }
  BotMatchResult& result_;
};

}  // namespace

BotMatchResult PlayBotMatch(int seed, const std::function<void(ServerGameState&)>& prepare) {
  // Loaded once per process, from a path relative to the working directory, and reused by later
  // matches. Each match plays on its own copy, made below, so a change by `prepare` stays within
  // that match.
  static const auto shipped = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  auto clock = std::make_shared<StillClock>();
  Torvane::Core::RandomExtension stream(seed);
  std::shared_ptr<ServerGameState> state;
  {
    Torvane::Core::MatchRandom::Scope scope(stream);
    Engine::GameStateInitializer builder(clock.get());
    auto info = std::make_shared<GameInfoEntity>();
    info->TypeGame = Enums::GameTypeEnum::Singleplayer;
    info->MaxPlayers = 3;
    info->MaxCountStep = 100;
    builder.Init(Board(), Torvane::Utils::Serializable::BinarySerialization::GetCopy(shipped->GetDefaultGameSettings()),
                 info);
    builder.GenerateResultStateForStartGame(CoreGameEnums::SingleGameDifficultyEnum::Hard, 0);
    state = builder.GameState();
  }
  // An empty function is skipped, since calling it would throw. The change is made before the
  // controller is built on this state.
  if (prepare) prepare(*state);
  Engine::CoreGameControllerOptions options;
  options.Clock = clock;
  BotMatchResult result;
  options.AI = std::make_shared<SettingsWatch>(result);
  options.Seed = seed;
  Engine::CoreGameController match(state, options);
  std::map<::Common::Guid, Tile> moverTile;
  std::vector<std::pair<std::string, Tile>> entered;  // (player, target) of every queued move
  match.OnNotValidIntent.AddListener([&](const NotValidIntentEventArgs& e) {
    const auto from = moverTile.find(e.IntentId);
    bool held = false;
    for (const auto& [player, target] : entered) {
      // If A's unit stands on (5, 5) and B queued a move onto (5, 5), A's mover counts as held. A
      // move of A's own onto that tile does not, and neither does an intent with no noted tile.
      held = held || (from != moverTile.end() && player != e.PlayerId.ToString() && target == from->second);
    }
    if (!held || e.Data != "NoExistPath") {
      result.refused.push_back(e.PlayerId.ToString() + " " + std::to_string(int(e.Type)) + " " + e.Data);
    }
  });
  match.OnError.AddListener([&](const std::exception& e) { result.errors.push_back(e.what()); });
  match.BeforeResultPhaseEvent.AddListener([&](const StepIntents& intents) {
    moverTile.clear();
    entered.clear();
    for (const auto& [player, list] : intents.Items) {
      for (const auto& intent : list) {
        ++result.queued[intent->GetType()];
        const auto* move = dynamic_cast<const Intents::Items::MoveIntent*>(intent.get());
        std::shared_ptr<Unit> unit;
        // Other intents, and moves whose unit is no longer in the player's table, are already in
        // the queued count but leave no note.
        if (move == nullptr || !state->Players.At(player)->Units.TryGetValue(move->UnitId, unit)) continue;
        moverTile[move->Id] = unit->Position;
        entered.emplace_back(player.ToString(), move->Target);
      }
    }
  });
  match.StartGame();
  // The limit ends a match that nobody wins; the phases StartGame itself may run are not part of
  // the 60.
  for (int i = 0; i < 60 && state->CompleteStatus == CoreGameEnums::CompleteStatusEnum::None; ++i) {
    match.PhaseController->SwitchToNextPhase();
  }
  result.turn = state->TurnInfo->TurnNumber;
  result.status = int(state->CompleteStatus);
  result.players = int(state->Players.size());
  return result;
}

}  // namespace AiTests
