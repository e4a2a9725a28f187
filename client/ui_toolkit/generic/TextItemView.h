/*
 * Shows one string in one label, as a row of text; binding copies the model into the label, and
 * the model is the plain string itself, not a shared pointer.
 */
#pragma once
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

// The link list is the one place that names the label and its type: TORVANE_VIEW_LINKS makes the
// Text member from it.
#define TORVANE_TEXT_ITEM_VIEW_LINKS(L) \
  L(Torvane::Platform::UI::Label, Text)
class TextItemView final : public Bind::BindableMono<std::string> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TEXT_ITEM_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  ViewModel SampleModel() const override { return ViewModel::Value(std::string("Row")); }

 protected:
  void OnBind() override {
    // Without a linked label the bind does nothing.
    if (Text != nullptr) Text->SetText(Model());
  }
};

}  // namespace Common::Quarn::Generic
