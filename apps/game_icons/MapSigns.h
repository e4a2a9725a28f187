#pragma once
// The signs of the map's tile labels: the icons of a tile's detail row (defence, ranged and area
// attack, melee strikes, movement, vision, water) and their round and square backgrounds. Each
// is a white silhouette with a soft grey edge on a clear ground, so that the label's colour
// tints it.
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace Torvane::GameIcons {

// Every sign as (name, picture), `side` pixels square; the labels name them "map_signs/<name>".
std::vector<std::pair<std::string, Canvas>> DrawMapSigns(int side);

}  // namespace Torvane::GameIcons
