#pragma once
// The capture mode's popup (Popup_DebugControlsUIPopup): six toggles over the match screen, each
// switching one thing the developer may want out of a recording (the playback's camera moves,
// the HUD, the units' health bars, the cities' markers, the territory borders, the move tiles).
// Its model is a snapshot the capture bar makes each time it opens the popup: the six flags (true:
// shown or active) and the bar's six actions. A toggle runs its action, flips its flag and
// recolours the toggles (green on, red off).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match_hud/DebugControlsUIActions.h"
#include "match_popups/PopupRecord.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_DEBUG_CONTROLS_UI_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, backButton)                 \
  L(Platform::UI::Button, cameraTracking)             \
  L(Platform::UI::Button, ui)                         \
  L(Platform::UI::Button, hpBars)                     \
  L(Platform::UI::Button, cityMarkres)                \
  L(Platform::UI::Button, borders)                    \
  L(Platform::UI::Button, unitMoveTiles)
class DebugControlsUIPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<DebugControlsUIActions>> {
 public:
  static constexpr Platform::Color kOn{0, 1, 0, 1};
  static constexpr Platform::Color kOff{1, 0, 0, 1};

  DebugControlsUIPopupView();
  ~DebugControlsUIPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_CONTROLS_UI_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void Recolour();
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(DebugControlsUIPopupViewData, DebugControlsUIPopupView, TORVANE_DEBUG_CONTROLS_UI_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.DebugControlsUIPopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
