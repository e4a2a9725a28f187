#pragma once
// The scratch state the generation stages of one map share: land masses, the placement grid,
// the neutral cities of each capital and the players' tribes.
#include <cstdint>
#include <map>
#include <vector>

#include "map_generator/FreeTiles.h"
#include "model/enums/TribesEnum.h"
#include "model/state/TileSet.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

// A land mass: its tiles in growth order.
struct Surfaces {
  CommonsEntity::CoreGame::TileSet Tileset;
};

struct Continent : Surfaces {
  // Land tiles with a neighbour of another terrain when the continent was grown.
  CommonsEntity::CoreGame::TileSet CostTiles;
  // Tiles sunk into a lake; they stay in Tileset.
  CommonsEntity::CoreGame::TileSet LakeTiles;
  // Tileset without LakeTiles, as last recomputed.
  CommonsEntity::CoreGame::TileSet GroundTiles;

  void CalcuateGroundTiles() { GroundTiles = CommonsEntity::CoreGame::TileSet::Substruct(Tileset, LakeTiles); }
};

struct Island : Surfaces {};

struct MapStructure {
  std::vector<Continent> Continents;
  std::vector<Island> Islands;
  MapGeneratorLogic::FreeTiles FreeTiles;
  // Capital index -> the neutral cities assigned to that capital, in assignment order.
  std::map<std::int32_t, std::vector<CommonsEntity::CoreGame::Tile>> CityAccordingCapital;
  std::vector<CommonsEntity::CoreGame::TribesEnum> PlayersTribes;

  void Reset() {
    CityAccordingCapital.clear();
    Islands.clear();
    Continents.clear();
  }
  void PreparePlayers(std::int32_t count) {
    PlayersTribes.assign(static_cast<std::size_t>(count < 0 ? 0 : count),
                         CommonsEntity::CoreGame::TribesEnum::Europeans);
  }
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
