#pragma once
// What the two marker controllers share: the live view on a tile, the number of live markers.
#include <algorithm>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

using Markers = TileMap<Platform::ObjectRef<Platform::SceneObject>>;

// The view of the live marker on a tile, or null.
template <class V>
V* ViewAt(const Markers& markers, const Tile& tile) {
  auto it = markers.find(tile);
  Platform::SceneObject* o = it == markers.end() ? nullptr : LiveObject(it->second);
  return o == nullptr ? nullptr : o->GetComponent<V>();
}

inline int LiveCount(const Markers& markers) {
  return static_cast<int>(std::count_if(markers.begin(), markers.end(), [](const auto& e) { return LiveObject(e.second) != nullptr; }));
}

}  // namespace Torvane::Quarn::Game::MapRender
