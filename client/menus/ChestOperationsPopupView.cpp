/*
 * Runs the popup of one chest slot from its status: binding hooks up the buttons and change
 * events, a refresh picks the buttons, prices and timer for the current status, and the button
 * handlers send requests for the slot. Replies come later, so the handlers hold the shared model,
 * or values taken from it, instead of relying on the popup still being there. A successful
 * speed-up goes on to claim the chest, while a normal or forced opening syncs the answer and
 * closes the popup. Gems are reported as spent after the server has answered Ok.
 */
#include "menus/ChestOperationsPopupView.h"

#include <type_traits>

#include "match_popups/PopupHelpers.h"
#include "menus/ChestIconHolder.h"
#include "menus/ChestRequests.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/Profile.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

namespace W = Api::Wire;
using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

namespace {

// A null link is ignored, so a layout may leave widgets out. A scene object is switched directly
// and a component through the object it sits on; the choice is made at compile time because a type
// needs to support just the call of its own branch.
template <class C>
void Show(C* c, bool shown) {
  if (c == nullptr) return;
  if constexpr (std::is_same_v<C, Platform::SceneObject>) {
    c->SetActive(shown);
  } else {
    c->Object().SetActive(shown);
  }
}

Core::View::IViews* Navigation() { return Core::View::Views::Current(); }

// Hides whichever popup is on top, unlike Claim, which names the popup it hides.
void HideTopmost() {
  if (auto* views = Navigation()) views->HidePopup();
}

// A refused speed-up or force-open: the server's reason, nothing changed.
void ToastRefusal(W::SpeedUpChestOpeningResultEnum result) {
  MenuToast(result == W::SpeedUpChestOpeningResultEnum::NotEnoughGems ? "TXT_NOT_ENOUGH_GEMS" : "TXT_FAILED");
}

}  // namespace

ViewModel ChestOperationsPopupView::SampleModel() const {
  // Static because the model keeps a raw pointer to the pool after this function returns.
  static CommonsEntity::MetaGame::ChestPool pool;
  auto model = std::make_shared<ChestPopupModel>();
  model->Status = std::make_shared<ChestStatusHolder>(ChestViewStatus::ReadyToOpen);
  auto chest = std::make_shared<Chest>();
  chest->Type = ChestType::BattleChest;
  model->Chest = chest;
  model->Pool = &pool;
  return ViewModel(model);
}

void ChestOperationsPopupView::OnStartBind() {
  // Forgets the last countdown. If 90 were still remembered, a newly bound chest with 90 seconds
  // left would not get its label written.
  shownSeconds_ = -1;
  const auto& m = Model();
  const auto type = m->Chest ? m->Chest->Type : ChestType::EmptyChest;
  if (chestLabel != nullptr) {
    // With false a journey chest gets an empty key, like the types that have no name. An empty key
    // clears the label and is not looked up as a text.
    const std::string key = ChestRequests::NameKey(type, false);
    chestLabel->SetText(key.empty() ? std::string() : MenuText(key));
  }
  Popups::SetIcon(chestIcon, InstalledContainerSprite(m->Chest.get()));
  if (chestInfoView != nullptr && m->Chest) BindBindable(std::shared_ptr<CommonsEntity::RewardContainers::RewardContainer>(m->Chest), chestInfoView);
  BindClick(openChestButton, [this] { Open(); });
  BindClick(forceOpenChestButton, [this] { ForceOpen(); });
  BindClick(speedUpOpenChestButton, [this] { SpeedUp(); });
  BindClick(closeButton, [] { HideTopmost(); });
  BindClick(claimRewardButton, [this] { Claim(); });
  if (m->Pool != nullptr) {
    // The handlers ignore the old and new values, since Refresh reads the whole state again.
    BindHolderEvent(&m->Pool->OpeningChestIndex, [this](auto&, const int&, const int&) { Refresh(); });
  }
  if (m->Status) {
    BindHolderEvent(m->Status.get(), [this](auto&, const ChestViewStatus&, const ChestViewStatus&) { Refresh(); });
  }
  // Draws the state at bind time without depending on either event to fire.
  Refresh();
}

