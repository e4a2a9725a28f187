// The parser over a small room folder written by the test: the rounds the server's step folders
// give, the cancel markers, the players' rounds and their send answers; and git's diff of two
// logged files run without a shell.
#include <gtest/gtest.h>

#include <fstream>

#include "LogScratch.h"
#include "battle_log/BattleLogWriter.h"
#include "logs/GetLogsController.h"
#include "logs/ParseLogController.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/game/GameState.h"
#include "room_wire/RoomRecords.h"

namespace LogsTests {
namespace {

namespace fs = std::filesystem;
using namespace Torvane;
using namespace Torvane::GameLogServerApi;
using Torvane::CommonsEntity::CoreGame::PlayerId;
using Writer = BattleLogWriter;

void Put(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::shared_ptr<CommonsEntity::Intents::Items::MoveIntent> Intent(const Common::Guid& id, const std::string& player, std::int64_t ticks) {
  auto intent = std::make_shared<CommonsEntity::Intents::Items::MoveIntent>();
  intent->Id = id;
  intent->PlayerId = PlayerId(player);
  intent->TimeCreateIntent = Common::DateTime(ticks * 10'000'000);  // whole seconds
  return intent;
}

std::string Queue(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent) {
  CommonsEntity::CoreGame::StepIntents queue;
  queue.Items.Add(intent->PlayerId, {intent});
  return Writer::LogJson(queue);
}

std::string Sent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent) {
  CommonsEntity::Intents::IntentContainer c;
  c.Intent = intent;
  return Writer::LogJson(c);
}

std::string Answer(bool accepted) {
  return Writer::LogJson(CommonsEntity::NetworkCommunication::RoomEntities::SendIntentResponse(accepted, std::nullopt));
}

TEST(ParseLog, ARoomFolderBecomesItsRoundsWithTheServersAndThePlayersSides) {
  Scratch scratch("parse");
  const auto room = Common::Guid::NewGuid();
  const fs::path root = scratch.Dir / room.ToString();
  const auto same = Common::Guid::NewGuid();
  Put(root / "GenerateRoom/AddPlayersToState/b.json", "");
  Put(root / "GenerateRoom/AddPlayersToState/a.json", "");
  Put(root / "GenerateRoom/AddPlayersToState/nested/c.json", "");
  // Steps 0, 1 and 3: step 2 is missing, so step 3 is never read.
  Put(root / "Step0PhasePlanning/StepIntents.json", Queue(Intent(same, "p1", 1)));
  Put(root / "Step0PhasePlanning/CalculateLog.txt", "planning log");
  Put(root / "Step0PhaseGap/StepIntents.json", Queue(Intent(same, "p1", 2)));
  Put(root / ("Step0PhaseGap/CancelIntent.p1." + same.ToString()), "");
  fs::create_directories(root / "Step1PhasePlanning");
  Put(root / "Step3PhasePlanning/CalculateLog.txt", "never read");
  // Player p1: its round 0 (one refused send, one accepted), round -1 (ignored), round 5
  // (beyond the server's rounds: a round of its own); p2 in round 0 too.
  Put(root / "Players/p1/0/Planning.Intent.Send.k1.json", Sent(Intent(Common::Guid::NewGuid(), "p1", 5)));
  Put(root / "Players/p1/0/x.Intent.OkResult.k1.json", Answer(false));
  Put(root / "Players/p1/0/Gap.Intent.Send.k2.json", Sent(Intent(Common::Guid::NewGuid(), "p1", 5)));
  Put(root / "Players/p1/0/y.Intent.OkResult.k2.json", Answer(true));
  Put(root / "Players/p1/0/Gap.Intent.Send.k3.json", Sent(Intent(Common::Guid::NewGuid(), "p1", 6)));
  Put(root / "Players/p1/0/z.Intent.ErrorResult.k3.json", "the room is closed");
  Put(root / "Players/p1/0/Gap.Intent.Send.k*.json", Sent(Intent(Common::Guid::NewGuid(), "p1", 7)));
  Put(root / "Players/p1/-1/Planning.Intent.Send.k9.json", Sent(Intent(Common::Guid::NewGuid(), "p1", 5)));
  Put(root / "Players/p1/5/Planning.state.json", "");
  Put(root / "Players/p2/0/Planning.PhaseEvents.json", "[]");

  const auto battle = ParseLogs::ParseLogController(scratch.Dir).GetBattleDescription(room);
  const auto& start = battle.StartData;
  EXPECT_FALSE(start.RoomLog.has_value());
  ASSERT_EQ(start.AddPlayers.size(), 2u);
  EXPECT_LT(start.AddPlayers[0], start.AddPlayers[1]);
  EXPECT_NE(start.AddPlayers[0].find("a.json"), std::string::npos);

  ASSERT_EQ(battle.Steps.size(), 3u);  // "1", "2" and p1's round 5
  const auto& first = *battle.Steps[0].Server;
  EXPECT_EQ(battle.Steps[0].NameRound, "1");
  EXPECT_EQ(battle.Steps[1].NameRound, "2");
  EXPECT_FALSE(battle.Steps[2].NameRound.has_value());
  EXPECT_FALSE(battle.Steps[2].Server);
  EXPECT_EQ(first.PlanningCalculateLog, "planning log");
  EXPECT_EQ(first.GapCalculateLog, "");
  // The marker in the gap folder cancels the gap intent, not the planning one of the same id.
  ASSERT_EQ(first.Intents.size(), 2u);
  EXPECT_EQ(first.Intents[0].Phase, ToolkitEntity::PhaseType::Planning);
  EXPECT_FALSE(first.Intents[0].IsCanceled);
  EXPECT_EQ(first.Intents[1].Phase, ToolkitEntity::PhaseType::Gap);
  EXPECT_TRUE(first.Intents[1].IsCanceled);
  // A step with no gap folder names a missing result, and the next round starts from it.
  EXPECT_FALSE(fs::exists(battle.Steps[1].Server->GameStateResultPath));
  EXPECT_EQ(battle.Steps[1].Server->StartGameStatePath, first.GameStateResultPath);
  EXPECT_THROW(battle.Steps[1].Server->GameStateResult(), fs::filesystem_error);

  const auto& p1 = battle.Steps[0].PlayersLogs.at(PlayerId("p1"));
  ASSERT_EQ(p1.PlanningIntents.size(), 1u);
  EXPECT_FALSE(p1.PlanningIntents[0].IsSuccess);
  EXPECT_EQ(p1.PlanningIntents[0].Error, "Not accept");
  // In name order ("k*" first). The key "k*" is a name, not a pattern: it matches no other
  // send's answer.
  ASSERT_EQ(p1.GapIntents.size(), 3u);
  EXPECT_FALSE(p1.GapIntents[0].IsSuccess);
  EXPECT_EQ(p1.GapIntents[0].Error, "");
  EXPECT_TRUE(p1.GapIntents[1].IsSuccess);
  EXPECT_EQ(p1.GapIntents[1].Error, "");
  EXPECT_FALSE(p1.GapIntents[2].IsSuccess);
  EXPECT_EQ(p1.GapIntents[2].Error, "the room is closed");
  EXPECT_EQ(ToolkitEntity::PlayerIntentData::IntentTimeComparer(p1.GapIntents[1], p1.PlanningIntents[0]), 0);
  EXPECT_LT(ToolkitEntity::PlayerIntentData::IntentTimeComparer(p1.GapIntents[1], p1.GapIntents[2]), 0);
  EXPECT_GT(ToolkitEntity::PlayerIntentData::IntentTimeComparer(p1.GapIntents[0], p1.GapIntents[2]), 0);
  // A missing state file gives an empty state.
  ASSERT_TRUE(p1.GapState());
  EXPECT_EQ(p1.GapState()->Players.size(), 0);
  EXPECT_TRUE(battle.Steps[0].PlayersLogs.count(PlayerId("p2")));
  EXPECT_TRUE(battle.Steps[2].PlayersLogs.count(PlayerId("p1")));
}

TEST(ParseLog, MalformedFoldersFailTheWholeParse) {
  struct Case {
    const char* Why;
    std::string File;
  };
  for (const Case& c : std::vector<Case>{{"a round not named by a number", "Players/p1/x1/Planning.state.json"},
                                          {"a cancel marker without an intent id", "Step0PhasePlanning/CancelIntent.p1.nope"},
                                          {"a record that does not read", "Step0PhasePlanning/StepIntents.json"}}) {
    SCOPED_TRACE(c.Why);
    Scratch scratch("bad");
    const auto room = Common::Guid::NewGuid();
    const fs::path root = scratch.Dir / room.ToString();
    fs::create_directories(root / "GenerateRoom/AddPlayersToState");
    Put(root / c.File, "{\"$type\": \"Nothing.Known, Anywhere\"}");
    EXPECT_ANY_THROW(ParseLogs::ParseLogController(scratch.Dir).GetBattleDescription(room));
  }
  // No room folder: an empty description, not an error.
  Scratch scratch("none");
  EXPECT_TRUE(ParseLogs::ParseLogController(scratch.Dir).GetBattleDescription(Common::Guid::NewGuid()).Steps.empty());
}

TEST(RawDiff, GitComparesTwoFilesWithoutAShell) {
  Scratch scratch("diff");
  // A name a shell would split or act on stays one argument.
  const fs::path a = scratch.Dir / "a \"$(touch hacked)\".json", b = scratch.Dir / "-b.json", c = scratch.Dir / "c.json";
  Put(a, "one\ntwo\nthree\n");
  Put(b, "one\ntwo\nthree\n");
  Put(c, "one\nTWO\nthree\n");
  using DiffApi::GetRawDiffFiles;
  const auto equal = GetRawDiffFiles::GetRawDiff("/usr/bin/git", a.string(), b.string());
  EXPECT_FALSE(equal.Differ);
  EXPECT_EQ(equal.Output, "");
  const auto differ = GetRawDiffFiles::GetRawDiff("/usr/bin/git", a.string(), c.string());
  EXPECT_TRUE(differ.Differ);
  EXPECT_NE(differ.Output.find("@@ -2 +2 @@"), std::string::npos) << differ.Output;
  EXPECT_NE(differ.Output.find("\n-two\n+TWO\n"), std::string::npos) << differ.Output;
  EXPECT_FALSE(fs::exists(scratch.Dir / "hacked"));
  EXPECT_FALSE(fs::exists("hacked"));
  // A failing git is an error, never "no differences"; so is a git named by a relative path.
  EXPECT_THROW(GetRawDiffFiles::GetRawDiff("/usr/bin/git", a.string(), (scratch.Dir / "missing").string()), std::runtime_error);
  EXPECT_THROW(GetRawDiffFiles::GetRawDiff("/nonexistent/git", a.string(), b.string()), std::runtime_error);
  EXPECT_THROW(GetRawDiffFiles::GetRawDiff("git", a.string(), b.string()), std::runtime_error);
}

}  // namespace
}  // namespace LogsTests
