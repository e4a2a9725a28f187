#pragma once
// A rectangular grid indexed first by column (X), then by row (Y). The elements are kept in
// one vector, column after column: element (X, Y) is MapTile[X * height + Y].
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Map {

template <class T>
class TwoDimArray {
 public:
  std::vector<T> MapTile;
  std::int32_t width = 0;
  std::int32_t height = 0;

  virtual ~TwoDimArray() = default;

  // A new grid of that size filled with T's default value.
  virtual void Init(std::int32_t w, std::int32_t h) {
    if (w < 0 || h < 0) throw std::out_of_range("Index was outside the bounds of the array.");
    MapTile.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), T{});
    width = w;
    height = h;
  }
  T& Get(std::int32_t x, std::int32_t y) { return MapTile[IndexOf(x, y)]; }
  const T& Get(std::int32_t x, std::int32_t y) const { return MapTile[IndexOf(x, y)]; }
  virtual const T& Get(const ::Torvane::CommonsEntity::CoreGame::Tile& tile) const { return Get(tile.X, tile.Y); }
  void Set(std::int32_t x, std::int32_t y, T value) { MapTile[IndexOf(x, y)] = std::move(value); }
  void Set(const ::Torvane::CommonsEntity::CoreGame::Tile& tile, T value) { Set(tile.X, tile.Y, std::move(value)); }
  std::int32_t CellsCount() const { return width * height; }

  // Empty when the element list fits the size (width x height elements, neither negative);
  // otherwise what is wrong, naming the member.
  std::string ShapeError() const {
    if (width < 0 || height < 0) {
      return "MapTile cannot fit width " + std::to_string(width) + " and height " + std::to_string(height) +
             ": sizes must not be negative";
    }
    const auto expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (MapTile.size() == expected) return {};
    return "MapTile holds " + std::to_string(MapTile.size()) + " elements where width " + std::to_string(width) +
           " x height " + std::to_string(height) + " needs " + std::to_string(expected);
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("MapTile", &TwoDimArray::MapTile);
    v.Field("width", &TwoDimArray::width);
    v.Field("height", &TwoDimArray::height);
  }

 protected:
  // Out of the grid (or past an element list shorter than the grid) fails like an array access
  // out of bounds.
  std::size_t IndexOf(std::int32_t x, std::int32_t y) const {
    const std::size_t i = static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y);
    if (x < 0 || y < 0 || x >= width || y >= height || i >= MapTile.size()) {
      throw std::out_of_range("Index was outside the bounds of the array.");
    }
    return i;
  }
};

}  // namespace Torvane::CommonsEntity::Map
