/*
 * Makes a symmetric map by copying one half or quarter of the generated map over the others. Sites
 * near a seam are dropped, the part with the most capitals becomes the source and is reduced to
 * one capital, and then sites and cells are copied. Distances are checked last, on the finished
 * layout. Failures throw std::runtime_error, and a late one leaves the map already changed, so the
 * caller has to discard that attempt.
 */
#include "map_generator/FractalMapConverter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "app_base/RandomGenerator.h"
#include "model/state/map/MapQueries.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::Map::FractalMapType;
using CommonsEntity::Map::FractalMapTypeExt;
using Core::RandomGenerator;

namespace {
struct Rect {
  std::int32_t x0, x1, y0, y1;  // ends excluded
  bool Contains(const CommonsEntity::CoreGame::Tile& t) const { return t.X >= x0 && t.X < x1 && t.Y >= y0 && t.Y < y1; }
};

template <class Pred>
void RemoveIf(std::vector<CommonsEntity::CoreGame::Tile>& list, Pred pred) {
  list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

// Removes and returns a random entry, keeping the order of the others; the list must not be empty.
CommonsEntity::CoreGame::Tile TakeAt(std::vector<CommonsEntity::CoreGame::Tile>& list) {
  const auto i = static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(list.size())));
  const auto t = list[i];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  return t;
}
}  // namespace

// Types that are neither halved nor quartered leave the map as it is. An even width puts the seam
// between two columns, so no middle column is left without a partner, and quarters need a square
// because their copies swap or mirror both axes using the width alone.
void FractalMapConverter::Convert() {
  const auto& p = ctx_.Params;
  if (FractalMapTypeExt::IsHalvedMap(p.FractalMap)) {
    if (p.MapWidth % 2 != 0) throw std::runtime_error("Fractal Halved Map must have even width diminsion");
    if (p.PlayersCount != 2) throw std::runtime_error("Fractal Halved Map must have player count equal 2");
    ConvertParts(false);
  } else if (FractalMapTypeExt::IsQuartersMap(p.FractalMap)) {
    if (p.MapWidth % 2 != 0) throw std::runtime_error("Fractal Halved Map must have even width diminsion");
    if (p.MapHeight != p.MapWidth) throw std::runtime_error("Fractal Quarter Map must have same width and height");
    if (p.PlayersCount != 3 && p.PlayersCount != 4) {
      throw std::runtime_error("Fractal Halved Map must have player count 3 or 4");
    }
    ConvertParts(true);
  }
}

// Returns the copies without the source tile: one for halves, three for quarters. With w = 10 and
// h = 8, tile (2, 3) goes to (7, 3) under SymmetryHalves and to (7, 4) under MirrorHalves.
// MirrorQuarters turns it about the centre of a 10 by 10 map to (3, 7), (6, 2) and (7, 6).
std::vector<FractalMapConverter::Tile> FractalMapConverter::GetDestTiles(FractalMapType type, const Tile& t,
                                                                         std::int32_t w, std::int32_t h) {
  switch (type) {
    case FractalMapType::SymmetryHalves:
      return {Tile(w - 1 - t.X, t.Y)};
    case FractalMapType::MirrorHalves:
      return {Tile(w - 1 - t.X, h - 1 - t.Y)};
    case FractalMapType::SymmetryQuarters:
      return {Tile(w - 1 - t.X, w - 1 - t.Y), Tile(w - 1 - t.X, t.Y), Tile(t.X, w - 1 - t.Y)};
    case FractalMapType::MirrorQuarters:
      return {Tile(t.Y, w - 1 - t.X), Tile(w - 1 - t.Y, t.X), Tile(w - 1 - t.X, w - 1 - t.Y)};
    default:
      throw std::runtime_error(FractalMapTypeExt::IsQuartersMap(type) ? "unsupported fractal quarters type"
                                                                      : "unsupported fractal halved type");
  }
}

