#pragma once
// The developers' range-attack test match: a 5 x 5 desert with two capitals and one free city,
// the player and one bot, and three spearmen placed and scripted so that the bot's two move onto
// the player's in the first planning phase. It is built on the offline host's loader thread and
// played like any single-player match. Made by hand: no map generator, no seats filled.
#include <memory>
#include <string>

#include "data_keepers/serialize/DateTime.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
class PlayerId;
class PlayerStartBattleData;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class MapData;
}
namespace Torvane::CommonsEntity::MetaGame {
class PlayerMeta;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class GameStateInitializer;
}
namespace Torvane::OfflineHost {
class OfflineGame;
struct OfflineProfile;
}  // namespace Torvane::OfflineHost

namespace Torvane::Apps::Game {

class TestRangeAttacks {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using Tile = CommonsEntity::CoreGame::Tile;
  // The tile the bot's first spearman stands on.
  static inline const Tile kCentre{2, 2};

  TestRangeAttacks() = delete;

  // Starts the match on the offline host (its loading screen, then the match screen).
  static void StartGame(OfflineHost::OfflineGame& game);

  static std::shared_ptr<CommonsEntity::Map::MapData> CreateMap();
  // The whole state, its first planning phase starting at `now`.
  static std::shared_ptr<ServerGameState> CreateLocalGameState(CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer& builder,
                                                               std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings,
                                                               const OfflineHost::OfflineProfile& profile, ::Common::DateTime now);
  // The bot's start data: the profile's, with every tribe offered after the profile's own.
  static std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> CreateBotMetaData(const CommonsEntity::MetaGame::PlayerMeta& meta);
  static void PlaceAdditionalUnits(ServerGameState& state, const CommonsEntity::Map::MapData& map,
                                   const CommonsEntity::CoreGame::PlayerId& user);
};

}  // namespace Torvane::Apps::Game
