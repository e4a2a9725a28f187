// Benchmarks of one whole turn of a match of 8 bots on a 100 x 100 generated map: both bot
// phases of every bot, the four calculators and the packed results. The runner plays the match
// to turn 12, where each bot gets an army of 24 warriors and archers around its capital, on to
// turn 15 (the mid-game state), then to turn 28 (the last turns of a match of the default length).
// Each iteration plays the turn on a fresh copy of that state with a new controller and a new AI,
// so the bots start the turn without their memory of earlier turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/CalculateAI.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "match_runner/MatchRunner.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/game/WorkingCopy.h"
#include "model/state/map/MapCells.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/network/NetworkResultPhaseData.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/TeleportUnitRules.h"
#include "turn_engine/setup/SetupUnits.h"

namespace {

using namespace Torvane::Apps::MatchRunner;
using Torvane::CommonsEntity::CoreGame::ServerGameState;
namespace Engine = Torvane::CoreGameLogic::CoreRules::CoreGameController;
using Torvane::Utils::Serializable::BinarySerialization;

constexpr int kBots = 8;
constexpr int kArmy = 24;

// Gives every bot kArmy warriors and archers on the free land tiles nearest its capital.
void RaiseArmies(ServerGameState& state) {
  using namespace Torvane::CommonsEntity::CoreGame;
  Torvane::Core::RandomExtension ids(3);
  const Torvane::Core::MatchRandom::Scope scope(ids);
  std::set<std::pair<int, int>> taken;
  for (const auto& [id, player] : state.Players) {
    for (const auto& [unitId, unit] : player->Units) taken.insert({unit->Position.X, unit->Position.Y});
  }
  for (const auto& [id, player] : state.Players) {
    if (player->TypePlayer != TypePlayerEnum::Bot) continue;
    std::shared_ptr<City> capital;
    if (!player->Cities.TryGetValue(player->IdCapitalCity, capital)) continue;
    const Tile c = capital->Position;
    int made = 0;
    for (int r = 1; r <= 6 && made < kArmy; ++r) {
      for (int x = c.X - r; x <= c.X + r && made < kArmy; ++x) {
        for (int y = c.Y - r; y <= c.Y + r && made < kArmy; ++y) {
          if (x < 0 || y < 0 || x >= state.Map->Width || y >= state.Map->Height || taken.contains({x, y})) continue;
          if (!CellExtention::IsAvailableForGroundMove(*state.Map->MapCells.Get(Tile(x, y)))) continue;
          const auto kind = made % 3 == 0 ? CoreGameEnums::UnitTypeEnum::Archer : CoreGameEnums::UnitTypeEnum::Warrior;
          const auto unit = Torvane::CoreGameLogic::CoreRules::CoreGameController::SetupUnits::GenerateUnit(
              kind, *player, Tile(x, y), Common::Guid::NewGuid(), nullptr, *state.GameSettings);
          unit->RoundData->IsBorn = false;  // an army of earlier turns: it acts at once
          taken.insert({x, y});
          ++made;
        }
      }
    }
  }
}

struct Played {
  std::shared_ptr<ServerGameState> Mid, Late;