// Hides everything first, so a status has to switch on its own parts only and need not know what
// was shown before it. A model lacking its status or chest, or an unlisted status, leaves no
// action button visible.
void ChestOperationsPopupView::Refresh() {
  Show(openChestButton, false);
  Show(forceOpenChestButton, false);
  Show(speedUpOpenChestButton, false);
  Show(claimRewardButton, false);
  Show(anotherOpeningWarningContainer, false);
  Show(remainOpeningTimerContainer, false);
  const auto& m = Model();
  if (!m || !m->Status || !m->Chest) return;
  const auto& chest = *m->Chest;
  // Shared by both paid actions: a cost of 5 shows the currency icon and "5", while a cost of 0
  // hides the icon, empties the label and shows the free mark.
  auto price = [](std::int32_t cost, Platform::SceneObject* icon, Platform::UI::Label* label, Platform::SceneObject* free) {
    Show(icon, cost >= 1);
    Show(free, cost < 1);
    if (label != nullptr) label->SetText(cost >= 1 ? std::to_string(cost) : std::string());
  };
  switch (m->Status->Get()) {
    case ChestViewStatus::Waiting:
      Show(forceOpenChestButton, true);
      // This price takes no clock, unlike the speed-up price, so it need not be redrawn every
      // frame.
      price(ChestSlotRules::GetPriceForForceOpening(chest, ChestRequests::Meta(), ChestRequests::Rewards()), forceOpenCurrencyIcon,
            forceOpenPriceLabel, forceOpenFreeLabel);
      Show(anotherOpeningWarningContainer, true);
      break;
    case ChestViewStatus::ReadyToOpen:
      Show(openChestButton, true);
      if (openChestTimeLabel != nullptr) openChestTimeLabel->SetText(ChestRequests::TimeText(ChestRequests::Rewards().GetChestTimeout(chest.Type)));
      break;
    case ChestViewStatus::Opening: {
      Show(speedUpOpenChestButton, true);
      // Read once, so the price and the countdown of one redraw belong to the same moment.
      const auto now = ChestRequests::Now();
      price(ChestSlotRules::GetPriceForSpeedUpOpening(chest, now, ChestRequests::Meta()), speedUpOpenCurrencyIcon,
            speedUpOpenPriceLabel, speedUpOpenFreeLabel);
      Show(remainOpeningTimerContainer, true);
      const std::int32_t seconds = ChestSlotRules::SecondsLeft(chest, now);
      // Refresh runs on every frame in this state, so the text is rebuilt only when the number
      // changes: frames within 90 leave it alone, and the step to 89 rewrites it.
      if (seconds != shownSeconds_ && remainOpeningTimerLabel != nullptr) remainOpeningTimerLabel->SetText(ChestRequests::TimeText(seconds));
      shownSeconds_ = seconds;
      break;
    }
    case ChestViewStatus::ReadyToClaim:
      Show(claimRewardButton, true);
      break;
    default:
      break;
  }
}

// Opening is the status whose price and timer depend on the clock; changes of status reach Refresh
// through the bound events.
void ChestOperationsPopupView::Update() {
  if (IsBound() && Model() && Model()->Status && Model()->Status->Get() == ChestViewStatus::Opening) Refresh();
}

void ChestOperationsPopupView::Open() {
  auto model = Model();
  // An index of -1 means that no chest is opening; with any other value the request is not sent.
  if (!model || model->Pool == nullptr || model->Pool->OpeningChestIndex.Get() != -1) return;
  ChestRequests::OpenChestInSlot(model->Slot, [model](const W::OpenChestInSlotResponse& reply) {
    // An Ok without a value is handled as a failure, because there is nothing to sync the pool
    // from.
    if (reply.Result != W::ResultChangeCollectionEnum::Ok || !reply.ResultValue) {
      MenuToast("TXT_FAILED");
      return;
    }
    model->Pool->Sync(*reply.ResultValue);
    HideTopmost();
  });
}

