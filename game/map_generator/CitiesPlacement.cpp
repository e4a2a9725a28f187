/*
 * Chooses the sites of capitals and then of neutral cities by random draws from grids of allowed
 * tiles. A grid starts fully blocked, gets the tiles at a permitted distance from the map edge
 * freed, loses the raid spots, and loses a square around each chosen site to keep sites apart.
 * Capitals must come first: neutral cities keep their distance from them and use the ground tiles
 * computed while placing them.
 */
#include "map_generator/CitiesPlacement.h"

#include "app_base/RandomGenerator.h"
#include "map_generator/CitiesPlacementException.h"
#include "map_generator/PlaceUtils.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using Core::RandomGenerator;

namespace {
bool DrawFrom(const FreeTiles& grid, CommonsEntity::CoreGame::Tile& out) {
  const auto list = grid.GetFreeTileList(0);
  // An empty grid makes no draw and leaves out unchanged.
  if (list.empty()) return false;
  out = list[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(list.size())))];
  return true;
}
}  // namespace

void CitiesPlacement::Create() {
  if (!PlaceCapitals()) throw CitiesPlacementException("Can't place capitals");
  PlaceNeutralCities();
}

void CitiesPlacement::BlockSquare(FreeTiles& grid, const Tile& centre, std::int32_t radius) const {
  grid.SetBlockForList(PlaceUtils::GetSurroundTiles(centre, ctx_.Params.MapWidth, ctx_.Params.MapHeight, radius, true));
}

bool CitiesPlacement::PlaceCapitals() {
  std::vector<Tile> capitals;
  for (std::int32_t attempt = 0; attempt < MaxPlaceCapitalsAttempt; ++attempt) {
    if (TryPlaceCapitals(capitals)) {
      // The map gets positions only from a complete attempt; a failed one leaves nothing in it.
      ctx_.Map.CapitalPositions.insert(ctx_.Map.CapitalPositions.end(), capitals.begin(), capitals.end());
      return true;
    }
  }
  return false;
}

bool CitiesPlacement::TryPlaceCapitals(std::vector<Tile>& capitals) {
  const auto& p = ctx_.Params;
  capitals.clear();
  FreeTiles ground, coast;
  ground.Prepare(p.MapWidth, p.MapHeight, false);
  coast.Prepare(p.MapWidth, p.MapHeight, false);
  auto inWindow = [&](const Tile& t) {
    const std::int32_t d = ctx_.DistanceToEdge(t);
    // Both limits are included: with 3 and 8, distances 3 and 8 pass while 2 and 9 do not.
    return p.MinimumDistanceBetweenCapitalsAndEdge <= d && d <= p.MaximumDistanceBetweenCapitalsAndEdge;
  };
  for (Continent& c : ctx_.Structure.Continents) {
    // PlaceNeutralCities reads these ground tiles later without computing them itself.
    c.CalcuateGroundTiles();
    for (const Tile& t : c.GroundTiles) {
      if (inWindow(t)) ground.SetValue(t, true);
    }
    for (const Tile& t : c.CostTiles) {
      if (inWindow(t)) coast.SetValue(t, true);
    }
  }
  // Must follow the filling above, which would free these tiles again.
  for (const Tile& t : ctx_.Map.RaidsSpotTiles) {
    ground.SetBlocked(t);
    coast.SetBlocked(t);
  }
  for (std::int32_t slot = 0; slot < p.PlayersCount; ++slot) {
    Tile pos;
    // Ground is used only once no coast tile is left. Both grids are then blocked around the site,
    // since the next capital may come from either.
    if (!DrawFrom(coast, pos) && !DrawFrom(ground, pos)) return false;
    capitals.push_back(pos);
    BlockSquare(ground, pos, p.MinimumDistanceBetweenCapitals);
    BlockSquare(coast, pos, p.MinimumDistanceBetweenCapitals);
  }
  return true;
}

void CitiesPlacement::PlaceNeutralCities() {
  const auto& p = ctx_.Params;
  FreeTiles grid;
  grid.Prepare(p.MapWidth, p.MapHeight, false);
  auto freeInWindow = [&](const CommonsEntity::CoreGame::TileSet& set) {
    for (const Tile& t : set) {
      const std::int32_t d = ctx_.DistanceToEdge(t);
      if (p.MinimumDistanceBetweenCitiesAndEdge <= d && d <= p.MaximumDistanceBetweenCitiesAndEdge) grid.SetValue(t, true);
    }
  };
  for (const Continent& c : ctx_.Structure.Continents) freeInWindow(c.GroundTiles);
  for (const Island& i : ctx_.Structure.Islands) freeInWindow(i.Tileset);
  for (const Tile& c : ctx_.Map.CapitalPositions) BlockSquare(grid, c, p.MinimumDistanceBetweenCities);
  for (const Tile& t : ctx_.Map.RaidsSpotTiles) grid.SetBlocked(t);

  std::int32_t skipped = 0;
  Tile site;
  while (DrawFrom(grid, site)) {
    bool skip = false;
    // Once the skips are used up, the first test ends the condition and no number is drawn. With a
    // probability of 25, draws 0 to 24 skip the site.
    if (skipped < p.MaximumSkipCities && RandomGenerator::GetRandom(100) < p.SkipCitiesProbability) {
      skip = true;
      ++skipped;
    }
    if (!skip) ctx_.Map.CityPositions.push_back(site);
    // A skipped site is blocked like a used one, leaving a gap in the spread of cities. It is also
    // what ends the loop, as each round takes tiles out of the grid.
    BlockSquare(grid, site, p.MinimumDistanceBetweenCities);
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
