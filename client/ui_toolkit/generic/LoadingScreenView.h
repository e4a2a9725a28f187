/*
 * Declares a loading screen bound to the Views facade itself rather than to a data record, with a
 * spinner that Update turns each frame.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "data_keepers/Holder.h"
#include "platform/Component.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Generic {

namespace T = Torvane::Platform::Templates;
using Torvane::Core::View::ViewModel;

class LoadingScreenView final : public Bind::BindableMono<std::shared_ptr<Torvane::Core::View::Views>> {
 public:
  Torvane::Platform::UI::Label* Caption = nullptr;
  // May be null, in which case Update returns without turning anything.
  Torvane::Platform::UI::RectTransform* Spinner = nullptr;
  // Degrees per second of unscaled time.
  float TurnSpeed = 180;
  // Subtracts TurnSpeed times the frame's unscaled time from the z angle, so at 180 a full turn
  // takes two seconds.
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override {
    Require(Caption, "Caption", out);
    Require(Spinner, "Spinner", out);
  }
  ViewModel SampleModel() const override;
};

}  // namespace Common::Quarn::Generic
