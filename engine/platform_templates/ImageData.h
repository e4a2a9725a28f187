#pragma once
// The stored form of an image: a sprite by name (with its pixel size and nine-slice border, as
// the sprite tables give them; no name: a plain colour rectangle), its colour and fill.
#include <string>

#include "platform_templates/ComponentData.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/UiEnums.h"
#include "platform_ui/Image.h"

namespace Torvane::Platform::Templates {

class ImageData : public ComponentRecord<ImageData, UI::Image> {
 public:
  std::string Sprite;
  StoredVector2 SpriteSize;
  // Left, bottom, right, top.
  std::vector<float> SpriteBorder;
  StoredColor Color;
  UI::ImageType Type = UI::ImageType::Simple;
  UI::FillMethod Fill = UI::FillMethod::Horizontal;
  float FillAmount = 1;
  // Where a fill starts (a FillOrigin value of `Fill`) and, for radial fills, which way it turns.
  int FillOrigin = 0;
  bool FillClockwise = true;
  bool PreserveAspect = false;
  bool RaycastTarget = true;

  void Apply(UI::Image& image) const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Sprite", &ImageData::Sprite);
    v.Field("SpriteSize", &ImageData::SpriteSize);
    v.Field("SpriteBorder", &ImageData::SpriteBorder);
    v.Field("Color", &ImageData::Color);
    v.Field("Type", &ImageData::Type);
    v.Field("Fill", &ImageData::Fill);
    v.Field("FillAmount", &ImageData::FillAmount);
    v.Field("FillOrigin", &ImageData::FillOrigin);
    v.Field("FillClockwise", &ImageData::FillClockwise);
    v.Field("PreserveAspect", &ImageData::PreserveAspect);
    v.Field("RaycastTarget", &ImageData::RaycastTarget);
  }

 private:
  // The sprite handle, made once and shared by every instance.
  mutable UI::SpriteRef sprite_;
};
TORVANE_RECORD(ImageData, ComponentData, "Torvane.Platform.Templates.ImageData", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
