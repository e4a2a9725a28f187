#pragma once
// A human player's start data, from the player's profile.
#include <memory>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class PlayerStartBattleData;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::MetaGame {
class PlayerMeta;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

struct PlayerDataForState {
  // Built from a deep copy of the profile: the start gold of the profile's fortress level (its
  // level clamped to the table), the profile's technologies plus Default, the start core
  // technologies of its tribe; the deck holds the profile's deck and UnitsLevels is the
  // profile's own record.
  static std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> GetDataForRoom(
      const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& metaDataOrig, const CommonsEntity::CoreGame::GameState& gameState);
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
