#pragma once
#include <string>

#include "platform_ui/Graphic.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Platform::UI {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture: a sprite tinted by the colour, optionally filled only in part.
class Image : public Graphic {
 public:
  ImageType Type = ImageType::Simple;
  FillMethod Fill = FillMethod::Horizontal;
  bool PreserveAspect = false;
  // A material by name ("" for none).
  std::string Material;

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The sprite's size is the preferred size.
  float PreferredSize(Axis axis) const override;

 private:
  SpriteRef sprite_;
  float fillAmount_ = 1;
};

}  // namespace Torvane::Platform::UI
