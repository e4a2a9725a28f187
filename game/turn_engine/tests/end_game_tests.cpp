/*
 * Checks how a match is decided: which players fall, win or run out of turns, in what order they
 * are listed and with what place. A test brings about an end condition and lets EndGameRules judge
 * the state at a given turn. The verdict is read from the returned entries and from what the call
 * wrote into the players and the match status. Places count from 0 for the best, and the expected
 * lists run from the worst place to the best.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "turn_engine/calculators/EndGameRules.h"

namespace TurnEngineTests {
namespace {

using EndGame::DefeatReasonEnum;
using EndGame::PlayerEndGame;
using EndGame::ReasonPlayerEndGameEnum;
using Enums::ResultGameActionTypeEnum;
using CoreGameEnums::CompleteStatusEnum;
using ::testing::HasSubstr;

class EndOfMatch : public ::testing::Test {
 protected:
  Match m;
  // Refers into the state owned by the member above, which therefore has to be declared first. A
  // flag set through it is what the rules read.
  EndGameRulesEntity& rules = *m.State().GameInfo->Rules->EndGameRules;
  std::vector<std::shared_ptr<Player>> players;

  void Players(int count) {
    // Ids run P0, P1 and so on, and the vector keeps that order; the places expected by the turn
    // limit test rest on it.
    for (int i = 0; i < count; ++i) players.push_back(m.AddPlayer("P" + std::to_string(i), TypePlayerEnum::User, Tile(i, i)));
  }
  // Points the capital at an id no city has and leaves the cities alone, so the capital rule fires
  // without the player having lost its cities.
  void LoseCapital(Player& p) { p.IdCapitalCity = Guid::NewGuid(); }
  // The entries as (id, status, reason, place).
  struct Line {
    std::string Id;
    ResultGameActionTypeEnum Status;
    ReasonPlayerEndGameEnum Reason;
    int Place;
    // Compares the four members, so comparing two lists checks their order as well as their
    // contents.
    bool operator==(const Line&) const = default;
  };
  // Judging changes the state: results stay on the players, so a second call in one test starts
  // from what the first one left.
  std::vector<Line> Decide(int turn, CalculateLog* log = nullptr) {
    m.State().TurnInfo->TurnNumber = turn;
    std::vector<Line> lines;
    for (const auto& e : EndGameRules::CalculateEndGame(m.State(), log)) {
      lines.push_back({e->Id.ToString(), e->Status, e->ReasonEndGame, e->Place});
    }
    return lines;
  }
};

TEST_F(EndOfMatch, NothingIsDecidedBeforeTheFirstCheckedTurn) {
  Players(2);
  rules.IsLostAllCities = true;
  // Player 0 already meets the condition of the enabled rule, so the early turn, 2 against a first
  // checked turn of 3, is what holds the defeat back.
  players[0]->Cities.Clear();
  m.State().GameInfo->DoNotCheckEndGameBerforeTurn = 3;
  CalculateLog log(m.State().IdBattle, 2, "S");
  EXPECT_TRUE(Decide(2, &log).empty());
  EXPECT_TRUE(log.GetLog().ends_with("[StartBlock]\n#Calculate end game\n\n"));
  EXPECT_EQ(players[0]->ResultGameData->ResultGame, ResultGameActionTypeEnum::Non);
}

TEST_F(EndOfMatch, CapitalLossOfOneOfFourTakesLastPlaceAndNoWinner) {
  Players(4);
  rules.IsLostCapital = true;
  LoseCapital(*players[1]);
  CalculateLog log(m.State().IdBattle, 5, "S");
  // Of four players the first to fall gets 4 - 1 = 3, the last place counted from 0. Three are
  // still playing, so the match status stays None.
  EXPECT_EQ(Decide(5, &log), (std::vector<Line>{{"P1", ResultGameActionTypeEnum::Defeat,
                                                 ReasonPlayerEndGameEnum::LostCapital, 3}}));
  EXPECT_EQ(players[1]->ResultGameData->DefeatReason, DefeatReasonEnum::IsLostCapital);
  // The verdict also takes the player off the board: its units and its sight are emptied.
  EXPECT_EQ(players[1]->Units.Count(), 0);
  EXPECT_EQ(players[1]->VisibleTerritory.Count(), 0);
  EXPECT_EQ(m.State().CompleteStatus, CompleteStatusEnum::None);
  EXPECT_THAT(log.GetLog(), HasSubstr("\t\tCheck player P1\n\t\t\tDefeat game P1 P1 - IsLostCapital\n"));
  EXPECT_THAT(log.GetLog(), HasSubstr("Check winner\n\t\tNot winner\n\t\tContinue players\n\t\t\tP0\n\t\t\tP2\n\t\t\tP3\n"
                                      "Is end game: None\n"));
}

TEST_F(EndOfMatch, LastOneStandingWinsWithTheRatingsOfThoseItEliminated) {
  Players(2);
  rules.IsLostCapital = true;
  LoseCapital(*players[0]);
  players[0]->PlayerStartData->EloRating = 1234;
  // The credit is entered by hand, as a capital lost this way names no conqueror. The rating of
  // 1234 is then found through this id.
  players[1]->StatisticsManager->EliminationPlayers.push_back(players[0]->Id);

  m.State().TurnInfo->TurnNumber = 1;
  // Called directly, since Line does not carry the elimination count and the ratings.
  const auto entries = EndGameRules::CalculateEndGame(m.State(), nullptr);

  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->Id, players[0]->Id);
  EXPECT_EQ(entries[0]->Place, 1);
  EXPECT_EQ(entries[1]->Status, ResultGameActionTypeEnum::Win);
  EXPECT_EQ(entries[1]->ReasonEndGame, ReasonPlayerEndGameEnum::Winner);
  EXPECT_EQ(entries[1]->Place, 0);
  EXPECT_EQ(entries[1]->CountEliminationEnemy, 1);
  EXPECT_EQ(entries[1]->EleminatedEnemyRating, std::vector<std::int32_t>{1234});
  EXPECT_EQ(players[1]->ResultGameData->ResultGame, ResultGameActionTypeEnum::Win);
  EXPECT_EQ(m.State().CompleteStatus, CompleteStatusEnum::ExistWinner);
}

TEST_F(EndOfMatch, BothLastPlayersFallingLeavesNoWinner) {
  Players(2);
  rules.IsLostLeader = true;  // nobody's leader is set, so both fall
  // Places are handed out from the bottom as players fall: 1 to P0, then 0 to P1. Place 0 alone
  // makes no winner.
  EXPECT_EQ(Decide(1), (std::vector<Line>{{"P0", ResultGameActionTypeEnum::Defeat, ReasonPlayerEndGameEnum::LostLeader, 1},
                                          {"P1", ResultGameActionTypeEnum::Defeat, ReasonPlayerEndGameEnum::LostLeader, 0}}));
  EXPECT_EQ(m.State().CompleteStatus, CompleteStatusEnum::None);
}

TEST_F(EndOfMatch, TurnLimitEndsEveryoneInTheRaceByMapOrder) {
  Players(3);
  players.push_back(m.AddPlayer("CB", TypePlayerEnum::CityBot, Tile(5, 5)));
  rules.IsEndCountRounds = true;
  m.State().GameInfo->MaxCountStep = 30;
  // The limit takes effect one turn before its number: with 30, turn 28 goes on and turn 29 ends
  // the match. P0, added first, gets the best place.
  EXPECT_TRUE(Decide(28).empty());
  EXPECT_EQ(Decide(29), (std::vector<Line>{{"P2", ResultGameActionTypeEnum::EndStep, ReasonPlayerEndGameEnum::EndTurn, 2},
                                           {"P1", ResultGameActionTypeEnum::EndStep, ReasonPlayerEndGameEnum::EndTurn, 1},
                                           {"P0", ResultGameActionTypeEnum::EndStep, ReasonPlayerEndGameEnum::EndTurn, 0}}));
  EXPECT_EQ(m.State().CompleteStatus, CompleteStatusEnum::EndRounds);
  EXPECT_EQ(players[3]->ResultGameData->ResultGame, ResultGameActionTypeEnum::Non);  // the city bot is not in the race
}

TEST_F(EndOfMatch, AfterAWinOnlyTheTurnLimitEndsTheMatch) {
  Players(2);
  rules.IsLostAllCities = true;
  players[0]->Cities.Clear();
  // The missing cities would mean defeat under the rule just enabled; this status holds the
  // verdict back.
  m.State().CompleteStatus = CompleteStatusEnum::AfterWin;
  EXPECT_TRUE(Decide(3).empty());
  EXPECT_EQ(players[0]->ResultGameData->ResultGame, ResultGameActionTypeEnum::Non);
}

TEST_F(EndOfMatch, RaidDefeats) {
  m.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  auto raider = m.AddPlayer("R1", TypePlayerEnum::User, Tile(0, 0));
  auto land = m.b.AddPlayer(PlayerId::LandBotPlayer(), TypePlayerEnum::Bot);
  for (int x : {3, 5}) m.b.AddCity(*land, Tile(x, 3), 0)->IsDestroy.Set(true);
  // The unit outlives the cities, so the land bot's defeat is due to the destroyed cities and not
  // to a lack of units.
  m.b.AddUnit(*land, CoreGameEnums::UnitTypeEnum::Warrior, Tile(3, 3));

  DefeatReasonEnum reason{};
  EXPECT_TRUE(EndGameRules::IsDefeatPlayer(m.State(), *land, reason));
  EXPECT_EQ(reason, DefeatReasonEnum::IsDestroyedAllCities);
  // The raider is judged by another condition: it stays in while it has units and falls once they
  // are gone.
  EXPECT_FALSE(EndGameRules::IsDefeatPlayer(m.State(), *raider, reason));
  raider->Units.Clear();
  EXPECT_TRUE(EndGameRules::IsDefeatPlayer(m.State(), *raider, reason));
  EXPECT_EQ(reason, DefeatReasonEnum::IsLostAlUnits);

  // The direct questions come before this call, because a defeat empties the units that the
  // raider's answer depends on.
  const auto lines = Decide(4);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Reason, ReasonPlayerEndGameEnum::Unknown);  // raid reasons have no counterpart
}

}  // namespace
}  // namespace TurnEngineTests
