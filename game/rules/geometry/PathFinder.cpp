#include "rules/geometry/PathFinder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "app_base/RandomGenerator.h"
#include "data_keepers/ValidateCondition.h"
#include "model/state/map/MapData.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
// GetPathTo's mark of a free tile no wave reaches: below every value the walk back looks for.
constexpr std::int32_t kCutOff = -4;
[[noreturn]] void OutOfMap() { throw std::out_of_range("Index was outside the bounds of the array."); }
}  // namespace

PathFinder::PathFinder(const CommonsEntity::Map::MapData& map, const Tile& start, const Tile& dest,
                       Predicate predicateIsBlockedTile)
    : mapData_(&map), start_(start), dest_(dest), predicateIsBlockedTile_(std::move(predicateIsBlockedTile)) {
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(start.X >= 0 && start.Y >= 0, "you must set start tile");
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(dest.X >= 0 && dest.Y >= 0, "you must set destination tile");
}

PathFinder::PathFinder(const CommonsEntity::Map::MapData& map, const Tile& start, Predicate predicateIsBlockedTile)
    : PathFinder(map, start, start, std::move(predicateIsBlockedTile)) {}

std::vector<PathFinder::Tile> PathFinder::GetPathBetweenTiles() {
  CreateWaveMap();
  if (ENABLE_LOG) static_cast<void>(LogWaveMap());
  IterateWaves();
  return GetPathFromWaveMap();
}

void PathFinder::CreateWaveMap() {
  lazyStarted_ = false;  // GetPathTo starts its own waves again
  mapWidth_ = mapData_->Width;
  mapHeight_ = mapData_->Height;
  waveMap_.assign(static_cast<std::size_t>(mapWidth_ > 0 && mapHeight_ > 0 ? mapWidth_ * mapHeight_ : 0), NOT_CHECK_TILE);
  // Row by row, as the predicate has always been asked.
  for (std::int32_t y = 0; y < mapHeight_; ++y) {
    for (std::int32_t x = 0; x < mapWidth_; ++x) {
      if (predicateIsBlockedTile_(Tile(x, y))) WaveAt(x, y) = BLOCKED_TILE;
    }
  }
  if (!IsInMap(start_)) OutOfMap();
  WaveAt(start_.X, start_.Y) = 0;
}

// Breadth first, one layer per step: every tile of value `step` gives its unreached in-map
// neighbours step + 1. The layers are the scans of the whole map that the wave method makes, so
// the values are the same; the search stops once the destination has a value, or when a layer
// reaches nothing new (later scans could not change anything).
void PathFinder::IterateWaves() {
  if (!IsInMap(dest_)) OutOfMap();
  findPath_ = false;
  const std::int32_t cells = mapWidth_ * mapHeight_;
  std::vector<Tile> layer{start_};
  std::vector<Tile> next;
  std::int32_t step = 0;
  do {
    if (step >= cells) break;
    next.clear();
    for (const Tile& t : layer) {
      AroundTilesRules::ForEachAroundTile(t.X, t.Y, 1, 1, mapWidth_, mapHeight_, [&](std::int32_t x, std::int32_t y) {
        std::int32_t& v = WaveAt(x, y);
        if (v == NOT_CHECK_TILE) {
          v = step + 1;
          next.emplace_back(x, y);
        }
      });
    }
    findPath_ = WaveAt(dest_.X, dest_.Y) != NOT_CHECK_TILE;
    ++step;
    layer.swap(next);
  } while (WaveAt(dest_.X, dest_.Y) == NOT_CHECK_TILE && !layer.empty());
}

std::vector<PathFinder::Tile> PathFinder::GetPathFromWaveMap() const {
  if (!findPath_) return {};
  return GetPathFromWaveMap(dest_, WaveAt(dest_.X, dest_.Y));
}

// A blocked destination counts as found by the full search (its value is not NOT_CHECK_TILE),
// so the walk back starts and draws over its ring before it fails; the lazy search does the same.
std::vector<PathFinder::Tile> PathFinder::GetPathFromWaveMap(const Tile& dest, std::int32_t value) const {
  return WalkBack(dest, value, [this](std::int32_t x, std::int32_t y) { return WaveAt(x, y); });
}

