/*
 * Fills five deck cells greedily and strikes each chosen unit out of a working pool, so later
 * cells choose from what is left. The result depends on the cell order: the free cell is served
 * third and can take a unit the ranged or siege cell would have used. Nothing is drawn at random,
 * so the same pool and settings give the same deck.
 */
#include "turn_engine/setup/BotUnitsDeckSelector.h"

#include <algorithm>

#include "model/settings/UnitsGameSettings.h"
#include "model/state/unit/UnitExt.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnumExtention;

BotUnitsDeckSelector::BotUnitsDeckSelector(const CommonsEntity::GameSettings::Units::UnitsGameSettings& unitsGameSettings,
                                           std::vector<UnitTypeEnum> possibleUnitList)
    : units_(unitsGameSettings), possibleUnits_(std::move(possibleUnitList)) {}

void BotUnitsDeckSelector::SelectUnitDeck(Deck& deckUnits) const {
  deckUnits.Clear();
  std::vector<UnitTypeEnum> pool = possibleUnits_;
  for (DeckCellType cell : {DeckCellType::LightUnits, DeckCellType::HeavyUnits, DeckCellType::FreeUnitType,
                            DeckCellType::RangedUnits, DeckCellType::SiegeUnits}) {
    const UnitTypeEnum unit = FindFitableDeck(pool, cell);
    deckUnits.Set(cell, unit);
    // One entry is erased, so a type listed twice in the pool can still fill a second cell.
    if (auto it = std::find(pool.begin(), pool.end(), unit); it != pool.end()) pool.erase(it);
  }
}

BotUnitsDeckSelector::UnitTypeEnum BotUnitsDeckSelector::FindFitableDeck(const std::vector<UnitTypeEnum>& pool,
                                                                         DeckCellType cell) const {
  std::vector<UnitTypeEnum> candidates;
  for (UnitTypeEnum unit : pool) {
    if (cell == DeckCellType::FreeUnitType || UnitTypeEnumExtention::GetDeckType(unit, units_) == cell) {
      candidates.push_back(unit);
    }
  }
  if (candidates.empty()) return UnitTypeEnum::None;
  // The stable sort keeps pool order among equal tiers: with tiers 2, 3, 3 the first of the two 3s
  // wins.
  std::stable_sort(candidates.begin(), candidates.end(), [&](UnitTypeEnum a, UnitTypeEnum b) {
    return units_.GetUnitMeta(a)->Tier > units_.GetUnitMeta(b)->Tier;
  });
  return candidates.front();
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
