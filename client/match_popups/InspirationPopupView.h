#pragma once
// The inspiration offer of the tech tree: a technology for coins once a round.
#include <string>
#include <vector>

#include "map_scene/MapCommonRenderer.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_INSPIRATION_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, description) \
  L(Platform::UI::Button, purchaseButton) \
  L(Platform::UI::Label, purchaseButtonText) \
  L(Platform::UI::Button, closeButton) \
  L(Platform::UI::Button, singleCloseButton) \
  L(Platform::Templates::Optional<Platform::UI::Image>, coinIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, isInspirationAvaliableIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, purchaseButtonObscureImage)
// The inspiration offer; its model is always true.
class InspirationPopupView final : public Common::Quarn::Bind::BindableMono<bool> {
 public:
  InspirationPopupView();
  ~InspirationPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_INSPIRATION_POPUP_VIEW_LINKS)
  Platform::Color blockColor{0.95f, 0.35f, 0.3f, 1};
  Platform::Color inspirationAvaliableIcon{0.85f, 0.6f, 0.15f, 1};
  Platform::Color inspirationUnavaliableIcon{0.35f, 0.38f, 0.46f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }
  bool IsInspirationAvaliable() const { return isInspirationAvaliable; }
  int RequiredCoins() const { return requiredCoinsNumber; }

 protected:
  void OnBind() override;

 private:
  bool isInspirationAvaliable = false;
  int currentPlayerCoinsNumber = 0;
  int requiredCoinsNumber = 0;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(InspirationPopupViewData, InspirationPopupView, TORVANE_INSPIRATION_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.InspirationPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
