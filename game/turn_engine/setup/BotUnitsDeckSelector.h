#pragma once
// Chooses a bot's five-cell unit deck from a pool of unit types: per cell the highest-tier unit
// of the cell's class left in the pool.
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"

namespace Torvane::CommonsEntity::GameSettings::Units {
class UnitsGameSettings;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

class BotUnitsDeckSelector {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;
  using Deck = Common::DataKeepers::OrderedDictionary<DeckCellType, UnitTypeEnum>;

  // Keeps a reference to the settings and a copy of the pool.
  BotUnitsDeckSelector(const CommonsEntity::GameSettings::Units::UnitsGameSettings& unitsGameSettings,
                       std::vector<UnitTypeEnum> possibleUnitList);

  // Clears the deck, then fills LightUnits, HeavyUnits, FreeUnitType, RangedUnits, SiegeUnits in
  // that order, each taking its unit (None when nothing fits) out of a copy of the pool. The
  // free cell takes the best unit of any class left.
  void SelectUnitDeck(Deck& deckUnits) const;

  // The highest-tier unit of the pool whose deck cell is `cell` (any unit for FreeUnitType),
  // the earlier one among equal tiers; None when none fits.
  UnitTypeEnum FindFitableDeck(const std::vector<UnitTypeEnum>& pool, DeckCellType cell) const;

 private:
  const CommonsEntity::GameSettings::Units::UnitsGameSettings& units_;
  std::vector<UnitTypeEnum> possibleUnits_;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
