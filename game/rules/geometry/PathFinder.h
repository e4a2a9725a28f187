#pragma once
// A shortest eight-way path between two tiles around the tiles a predicate blocks; diagonal
// steps cost the same as straight ones. Among equally short paths one is drawn at random: each
// predecessor is picked from the ring around the current tile with RandomGenerator::GetRandom,
// so the seeded stream of the match being computed decides (see app/MatchRandom.h).
// One finder per search; every GetPathBetweenTiles call rebuilds the wave map and draws anew.
// GetPathTo keeps its waves for the finder's next destination.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Map {
class MapData;
}

namespace Torvane::CoreGameLogic::CoreRules {

class PathFinder {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using Predicate = std::function<bool(const Tile&)>;

  // Wave-map values of a tile the predicate blocks and of a tile not reached yet.
  static constexpr std::int32_t BLOCKED_TILE = -2;
  static constexpr std::int32_t NOT_CHECK_TILE = -1;

  // Fails with std::runtime_error "you must set start tile" for a start with a negative
  // coordinate, then "you must set destination tile" for such a destination. Tiles beyond the
  // map's far edges fail with std::out_of_range when a search runs. The map must outlive the
  // finder.
  PathFinder(const CommonsEntity::Map::MapData& map, const Tile& start, const Tile& dest, Predicate predicateIsBlockedTile);
  // A finder for several destinations from one start (GetPathTo); the same checks of the start.
  PathFinder(const CommonsEntity::Map::MapData& map, const Tile& start, Predicate predicateIsBlockedTile);

  // The path from the first step after the start to the destination; empty when there is none,
  // when the destination is blocked and when start and destination are one tile.
  std::vector<Tile> GetPathBetweenTiles();
  // Runs a full search: true when it finds a non-empty path.
  bool IsHavePathBetweenTiles() { return !GetPathBetweenTiles().empty(); }

  // The answer (and the draws) of GetPathBetweenTiles on a finder made for `dest`, but the
  // waves spread from the start are kept from one call to the next and grow only as far as the
  // destination asked for: a finder asked for many destinations searches once. A destination
  // the waves have not reached yet is first looked for among the tiles that could lie on a path
  // no longer than the straight (eight-way) distance; only when that fails do the waves grow.
  // The predicate is asked for a tile when a search first reaches it, once a tile, not for the
  // whole map, so it must answer the same for the finder's whole life. Fails as the constructor
  // and GetPathBetweenTiles do for a destination with a negative coordinate or beyond the map.
  std::vector<Tile> GetPathTo(const Tile& dest);

  // The wave map as text for a debugger: "N" unreached, "B" blocked, "S" start, "F"
  // destination, else the step number. Built only when ENABLE_LOG is set, and written nowhere.
  std::string LogWaveMap() const;

  bool ENABLE_LOG = false;

 private:
  void CreateWaveMap();
  void IterateWaves();
  std::vector<Tile> GetPathFromWaveMap() const;
  // Walks back from `dest`, whose wave value is `value` (BLOCKED_TILE for a blocked one).
  std::vector<Tile> GetPathFromWaveMap(const Tile& dest, std::int32_t value) const;
  // The walk back over any table of wave values: valueAt(x, y) for an in-map tile.
  template <class ValueAt>
  std::vector<Tile> WalkBack(const Tile& dest, std::int32_t value, const ValueAt& valueAt) const;
  // The predicate's answer for an in-map tile, asked once a tile for the finder's life.
  bool IsBlockedOnce(std::int32_t x, std::int32_t y);
  // A breadth-first search from the start that takes a tile only if its step count plus its
  // straight distance to `dest` stays within `limit`. When a shortest path has at most `limit`
  // steps, every tile of every shortest path passes with its full-wave step count, and no tile
  // gets a count below its full-wave one, so the walk back over these values finds exactly the
  // tiles it finds over the full waves. True when it reaches `dest`.
  bool SpreadBoundedTo(const Tile& dest, std::int32_t limit);
  std::int32_t BoundedAt(std::int32_t x, std::int32_t y) const {
    if (x < boxX_ || y < boxY_ || x >= boxX_ + boxWidth_ || y >= boxY_ + boxHeight_) return NOT_CHECK_TILE;
    return bounded_[static_cast<std::size_t>(x - boxX_) * static_cast<std::size_t>(boxHeight_) + static_cast<std::size_t>(y - boxY_)];
  }
  // GetPathTo's waves: the first use fills the map with NOT_CHECK_TILE and puts the start at 0
  // (std::out_of_range when it is beyond the map); each spread adds layers until `dest` has a
  // value or no layer is left, asking the predicate of each newly reached tile.
  void StartLazyWaves();
  void SpreadLazyWavesTo(const Tile& dest);
  std::int32_t& WaveAt(std::int32_t x, std::int32_t y) {
    return waveMap_[static_cast<std::size_t>(x) * static_cast<std::size_t>(mapHeight_) + static_cast<std::size_t>(y)];
  }
  std::int32_t WaveAt(std::int32_t x, std::int32_t y) const {
    return waveMap_[static_cast<std::size_t>(x) * static_cast<std::size_t>(mapHeight_) + static_cast<std::size_t>(y)];
  }
  bool IsInMap(const Tile& t) const { return t.X >= 0 && t.Y >= 0 && t.X < mapWidth_ && t.Y < mapHeight_; }

  bool findPath_ = false;
  std::int32_t mapHeight_ = 0;
  std::int32_t mapWidth_ = 0;
  // Indexed [x][y]: BLOCKED_TILE, NOT_CHECK_TILE or the number of steps from the start.
  std::vector<std::int32_t> waveMap_;
  // GetPathTo's state: whether its waves were started, the last layer reached and its step.
  bool lazyStarted_ = false;
  std::vector<Tile> lazyLayer_;
  std::int32_t lazyStep_ = 0;
  // Per in-map tile (x * height + y): -1 not asked yet, else whether the predicate blocks it.
  std::vector<std::int8_t> knownBlocked_;
  // The bounded search's values over its box of tiles (column by column) and its queue.
  std::vector<std::int32_t> bounded_;
  std::int32_t boxX_ = 0, boxY_ = 0, boxWidth_ = 0, boxHeight_ = 0;
  std::vector<Tile> boundedQueue_;
  const CommonsEntity::Map::MapData* mapData_;
  Tile start_;
  Tile dest_;
  Predicate predicateIsBlockedTile_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
