#pragma once
// Sizes its own rectangle to what the components on its object ask (a label's text, a layout
// group's children): per axis not at all, to the minimum or to the preferred size. The canvas
// updater runs the fitters (outer ones first) before the layout groups of each frame.
#include "platform/Component.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

enum class FitMode { Unconstrained = 0, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode HorizontalFit = FitMode::Unconstrained;
  FitMode VerticalFit = FitMode::Unconstrained;

  void OnEnable() override;
  void OnDisable() override;
  // Sizes the rectangle now: the width first, so that a wrapping text's height follows it.
  void Apply();
};

}  // namespace Torvane::Platform::UI
