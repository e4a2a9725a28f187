/*
 * Forwards the unit operations of the match set-up to functions installed at run time. One
 * process-wide Hooks object holds them, and each public operation fetches its own hook through
 * Need before calling it. Install must therefore run before the first operation.
 */
#include "turn_engine/setup/SetupUnits.h"

#include <stdexcept>
#include <utility>

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

namespace {
SetupUnits::Hooks& Current() {
  static SetupUnits::Hooks hooks;
  return hooks;
}
template <class F>
const F& Need(const F& hook) {
  // An empty hook fails here with a clear message instead of as std::bad_function_call at the
  // call.
  if (!hook) throw std::logic_error("unit operations of the match set-up are not connected");
  return hook;
}
}  // namespace

// The previous hooks go back to the caller, who can install them again to undo the change.
SetupUnits::Hooks SetupUnits::Install(Hooks hooks) { return std::exchange(Current(), std::move(hooks)); }

std::shared_ptr<SetupUnits::Unit> SetupUnits::GenerateUnit(UnitTypeEnum type, Player& player, const Tile& position,
                                                           const Common::Guid& unitId, City* city,
                                                           const CommonsEntity::GameSettings::GameStateSettings& settings) {
  return Need(Current().GenerateUnit)(type, player, position, unitId, city, settings);
}

std::shared_ptr<SetupUnits::Unit> SetupUnits::CreateUnit(GameState& gameState, Player& player, City& city,
                                                         UnitTypeEnum type, const Common::Guid& unitId) {
  return Need(Current().CreateUnit)(gameState, player, city, type, unitId);
}

void SetupUnits::ChangeTypeAfterMove(const GameState& gameState, Unit& unit) {
  Need(Current().ChangeTypeAfterMove)(gameState, unit);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
