#pragma once
// The choice among the four tribes.
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class Profile;
}
namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Popups {

#define TORVANE_TRIBE_SELECTION_POPUP_LINKS(L) \
  L(Platform::UI::Button, Persians) \
  L(Platform::UI::Button, Nords) \
  L(Platform::UI::Button, Vodoo) \
  L(Platform::UI::Button, Tikka) \
  L(Platform::UI::Button, Back)
// The four tribes: a press chooses the tribe in the profile and closes the popup.
class TribeSelectionPopup final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  TribeSelectionPopup();
  ~TribeSelectionPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_TRIBE_SELECTION_POPUP_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  bool HandleBack() override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups
