#include "ai/AiCityExtensions.h"

#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::AILogic {

using namespace CommonsEntity::CoreGame;

bool AiCityExtensions::IsInDanger(const City& city, const GameState& gameState) {
  const auto& map = *gameState.Map;
  bool danger = false;
  CoreRules::AroundTilesRules::ForEachAroundTile(
      city.Position.X, city.Position.Y, 1, 3, map.Width, map.Height, [&](std::int32_t x, std::int32_t y) {
        if (danger) return;
        std::shared_ptr<Unit> enemy;
        if (!GameStateExtention::HasEnemyUnitOnTile(gameState, city.PlayerId, Tile(x, y), enemy, true)) return;
        danger = gameState.Players.At(enemy->PlayerId)->TypePlayer != TypePlayerEnum::CityBot;
      });
  return danger;
}

}  // namespace Torvane::CoreGameLogic::AILogic
