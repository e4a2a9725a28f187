#pragma once
// The choice among the four tribes.
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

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

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(TribeSelectionPopupData, TribeSelectionPopup, TORVANE_TRIBE_SELECTION_POPUP_LINKS,
                    "Torvane.Quarn.View.Popups.TribeSelectionPopupData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
