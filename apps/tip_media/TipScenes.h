#pragma once
// The tips' pictures and clips: small scenes of the match drawn in the icons' look (shaded flat
// shapes, soft shadows, the icon program's fighters and buildings) on a strip of map tiles.
#include <string>
#include <vector>

#include "../game_icons/Canvas.h"

namespace Torvane::TipMedia {

// The size of every picture and clip frame: the tip card's video surface.
constexpr int Width = 288;
constexpr int Height = 208;
constexpr float FramesPerSecond = 10;

struct Clip {
  std::string name;
  int frames;
  // Draws frame `index` (of `frames`) into a blank canvas.
  void (*draw)(GameIcons::Canvas&, int index, int frames);
};

// The still pictures, "Tutorial/Images/<name>".
struct Picture {
  std::string name;
  void (*draw)(GameIcons::Canvas&);
};

const std::vector<Clip>& Clips();
const std::vector<Picture>& Pictures();

}  // namespace Torvane::TipMedia
