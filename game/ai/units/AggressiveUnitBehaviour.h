#pragma once
// A bot's aggressive units: units holding a city against a foreign unit stay; each own city with
// an enemy within 2 tiles gets its nearest unit as guard; units in enemy cities capture them,
// units on ruins explore them, units with a ruin within reach go for it (the healthiest one per
// ruin); every other unit marches on the nearest enemy city it can reach, else heads for water.
#include <vector>

#include "ai/units/UnitBehaviour.h"
#include "ai/utils/NearestFirst.h"
#include "model/state/city/City.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class AggressiveUnitBehaviour : public UnitBehaviour {
 public:
  using City = CommonsEntity::CoreGame::City;

  struct CityUnit {
    std::shared_ptr<Unit> unit;
    std::shared_ptr<City> city;
  };
  struct RuinsUnit {
    std::shared_ptr<Unit> unit;
    Tile ruinPosition;
  };

  using UnitBehaviour::UnitBehaviour;
  virtual ~AggressiveUnitBehaviour() = default;

  // Every step takes the units it gave an order (or kept in place) out of the list.
  virtual void Action(Units& aggressiveUnits);

 protected:
  void DoColonyGuardsActionAndRemoveFromList(Units& aggressiveUnits);
  std::vector<CityUnit> SelectColonyGuards(Units& aggressiveUnits);
  std::shared_ptr<Unit> SelectColonyGuard(const City& city, Units& aggressiveUnits);
  bool IsEnemyNearCity(const Tile& position) const;
  void MoveIntoOrNearCity(Unit& unit, const City& city);
  void PrepareEnemiesCitiesCollection();
  void DoCaptureActionsAndRemoveFromList(Units& aggressiveUnits);
  void DoRuinsInvaderActionsAndRemoveFromList(Units& aggressiveUnits);
  std::vector<RuinsUnit> SelectRuinsInvaders(const Units& aggressiveUnits);
  static bool HasInvadersForRuins(const std::vector<RuinsUnit>& list, const Tile& tile, int& index);
  void DoInvadingActions(Units& aggressiveUnits);
  void DoInvadingAction(Unit& unit);

  std::vector<std::shared_ptr<City>> enemiesCities;
  Utils::NearestFirst nearestFirst;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
