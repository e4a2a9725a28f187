#pragma once
// The cloud banks of the loading transition: soft layered puffs in a tall picture, opaque at its
// outer side and billowing at its inner edge, one for the front of a bank and a greyer one behind.
#include "Canvas.h"

namespace Torvane::GameIcons {

enum class CloudLayer { Front, Back };

// The bank that closes from the left side of the screen: its billowing edge on the right. The
// right-hand bank is its mirror.
Canvas DrawCloudBank(int width, int height, CloudLayer layer);
Canvas Mirrored(const Canvas& c);

}  // namespace Torvane::GameIcons
