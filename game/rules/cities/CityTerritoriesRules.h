#pragma once
// A city's territory growing into its extended territory.
namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::Cities {

class CityTerritoriesRules {
 public:
  CityTerritoriesRules() = delete;

  // Adds the extended territory's tiles to the territory, then updates every territory of the
  // city's owner.
  static void ApplyExtendedTerritory(CommonsEntity::CoreGame::City& city, CommonsEntity::CoreGame::GameState& gameState);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