template <class ValueAt>
std::vector<PathFinder::Tile> PathFinder::WalkBack(const Tile& dest, std::int32_t value, const ValueAt& valueAt) const {
  std::vector<Tile> path;
  Tile current = dest;
  std::int32_t c = value;
  path.push_back(dest);
  std::array<Tile, 8> candidates;
  while (true) {
    std::int32_t count = 0;
    AroundTilesRules::ForEachAroundTile(current.X, current.Y, 1, 1, mapWidth_, mapHeight_,
                                        [&](std::int32_t x, std::int32_t y) { candidates[static_cast<std::size_t>(count++)] = Tile(x, y); });
    Tile found;
    bool have = false;
    while (count > 0) {
      const std::int32_t i = Core::RandomGenerator::GetRandom(count);
      const Tile taken = candidates[static_cast<std::size_t>(i)];
      for (std::int32_t k = i; k + 1 < count; ++k) candidates[static_cast<std::size_t>(k)] = candidates[static_cast<std::size_t>(k + 1)];
      --count;
      if (valueAt(taken.X, taken.Y) == c - 1) {
        found = taken;
        have = true;
        break;
      }
    }
    if (!have) return {};
    if (c == 1) break;  // the start itself
    path.push_back(found);
    current = found;
    --c;
  }
  // Built from the destination backwards.
  return std::vector<Tile>(path.rbegin(), path.rend());
}

bool PathFinder::IsBlockedOnce(std::int32_t x, std::int32_t y) {
  std::int8_t& known = knownBlocked_[static_cast<std::size_t>(x) * static_cast<std::size_t>(mapHeight_) + static_cast<std::size_t>(y)];
  if (known < 0) known = predicateIsBlockedTile_(Tile(x, y)) ? 1 : 0;
  return known == 1;
}

void PathFinder::StartLazyWaves() {
  if (lazyStarted_) return;
  mapWidth_ = mapData_->Width;
  mapHeight_ = mapData_->Height;
  waveMap_.assign(static_cast<std::size_t>(mapWidth_ > 0 && mapHeight_ > 0 ? mapWidth_ * mapHeight_ : 0), NOT_CHECK_TILE);
  if (!IsInMap(start_)) OutOfMap();
  WaveAt(start_.X, start_.Y) = 0;
  lazyLayer_ = {start_};
  lazyStep_ = 0;
  lazyStarted_ = true;
}

void PathFinder::SpreadLazyWavesTo(const Tile& dest) {
  // The full search's layers: a tile gets step + 1 from the first layer that reaches it unless
  // it is blocked; a blocked tile is marked so that it is asked once.
  // The ring of each layer tile in ring order (columns, then rows), clipped to the map; the tile
  // itself has its value already, so the test for unreached tiles skips it.
  const std::int32_t cells = mapWidth_ * mapHeight_;
  const auto height = static_cast<std::size_t>(mapHeight_);
  std::vector<Tile> next;
  while (WaveAt(dest.X, dest.Y) == NOT_CHECK_TILE && !lazyLayer_.empty() && lazyStep_ < cells) {
    next.clear();
    const std::int32_t value = lazyStep_ + 1;
    for (const Tile& t : lazyLayer_) {
      const std::int32_t x0 = t.X > 0 ? t.X - 1 : 0, x1 = t.X + 1 < mapWidth_ ? t.X + 1 : mapWidth_ - 1;
      const std::int32_t y0 = t.Y > 0 ? t.Y - 1 : 0, y1 = t.Y + 1 < mapHeight_ ? t.Y + 1 : mapHeight_ - 1;
      for (std::int32_t x = x0; x <= x1; ++x) {
        std::int32_t* column = &waveMap_[static_cast<std::size_t>(x) * height];
        for (std::int32_t y = y0; y <= y1; ++y) {
          std::int32_t& v = column[y];
          if (v != NOT_CHECK_TILE) continue;
          if (IsBlockedOnce(x, y)) {
            v = BLOCKED_TILE;
            continue;
          }
          v = value;
          next.emplace_back(x, y);
        }
      }
    }
    ++lazyStep_;
    lazyLayer_.swap(next);
  }
}

namespace {
std::int32_t StraightSteps(const PathFinder::Tile& a, const PathFinder::Tile& b) {
  const std::int32_t dx = a.X > b.X ? a.X - b.X : b.X - a.X;
  const std::int32_t dy = a.Y > b.Y ? a.Y - b.Y : b.Y - a.Y;
  return dx > dy ? dx : dy;
}
}  // namespace

