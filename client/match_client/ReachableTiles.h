#pragma once
// What the selected unit can do now: the tiles it may be ordered to (walk and jump targets), the
// tiles it could walk to with a technology it lacks, and in the gap phase the tiles it can shoot
// at with a damage preview per shot; the map draws these and turns a tap on one into an order.
// It follows the selected unit and recomputes only when the selection, the match state or the
// player's technologies change, never on a frame where nothing did. UnitAvailableAction answers
// which special actions (capture, destroy building, explore ruins, destroy city, rest) a unit
// has.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "match_client/CorePlay.h"
#include "model/state/TileSet.h"
#include "rules/combat/RangeDamagesDetail.h"
#include "rules/units/UnitPaths.h"

namespace Torvane::MatchClient {

class SelectedUnitAvailableTiles final : public ListeningImplementer {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;
  using RangeDamagesDetail = CoreGameLogic::CoreRules::RangeAttack::RangeDamagesDetail;

  explicit SelectedUnitAvailableTiles(class CorePlay& corePlay) : ListeningImplementer(corePlay) {}

  TileSet SelectedUnitAvailableMoveTiles;
  TileSet SelectedUnitNotAvailableMoveTiles;
  TileSet SelectedUnitAvailableRangeTiles;
  TileSet SelectedUnitAvailableTeleportTiles;
  std::vector<RangeDamagesDetail> SelectedUnitDetailAttacks;
  // Per unit: its move targets at its latest selection before its first move of the planning
  // phase, followed by its position then.
  std::unordered_map<Common::Guid, std::vector<Tile>> CachedUnitAvailableMoveTiles;
  // The path set of the last move computation; empty while no own unit is selected.
  std::optional<CoreGameLogic::CoreRules::UnitPaths> CurrentUnitPaths;
  Common::DataKeepers::Events<SelectedUnitTileEventType, bool> SelectedUnitAvailableTilesEvents;

  void OnStartGame() override;

  // Recomputes every set for the unit.
  void SelectUnit(const std::shared_ptr<Unit>& newUnit);
  RangeDamagesDetail GetRangeAttackDetails(const Unit& unit, const Tile& targetTile) const;
  bool OurUnitLocatedInTile(const Tile& tile) const;
  // Clears the range tiles with their notice (used when a unit's shots of the round are spent).
  void ClearRangeTiles();
  // How many times the sets were computed (a test and benchmark figure).
  std::uint64_t Computations() const { return computations_; }

 private:
  void ComputeTeleportTiles(const Unit& unit);
  void ComputeMoveTiles(const Unit& unit);
  void ComputeRangeTiles(const std::shared_ptr<Unit>& shooter);
  std::vector<Tile> WithoutOwnUnits(const std::vector<Tile>& tiles) const;

  std::uint64_t computations_ = 0;
};

// The special actions the HUD's unit menus offer for one unit.
class UnitAvailableAction {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  struct Allowed {
    bool CaptureCity = false;
    bool DestroyBuilding = false;
    bool ExploreRuins = false;
    bool DestroyCity = false;
    bool RestButton = false;
    bool operator==(const Allowed&) const = default;
  };

  explicit UnitAvailableAction(const class CorePlay& corePlay) : corePlay(corePlay) {}
  // Every answer is false for an absent unit; the first four also need an own unit and a state
  // in which orders are taken; rest only when none of the four is offered.
  Allowed CalculationAvailableAction(const std::shared_ptr<Unit>& unit) const;
  void CalculationAvailableAction(const std::shared_ptr<Unit>& unit, bool& allowCaptureCity, bool& allowDestroyBuilding,
                                  bool& allowExploreRuins, bool& allowDestroyCity, bool& allowedRestButton) const;

 private:
  bool CanDestroyBuilding(const Unit& unit) const;
  bool CanExploreRuins(const Unit& unit) const;
  const class CorePlay& corePlay;
};

// Orders are taken while waiting for the others and in the planning phase.
bool AllowMove(CorePlayState state);

}  // namespace Torvane::MatchClient