void FractalMapConverter::ConvertParts(bool quarters) {
  const auto& p = ctx_.Params;
  auto& map = ctx_.Map;
  auto& cities = map.CityPositions;
  auto& capitals = map.CapitalPositions;
  const std::int32_t w = p.MapWidth, h = p.MapHeight, midX = w / 2, midY = h / 2;

  // Sites too close to a seam would stand too close to their own copies.
  auto removeNearSeam = [&](std::vector<Tile>& list, std::int32_t a) {
    RemoveIf(list, [&](const Tile& t) { return midX - a <= t.X && t.X < midX + a; });
    if (quarters) RemoveIf(list, [&](const Tile& t) { return midY - a <= t.Y && t.Y < midY + a; });
  };
  // Half the distance is cleared on each side. For width 16 and distance 5, columns 6 to 9 are
  // emptied; a site in column 5 then has its mirror copy in column 10, just 5 away.
  removeNearSeam(cities, p.MinimumDistanceBetweenCities / 2);
  removeNearSeam(capitals, p.MinimumDistanceBetweenCapitals / 2);

  // The source part: the one with the most capitals, the earliest on a tie.
  std::vector<Rect> parts;
  if (quarters) {
    parts = {{0, midX, 0, midY}, {midX, w, 0, midY}, {0, midX, midY, h}, {midX, w, midY, h}};
  } else {
    parts = {{0, midX, 0, h}, {midX, w, 0, h}};
  }
  std::size_t best = 0;
  // Starting at -1 lets the first part win even when no capital is left anywhere.
  std::int64_t bestCount = -1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto n = std::count_if(capitals.begin(), capitals.end(), [&](const Tile& t) { return parts[i].Contains(t); });
    if (n > bestCount) {
      best = i;
      bestCount = n;
    }
  }
  const Rect src = parts[best];

  RemoveIf(cities, [&](const Tile& t) { return !src.Contains(t); });
  RemoveIf(capitals, [&](const Tile& t) { return !src.Contains(t); });
  // One capital must remain in the source, so that copying yields 2 for halves and 4 for quarters.
  // A random city is promoted if there is none, and surplus capitals become neutral cities.
  if (capitals.empty()) {
    if (cities.empty()) throw std::runtime_error("Can't locate capital after fractal convert");
    capitals.push_back(TakeAt(cities));
  }
  while (capitals.size() > 1) cities.push_back(TakeAt(capitals));

  auto copyList = [&](std::vector<Tile>& list) {
    // The size is fixed before the loop because the list grows inside it; otherwise copies would
    // be copied again without end.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      for (const Tile& d : GetDestTiles(p.FractalMap, list[i], w, h)) list.push_back(d);
    }
  };
  copyList(cities);
  copyList(capitals);

  // Source and target parts do not overlap, so cells can be copied in place without reading one
  // already overwritten.
  for (std::int32_t x = src.x0; x < src.x1; ++x) {
    for (std::int32_t y = src.y0; y < src.y1; ++y) {
      const auto& from = *map.MapCells.Get(x, y);
      for (const Tile& d : GetDestTiles(p.FractalMap, Tile(x, y), w, h)) from.CopyTo(*map.MapCells.Get(d.X, d.Y));
    }
  }

  // A neutral city promoted to capital may stand outside the capitals' edge window or too near
  // its own copies across a seam: such a map is refused, so that the attempt is made again.
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    const std::int32_t edge = ctx_.DistanceToEdge(capitals[i]);
    if (edge < p.MinimumDistanceBetweenCapitalsAndEdge || edge > p.MaximumDistanceBetweenCapitalsAndEdge) {
      throw std::runtime_error("Capital outside its edge window after fractal convert");
    }
    for (std::size_t j = i + 1; j < capitals.size(); ++j) {
      const Tile& a = capitals[i];
      const Tile& b = capitals[j];
      // The larger of the two axis gaps counts as the distance here: (2, 3) and (7, 4) are 5
      // apart.
      if (std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y)) < p.MinimumDistanceBetweenCapitals) {
        throw std::runtime_error("Capitals too close after fractal convert");
      }
    }
  }

  // Three players still use the four-part layout: the last copied capital becomes a neutral city,
  // so its quarter keeps a city on the same site.
  if (quarters && p.PlayersCount == 3 && capitals.size() == 4) {
    cities.push_back(capitals.back());
    capitals.pop_back();
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
