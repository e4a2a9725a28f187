#pragma once
// The land around each capital takes its tribe's terrain, the land around each neutral city the
// terrain of its capital's tribe; a tile belongs to the first zone that reaches it.
#include <cstdint>

#include "map_generator/GenerationContext.h"
#include "model/enums/TribesEnum.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class ClimateZoneGenerator {
 public:
  static constexpr std::int32_t startZoneSolidRadius = 3;

  explicit ClimateZoneGenerator(const GenerationContext& ctx) : ctx_(ctx) {}

  void UpdateClimanteZonForPlayer(std::int32_t playerIndex, CommonsEntity::CoreGame::TribesEnum tribe);
  void PrepareNativeClimateZoneForCity(const CommonsEntity::CoreGame::Tile& city, CommonsEntity::CoreGame::TribesEnum tribe);
  // Zones of every neutral city, capital by capital.
  void CompleteGeneration();

 private:
  GenerationContext ctx_;
  CommonsEntity::CoreGame::TileSet filledTiles_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
