/*
 * Paints tribe terrain around capitals and neutral cities, with filledTiles_ remembering each tile
 * handled across calls. Since the first zone keeps a tile, capitals have to be updated before
 * CompleteGeneration if they are to win overlaps; that step also needs the city lists and player
 * tribes filled in.
 */
#include "map_generator/ClimateZoneGenerator.h"

#include "map_generator/PlaceUtils.h"
#include "model/state/player/StartProperties.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::Tribes::TribesStartProperties;

void ClimateZoneGenerator::UpdateClimanteZonForPlayer(std::int32_t playerIndex, TribesEnum tribe) {
  PrepareNativeClimateZoneForCity(ctx_.Map.CapitalPositions.at(static_cast<std::size_t>(playerIndex)), tribe);
}

void ClimateZoneGenerator::PrepareNativeClimateZoneForCity(const Tile& city, TribesEnum tribe) {
  const auto terrain = TribesStartProperties::GetStartProperties(tribe).CapitalTerrain;
  for (const Tile& t : PlaceUtils::GetSurroundTiles(city, ctx_.Map.Width, ctx_.Map.Height, startZoneSolidRadius, true)) {
    if (filledTiles_.Contains(t)) continue;
    // Water keeps its terrain but is still marked as filled below, so a later zone skips it too.
    if (!GenerationContext::IsWater(ctx_.TerrainAt(t))) ctx_.CellAt(t).TerrainTypeCell = terrain;
    filledTiles_.Add(t);
  }
}

void ClimateZoneGenerator::CompleteGeneration() {
  for (const auto& [k, cities] : ctx_.Structure.CityAccordingCapital) {
    const TribesEnum tribe = ctx_.Structure.PlayersTribes.at(static_cast<std::size_t>(k));
    for (const Tile& c : cities) PrepareNativeClimateZoneForCity(c, tribe);
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
