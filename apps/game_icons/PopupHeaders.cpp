#include "PopupHeaders.h"

#include <cmath>
#include <cstdint>

#include "LandsPictures.h"
#include "Sketch.h"

namespace Torvane::GameIcons {

namespace {

enum class Emblem { Cog, Crown, Arrow };

// The emblem in a design box of the band's height, centred a little in from the band's left end.
void DrawEmblem(Canvas& band, Emblem emblem) {
  const float h = static_cast<float>(band.h);
  Sketch s(band.w, band.h, h * 0.75f, h / 2, h * 0.8f);
  const Paint light = Shade(kCloth);
  switch (emblem) {
    case Emblem::Cog: {
      // Eight teeth round a wheel with a hole in the middle.
      Points teeth;
      for (int i = 0; i < 32; ++i) {
        const float angle = i * 0.19634954f, r = (i % 4 < 2) ? 44.0f : 33.0f;
        teeth.push_back({r * std::cos(angle), r * std::sin(angle)});
      }
      s.Poly(teeth, light);
      s.Disc(0, 0, 13, Flat(kInk, 0.55f));
      break;
    }
    case Emblem::Crown:
      s.Poly({{-42, 30}, {-46, -26}, {-22, 0}, {0, -38}, {22, 0}, {46, -26}, {42, 30}}, light);
      s.Box(-42, 22, 42, 34, 3, light);
      s.Disc(0, 14, 6, Flat(kRed));
      break;
    case Emblem::Arrow:
      s.Poly({{0, -44}, {38, -4}, {14, -4}, {14, 40}, {-14, 40}, {-14, -4}, {-38, -4}}, light);
      break;
  }
  s.Finish(band);
}

Canvas Band(std::uint32_t hex, Emblem emblem) {
  Canvas band = Panel(kPopupHeaderWidth, kPopupHeaderHeight, hex);
  DrawEmblem(band, emblem);
  return band;
}

}  // namespace

std::vector<PopupPicture> DrawPopupHeaders() {
  std::vector<PopupPicture> out;
  out.push_back({"header_tech", Band(0x5999D9, Emblem::Cog)});
  out.push_back({"header_champion", Band(0xD99926, Emblem::Crown)});
  out.push_back({"header_level_up", Band(0x5DBE5D, Emblem::Arrow)});
  return out;
}

}  // namespace Torvane::GameIcons
