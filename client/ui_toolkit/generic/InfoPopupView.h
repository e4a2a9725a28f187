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
using Torvane::Core::View::InfoPopupData;
using Torvane::Core::View::ViewModel;

class InfoPopupView;
class PopupButtonsList;

// BgBtn: covers the screen behind the card.
#define TORVANE_INFO_POPUP_VIEW_LINKS(L)       \
  L(Torvane::Platform::UI::Label, Title)       \
  L(Torvane::Platform::UI::Label, Description) \
  L(PopupButtonsList, Buttons)                 \
  L(Torvane::Platform::UI::Button, CloseBtn)   \
  L(Torvane::Platform::UI::Button, BgBtn)
class InfoPopupView final : public Bind::BindableMono<std::shared_ptr<InfoPopupData>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_INFO_POPUP_VIEW_LINKS)

  // Closes the popup, closeable or not, and runs no close action.
  bool HandleBack() override;
  // Hides this popup (the instance showing this very model) and runs no action.
  void Close();
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  // The record goes back to its pool (its buttons to theirs): the popup is done with it.
  void OnUnbind() override;

 private:
  // The close and background buttons: the close action, then the default action (back).
  void CloseStep();
};

}  // namespace Common::Quarn::Generic
