/*
 * Declares a message that hides itself: the model is a shared string, a label shows it, and a
 * routine waits Seconds before hiding the view. The enable, disable, bind and unbind hooks start
 * and stop that routine together, through the one id they share.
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
#include "platform_templates/ViewLinks.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Generic {

namespace T = Torvane::Platform::Templates;
using Torvane::Core::View::ViewModel;

#define TORVANE_TOAST_VIEW_LINKS(L)     \
  L(Torvane::Platform::UI::Label, Text)
class ToastView final : public Bind::BindableMono<std::shared_ptr<std::string>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TOAST_VIEW_LINKS)
  float Seconds = 2.5f;
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  ViewModel SampleModel() const override { return ViewModel(std::make_shared<std::string>("Game saved")); }

  // The timer starts when the bound view is active (the pool binds before it activates).
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Torvane::Platform::Routine HideLater();
  // The id of the waiting routine, 0 when none waits. Start tests it for 0, so bind followed by
  // enable gives one timer; whatever ends the routine must set it back to 0.
  Torvane::Platform::RoutineId timer_ = 0;
};

}  // namespace Common::Quarn::Generic