void ChestOperationsPopupView::SpeedUp() {
  auto model = Model();
  if (!model || !model->Chest) return;
  // The cost is fixed at the click: the same number is checked against the gems and later reported
  // as spent, even though the wait keeps shrinking.
  const std::int32_t cost = ChestSlotRules::GetPriceForSpeedUpOpening(*model->Chest, ChestRequests::Now(), ChestRequests::Meta());
  // The reply may come after the popup has been destroyed, so it is looked up again through this
  // reference and not through a captured this.
  Platform::ObjectRef<ChestOperationsPopupView> self(this);
  ChestRequests::IfEnoughGems(cost, [self, model, cost] {
    ChestRequests::SpeedUpChestOpening(model->Slot, [self, cost](const W::SpeedUpChestOpeningResponse& reply) {
      // Only an opening the server made is paid for and claimed.
      if (reply.Result != W::SpeedUpChestOpeningResultEnum::Ok) {
        ToastRefusal(reply.Result);
        return;
      }
      ChestRequests::GemsSpent(cost);
      if (auto* popup = self.Get(); popup != nullptr && popup->IsBound()) popup->Claim();
    });
  });
}

void ChestOperationsPopupView::ForceOpen() {
  auto model = Model();
  if (!model || !model->Chest) return;
  const std::int32_t cost = ChestSlotRules::GetPriceForForceOpening(*model->Chest, ChestRequests::Meta(), ChestRequests::Rewards());
  ChestRequests::IfEnoughGems(cost, [model, cost] {
    ChestRequests::SpeedUpChestOpening(model->Slot, [cost](const W::SpeedUpChestOpeningResponse& reply) {
      if (reply.Result != W::SpeedUpChestOpeningResultEnum::Ok) {
        ToastRefusal(reply.Result);
        return;
      }
      ChestRequests::GemsSpent(cost);
      // A reply without data skips the sync but still closes the popup.
      if (auto* profile = ChestRequests::Profile(); profile != nullptr && reply.Data) profile->Sync(reply.Data);
      HideTopmost();
    });
  });
}

void ChestOperationsPopupView::Claim() {
  auto model = Model();
  if (!model) return;
  ChestRequests::ClaimChestInSlot(model->Slot, [model](const W::ClaimChestInSlotResponse& reply) {
    auto* views = Navigation();
    if (reply.Result != W::ClaimChestInSlotResultEnum::Ok) {
      if (views != nullptr) views->Hide(ViewType::Popup_ChestOperationsPopup);
      MenuToast("None");
      return;
    }
    auto* pool = model->Pool != nullptr ? model->Pool : ChestRequests::Pool();
    // Taken before the profile sync at the end, which can replace the pool's chests; the reward
    // popup needs the chest that was just claimed.
    const auto opened = pool != nullptr ? pool->GetChestAtIndex(model->Slot) : Chest::EmptyChest();
    // An empty chest and not null, so code that reads the model's chest still has an object to
    // work on.
    model->Chest = Chest::EmptyChest();
    if (views != nullptr) {
      views->Hide(ViewType::Popup_ChestOperationsPopup);
      views->Show(ViewType::Popup_OpenRewardContainerPopup,
                  ViewModel(std::make_shared<Core::View::OpenRewardContainerData>(opened, std::function<void()>())), ViewLayer::Popups,
                  false);
    }
    if (auto* profile = ChestRequests::Profile(); profile != nullptr && reply.ResultValue) profile->Sync(reply.ResultValue);
  });
}

ChestOperationsPopupView::ChestOperationsPopupView() = default;
ChestOperationsPopupView::~ChestOperationsPopupView() = default;

}  // namespace Torvane::Quarn::View::Menus
