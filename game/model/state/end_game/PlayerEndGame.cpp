/*
 * Builds a player's result line and tells which of two lines comes first by who won. Both
 * constructors end in the same member initialisers, the second after turning a defeat reason into
 * an end-game reason. Neither fills the elimination ratings, which keep their defaults until set
 * from outside.
 */
#include "model/state/end_game/PlayerEndGame.h"

namespace Torvane::CommonsEntity::CoreGame::EndGame {

PlayerEndGame::PlayerEndGame(PlayerId id, Enums::ResultGameActionTypeEnum status, ReasonPlayerEndGameEnum reason,
                             std::int32_t place, std::shared_ptr<PlayerScores> scores,
                             std::int32_t countEliminationEnemy)
    : Id(std::move(id)),
      Status(status),
      ReasonEndGame(reason),
      Place(place),
      CountEliminationEnemy(countEliminationEnemy),
      Scores(std::move(scores)) {}

// The elimination count is fixed at 0 here; a caller that has one sets the field afterwards.
PlayerEndGame::PlayerEndGame(PlayerId id, Enums::ResultGameActionTypeEnum status, DefeatReasonEnum reason,
                             std::int32_t place, std::shared_ptr<PlayerScores> scores)
    : PlayerEndGame(std::move(id), status, ConvertReason(reason), place, std::move(scores), 0) {}

ReasonPlayerEndGameEnum PlayerEndGame::ConvertReason(DefeatReasonEnum reason) {
  switch (reason) {
    case DefeatReasonEnum::IsLostAllCities: return ReasonPlayerEndGameEnum::LostAllCities;
    case DefeatReasonEnum::IsLostCapital: return ReasonPlayerEndGameEnum::LostCapital;
    case DefeatReasonEnum::IsLostLeader: return ReasonPlayerEndGameEnum::LostLeader;
    case DefeatReasonEnum::IsLostAllUnits: return ReasonPlayerEndGameEnum::LostAllUnits;
    case DefeatReasonEnum::EndTurn: return ReasonPlayerEndGameEnum::EndTurn;
    // None lands here too, so a player without a defeat reason gets Unknown, not None.
    default: return ReasonPlayerEndGameEnum::Unknown;
  }
}

int PlayerEndGame::ComparerForStatus(const PlayerEndGame& x, const PlayerEndGame& y) {
  if (x.Status == Enums::ResultGameActionTypeEnum::Win) return -1;
  // Two lines without a win compare as equal, whatever their places.
  if (y.Status == Enums::ResultGameActionTypeEnum::Win) return 1;
  return 0;
}

}  // namespace Torvane::CommonsEntity::CoreGame::EndGame
