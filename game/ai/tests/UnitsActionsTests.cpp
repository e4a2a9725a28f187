/*
 * Plans a bot's unit turns on small built scenes and compares log lines, queued intents and single
 * answers with the expected ones. Driver runs the whole of DoUnitsActions, while other tests ask
 * DefenceBehaviour and QueuedMoves directly. Both offer a form that walks the state and a form
 * that asks a prepared index, and several tests hold the two to the same answer. Units and moves
 * are placed before the index is built, so both forms look at the same position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AiScene.h"
#include "ai/AiPlayer.h"
#include "ai/core/AiLogger.h"
#include "ai/units/AiUnitsActions.h"
#include "ai/units/DefenceBehaviour.h"
#include "ai/utils/QueuedMoves.h"
#include "ai/utils/TileOccupancy.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/player/PlayerGameData.h"
#include "model/state/unit/UnitAction.h"
#include "model/state/unit/UnitRoundData.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::Core::AiLogger;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Torvane::CoreGameLogic::AILogic::UnitsActions::AiUnitsActions;
using Torvane::CoreGameLogic::AILogic::UnitsActions::DefenceBehaviour;
namespace Utils = Torvane::CoreGameLogic::AILogic::Utils;
using Difficulty = CoreGameEnums::SingleGameDifficultyEnum;
using Lines = std::vector<std::string>;

// A scene plus what one planning call needs beside the state. Each case makes a fresh Driver, so
// intents and log lines do not carry over.
struct Driver : AiScene {
  IntentList intents;
  AiPlayer memory;
  AiLogsEntities::AiLogList logs;

  // Plans one turn and returns the log as "source|message" strings, so one comparison covers both
  // the steps and their order.
  Lines Run() {
    // AiUnitsActions asks the memory for the bot's id while it is constructed, so the player must
    // be set before.
    memory.Player = bot;
    AiLogger::Scope scope(logs);
    AiUnitsActions(State(), memory, intents).DoUnitsActions();
    Lines out;
    // A message logged without a source gets "-", as in "-|where is no enemies city".
    for (const auto& l : logs) out.push_back(l->Source.value_or("-") + "|" + l->Message);
    return out;
  }
  // Builds a new object, and with it a new occupancy, on each call, so units added up to then are
  // known.
  AiUnitsActions Actions() {
    memory.Player = bot;
    return AiUnitsActions(State(), memory, intents);
  }
};

// The turns stand on both sides of each limit: Easy skips 4 and acts on 5, Medium skips 2 and acts
// on 3. Hard and VeryHard act from turn 1.
TEST(AiUnitsActions, EasyAndMediumBotsWaitTheirFirstTurns) {
  struct Case {
    Difficulty difficulty;
    int turn;
    bool skip;
  };
  for (const Case c : {Case{Difficulty::Easy, 4, true}, Case{Difficulty::Easy, 5, false},
                       Case{Difficulty::Medium, 2, true}, Case{Difficulty::Medium, 3, false},
                       Case{Difficulty::Hard, 1, false}, Case{Difficulty::VeryHard, 1, false}}) {
    Driver d;
    d.bot->BotData->BotComplexity = c.difficulty;
    d.State().TurnInfo->TurnNumber = c.turn;
    d.Add(*d.bot, UnitTypeEnum::Warrior, {2, 2});
    const auto lines = d.Run();
    EXPECT_EQ(d.Actions().IsNeedSkipTurn(), c.skip) << int(c.difficulty) << " " << c.turn;
    EXPECT_EQ(lines.front() == "Recruting unit|Skip turn", c.skip);
    EXPECT_EQ(d.intents.size(), c.skip ? 0u : 1u);  // the idle unit's heal
  }
}

// The counts are logged for empty groups too, while the heal and "Check is defence" lines need a
// unit.
TEST(AiUnitsActions, ABotWithoutUnitsLogsFiveZeroCounts) {
  Driver d;
  d.bot->BotData->BotComplexity = Difficulty::Hard;
  EXPECT_EQ(d.Run(), Lines({"UnitsAction|Selected defence cities units . Units count = 0",
                            "UnitsAction|Start defence units actions. Units count = 0",
                            "UnitsAction|Start aggressive units actions. Units count = 0",
                            "UnitsAction|Start support units actions. Units count = 0",
                            "UnitsAction|Start water units actions. Units count = 0"}));
  EXPECT_TRUE(d.intents.empty());
}

// 3/0 passes, 3/3 shows that a tie still counts as aggressive, 2/0 falls under the threshold and
// 3/4 fails since ranged is higher. So the scene's threshold lies above 2 and not above 3.
TEST(AiUnitsActions, AggressiveByMeleeAgainstRangedAndTheThreshold) {
  struct Case {
    int melee, ranged;
    bool aggressive;
  };
  for (const Case c : {Case{3, 0, true}, Case{3, 3, true}, Case{2, 0, false}, Case{3, 4, false}}) {
    Driver d;
    d.b.UnitKind(UnitTypeEnum::Spearman, {.MeleeDamage = c.melee, .RangedDamage = c.ranged});
    auto u = d.Add(*d.bot, UnitTypeEnum::Spearman, {1, 1});
    EXPECT_EQ(d.Actions().IsAgressiveUnit(*u), c.aggressive) << c.melee << " " << c.ranged;
    // A boat is judged by the kind it carries.
    u->OriginType = UnitTypeEnum::Spearman;
    u->UnitType = UnitTypeEnum::Boat;
    EXPECT_EQ(d.Actions().IsAgressiveUnit(*u), c.aggressive);
  }
}

// One unit per group, to show that a unit taken by an earlier group is not asked about by a later
// one. The Spearman on 5,5 is the aggressive unit, the Warrior on 6,5 the support unit.
TEST(AiUnitsActions, GroupsAreCountedOnceEachAndEveryIdleUnitHeals) {
  Driver d;
  d.bot->BotData->BotComplexity = Difficulty::Hard;
  auto human = d.AddPlayer("Human");
  d.b.AddCity(*d.bot, {2, 2});
  d.b.UnitKind(UnitTypeEnum::Spearman, {.MeleeDamage = 3});
  auto defender = d.Add(*d.bot, UnitTypeEnum::Warrior, {2, 2});
  defender->RealAttribute->Health = 5;  // wounded too, but a defender first
  // Another player's queued move onto 2,2 is what makes the Warrior there a defender; without it
  // the wounded unit would be counted as resting.
  d.State().StepIntents->Items.TryAdd(human->Id, {d.MoveOnto(*human, Tile(9, 0), Tile(2, 2))});
  // Water from 0,7 to 0,9 gives the ship a way towards the enemy on 0,7, who is 5 tiles from the
  // city and so calls for no colony guard.
  d.b.Terrain({0, 7}, {0, 9}, Map::TerrainTypeEnum::ShallowWater);
  auto ship = d.Add(*d.bot, UnitTypeEnum::Warrior, {0, 9});
  ship->RealAttribute->UnitPathType = UnitPathTypeEnum::Water;
  d.Add(*human, UnitTypeEnum::Warrior, {0, 7});
  auto wounded = d.Add(*d.bot, UnitTypeEnum::Warrior, {9, 9});
  wounded->RealAttribute->Health = 5;
  d.Add(*d.bot, UnitTypeEnum::Spearman, {5, 5});
  d.Add(*d.bot, UnitTypeEnum::Warrior, {6, 5});
  auto scripted = d.Add(*d.bot, UnitTypeEnum::Warrior, {7, 0});
  scripted->DefinedBehaviour->AddPlaningPhaseBehaviour(UnitAction{});
  const auto lines = d.Run();
  // "Check is defence" shows up for three units, as the scripted one, the defender and the ship
  // have left the candidates before that question. The heal lines follow the order in which the
  // units were added, without the ship, which has moved.
  EXPECT_EQ(lines, Lines({"UnitsAction|Selected defence cities units . Units count = 1",
                          "UnitTile 9,9|Check is defence = True totalNearestEnemies = 0 hpLess100Persent =True "
                          "isPathTile =False",
                          "UnitTile 5,5|Check is defence = False totalNearestEnemies = 0 hpLess100Persent =False "
                          "isPathTile =False",
                          "UnitTile 6,5|Check is defence = False totalNearestEnemies = 0 hpLess100Persent =False "
                          "isPathTile =False",
                          "UnitsAction|Start defence units actions. Units count = 1",
                          "UnitsAction|Start aggressive units actions. Units count = 1",
                          "Colony Guard|City Tile 2,2 hasEnemyNear= False", "-|where is no enemies city",
                          "UnitsAction|Start support units actions. Units count = 1",
                          "UnitTile 6,5|has enemy unit in 2 ring = False", "UnitTile 6,5|where is no enemies",
                          "UnitsAction|Start water units actions. Units count = 1",
                          "UnitTile 0,9|TryToMoveToEnemyInWater", "UnitTile 0,9|Move to enemy unit in coast in Tile 0,7",
                          "UnitsAction|Heal unit = Tile 2,2", "UnitsAction|Heal unit = Tile 9,9",
                          "UnitsAction|Heal unit = Tile 5,5", "UnitsAction|Heal unit = Tile 6,5",
                          "UnitsAction|Heal unit = Tile 7,0"}));
  EXPECT_EQ(d.intents.size(), 7u);  // the script's note, the ship's move and five heals
  EXPECT_EQ(d.intents[0]->GetType(), Intents::IntentEnum::PreDefinedBehaviour);
  EXPECT_FALSE(scripted->DefinedBehaviour->IsSetBehaviour());
  // The planned move already shows on the unit in the scene's state: one step from 0,9 towards
  // 0,7.
  EXPECT_EQ(ship->Position, Tile(0, 8));
}

// A defender needs a city of its own owner and a move queued onto it by a player other than the
// bot. The byBot round queues the same moves for the bot itself, which must not count; the unit in
// Human's city fails in both rounds.
TEST(DefenceBehaviour, DefendersHoldAnOwnCityAnotherPlayersMoveEnters) {
  for (const bool byBot : {false, true}) {
    Driver d;
    auto human = d.AddPlayer("Human");
    d.b.AddCity(*d.bot, {2, 2});
    d.b.AddCity(*human, {6, 6});
    auto inCity = d.Add(*d.bot, UnitTypeEnum::Warrior, {2, 2});
    auto inEnemyCity = d.Add(*d.bot, UnitTypeEnum::Warrior, {6, 6});
    d.memory.Player = d.bot;
    for (const Tile target : {Tile(2, 2), Tile(6, 6)}) {
      auto& mover = byBot ? *d.bot : *human;
      d.State().StepIntents->Items.TryAdd(mover.Id, {});
      d.State().StepIntents->Items.At(mover.Id).push_back(d.MoveOnto(mover, Tile(target.X + 3, 0), target));
    }
    EXPECT_EQ(DefenceBehaviour::IsUnitDefenceCity(*inCity, d.memory, d.State()), !byBot);
    EXPECT_FALSE(DefenceBehaviour::IsUnitDefenceCity(*inEnemyCity, d.memory, d.State()));
    // A plain match state carries no queued intents.
    GameState plain;
    // Players and map are shared with the scene, so the lack of queued intents alone decides the
    // answer.
    plain.Players = d.State().Players;
    plain.Map = d.State().Map;
    EXPECT_FALSE(DefenceBehaviour::IsUnitDefenceCity(*inCity, d.memory, plain));
    // The same from an occupancy and the listed moves.
    for (const GameState* state : {static_cast<const GameState*>(&d.State()), static_cast<const GameState*>(&plain)}) {
      const Utils::TileOccupancy occupied(*state, d.bot->Id);
      const Utils::QueuedMoves queued(*state, d.bot->Id);
      for (const auto& unit : {inCity, inEnemyCity}) {
        EXPECT_EQ(DefenceBehaviour::IsUnitDefenceCity(*unit, *state, occupied, queued),
                  DefenceBehaviour::IsUnitDefenceCity(*unit, d.memory, *state));
      }
    }
  }
}

// Only moves the engine would carry out count: a move of a unit the sender does not have, of
// another player's unit, out of reach, or standing in another player's queue steers nothing.
TEST(QueuedMoves, MovesThatWouldBeRefusedDoNotCount) {
  // The four moves aim at 2,2 and break one condition each, so a single unchecked condition would
  // make the first two expectations fail.
  Driver d;
  auto human = d.AddPlayer("Human");
  auto other = d.AddPlayer("Other");
  const Tile city(2, 2);
  auto slow = d.Add(*human, UnitTypeEnum::Warrior, {7, 7});  // speed 1: five tiles away
  auto unknown = std::make_shared<Intents::Items::MoveIntent>();
  unknown->PlayerId = human->Id;
  unknown->UnitId = Common::Guid::NewGuid();
  unknown->Target = city;
  auto outOfReach = std::make_shared<Intents::Items::MoveIntent>();
  outOfReach->PlayerId = human->Id;
  outOfReach->UnitId = slow->Id;
  outOfReach->Target = city;
  auto othersUnit = d.MoveOnto(*other, {9, 9}, city);
  othersUnit->PlayerId = human->Id;  // names a unit of Other's
  auto wrongQueue = d.MoveOnto(*human, {0, 9}, city);
  d.State().StepIntents->Items.TryAdd(human->Id, {unknown, outOfReach, othersUnit});
  d.State().StepIntents->Items.TryAdd(other->Id, {wrongQueue});
  EXPECT_FALSE(Utils::QueuedMoves::HasForeignMoveOnto(d.State(), d.bot->Id, city));
  EXPECT_FALSE(Utils::QueuedMoves(d.State(), d.bot->Id).HasForeignMoveOnto(city));

  // One valid move beside the refused ones flips the answer, so the earlier false came from the
  // refusals and not from the setup.
  d.State().StepIntents->Items.At(human->Id).push_back(d.MoveOnto(*human, {5, 5}, city));
  EXPECT_TRUE(Utils::QueuedMoves::HasForeignMoveOnto(d.State(), d.bot->Id, city));
}

// The listed moves answer as the walk for every tile, asked once and again: moves and teleports
// of several players (the bot's own do not count), other intents among them, targets shared and
// off the map.
TEST(QueuedMoves, ListedTargetsAnswerAsTheWalk) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    Driver d;
    const std::vector<std::shared_ptr<Player>> players{d.bot, d.AddPlayer("Human"), d.AddPlayer("Other")};
    std::uint32_t next = seed;
    // Unsigned arithmetic wraps on overflow, and the shift leaves 0 to 65535, so the result is
    // never negative and lies in 0 to n - 1. With seed 1 the first value is 16838, and draw(3)
    // gives 2, which picks Other.
    const auto draw = [&](int n) { return static_cast<int>((next = next * 1103515245u + 12345u) >> 16) % n; };
    for (int i = 0; i < 30; ++i) {
      Player& player = *players[static_cast<std::size_t>(draw(3))];
      const PlayerId& who = player.Id;
      std::shared_ptr<Intents::IIntent> intent;
      const Tile target(draw(11) - 1, draw(11) - 1);
      switch (draw(3)) {
        case 0:  // of a unit of the player's (some cannot be carried out: off the map, onto a friend)
          intent = d.MoveOnto(player, Tile(draw(10), draw(10)), target);
          break;
        case 1:
          intent = std::make_shared<Intents::Items::TeleportIntent>(Common::Guid::NewGuid(), target,
                                                                    CoreGame::Enums::TypeTeleportEnum{});
          break;
        default:
          intent = std::make_shared<Intents::Items::HealUnitIntent>();
          break;
      }
      d.State().StepIntents->Items.TryAdd(who, {});
      d.State().StepIntents->Items.At(who).push_back(intent);
    }
    const Utils::QueuedMoves queued(d.State(), d.bot->Id);
    int listed = 0;
    for (int x = -1; x < 10; ++x) {
      for (int y = -1; y < 10; ++y) {
        const bool walked = Utils::QueuedMoves::HasForeignMoveOnto(d.State(), d.bot->Id, Tile(x, y));
        EXPECT_EQ(queued.HasForeignMoveOnto(Tile(x, y)), walked) << seed << " " << x << "," << y;
        listed += walked ? 1 : 0;
      }
    }
    // Without one true answer the comparison would also pass with both sides saying false
    // everywhere.
    EXPECT_GT(listed, 0) << seed;
    // Asked again, in the other order: the kept answers are those of the walk too.
    for (int x = 9; x >= -1; --x) {
      for (int y = 9; y >= -1; --y) {
        EXPECT_EQ(queued.HasForeignMoveOnto(Tile(x, y)),
                  Utils::QueuedMoves::HasForeignMoveOnto(d.State(), d.bot->Id, Tile(x, y)))
            << seed << " again " << x << "," << y;
      }
    }
  }
}

// The first case rests: wounded, alone, off the paths, not the leader, capital free. Each of the
// other five changes exactly one of these, so each one is shown to be enough to prevent resting.
TEST(DefenceBehaviour, OnlyLoneWoundedUnitsOffThePathsRest) {
  struct Case {
    bool wounded, enemyNear, onPath, leader, capitalTaken;
    bool rests;
  };
  for (const Case c : {Case{true, false, false, false, false, true}, Case{false, false, false, false, false, false},
                       Case{true, true, false, false, false, false}, Case{true, false, true, false, false, false},
                       Case{true, false, false, true, false, false}, Case{true, false, false, false, true, false}}) {
    Driver d;
    auto rival = d.AddPlayer("Rival");
    // The capital is 5 tiles from the unit, so an enemy standing in it lies outside the 3-tile
    // count and can be noticed just by the capital check.
    d.b.AddCity(*d.bot, {0, 0});
    auto u = d.Add(*d.bot, UnitTypeEnum::Warrior, {5, 5});
    if (c.wounded) u->RealAttribute->Health = 4;
    if (c.enemyNear) {
      // Two tiles held 1 to 3 away (one by two units); one unit 4 away and one off the map.
      for (const Tile at : {Tile(8, 8), Tile(8, 8), Tile(2, 5), Tile(5, 9), Tile(-1, 5)}) d.Add(*rival, UnitTypeEnum::Warrior, at);
    }
    if (c.onPath) d.State().Map->PathTiles.Add(Tile(5, 5));
    if (c.leader) d.bot->IdLeaderUnit = u->Id;
    if (c.capitalTaken) d.Add(*rival, UnitTypeEnum::Warrior, {0, 0});
    d.memory.Player = d.bot;
    // Walking the players' units, or asking the bot's index of who stands where: the same
    // answer and the same note.
    AiLogsEntities::AiLogList scanned, indexed;
    {
      AiLogger::Scope log(scanned);
      EXPECT_EQ(DefenceBehaviour::IsUseDefenceBehaviourForUnit(*u, d.memory, d.State()), c.rests)
          << c.wounded << c.enemyNear << c.onPath << c.leader << c.capitalTaken;
    }
    const Torvane::CoreGameLogic::AILogic::Utils::TileOccupancy occupied(d.State(), d.bot->Id);
    {
      AiLogger::Scope log(indexed);
      EXPECT_EQ(DefenceBehaviour::IsUseDefenceBehaviourForUnit(*u, d.memory, d.State(), occupied), c.rests)
          << c.wounded << c.enemyNear << c.onPath << c.leader << c.capitalTaken;
    }
    // The leader and capital cases return before the note is written and leave both lists empty.
    // ASSERT stops on unequal sizes before the loop could read past the end of indexed.
    ASSERT_EQ(scanned.size(), indexed.size());
    for (std::size_t i = 0; i < scanned.size(); ++i) EXPECT_EQ(scanned[i]->Message, indexed[i]->Message);
    if (c.enemyNear) {
      ASSERT_EQ(indexed.size(), 1u);
      // Five rival units, yet 2: the pair on 8,8 counts as one tile, 2,5 is the other, and 5,9 and
      // -1,5 are left out. The space after the 2 keeps a number such as 20 from matching.
      EXPECT_NE(indexed[0]->Message.find("totalNearestEnemies = 2 "), std::string::npos) << indexed[0]->Message;
    }
  }
}

}  // namespace
}  // namespace AiTests
