#pragma once
// What the local player has selected on the map: at most one of a unit, a city, a building or a
// bare tile counts as the selection. Every holder change is announced as one selection event
// naming the kind of the current selection and its object (a unit before a city before a
// building before a tile).
#include <any>
#include <memory>

#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "match_client/CorePlay.h"
#include "match_client/CreateActions.h"
#include "model/enums/SelectionEventType.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::MatchClient {

class SelectionImplementer final : public ListeningImplementer {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  using City = CommonsEntity::CoreGame::City;
  using Building = CommonsEntity::CoreGame::Building;
  using Tile = CommonsEntity::CoreGame::Tile;
  using SelectionEventType = CommonsEntity::CoreGame::SelectionEventType;

  explicit SelectionImplementer(class CorePlay& corePlay);

  // Filled and cleared by the HUD's city menu; only owned here.
  Common::DataKeepers::ObsList<CityCreateAction> AvailableBuildTiles;
  Common::DataKeepers::Holder<Tile> SelectedTile{Tile::None};
  Common::DataKeepers::Holder<std::shared_ptr<Unit>> SelectedUnit;
  Common::DataKeepers::Holder<std::shared_ptr<Building>> SelectedBuilding;
  Common::DataKeepers::Holder<std::shared_ptr<City>> SelectedCity;
  Common::DataKeepers::Events<SelectionEventType, std::any> SelectionEvents;

  // Clears the selection, then subscribes to the four holders.
  void OnStartGame() override;

  // Unless blocked: the value first, then the other three cleared.
  void SelectUnit(const std::shared_ptr<Unit>& unit);
  void SelectCity(const std::shared_ptr<City>& city);
  void SelectTile(const Tile& tile);
  // Clears all four (also while blocked), reports DeselectAll, then fires None.
  void DeSelectAll();
  void BlockSelection() { block_ = true; }
  void UnblockSelection() { block_ = false; }
  bool IsBlocked() const { return block_; }
  // After a reconnect: clears the selection and, in the gap phase, selects the first own unit
  // that can shoot.
  void UpdateSelectedUnitAfterReconnect();
  // The unit may shoot now and has no wild swing.
  bool IsUnitCanRangeAttack(const Unit& unit) const;

  // The selected unit or city, null when the holder is empty or holds the sentinel.
  std::shared_ptr<Unit> Unit_() const;
  std::shared_ptr<City> City_() const;

 private:
  void SendSelectionEvent();
  void ClearTile() { SelectedTile.Set(Tile::None); }
  void ClearUnit();
  void ClearCity();
  void ClearBuilding();

  bool block_ = false;
};

}  // namespace Torvane::MatchClient
