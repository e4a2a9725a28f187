#pragma once
// The popup of a chest slot: start opening a chest (when no other opens), open a waiting chest
// at once for its full time in gems, open the opening chest now for the rest of its wait, or
// claim an opened chest. Every operation goes to the meta server; the popup shows the answer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match_popups/AnimationPopupBase.h"
#include "menus/ChestContainerView.h"
#include "menus/ChestInfoView.h"
#include "menus/MenuRecord.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::View::Menus {

// The slot's chest and state (the slot view's own holder, shared) and the pool it is in.
struct ChestPopupModel {
  std::shared_ptr<ChestStatusHolder> Status;
  std::shared_ptr<CommonsEntity::RewardContainers::Chest> Chest;
  std::int32_t Slot = 0;
  CommonsEntity::MetaGame::ChestPool* Pool = nullptr;
};

#define TORVANE_CHEST_OPERATIONS_POPUP_VIEW_LINKS(L)                \
  L(Platform::Transform, mainContainer)                             \
  L(Platform::UI::Label, chestLabel)                                \
  L(Platform::UI::Image, chestIcon)                                 \
  L(ChestInfoView, chestInfoView)                                   \
  L(Platform::UI::Button, openChestButton)                          \
  L(Platform::UI::Label, openChestTimeLabel)                        \
  L(Platform::UI::Button, forceOpenChestButton)                     \
  L(Platform::SceneObject, forceOpenCurrencyIcon)                   \
  L(Platform::UI::Label, forceOpenPriceLabel)                       \
  L(Platform::SceneObject, forceOpenFreeLabel)                      \
  L(Platform::UI::Button, speedUpOpenChestButton)                   \
  L(Platform::SceneObject, speedUpOpenCurrencyIcon)                 \
  L(Platform::UI::Label, speedUpOpenPriceLabel)                     \
  L(Platform::SceneObject, speedUpOpenFreeLabel)                    \
  L(Platform::UI::Button, claimRewardButton)                        \
  L(Platform::UI::Button, closeButton)                              \
  L(Platform::SceneObject, anotherOpeningWarningContainer)          \
  L(Platform::SceneObject, remainOpeningTimerContainer)             \
  L(Platform::UI::Label, remainOpeningTimerLabel)
class ChestOperationsPopupView final : public Popups::AnimationPopupBase<std::shared_ptr<ChestPopupModel>> {
 public:
  ChestOperationsPopupView();
  ~ChestOperationsPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_CHEST_OPERATIONS_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  void Refresh();
  void Update() override;

 protected:
  void OnStartBind() override;

 private:
  void Open();
  void SpeedUp();
  void ForceOpen();
  void Claim();
  std::int32_t shownSeconds_ = -1;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(ChestOperationsPopupViewData, ChestOperationsPopupView, TORVANE_CHEST_OPERATIONS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.ChestOperationsPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
