/*
 * Holds the champions picked for a deck beside a size limit, as a plain serializable record.
 */
#pragma once
// The player's deck of champions.
#include <cstdint>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::MetaGame {

class MetaChampionsDeck {
 public:
  // The record does not compare Deck with this limit, so code that adds a champion has to check it
  // first.
  std::int32_t MaxSizeDeck = 0;
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> Deck;

  template <class V>
  static void Reflect(V& v) {
    v.Field("MaxSizeDeck", &MetaChampionsDeck::MaxSizeDeck);
    v.Field("Deck", &MetaChampionsDeck::Deck);
  }
};
TORVANE_RECORD(MetaChampionsDeck, void, "Torvane.CommonsEntity.MetaGame.MetaChampionsDeck",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
