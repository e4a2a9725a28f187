#pragma once
// Whether a city is its owner's capital.
namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CityCapitalExtention {
 public:
  CityCapitalExtention() = delete;

  // True when the owner's IdCapitalCity is the city's id; an owner missing from the players
  // fails with std::out_of_range.
  static bool IsCapital(const CommonsEntity::CoreGame::City& city, const CommonsEntity::CoreGame::GameState& gameState);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
