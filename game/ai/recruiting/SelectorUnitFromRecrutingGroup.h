#pragma once
// Which unit kinds of one recruiting group a city of the bot can recruit now: the common kinds
// the player may field, can pay for in coins and population, has the technology and the tribe
// for, and that the group accepts.
#include <functional>
#include <vector>

#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class UnitAttribute;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

class SelectorUnitFromRecrutingGroup {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using UnitAttribute = CommonsEntity::CoreGame::UnitAttribute;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  SelectorUnitFromRecrutingGroup(const GameState& gameState, const Player& player)
      : gameState(gameState), player(player) {}
  virtual ~SelectorUnitFromRecrutingGroup() = default;
  SelectorUnitFromRecrutingGroup(const SelectorUnitFromRecrutingGroup&) = delete;
  SelectorUnitFromRecrutingGroup& operator=(const SelectorUnitFromRecrutingGroup&) = delete;

  // Whether any unit kind at all passes GetAvailableRegularUnitList for the city.
  bool IsUnitAvailable(const City& city) const;
  // The recruitable kinds among `possibleUnitTypes`, in their order (None skipped); nothing
  // when the city's population has reached its limit.
  std::vector<UnitTypeEnum> GetAvailableRegularUnitList(const City& city,
                                                        const std::vector<UnitTypeEnum>& possibleUnitTypes) const;
  // The same over every unit kind in declaration order.
  std::vector<UnitTypeEnum> GetAvailableRegularUnitList(const City& city) const;

 protected:
  virtual bool IsAllowedUnitInRecrutingGroup(const City& city, UnitTypeEnum unitType,
                                             const UnitAttribute& unitAttribute) const = 0;

  const GameState& gameState;
  const Player& player;

 private:
  // Hands each recruitable kind of `types` to `take`, in order, until `take` answers false.
  void ForEachAvailable(const City& city, const std::vector<UnitTypeEnum>& types,
                        const std::function<bool(UnitTypeEnum)>& take) const;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
