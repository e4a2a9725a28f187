#pragma once
// One player's line in the result of a round once the match ended for them: outcome, place,
// scores and the ratings of the enemies they eliminated.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/DefeatReasonEnum.h"
#include "model/enums/ReasonPlayerEndGameEnum.h"
#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/end_game/PlayerScores.h"

namespace Torvane::CommonsEntity::CoreGame::EndGame {

class PlayerEndGame {
 public:
  PlayerId Id;
  Enums::ResultGameActionTypeEnum Status = Enums::ResultGameActionTypeEnum::Non;
  ReasonPlayerEndGameEnum ReasonEndGame = ReasonPlayerEndGameEnum::None;
  std::int32_t Place = 0;
  std::int32_t CountEliminationEnemy = 0;
  std::shared_ptr<PlayerScores> Scores;
  std::vector<std::int32_t> EleminatedEnemyRating;
  // The rating of the player who eliminated this one (0 unless set).
  std::int32_t EleminatedByPlayerWithRating = 0;

  PlayerEndGame() = default;
  PlayerEndGame(PlayerId id, Enums::ResultGameActionTypeEnum status, ReasonPlayerEndGameEnum reason,
                std::int32_t place, std::shared_ptr<PlayerScores> scores, std::int32_t countEliminationEnemy);
  // The defeat reason converted: IsLostAllCities, IsLostCapital, IsLostLeader, IsLostAllUnits and
  // EndTurn to their counterparts, every other value to Unknown.
  PlayerEndGame(PlayerId id, Enums::ResultGameActionTypeEnum status, DefeatReasonEnum reason, std::int32_t place,
                std::shared_ptr<PlayerScores> scores);

  static ReasonPlayerEndGameEnum ConvertReason(DefeatReasonEnum reason);
  // -1 when x won; otherwise 1 when y won; otherwise 0.
  static int ComparerForStatus(const PlayerEndGame& x, const PlayerEndGame& y);

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &PlayerEndGame::Id);
    v.Field("Status", &PlayerEndGame::Status);
    v.Field("ReasonEndGame", &PlayerEndGame::ReasonEndGame);
    v.Field("Place", &PlayerEndGame::Place);
    v.Field("CountEliminationEnemy", &PlayerEndGame::CountEliminationEnemy);
    v.Field("Scores", &PlayerEndGame::Scores);
    v.Field("EleminatedEnemyRating", &PlayerEndGame::EleminatedEnemyRating);
    v.Field("EleminatedByPlayerWithRating", &PlayerEndGame::EleminatedByPlayerWithRating);
  }
};

TORVANE_RECORD(PlayerEndGame, void, "Torvane.CommonsEntity.CoreGame.EndGame.PlayerEndGame", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame::EndGame
