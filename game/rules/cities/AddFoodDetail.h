#pragma once
// The payload of a city's IncFoodStart event: where the food came from and how much.
#include <cstdint>

#include "model/state/Tile.h"

namespace Torvane::CoreGameLogic::Extentions {

struct AddFoodDetail {
  // Tile::None when the food has no place (a level reward).
  CommonsEntity::CoreGame::Tile tile = CommonsEntity::CoreGame::Tile::None;
  std::int32_t food = 0;
};

}  // namespace Torvane::CoreGameLogic::Extentions
