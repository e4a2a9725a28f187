#pragma once
// The popup of the chests won while every slot was full: buy them all for the sum of their
// opening times in gems, or refuse them. The meta server sells or drops them; the profile takes
// its answer, and a bought chest opens in the reward container popup.
#include <cstdint>
#include <string>
#include <vector>

#include "match_popups/AnimationPopupBase.h"
#include "menus/ChestContainerView.h"
#include "menus/MenuRecord.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Core::Adapters {
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Menus {

#define TORVANE_PENDING_CHEST_POPUP_VIEW_LINKS(L)                                    \
  L(Platform::Transform, mainContainer)                                              \
  L(Platform::UI::Button, rejectButton)                                              \
  L(Platform::UI::Button, applyButton)                                               \
  L(Platform::UI::Image, applyButtonImage)                                           \
  L(Platform::UI::Label, gemsCost)                                                   \
  L(Platform::UI::Image, chestView)                                                  \
  L(Platform::SceneObject, notEnoughGemsWarning)                                     \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, avaliable)       \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, notAvaliable)
// Bound to the profile; at least one pending chest is required. One call at a time.
class PendingChestPopupView final : public Popups::AnimationPopupBase<Core::Adapters::Profile*> {
 public:
  PendingChestPopupView();
  ~PendingChestPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PENDING_CHEST_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  std::int32_t Cost() const { return cost_; }

 protected:
  void OnStartBind() override;

 private:
  void Apply();
  void Reject();
  std::int32_t cost_ = 0;
  bool asking_ = false;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(PendingChestPopupViewData, PendingChestPopupView, TORVANE_PENDING_CHEST_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.PendingChestPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
