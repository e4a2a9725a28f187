#pragma once
// The Lands page's own pictures, written as <out>/menu/<name>.png: the chest slots' chests (bare,
// their metal by kind), their backgrounds by state and the opening chest's timer, and the PvP
// button's icons (two or four players, an invitation) and backgrounds (normal, notified).
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace Torvane::GameIcons {

// The pixel sizes the page shows its slots and its PvP button at: their backgrounds are drawn
// at those sizes, so that their rounded corners keep their shape.
inline constexpr int kChestSlotWidth = 150, kChestSlotHeight = 130;
inline constexpr int kPvpButtonWidth = 300, kPvpButtonHeight = 110;

// A button's background of `w` x `h` pixels in colour `hex`: a dark rim, the colour shading from
// light to deep, a bevel along the upper edge and a faint gloss (the popups' header bands too).
Canvas Panel(int w, int h, std::uint32_t hex);

struct LandsPicture {
  std::string name;
  Canvas picture;
};
// Every picture of the page: the symbols at `size` pixels square, the backgrounds at their
// buttons' sizes.
std::vector<LandsPicture> DrawLandsPictures(int size);

}  // namespace Torvane::GameIcons
