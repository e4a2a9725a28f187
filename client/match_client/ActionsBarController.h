#pragma once
// What the match HUD's actions bar offers for the current selection: the developments and the
// disassembly on a selected tile or building, the units a selected own city can deploy, and the
// special actions of a selected unit; and the confirmation popups a chosen development or unit
// opens. It keeps no state and listens to nothing: every answer is computed when asked (the bar
// asks once per selection, never per frame), for the local player.
#include <memory>
#include <vector>

#include "match_client/CorePlay.h"
#include "match_client/CreateActions.h"
#include "model/enums/TechnologyEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::MatchClient {

class ActionsBarController final : public CorePlayImplementer {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using TileAction = CoreGameLogic::CoreRules::TileAction;

  explicit ActionsBarController(CorePlay& corePlay) : CorePlayImplementer(corePlay) {}

  // SortTileActions of GetAllDisplayingActionsOnTile.
  std::vector<CityCreateAction> GetTileActions(const Tile& tile) const;
  // The tile's developments that are allowed or refused for a passing reason (coins, the city's
  // level, an enemy unit; a missing technology when it is the next the player could research),
  // followed by the road the player may lay there now, then the disassembly of the player's
  // building there (allowed or short of coins).
  std::vector<CityCreateAction> GetAllDisplayingActionsOnTile(const Tile& tile) const;
  // The allowed actions by ascending cost (equal costs keep their order), then those short of
  // coins, then those short of a technology; the others are left out.
  static std::vector<CityCreateAction> SortTileActions(const std::vector<CityCreateAction>& actions);
  // One entry per unit kind the city may deploy (the deck, the peasant, the opened water kinds;
  // never the boat), fewest reasons first. A kind that fails is logged and left out.
  std::vector<UnitCreateAction> GetCityActions(const CommonsEntity::CoreGame::City& city) const;
  // The unit's special actions in the fixed order capture, destroy building, explore ruins,
  // destroy city, rest.
  std::vector<UnitAllowedActionType> GetUnitAllowedActions(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) const;
  // Clears the selected tile on the next frame and opens the action's confirmation popup; a
  // kind without one fails with std::invalid_argument.
  void Develop(const std::shared_ptr<TileAction>& action) const;
  // Opens the deploy popup with the recruit (its reasons are the popup's to judge).
  void CreateUnit(const UnitCreateAction& action) const;

  // The technology a development needs; std::invalid_argument for another kind.
  TechnologyEnum RequiredTechnology(const TileAction& action) const;
  // Whether the technology is the next the player could research (or is researched).
  bool IsParentsOfMetaTechOpenedAtCore(TechnologyEnum technology) const;
  bool IsDevelopActionAvailableToDisplay(const TileAction& action, CoreGameLogic::CoreRules::ActionBlockReason reason) const;
};

}  // namespace Torvane::MatchClient
