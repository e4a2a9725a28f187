/*
 * Holds one road as plain values, with no pointers to the cities or tiles, so the implicit copy
 * constructor that City's copying uses yields an independent road.
 */
#pragma once
// A road that starts at a city and leads to another city or a port.
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TypeTargetEndRoad.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class CityRoad {
 public:
  Common::Guid IdStartCity;
  Common::Guid IdTarget;
  ::Torvane::CommonsEntity::PhaseEvents::Items::TypeTargetEndRoad TypeEnd = ::Torvane::CommonsEntity::PhaseEvents::Items::TypeTargetEndRoad::None;
  // The road's tiles in order.
  std::vector<Tile> Tiles;

  CityRoad() = default;
  // The tiles are taken by value and then moved, so a caller passing a temporary list pays for no
  // copy of it.
  CityRoad(Common::Guid idStartCity, Common::Guid idTarget, ::Torvane::CommonsEntity::PhaseEvents::Items::TypeTargetEndRoad typeEnd,
           std::vector<Tile> tiles)
      : IdStartCity(idStartCity), IdTarget(idTarget), TypeEnd(typeEnd), Tiles(std::move(tiles)) {}

  // A member added to the class must be named here too, or visitors will not see it.
  template <class V>
  static void Reflect(V& v) {
    v.Field("IdStartCity", &CityRoad::IdStartCity);
    v.Field("IdTarget", &CityRoad::IdTarget);
    v.Field("TypeEnd", &CityRoad::TypeEnd);
    v.Field("Tiles", &CityRoad::Tiles);
  }
};

TORVANE_RECORD(CityRoad, void, "Torvane.CommonsEntity.CoreGame.CityRoad", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
