#pragma once
// Facts collected about a player over the match, and the bot settings of a player.
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {

class PlayerGameData {
 public:
  // The players this player has met.
  std::vector<PlayerId> SeenPlayers;

  template <class V>
  static void Reflect(V& v) {
    v.Field("SeenPlayers", &PlayerGameData::SeenPlayers);
  }
};

TORVANE_RECORD(PlayerGameData, void, "Torvane.CommonsEntity.CoreGame.PlayerGameData", "Torvane.CommonsEntity");

class BotPlayer {
 public:
  // Spelled with a Latin C, in code and in every stored form.
  CoreGameEnums::SingleGameDifficultyEnum BotComplexity = CoreGameEnums::SingleGameDifficultyEnum::Medium;

  template <class V>
  static void Reflect(V& v) {
    v.Field("BotComplexity", &BotPlayer::BotComplexity);
  }
};

TORVANE_RECORD(BotPlayer, void, "Torvane.CommonsEntity.CoreGame.BotPlayer", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
