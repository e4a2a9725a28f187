/*
 * Turns the match state into result entries in three passes: the turn limit, the defeat test for
 * each player, then the count of who is left. The passes share ResultGame, where Non means
 * undecided; a decided player drops out of later passes and later turns, so nobody gets a second
 * entry. Their order matters, because places and the winner follow from how many players are still
 * undecided. Calculate wraps the entries in one event for the upkeep step.
 */
#include "turn_engine/calculators/EndGameRules.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/queries/PlayerExtention.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/game/GameState.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::CoreGame::EndGame::DefeatReasonEnum;
using CommonsEntity::CoreGame::EndGame::PlayerEndGame;
using Enums::ResultGameActionTypeEnum;
using Common::IO::Serialize::EnumName;

// City bots never compete: one undecided player beside three city bots is a race of one, and so a
// win.
bool InRace(const Player& p) {
  return p.ResultGameData->ResultGame == ResultGameActionTypeEnum::Non && p.TypePlayer != TypePlayerEnum::CityBot;
}

// The pointers refer to players the state owns. The list is a snapshot, so it has to be built
// again after a result changes.
std::vector<Player*> Race(ServerGameState& state) {
  std::vector<Player*> race;
  for (auto& [id, player] : state.Players) {
    if (InRace(*player)) race.push_back(player.get());
  }
  return race;
}

void Line(CalculateLog* log, std::int32_t indent, const std::string& text) {
  if (log != nullptr) log->AddEventWithCountIndent(indent, text);
}
}  // namespace

PhaseEventList EndGameRules::Calculate(ServerGameState& state, CalculateLog* log) {
  EntryList entries = CalculateEndGame(state, log);
  if (entries.empty()) return {};
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent>();
  event->Players = std::move(entries);
  return {event};
}

EndGameRules::EntryList EndGameRules::CalculateEndGame(ServerGameState& state, CalculateLog* log) {
  EntryList entries;
  if (log != nullptr) log->StartEventBlock("Calculate end game");
  const GameInfoEntity& info = *state.GameInfo;
  const std::int32_t turn = state.TurnInfo->TurnNumber;
  // With a value of 3, turns below 3 decide nothing, not even the turn limit.
  if (turn < info.DoNotCheckEndGameBerforeTurn) return entries;
  const EndGameRulesEntity& rules = *info.Rules->EndGameRules;

  // With MaxCountStep 30 the limit is reached in turn 29. The comparison is >=, so a later turn
  // also ends the match.
  if (rules.IsEndCountRounds && turn >= info.MaxCountStep - 1) {
    const std::vector<Player*> race = Race(state);
    // Runs backwards, so entries come with the highest place first: three players get places 2, 1
    // and 0. The place is the player's index in match order.
    for (std::size_t i = race.size(); i-- > 0;) {
      Player& p = *race[i];
      const auto place = static_cast<std::int32_t>(i);
      p.ResultGameData->Place = place;
      p.ResultGameData->ResultGame = ResultGameActionTypeEnum::EndStep;
      p.ResultGameData->DefeatReason = DefeatReasonEnum::EndTurn;
      entries.push_back(std::make_shared<PlayerEndGame>(p.Id, ResultGameActionTypeEnum::EndStep,
                                                        DefeatReasonEnum::EndTurn, place,
                                                        PlayerExtention::GetScores(p, state)));
    }
    state.CompleteStatus = CoreGameEnums::CompleteStatusEnum::EndRounds;
  }
  // A match marked AfterWin gets no defeat or winner checks. If the turn limit was reached just
  // above, the status is already EndRounds and this return is not taken.
  if (state.CompleteStatus == CoreGameEnums::CompleteStatusEnum::AfterWin) return entries;

  for (auto& [id, player] : state.Players) {
    Player& p = *player;
    if (p.TypePlayer == TypePlayerEnum::CityBot) continue;
    Line(log, 2, "Check player " + p.Id.ToString());
    if (p.ResultGameData->ResultGame != ResultGameActionTypeEnum::Non) continue;
    // Called before the defeat test, so a player who loses this turn still gets the call.
    p.StatisticsManager->OnEndRound();
    DefeatReasonEnum reason = DefeatReasonEnum::None;
    if (!IsDefeatPlayer(state, p, reason)) {
      Line(log, 3, "Player " + p.Id.ToString() + " not defeat");
      continue;
    }
    Line(log, 3, "Defeat game " + p.Id.ToString() + " " + p.PlayerName.value_or(std::string()) + " - " +
                     std::string(EnumName(reason)));
    p.ResultGameData->ResultGame = ResultGameActionTypeEnum::Defeat;
    // The result is written first, so Race no longer counts this player. With three in the race
    // and two losing in the same turn, the first gets place 2 and the second place 1, which leaves
    // 0 for the winner.
    p.ResultGameData->Place = static_cast<std::int32_t>(Race(state).size());
    p.ResultGameData->DefeatReason = reason;
    PlayersUnitsManagment::ClearUnits(p);
    p.VisibleTerritory.Clear();
    entries.push_back(std::make_shared<PlayerEndGame>(p.Id, ResultGameActionTypeEnum::Defeat, reason,
                                                      p.ResultGameData->Place, PlayerExtention::GetScores(p, state)));
  }

  Line(log, 0, "Check winner");
  const std::vector<Player*> race = Race(state);
  // The race is also empty after the turn limit, since every competitor then has the EndStep
  // result; the status stays EndRounds.
  if (race.empty()) {
    Line(log, 2, "listNotDefeatPlayer = 0!!!");
  } else if (race.size() == 1) {
    Player& winner = *race.front();
    Line(log, 2, "Winner " + winner.Id.ToString());
    winner.ResultGameData->ResultGame = ResultGameActionTypeEnum::Win;
    state.CompleteStatus = CoreGameEnums::CompleteStatusEnum::ExistWinner;
    winner.ResultGameData->Place = 0;
    const auto& eliminated = winner.StatisticsManager->EliminationPlayers;
    auto entry = std::make_shared<PlayerEndGame>(winner.Id, ResultGameActionTypeEnum::Win,
                                                 CommonsEntity::CoreGame::EndGame::ReasonPlayerEndGameEnum::Winner, 0,
                                                 PlayerExtention::GetScores(winner, state),
                                                 static_cast<std::int32_t>(eliminated.size()));
    for (const PlayerId& id : eliminated) {
      const std::shared_ptr<Player>* enemy = state.Players.Find(id);
      // An eliminated player who is not in the match or has no start data is rated 0 instead of
      // skipped, so the ratings stay in step with the eliminated count.
      const bool known = enemy != nullptr && (*enemy)->PlayerStartData != nullptr;
      entry->EleminatedEnemyRating.push_back(known ? (*enemy)->PlayerStartData->EloRating : 0);
    }
    entries.push_back(entry);
    Line(log, 0, winner.Id.ToString());
  } else {
    Line(log, 2, "Not winner");
    Line(log, 2, "Continue players");
    for (Player* p : race) Line(log, 3, p->Id.ToString());
  }
  Line(log, 0, "Is end game: " + std::string(EnumName(state.CompleteStatus)));
  return entries;
}

