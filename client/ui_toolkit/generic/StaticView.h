#pragma once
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

// A view with nothing to bind: a template that only arranges widgets (a sample page, a frame).
class StaticView final : public Bind::BindableMono<bool> {
 public:
  ViewModel SampleModel() const override { return ViewModel::Value(true); }
};

}  // namespace Common::Quarn::Generic