  Played() {
    const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    MatchPlan plan;
    plan.Seed = 7;
    plan.Size = Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum::XL;
    plan.Side = 100;
    plan.TurnLimit = 1000;
    plan.Bots.resize(kBots);
    MatchRunner runner(*settings, plan);
    while (runner.State().TurnInfo->TurnNumber < 12) runner.PlayTurn();
    RaiseArmies(runner.State());
    // The first turn of a new army (every unit plans its first long move) costs far more than
    // the turns after it; the mid-game state is three turns later.
    while (runner.State().TurnInfo->TurnNumber < 15) runner.PlayTurn();
    Mid = BinarySerialization::GetCopy(runner.Controller().ServerGameState);
    while (runner.State().TurnInfo->TurnNumber < 28) runner.PlayTurn();
    Late = BinarySerialization::GetCopy(runner.Controller().ServerGameState);
  }
};

const Played& States() {
  static const Played played;
  return played;
}

const std::shared_ptr<ServerGameState>& LongMatchState();

// which: 0 the mid-game state, 1 the late one, 2 the late one with a long match's history.
void BM_WholeTurn(benchmark::State& st, int which) {
  const auto& from = which == 2 ? LongMatchState() : which == 1 ? States().Late : States().Mid;
  for (auto _ : st) {
    st.PauseTiming();
    auto clock = std::make_shared<MatchClock>();
    Engine::CoreGameControllerOptions options;
    options.Clock = clock;
    options.AI = std::make_shared<Torvane::CoreGameLogic::AILogic::CalculateAI>();
    options.Seed = 1;
    auto controller = std::make_unique<Engine::CoreGameController>(BinarySerialization::GetCopy(from), options);
    st.ResumeTiming();
    MatchRunner::PlayTurn(*controller, *clock);
    st.PauseTiming();
    controller.reset();
    st.ResumeTiming();
  }
  int units = 0;
  for (const auto& [id, player] : from->Players) {
    if (player->TypePlayer == Torvane::CommonsEntity::CoreGame::TypePlayerEnum::Bot) units += player->Units.Count();
  }
  st.counters["bot_units"] = units;
  st.counters["per_bot_turn"] = benchmark::Counter(static_cast<double>(st.iterations() * kBots),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_WholeTurn, MidGame, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WholeTurn, LateGame, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of a turn that do not depend on the bots' choices: the working copy each bot call
// plans on (two a bot a turn) and the packing of a result as large as a turn's.
void BM_BotWorkingCopy(benchmark::State& st) {
  const auto& from = *States().Mid;
  for (auto _ : st) benchmark::DoNotOptimize(Torvane::CommonsEntity::CoreGame::WorkingCopy::Make(from));
}
BENCHMARK(BM_BotWorkingCopy)->Unit(benchmark::kMicrosecond);

// Letting a working copy go, timed alone (the copy is made with the clock stopped): what a copy
// costs the bot beyond making it.
void BM_BotWorkingCopyLetGo(benchmark::State& st) {
  const auto& from = *States().Mid;
  for (auto _ : st) {
    st.PauseTiming();
    auto copy = Torvane::CommonsEntity::CoreGame::WorkingCopy::Make(from);
    st.ResumeTiming();
    copy.reset();
  }
}
BENCHMARK(BM_BotWorkingCopyLetGo)->Unit(benchmark::kMicrosecond);

// The same state copied record by record, for comparison.
void BM_StateRecordCopy(benchmark::State& st) {
  const auto& from = States().Mid;
  for (auto _ : st) benchmark::DoNotOptimize(BinarySerialization::GetCopy(from));
}
BENCHMARK(BM_StateRecordCopy)->Unit(benchmark::kMicrosecond);

void BM_PackState(benchmark::State& st) {
  const auto& from = States().Mid;
  for (auto _ : st) benchmark::DoNotOptimize(BinarySerialization::Serialization(from, true));
}
BENCHMARK(BM_PackState)->Unit(benchmark::kMicrosecond);

// Its parts: the stream and its Base64 text, and the packing of that text from the stream's bytes.
void BM_PackStateStream(benchmark::State& st) {
  const auto& from = States().Mid;
  for (auto _ : st) benchmark::DoNotOptimize(BinarySerialization::Serialization(from, false));
}
BENCHMARK(BM_PackStateStream)->Unit(benchmark::kMicrosecond);

void BM_PackStateText(benchmark::State& st) {
  using Torvane::Utils::Serializable::CompressString;
  const std::string bytes = CompressString::FromBase64(BinarySerialization::Serialization(States().Mid, false));
  for (auto _ : st) benchmark::DoNotOptimize(CompressString::CompressBase64Of(bytes));
  st.counters["text_bytes"] = static_cast<double>((bytes.size() + 2) / 3 * 4);
}
BENCHMARK(BM_PackStateText)->Unit(benchmark::kMicrosecond);

// The reader's side: the runner unpacks every step's results.
void BM_UnpackState(benchmark::State& st) {
  const std::string packed = BinarySerialization::Serialization(States().Mid, true);
  for (auto _ : st) benchmark::DoNotOptimize(BinarySerialization::Deserialization<ServerGameState>(packed, true));
}
BENCHMARK(BM_UnpackState)->Unit(benchmark::kMicrosecond);

// A bot's planning copy as the controller makes and lets it go: the previous copy's cell block is
// refilled instead of made anew.
void BM_BotWorkingCopyKept(benchmark::State& st) {
  using Torvane::CommonsEntity::CoreGame::WorkingCopy;
  const auto& from = *States().Mid;
  WorkingCopy::KeptCells kept;
  for (auto _ : st) WorkingCopy::Release(WorkingCopy::Make(from, &kept), kept);
}
BENCHMARK(BM_BotWorkingCopyKept)->Unit(benchmark::kMicrosecond);

// What the bots' working copy of the mid-game state spends its time on: the copy of the whole
// state, and of the same state without the players' units, without their cities, without their
// tile sets (owned, explored, visible), and of the map's cells alone (their values into one block).
void BM_BotWorkingCopyParts(benchmark::State& st, int without) {
  using namespace Torvane::CommonsEntity::CoreGame;
  auto from = BinarySerialization::GetCopy(States().Mid);
  for (const auto& [id, player] : from->Players) {
    if (without == 1) player->Units.Clear();
    if (without == 2) player->Cities.Clear();
    if (without == 3) {
      for (TileSet* set : {&player->OwnedTerritory, &player->ExploredTerritory, &player->VisibleTerritory,
                           &player->OneTimeVisibleTerritory}) {
        set->Clear();
      }
    }
  }
  if (without == 4) {
    const auto& tiles = from->Map->MapCells.MapTile;
    std::vector<Torvane::CommonsEntity::Map::Cell> block(tiles.size());
    for (auto _ : st) {
      for (std::size_t i = 0; i < tiles.size(); ++i) block[i] = *tiles[i];
      benchmark::DoNotOptimize(block.data());
      benchmark::ClobberMemory();
    }
    return;
  }
  WorkingCopy::KeptCells kept;
  for (auto _ : st) WorkingCopy::Release(WorkingCopy::Make(*from, &kept), kept);
}
BENCHMARK_CAPTURE(BM_BotWorkingCopyParts, Whole, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotWorkingCopyParts, WithoutUnits, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotWorkingCopyParts, WithoutCities, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotWorkingCopyParts, WithoutTileSets, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotWorkingCopyParts, CellValuesOnly, 4)->Unit(benchmark::kMicrosecond);

// Publishing: the packing of the mid and late states and of the two phase results of one late
// turn (read back from what the turn published), with the sizes of their streams and packed texts.
void PackingSizes(benchmark::State& st, std::size_t stream, std::size_t packed) {
  st.counters["stream_bytes"] = static_cast<double>(stream);
  st.counters["packed_bytes"] = static_cast<double>(packed);
}

void BM_PackStateSizes(benchmark::State& st, bool late) {
  using Torvane::Utils::Serializable::CompressString;
  const auto& from = late ? States().Late : States().Mid;
  std::size_t packed = 0;
  for (auto _ : st) packed = BinarySerialization::Serialization(from, true).size();
  PackingSizes(st, CompressString::FromBase64(BinarySerialization::Serialization(from, false)).size(), packed);
}
BENCHMARK_CAPTURE(BM_PackStateSizes, MidGame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PackStateSizes, LateGame, true)->Unit(benchmark::kMicrosecond);

void BM_PackLateTurnResults(benchmark::State& st) {
  using Torvane::CommonsEntity::NetworkCommunication::NetworkResultPhaseData;
  using Torvane::CommonsEntity::NetworkCommunication::ResultPhaseData;
  using Torvane::Utils::Serializable::CompressString;
  auto clock = std::make_shared<MatchClock>();
  Engine::CoreGameControllerOptions options;
  options.Clock = clock;
  options.AI = std::make_shared<Torvane::CoreGameLogic::AILogic::CalculateAI>();
  options.Seed = 1;
  Engine::CoreGameController controller(BinarySerialization::GetCopy(States().Late), options);
  std::vector<std::shared_ptr<ResultPhaseData>> results;
  controller.OnResultPhaseEvent.AddListener(
      [&](const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) {
        results.push_back(r.Data.Unpack());
      });
  MatchRunner::PlayTurn(controller, *clock);
  std::size_t packed = 0;
  for (auto _ : st) {
    packed = 0;
    for (const auto& r : results) packed += NetworkResultPhaseData(r).StrGS.size();
  }
  std::size_t stream = 0;
  for (const auto& r : results) stream += CompressString::FromBase64(BinarySerialization::Serialization(r, false)).size();
  PackingSizes(st, stream, packed);
  st.counters["results"] = static_cast<double>(results.size());
}
BENCHMARK(BM_PackLateTurnResults)->Unit(benchmark::kMicrosecond);

// The latest turns of a long match: the late state with the kill and loss history that a
// 200-turn match of the runner's seed 7 (8 bots, 100 x 100) has gathered by turn 180, 19,447
// units killed and as many lost, spread over the bots. Every seen-tiles event carries its player's
// kills and the losses of all the others, so each turn's results grow with that history.
constexpr int kLongMatchKills = 19'447;

const std::shared_ptr<ServerGameState>& LongMatchState() {
  static const std::shared_ptr<ServerGameState> state = [] {
    using namespace Torvane::CommonsEntity::CoreGame;
    auto s = BinarySerialization::GetCopy(States().Late);
    std::vector<std::shared_ptr<Player>> bots;
    for (const auto& [id, player] : s->Players) {
      if (player->TypePlayer == TypePlayerEnum::Bot) bots.push_back(player);
    }
    Torvane::Core::RandomExtension ids(5);
    const Torvane::Core::MatchRandom::Scope scope(ids);
    const CoreGameEnums::UnitTypeEnum kinds[] = {CoreGameEnums::UnitTypeEnum::Warrior, CoreGameEnums::UnitTypeEnum::Archer,
                                                 CoreGameEnums::UnitTypeEnum::Spearman};
    for (int k = 0; k < kLongMatchKills; ++k) {
      Player& killer = *bots[static_cast<std::size_t>(k) % bots.size()];
      Player& victim = *bots[static_cast<std::size_t>(k * 3 + 1) % bots.size()];
      if (&killer == &victim) continue;
      auto kill = std::make_shared<KilledUnitStatistic>();
      kill->IdPlayer = victim.Id;
      kill->IdUnit = Common::Guid::NewGuid();
      kill->TypeUnit = kinds[k % 3];
      killer.StatisticsManager->KilledUnits.push_back(kill);
      victim.StatisticsManager->LostUnit(kill->IdUnit);
    }
    return s;
  }();
  return state;
}

BENCHMARK_CAPTURE(BM_WholeTurn, LongMatch, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The JSON form with type names read into a new state (the mid state, parsed once outside the
// loop): the JSON reader's member look-up and value readers.
void BM_ReadStateJson(benchmark::State& st) {
  using Common::IO::Serialize::JsonIn;
  using Torvane::Utils::Serializable::JsonSerialization;
  const std::string text = JsonSerialization::Serialization(States().Mid, false, false, true);
  const auto doc = Torvane::Utils::Serializable::Detail::ParseJson(text);
  for (auto _ : st) {
    std::shared_ptr<ServerGameState> read;
    JsonIn in;
    Common::IO::Serialize::ReadJsonValue(read, doc.Root(), in, false);
    benchmark::DoNotOptimize(read);
  }
  st.counters["json_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadStateJson)->Unit(benchmark::kMicrosecond);

// Teleport checks on the late state: every tile of each teleport unit's ring and one row beyond,
// validated as the rules do (the target alone) and, side by side, as they did before (the unit's
// whole target list, then a search of it). The queued moves of the bots ask this of every
// foreign teleport intent.
void BM_TeleportValidation(benchmark::State& st, bool wholeRing) {
  using namespace Torvane::CommonsEntity::CoreGame;
  using Torvane::CoreGameLogic::CoreRules::MoveUnitBlockReason;
  using Torvane::CoreGameLogic::CoreRules::TeleportUnitRules;
  const auto& state = *States().Late;
  std::vector<std::pair<const Unit*, Tile>> asks;
  for (const auto& [id, player] : state.Players) {
    for (const auto& [unitId, unit] : player->Units) {
      if (!unit->RealAttribute || !unit->RealAttribute->TeleportAvalable() || !unit->RealAttribute->Ability) continue;
      const int r = unit->RealAttribute->Ability->TeleportSpeed + 1;
      for (int x = unit->Position.X - r; x <= unit->Position.X + r; ++x) {
        for (int y = unit->Position.Y - r; y <= unit->Position.Y + r; ++y) asks.push_back({unit.get(), Tile(x, y)});
      }
    }
  }
  std::int64_t accepted = 0;
  for (auto _ : st) {
    for (const auto& [unit, target] : asks) {
      bool ok = false;
      if (wholeRing) {
        const auto ends = TeleportUnitRules::GetAvaliableTeleportPosForUnit(state, *unit);
        ok = std::any_of(ends.begin(), ends.end(), [&](const auto& p) { return p.EndPoint == target; });
      } else {
        MoveUnitBlockReason reason = MoveUnitBlockReason::Ok;
        ok = TeleportUnitRules::ValidateTeleport(state, unit->PlayerId, unit->Id, target, reason);
      }
      accepted += ok;
    }
  }
  benchmark::DoNotOptimize(accepted);
  st.counters["asks"] = static_cast<double>(asks.size());
}
BENCHMARK_CAPTURE(BM_TeleportValidation, TargetAlone, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeleportValidation, WholeRingBefore, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
