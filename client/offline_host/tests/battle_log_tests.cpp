// A single-player match of the local player and a bot, played through the offline host with its
// battle log on: every logged step recomputes to the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include "OfflineFixture.h"
#include "battle_log/BattleLogLayout.h"
#include "battle_log/BattleLogWriter.h"
#include "battle_log/StepRecalculation.h"
#include "model/state/game/GameState.h"
#include "offline_host/OfflineCorePlayController.h"
#include "turn_engine/controller/CoreGameController.h"

namespace OfflineHostTests {
namespace {

namespace fs = std::filesystem;
using namespace Torvane::GameLogServerApi;
using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;

TEST(OfflineBattleLog, EveryStepOfASeededMatchRecomputesToTheLoggedBytes) {
  // The process id keeps test processes that run side by side out of each other's logs.
  const fs::path logs = fs::temp_directory_path() / ("torvane-offline-logs-" + std::to_string(::getpid()));
  fs::remove_all(logs);
  {
    ClientProcess client;
    // Set before StartNew, since the folder is read when the transport is made.
    client.battleLogFolder = logs;
    MatchPlan plan;
    plan.Seed = 21;
    plan.Turns = 6;
    client.StartNew(plan);
    ASSERT_TRUE(client.PlayToTheEnd());
    const fs::path room = logs / client.Controller().coreGameController().ServerGameState->IdBattle.ToString();
    // The Loader's tasks finish first, then the writer flushes what they logged; the other way
    // round, late steps could be missing from the disk.
    client.loader.WaitIdle();
    BattleLogWriter::FlushAll();
    ASSERT_TRUE(fs::exists(room / Layout::GenerateRoom / Layout::StartGameState));
    int steps = 0;
    // Counts d up from 0 and stops at the first without a planning folder; a missing gap folder is
    // just skipped.
    for (std::int32_t d = 0; fs::is_directory(room / Layout::StepFolderName(d, PhaseBattleEnum::Planning)); ++d) {
      for (auto phase : {PhaseBattleEnum::Planning, PhaseBattleEnum::Gap}) {
        const fs::path step = room / Layout::StepFolderName(d, phase);
        if (!fs::is_directory(step)) continue;
        const auto check = CalculateStep::RecalculateStep(step);
        ASSERT_TRUE(check.Equal) << step.filename().string() << ": " << check.Difference;
        ++steps;
      }
    }
    // Keeps the loop from passing on an empty log: planning and gap for d = 0 to 4 make the ten
    // steps asked for.
    EXPECT_GE(steps, 2 * 5);
  }
  fs::remove_all(logs);
}

}  // namespace
}  // namespace OfflineHostTests
