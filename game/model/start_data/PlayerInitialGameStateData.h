#pragma once
// What the human player starts a scripted level with.
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/state/Tile.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"

namespace Torvane::CommonsEntity::ChallengeBattle {

class PlayerInitialGameStateData {
 public:
  // Tiles of the cities the player owns at the start.
  std::vector<CoreGame::Tile> Cities;
  std::vector<std::shared_ptr<CoreGame::PlayerPreDefinedBehaviour>> PlayerPreDefinedBehaviourCollection;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Cities", &PlayerInitialGameStateData::Cities);
    v.Field("PlayerPreDefinedBehaviourCollection", &PlayerInitialGameStateData::PlayerPreDefinedBehaviourCollection);
  }
};

TORVANE_RECORD(PlayerInitialGameStateData, void, "Torvane.CommonsEntity.ChallengeBattle.PlayerInitialGameStateData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::ChallengeBattle
