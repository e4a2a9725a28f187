#pragma once
#include <string>
#include <vector>

#include "platform_ui/Graphic.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Platform::UI {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, by method (the values of one method share the numbers 0 to 3).
namespace FillOrigin {
enum Horizontal { Left = 0, Right = 1 };
enum Vertical { Bottom = 0, Top = 1 };
enum Radial90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum Radial180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
enum Radial360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };
}  // namespace FillOrigin

// A picture: a sprite tinted by the colour, optionally filled only in part.
class Image : public Graphic {
 public:
  ImageType Type = ImageType::Simple;
  FillMethod Fill = FillMethod::Horizontal;
  // One of the FillOrigin values of `Fill` (0 to 3; horizontal and vertical fills use 0 and 1).
  int Origin = 0;
  // Radial fills sweep clockwise from the origin, or counter-clockwise.
  bool Clockwise = true;
  bool PreserveAspect = false;
  // A material by name ("" for none).
  std::string Material;

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // The shown part of a filled image as a polygon in the unit square of its rectangle ((0, 0)
  // lower-left, (1, 1) upper-right), star-shaped around its first point: a rectangle for
  // horizontal and vertical fills, a sector around the pivot for radial ones. Empty when
  // nothing shows; the whole square for images that are not filled.
  void FillPolygon(std::vector<Vector2>& out) const;

  // Cross-fades to another sprite over `duration` seconds of game time: meanwhile the old one
  // is CrossFadeFrom and CrossFadeProgress runs from 0 to 1; at 1 only the new one is left.
  // A duration of 0 or less swaps at once.
  void CrossFadeSprite(SpriteRef sprite, float duration);
  const SpriteRef& CrossFadeFrom() const { return fadeFrom_; }
  float CrossFadeProgress() const { return fadeFrom_ != nullptr ? fadeElapsed_ / fadeDuration_ : 1.0f; }

  // The sprite's size is the preferred size.
  float PreferredSize(Axis axis) const override;

  void Update() override;

 private:
  SpriteRef sprite_;
  SpriteRef fadeFrom_;
  float fadeDuration_ = 0;
  float fadeElapsed_ = 0;
  float fillAmount_ = 1;
};

}  // namespace Torvane::Platform::UI
