#pragma once
// What one player sees: built per player whenever the turn engine reports its view. PlayerId and
// MePlayer are that player; VisibleTiles the tiles it sees; CellsData one cell per visible tile in
// the order of VisibleTiles; Cities, Units and Buildings the other players' records on those
// tiles; AllDeadUnits the ids of units all other players lost; StatisticKilledUnits the player's
// own killed-units list. The records listed are the match state's own objects, not copies.
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/phase_events/items/TileCell.h"
#include "model/state/TileSet.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class SeenTilesContentsPhaseEvent : public PlayerPhaseEvent {
 public:
  std::shared_ptr<CoreGame::Player> MePlayer;
  std::vector<std::shared_ptr<CoreGame::KilledUnitStatistic>> StatisticKilledUnits;
  std::vector<std::shared_ptr<TileCell>> CellsData;
  std::vector<std::shared_ptr<CoreGame::Unit>> Units;
  std::vector<std::shared_ptr<CoreGame::Building>> Buildings;
  std::vector<std::shared_ptr<CoreGame::City>> Cities;
  CoreGame::TileSet VisibleTiles;
  std::vector<Common::Guid> AllDeadUnits;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::SeenTilesContents; }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("MePlayer", &SeenTilesContentsPhaseEvent::MePlayer);
    v.Field("StatisticKilledUnits", &SeenTilesContentsPhaseEvent::StatisticKilledUnits);
    v.Field("CellsData", &SeenTilesContentsPhaseEvent::CellsData);
    v.Field("Units", &SeenTilesContentsPhaseEvent::Units);
    v.Field("Buildings", &SeenTilesContentsPhaseEvent::Buildings);
    v.Field("Cities", &SeenTilesContentsPhaseEvent::Cities);
    v.Field("VisibleTiles", &SeenTilesContentsPhaseEvent::VisibleTiles);
    v.Field("AllDeadUnits", &SeenTilesContentsPhaseEvent::AllDeadUnits);
  }
};

TORVANE_RECORD(SeenTilesContentsPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.SeenTilesContentsPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
