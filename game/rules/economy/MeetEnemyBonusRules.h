#pragma once
// The one-time bonus a player gets on first seeing a unit of another player: the lowest-tier
// technology of the met player that the receiver can use, else the match's first-seen coins.
// City bots neither give nor receive it, and some game types have none.
#include <memory>
#include <optional>
#include <vector>

#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class TileSet;
class Unit;
namespace Rewards {
class Reward;
}
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
namespace Core {
class TechnologySettings;
}
}  // namespace Torvane::CommonsEntity::GameSettings
namespace Torvane::CommonsEntity::PhaseEvents::Items {
class PlayerMeetEnemyBonusPhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

class MeetEnemyBonusRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Unit = CommonsEntity::CoreGame::Unit;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;
  using Event = CommonsEntity::PhaseEvents::Items::PlayerMeetEnemyBonusPhaseEvent;
  using Events = std::vector<std::shared_ptr<Event>>;
  using Units = std::vector<std::shared_ptr<Unit>>;

  MeetEnemyBonusRules() = delete;

  // The bonuses of every player that is not a city bot, over the living units of the match.
  static Events Calculate(GameState& state, CalculateLog& log);
  static Events CalculatePlayerBonus(GameState& state, Player& player, const Units& allUnits);
  // The units standing on one of the tiles, in the given order.
  static Units GetVisibleUnits(const Units& units, const CommonsEntity::CoreGame::TileSet& tiles);
  static std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward> GetBonus(const Player& receiver, const Player& met,
                                                                           const GameState& state);
  // Without the first None and the first Default, the candidates whose parents the player has
  // all researched; a candidate without settings is dropped.
  static std::vector<TechnologyEnum> FilterTechnologyForPlayer(const std::vector<TechnologyEnum>& technologies,
                                                               const Player& player, const Settings& settings);
  // The first candidate of tier 0, else of tier 1, ... up to tier 5.
  static std::optional<TechnologyEnum> GetMinTierTech(const std::vector<TechnologyEnum>& technologies,
                                                      const Settings& settings);
  static bool ContainsTechnologyParent(const Player& player,
                                       const CommonsEntity::GameSettings::Core::TechnologySettings& settings);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
