/*
 * Drives the AI through CalculateAI, from a game state to the returned intents, log lines and
 * reported errors, and checks how its controller picks a seed and a planning logic from the game
 * type. A CalculateAI object keeps its controllers between calls, so some tests depend on calls
 * made earlier in the same test. Call gathers the logs and errors of a call for comparison
 * afterwards. The last test looks at the time stamps of log notes alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AiScene.h"
#include "ai/AiContoroller.h"
#include "ai/CalculateAI.h"
#include "ai/core/AiLogger.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/DateTime.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/state/city/City.h"
#include "turn_engine/CalculateAIFactory.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiContoroller;
using Torvane::CoreGameLogic::AILogic::CalculateAI;
using Torvane::CoreGameLogic::AILogic::Core::AiLogger;
using AiLogList = AiLogsEntities::AiLogList;
using Lines = std::vector<std::string>;

struct Call {
  AiLogList logs;
  CalculateAI::ErrorChannel onError;
  std::vector<std::string> errors;
  Call() {
    // The listener holds this Call's address, so the object must stay in place for as long as its
    // channel can report.
    onError.AddListener([this](const std::exception& e) { errors.push_back(e.what()); });
  }
  Lines Text() const {
    Lines out;
    // A note without a source shows "-" in its place, and the last column is the coin count stored
    // with the note.
    for (const auto& l : logs) out.push_back(l->Source.value_or("-") + "|" + l->Message + "|" + std::to_string(l->Coins));
    return out;
  }
};

TEST(CalculateAI, PlanningWritesItsBlocksWithTheBotsCoinsAndLeavesTheStateAlone) {
  AiScene s;
  s.bot->Coins.SetValue(37);
  CalculateAI ai;
  Call call;
  const auto intents = ai.DoPlaningPhase(s.State(), s.bot->Id, call.logs, call.onError);
  EXPECT_TRUE(intents.empty());
  EXPECT_TRUE(call.errors.empty());
  const std::string sep = "======================================";
  // The match is exact, so adding, dropping or reordering a log line in the planning phase fails
  // here.
  EXPECT_EQ(call.Text(), Lines({"Started gold|" + sep + "|37", "Started gold|Start gold: 37|37",
                                "Units action|" + sep + "|37", "Recruting unit|Skip turn|37", "Research action|" + sep + "|37",
                                "Cities action|" + sep + "|37"}));

  // The memory holds the bot's record of the working copy, never the authoritative one.
  auto& controller = ai.GetPlayerAiController(s.State(), s.bot->Id);
  ASSERT_TRUE(controller.aiPlayer.Player);
  EXPECT_NE(controller.aiPlayer.Player.get(), s.bot.get());
  EXPECT_EQ(controller.aiPlayer.Player->Id, s.bot->Id);
  // Different player pointers could still share one purse. Writing 1 through the controller's
  // record and finding 37 in the scene rules that out.
  controller.aiPlayer.Player->Coins.SetValue(1);
  EXPECT_EQ(s.bot->Coins.GetValue(), 37);

  // The trace belongs to the call: a line written after it goes nowhere.
  AiLogger::Log("late");
  // Still the six planning lines: the list was not the target of the late note.
  EXPECT_EQ(call.logs.size(), 6u);
}

TEST(CalculateAI, AFailureIsOneErrorAndAnEmptyListAndTheNextCallRunsNormally) {
  AiScene s;
  auto rival = s.AddPlayer("Rival");
  // The archer has one shot at the warrior, so a gap call that ran properly returns one intent and
  // a failed one returns none.
  s.Add(*s.bot, UnitTypeEnum::Archer, {4, 4});
  s.Add(*rival, UnitTypeEnum::Warrior, {5, 5});
  CalculateAI ai;

  Call unknown;
  EXPECT_TRUE(ai.DoGapPhase(s.State(), PlayerId("Nobody"), unknown.logs, unknown.onError).empty());
  EXPECT_EQ(unknown.errors.size(), 1u);

  // A controller made once, then a state that no longer holds the bot: the copy's look-up fails.
  Call made;
  EXPECT_EQ(ai.DoGapPhase(s.State(), s.bot->Id, made.logs, made.onError).size(), 1u);
  // This state borrows the scene's map, game info and turn info but is given no players, which
  // leaves the bot's look-up as the thing to fail.
  auto other = std::make_shared<ServerGameState>();
  other->Map = s.State().Map;
  other->GameInfo = s.State().GameInfo;
  other->TurnInfo = s.State().TurnInfo;
  Call failing;
  EXPECT_TRUE(ai.DoPlaningPhase(*other, s.bot->Id, failing.logs, failing.onError).empty());
  EXPECT_EQ(failing.errors.size(), 1u);

  Call again;
  // The same AI object answers with the shot again, so the error before did not spoil the
  // controller it keeps for this bot.
  EXPECT_EQ(ai.DoGapPhase(s.State(), s.bot->Id, again.logs, again.onError).size(), 1u);
  EXPECT_TRUE(again.errors.empty());
}

TEST(CalculateAI, EachMatchKeepsItsOwnBotsAndClearMakesThemAnew) {
  AiScene first;
  first.AddPlayer("A");
  AiScene second;
  second.AddPlayer("A");
  second.AddPlayer("B");
  CalculateAI one, two;
  Call c1, c2;
  one.DoPlaningPhase(first.State(), first.bot->Id, c1.logs, c1.onError);
  two.DoPlaningPhase(second.State(), second.bot->Id, c2.logs, c2.onError);
  // The address serves as the controller's identity: getting it again later proves that the
  // controller was kept and not rebuilt.
  auto* memory = &one.GetPlayerAiController(first.State(), first.bot->Id);
  EXPECT_EQ(memory->aiPlayer.PlayerAlliances.Enemies.size(), 1u);
  EXPECT_EQ(two.GetPlayerAiController(second.State(), second.bot->Id).aiPlayer.PlayerAlliances.Enemies.size(), 2u);

  two.clear();
  // Clearing one AI object must not touch the controllers held by another.
  EXPECT_EQ(&one.GetPlayerAiController(first.State(), first.bot->Id), memory);
  // From here on memory is stale and must not be dereferenced.
  one.clear();
  const auto& fresh = one.GetPlayerAiController(second.State(), second.bot->Id);
  // Two enemies show a controller built from the second state; the one kept from the first knew a
  // single enemy.
  ASSERT_EQ(fresh.aiPlayer.PlayerAlliances.Enemies.size(), 2u);
  // The enemy is the very player object of the state passed in, not a copy of it.
  EXPECT_EQ(fresh.aiPlayer.PlayerAlliances.Enemies[0].get(), second.State().Players.At(PlayerId("A")).get());
}

TEST(CalculateAI, InstallMakesANewAiForEveryMatch) {
  CalculateAI::Install();
  const auto a = Torvane::CoreGameLogic::CoreRules::CalculateAIFactory::Create();
  const auto b = Torvane::CoreGameLogic::CoreRules::CalculateAIFactory::Create();
  // The factory's creator is global. It is reset before the assertions, because a failing ASSERT
  // leaves the test at once and would keep it installed for later tests.
  Torvane::CoreGameLogic::CoreRules::CalculateAIFactory::Install(nullptr);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(dynamic_cast<CalculateAI*>(a.get()), nullptr);
}

TEST(AiContoroller, JourneyBotsSeedByTurnAndSeatOthersDoNot) {
  AiScene s;
  auto second = s.AddPlayer("Second", TypePlayerEnum::Bot);
  s.State().TurnInfo->TurnNumber = 7;
  // Outside a journey there is no special seed, so the result is empty and not 0.
  EXPECT_EQ(AiContoroller::SpecialRandomSeed(s.State(), *s.bot), std::nullopt);
  s.State().GameInfo->TypeGame = Enums::GameTypeEnum::Journey;
  EXPECT_EQ(AiContoroller::SpecialRandomSeed(s.State(), *s.bot), 7);
  // The seat adds 1000 per place in the player table: on turn 7 the first seat gives 7 and the
  // second 1007, so two bots do not share a seed in the same turn.
  EXPECT_EQ(AiContoroller::SpecialRandomSeed(s.State(), *second), 1007);
  Player stranger;
  // A player missing from the table has index -1, which callers must tell apart from seat 0.
  EXPECT_EQ(AiContoroller::GetPlayerIndex(s.State(), stranger), -1);

  // A journey planning draws from its own stream: the match's stream does not move.
  Torvane::Core::RandomExtension stream(5), untouched(5);
  Torvane::Core::MatchRandom::Scope scope(stream);
  CalculateAI ai;
  Call call;
  ai.DoPlaningPhase(s.State(), second->Id, call.logs, call.onError);
  EXPECT_TRUE(call.errors.empty());
  // Both streams were seeded with 5. Had planning taken even one number from the installed stream,
  // this draw would be out of step with the untouched one.
  EXPECT_EQ(Torvane::Core::RandomGenerator::Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST(AiContoroller, InALandAttackTheRaiderAttacksAndTheOthersDefend) {
  AiScene s;
  auto raider = s.AddPlayer("Raider", TypePlayerEnum::Bot);
  using Logic = AiContoroller::PlanningLogic;
  // The game type is not yet a land attack, so the future raider still plans as usual.
  EXPECT_EQ(AiContoroller::ChoosePlanningLogic(s.State(), raider->Id), Logic::Regular);
  s.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  s.State().GameInfo->RaiderPlayerId = raider->Id;
  EXPECT_EQ(AiContoroller::ChoosePlanningLogic(s.State(), raider->Id), Logic::LandAttack);
  // The bot needs no mark of its own: in this game type, not being the raider is enough to defend.
  EXPECT_EQ(AiContoroller::ChoosePlanningLogic(s.State(), s.bot->Id), Logic::LandDefence);
}

// A note carries the local time it was written at (the zone's offset is looked up once a second).
TEST(AiLogger, NotesCarryTheLocalTimeOfWriting) {
  AiLogList logs;
  const AiLogger::Scope scope(logs);
  // Many notes in quick succession also exercise an offset that is reused and not looked up
  // afresh.
  for (int i = 0; i < 200; ++i) {
    const auto before = ::Common::DateTime::UtcNow().ToLocalTime();
    AiLogger::Log("Test", "note");
    const auto after = ::Common::DateTime::UtcNow().ToLocalTime();
    const auto& written = logs.back()->DateTime;
    // The kind is checked first, since tick counts compare meaningfully only between times of the
    // same kind.
    ASSERT_EQ(written.Kind(), ::Common::DateTimeKind::Local);
    ASSERT_LE(before.Ticks(), written.Ticks());
    ASSERT_LE(written.Ticks(), after.Ticks());
  }
}

}  // namespace
}  // namespace AiTests