bool EndGameRules::IsDefeatPlayer(const ServerGameState& state, const Player& player, DefeatReasonEnum& reason) {
  const EndGameRulesEntity& rules = *state.GameInfo->Rules->EndGameRules;
  reason = DefeatReasonEnum::None;
  // In this mode the land bot loses by its cities and everyone else by their units. If neither
  // applies, the general rules below are still tried.
  if (state.GameInfo->TypeGame == Enums::GameTypeEnum::AttackLand) {
    if (!(player.Id == PlayerId::LandBotPlayer())) {
      if (player.Units.Count() == 0) reason = DefeatReasonEnum::IsLostAlUnits;
    } else {
      // Starts as true, so a land bot without cities counts as having lost them all.
      bool allDestroyed = true;
      for (const auto& [id, city] : player.Cities) allDestroyed = allDestroyed && city->IsDestroy.Get();
      if (allDestroyed) reason = DefeatReasonEnum::IsDestroyedAllCities;
    }
    if (reason != DefeatReasonEnum::None) return true;
  }
  // The order fixes the reported reason: a player with no cities has also lost the capital, but
  // with both rules on the answer is IsLostAllCities.
  if (rules.IsLostAllCities && player.Cities.Count() == 0) {
    reason = DefeatReasonEnum::IsLostAllCities;
  } else if (rules.IsLostCapital && !player.Cities.ContainsKey(player.IdCapitalCity)) {
    reason = DefeatReasonEnum::IsLostCapital;
  } else if (rules.IsLostLeader && !player.Units.ContainsKey(player.IdLeaderUnit)) {
    reason = DefeatReasonEnum::IsLostLeader;
  } else if (rules.IsLostAllUnits && player.Units.Count() == 0) {
    reason = DefeatReasonEnum::IsLostAllUnits;
  }
  return reason != DefeatReasonEnum::None;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
