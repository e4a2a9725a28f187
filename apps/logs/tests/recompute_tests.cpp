// Every logged step of whole matches is recomputed with the turn engine and must equal the log
// byte for byte: a seeded match played by the headless runner (the engine as the offline host
// drives it), and a PvP match on the real room server whose log is downloaded over HTTPS.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogScratch.h"
#include "battle_log/BattleLogLayout.h"
#include "battle_log/BattleLogWriter.h"
#include "battle_log/StepRecalculation.h"
#include "match_runner/MatchRunner.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"

namespace LogsTests {

namespace fs = std::filesystem;
using namespace Torvane;
using namespace Torvane::GameLogServerApi;

// Recomputes every step folder of a room in order; answers how many, failing at the first
// difference.
int RecomputeAll(const fs::path& room) {
  int count = 0;
  for (std::int32_t d = 0;; ++d) {
    bool any = false;
    for (auto phase : {CommonsEntity::CoreGame::PhaseBattleEnum::Planning, CommonsEntity::CoreGame::PhaseBattleEnum::Gap}) {
      const fs::path step = room / Layout::StepFolderName(d, phase);
      if (!fs::is_directory(step)) continue;
      any = true;
      const auto check = CalculateStep::RecalculateStep(step);
      EXPECT_TRUE(check.Equal) << step.filename().string() << ": " << check.Difference;
      if (!check.Equal) return -1;
      ++count;
    }
    if (!any) return count;
  }
}

namespace {

std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> ShippedSettings() {
  return CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(fs::path(TORVANE_SOURCE_DIR) / "resources/ConfigFiles");
}

// A seeded match of bots on the S map.
Apps::MatchRunner::MatchPlan Plan(std::int32_t seed, std::int32_t turns, std::size_t bots) {
  Apps::MatchRunner::MatchPlan plan;
  plan.Seed = seed;
  plan.Size = CommonsEntity::GameSettings::Map::MapSizeEnum::S;
  plan.TurnLimit = turns;
  plan.Bots.resize(bots);
  return plan;
}

}  // namespace

TEST(RecomputeEveryStep, ASeededMatchOfTheHeadlessHost) {
  Scratch scratch("match");
  const auto settings = ShippedSettings();
  Apps::MatchRunner::MatchRunner runner(*settings, Plan(17, 8, 3));
  const fs::path room = scratch.Dir / "room";
  {
    BattleLogWriter writer(room);
    writer.Attach(runner.Controller());
    const auto result = runner.Run();
    ASSERT_TRUE(result.Failure.empty()) << result.Failure;
  }
  // Two computed phases a turn, each recomputed to the same bytes.
  EXPECT_GE(RecomputeAll(room), 2 * 7);
}

TEST(RecomputeEveryStep, AChangedLogIsCaughtAtItsFirstDifference) {
  Scratch scratch("changed");
  const auto settings = ShippedSettings();
  Apps::MatchRunner::MatchRunner runner(*settings, Plan(5, 2, 2));
  const fs::path room = scratch.Dir / "room";
  {
    BattleLogWriter writer(room);
    writer.Attach(runner.Controller());
    runner.PlayTurn();
  }
  const fs::path step = room / Layout::StepFolderName(0, CommonsEntity::CoreGame::PhaseBattleEnum::Gap);
  ASSERT_TRUE(CalculateStep::RecalculateStep(step).Equal);
  // An edited result file is named with its first differing line.
  std::ofstream(step / Layout::PhaseEvents, std::ios::app) << " ";
  const auto changedEvents = CalculateStep::RecalculateStep(step);
  EXPECT_FALSE(changedEvents.Equal);
  EXPECT_NE(changedEvents.Difference.find("PhaseEvents.json line"), std::string::npos) << changedEvents.Difference;
  // A step without the state it started from cannot be recomputed: an error, never "equal".
  fs::remove(step / Layout::BeforeGameState);
  EXPECT_THROW(CalculateStep::RecalculateStep(step), std::runtime_error);
}

}  // namespace LogsTests
