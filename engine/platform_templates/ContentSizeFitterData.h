/*
 * Stores how a content-size fitter treats each axis; the inherited AddTo adds the fitter to an
 * object and Apply then hands it both modes.
 */
#pragma once
// The stored form of a content-size fitter.
#include "platform_templates/ComponentData.h"
#include "platform_templates/UiEnums.h"
#include "platform_ui/ContentSizeFitter.h"

namespace Torvane::Platform::Templates {

class ContentSizeFitterData : public ComponentRecord<ContentSizeFitterData, UI::ContentSizeFitter> {
 public:
  // Apply writes both modes unconditionally, so a record left at these defaults makes the fitter
  // Unconstrained on both axes, whatever it was constructed with.
  UI::FitMode HorizontalFit = UI::FitMode::Unconstrained;
  UI::FitMode VerticalFit = UI::FitMode::Unconstrained;

  void Apply(UI::ContentSizeFitter& fitter) const {
    fitter.HorizontalFit = HorizontalFit;
    fitter.VerticalFit = VerticalFit;
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("HorizontalFit", &ContentSizeFitterData::HorizontalFit);
    v.Field("VerticalFit", &ContentSizeFitterData::VerticalFit);
  }
};
TORVANE_RECORD(ContentSizeFitterData, ComponentData, "Torvane.Platform.Templates.ContentSizeFitterData",
               "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
