#pragma once
// Base of the drawn UI elements: a colour and whether pointer ray casts hit it. Enabled
// graphics are known to the event system.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform_ui/LayoutSource.h"

namespace Torvane::Platform::UI {

class Canvas;
class RectTransform;

class Graphic : public Component, public LayoutSource {
 public:
  bool RaycastTarget = true;

  void OnEnable() override;
  void OnDisable() override;

  const Platform::Color& GetColor() const { return color_; }
  void SetColor(const Platform::Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // The colour's alpha times the alphas of the enclosing fading groups.
  float EffectiveAlpha() const;

  Canvas* GetCanvas() const;
  RectTransform* Rect() const;
  // Whether a pointer at this screen point hits the element: inside its rectangle and passed
  // by every raycast filter on its object.
  bool HitTest(Vector2 screenPoint) const;

 private:
  Platform::Color color_;
};

}  // namespace Torvane::Platform::UI
