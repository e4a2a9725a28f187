#pragma once
// The journey's scripted tutorial maps: five hand-made maps, each with its one scripted bot and
// the units, buildings and patches the tutorial needs. A level names its script by its short
// name; the scripts are a closed table (no class is looked up by a settings text).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "offline_host/OfflineGame.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameInfoEntity;
class Player;
class PlayerPreDefinedBehaviour;
class PlayerStartBattleData;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class MapData;
}

namespace Torvane::OfflineHost {

class ISingleGameTutor {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PlayerMeta = CommonsEntity::MetaGame::PlayerMeta;
  virtual ~ISingleGameTutor() = default;

  virtual std::shared_ptr<CommonsEntity::Map::MapData> CreateMap() = 0;
  virtual std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> CreateBotMetaData() = 0;
  // The meta from which the user's start data is made.
  virtual std::shared_ptr<PlayerMeta> PatchPlayerMeta(const std::shared_ptr<PlayerMeta>& meta) = 0;
  virtual void PlaceAdditionalUnits(ServerGameState& state) = 0;
  virtual void PlaceAdditionalBuilding(ServerGameState& state) = 0;
  virtual std::vector<std::shared_ptr<CommonsEntity::CoreGame::PlayerPreDefinedBehaviour>>
  CreateRealPlayerDefinedBehaviourAction() = 0;
  virtual void PatchGameInfo(CommonsEntity::CoreGame::GameInfoEntity& info) = 0;
  virtual void PatchPlayer(CommonsEntity::CoreGame::Player& user) = 0;
};

// The closed table of scripts by full name ("Torvane.Core.OfflineGame." and the short name).
class SingleGameTutors {
 public:
  static constexpr std::string_view NamePrefix = "Torvane.Core.OfflineGame.";
  using Factory = std::function<std::unique_ptr<ISingleGameTutor>(const OfflineProfile& profile)>;

  // The full names of the scripts, in table order.
  static std::vector<std::string> Names();
  // A new script for `fullName`; "class " + name + " not found. Check Journey settings" for a
  // name the table lacks.
  static std::unique_ptr<ISingleGameTutor> Make(const std::string& fullName, const OfflineProfile& profile);
};

}  // namespace Torvane::OfflineHost
