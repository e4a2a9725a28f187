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