bool PathFinder::SpreadBoundedTo(const Tile& dest, std::int32_t limit) {
  // Every tile that passes lies within `limit` straight steps of both ends.
  const std::int32_t x0 = std::max(0, std::max(start_.X, dest.X) - limit);
  const std::int32_t x1 = std::min(mapWidth_ - 1, std::min(start_.X, dest.X) + limit);
  const std::int32_t y0 = std::max(0, std::max(start_.Y, dest.Y) - limit);
  const std::int32_t y1 = std::min(mapHeight_ - 1, std::min(start_.Y, dest.Y) + limit);
  boxX_ = x0;
  boxY_ = y0;
  boxWidth_ = x1 - x0 + 1;
  boxHeight_ = y1 - y0 + 1;
  const auto height = static_cast<std::size_t>(boxHeight_);
  bounded_.assign(static_cast<std::size_t>(boxWidth_) * height, NOT_CHECK_TILE);
  const auto at = [&](std::int32_t x, std::int32_t y) -> std::int32_t& {
    return bounded_[static_cast<std::size_t>(x - x0) * height + static_cast<std::size_t>(y - y0)];
  };
  boundedQueue_.clear();
  boundedQueue_.push_back(start_);
  at(start_.X, start_.Y) = 0;
  // First-in first-out, so each tile's first count is its least; when `dest` is reached, every
  // tile of a lower count has its count already.
  for (std::size_t next = 0; next < boundedQueue_.size(); ++next) {
    const Tile t = boundedQueue_[next];
    const std::int32_t value = at(t.X, t.Y) + 1;
    const std::int32_t left = limit - value;  // the straight distance a neighbour may still have
    if (left < 0) continue;
    const std::int32_t nx0 = std::max({t.X - 1, x0, dest.X - left}), nx1 = std::min({t.X + 1, x1, dest.X + left});
    const std::int32_t ny0 = std::max({t.Y - 1, y0, dest.Y - left}), ny1 = std::min({t.Y + 1, y1, dest.Y + left});
    for (std::int32_t x = nx0; x <= nx1; ++x) {
      for (std::int32_t y = ny0; y <= ny1; ++y) {
        std::int32_t& v = at(x, y);
        if (v != NOT_CHECK_TILE) continue;
        if (IsBlockedOnce(x, y)) {
          v = BLOCKED_TILE;
          continue;
        }
        v = value;
        if (x == dest.X && y == dest.Y) return true;
        boundedQueue_.emplace_back(x, y);
      }
    }
  }
  return false;
}

std::vector<PathFinder::Tile> PathFinder::GetPathTo(const Tile& dest) {
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(dest.X >= 0 && dest.Y >= 0, "you must set destination tile");
  // One tile: the full search's answer comes from a wave map this finder no longer has.
  if (dest == start_) return PathFinder(*mapData_, start_, dest, predicateIsBlockedTile_).GetPathBetweenTiles();
  mapWidth_ = mapData_->Width;
  mapHeight_ = mapData_->Height;
  if (!IsInMap(start_) || !IsInMap(dest)) OutOfMap();
  knownBlocked_.resize(static_cast<std::size_t>(mapWidth_) * static_cast<std::size_t>(mapHeight_), -1);
  const auto lazyValue = [this](std::int32_t x, std::int32_t y) { return WaveAt(x, y); };
  if (!lazyStarted_ || WaveAt(dest.X, dest.Y) == NOT_CHECK_TILE) {
    // The full waves give a blocked destination its mark whether they reach it or not, and the
    // walk back then draws over its whole ring whatever the values around it.
    if (IsBlockedOnce(dest.X, dest.Y)) {
      return WalkBack(dest, BLOCKED_TILE, [](std::int32_t, std::int32_t) { return NOT_CHECK_TILE; });
    }
    if (SpreadBoundedTo(dest, StraightSteps(start_, dest))) {
      return WalkBack(dest, BoundedAt(dest.X, dest.Y), [this](std::int32_t x, std::int32_t y) { return BoundedAt(x, y); });
    }
    StartLazyWaves();
    SpreadLazyWavesTo(dest);
  }
  std::int32_t& v = WaveAt(dest.X, dest.Y);
  // Not reached although the layers ran out: blocked, or cut off (marked so, for the next ask).
  if (v == NOT_CHECK_TILE) v = IsBlockedOnce(dest.X, dest.Y) ? BLOCKED_TILE : kCutOff;
  if (v == kCutOff) return {};
  return WalkBack(dest, v, lazyValue);
}

std::string PathFinder::LogWaveMap() const {
  std::string text = "   ";
  for (std::int32_t n = 0; n < mapWidth_; ++n) text += " " + std::to_string(n) + " ";
  text += "\n";
  for (std::int32_t y = 0; y < mapHeight_; ++y) {
    text += std::to_string(y) + ": ";
    for (std::int32_t x = 0; x < mapWidth_; ++x) {
      const std::int32_t v = WaveAt(x, y);
      const Tile t(x, y);
      if (v == NOT_CHECK_TILE) {
        text += "N";
      } else if (v == BLOCKED_TILE) {
        text += "B";
      } else if (t == start_) {
        text += "S";
      } else if (t == dest_) {
        text += "F";
      } else {
        text += " " + std::to_string(v);
      }
      text += " ";
    }
    text += "\n";
  }
  return text;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
