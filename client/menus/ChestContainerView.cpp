/*
 * Keeps one slot's state in a shared holder and draws the slot from it. UpdateState writes the
 * state and UpdateView reads it, so they run in that order: at bind, when the pool's opening index
 * or the login changes, and each frame while the chest is opening. A press either hands the same
 * holder to the operations popup or sends a claim. The claim's reply comes through a callback,
 * which empties the slot, shows the reward popup and then syncs the profile.
 */
#include "menus/ChestContainerView.h"

#include <stdexcept>

#include "menus/ChestOperationsPopupView.h"
#include "menus/ChestRequests.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/Profile.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

namespace {

// Both overloads skip a null link, so a template without one of the optional parts still works;
// the second switches the object that carries the component.
void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
template <class C>
void Show(C* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}

}  // namespace

bool ChestContainerView::LoggedIn() const {
  auto* profile = ChestRequests::Profile();
  return profile != nullptr && profile->Logined.Get();
}

void ChestContainerView::OnBind() {
  // -1 stands for nothing written yet, so a count of 0 or more is written afresh after a bind.
  shownSeconds_ = -1;
  shownCost_ = -1;
  BindClick(actionButton, [this] { OnAction(); });
  auto* pool = Model().Pool;
  if (pool != nullptr) {
    // The index belongs to the whole pool, so a chest started in another slot changes this one
    // too, for instance its badge.
    BindHolderEvent(&pool->OpeningChestIndex, [this](auto&, const int&, const int&) {
      UpdateState();
      UpdateView();
    });
  }
  if (auto* profile = ChestRequests::Profile()) {
    BindHolderEvent(&profile->Logined, [this](auto&, const bool&, const bool&) {
      UpdateState();
      UpdateView();
    });
  }
  UpdateState();
  UpdateView();
}

void ChestContainerView::UpdateState() {
  const auto& m = Model();
  // A state other than Locked therefore means that both the pool and the chest are set; UpdateView
  // dereferences them on that ground.
  if (m.Pool == nullptr || !m.Chest) {
    status->Set(ChestViewStatus::Locked);
    return;
  }
  status->Set(ChestSlotRules::UpdateState(*m.Pool, m.Index, *m.Chest, ChestRequests::Now()));
}

void ChestContainerView::UpdateView() {
  const ChestViewStatus state = status->Get();
  Show(lockedContainer, state == ChestViewStatus::Locked);
  Show(baseContainer, state != ChestViewStatus::Locked);
  if (state == ChestViewStatus::Locked) return;
  const auto& chest = *Model().Chest;
  const bool empty = chest.Type == ChestType::EmptyChest;
  const bool logged = LoggedIn();
  Show(icon, !empty);
  if (!empty && icon != nullptr) {
    switch (chest.Type) {
      case ChestType::GreatChest:
        icon->SetSprite(greatSprite);
        break;
      case ChestType::ArcaneChest:
        icon->SetSprite(arcaneSprite);
        break;
      case ChestType::BattleChest:
      case ChestType::JourneyChest:
      case ChestType::TutorialChest1:
      case ChestType::TutorialChest2:
        icon->SetSprite(battleSprite);
        break;
      // A new chest kind needs a case above, or drawing it throws. The empty chest never gets
      // here.
      default:
        throw std::invalid_argument("Unsupported chest type");
    }
  }
  Show(emptyLabel, empty);

  // Offline the countdown parts are hidden, while the background below still follows the state
  // alone.
  const bool opening = state == ChestViewStatus::Opening && logged;
  Show(timeLabel, opening);
  Show(timeIcon, opening);
  Show(timerContainer, opening);
  Show(openNowContainer, opening);
  if (opening) {
    const std::int32_t seconds = ChestSlotRules::SecondsLeft(chest, ChestRequests::Now());
    // This runs each frame during the countdown, so the text is set only when the number of whole
    // seconds changes.
    if (seconds != shownSeconds_ && timeLabel != nullptr) timeLabel->SetText(ChestRequests::TimeText(seconds));
    shownSeconds_ = seconds;
    const std::int32_t cost = ChestSlotRules::GetPriceForSpeedUpOpening(chest, ChestRequests::Now(), ChestRequests::Meta());
    if (cost != shownCost_ && openNowCostLabel != nullptr) {
      openNowCostLabel->SetText(std::to_string(cost) + std::string(::Common::Quarn::Utils::ViewsUtils::GetGemSprite()));
    }
    shownCost_ = cost;
    // A cost of 0 hides the label, since there is no price to show.
    Show(openNowCostLabel, cost >= 1);
  } else {
    // Forgetting the last values makes the next countdown write its labels again.
    shownSeconds_ = -1;
    shownCost_ = -1;
  }

  const bool readyToOpen = state == ChestViewStatus::ReadyToOpen && logged;
  Show(openMarkContainer, readyToOpen);
  Show(chestNameLabel, readyToOpen);
  Show(fullOpenTimeLabel, readyToOpen);
  if (state == ChestViewStatus::ReadyToOpen) {
    if (chestNameLabel != nullptr) {
      const std::string key = ChestRequests::NameKey(chest.Type, true);
      chestNameLabel->SetText(key.empty() ? std::string() : MenuText(key));
    }
    if (logged && fullOpenTimeLabel != nullptr) {
      fullOpenTimeLabel->SetText(ChestRequests::TimeText(ChestRequests::Rewards().GetChestTimeout(chest.Type)));
    }
  }
  Show(openLabel, state == ChestViewStatus::ReadyToClaim && logged);
  if (background != nullptr) {
    background->SetSprite(state == ChestViewStatus::Opening        ? openingSprite
                          : state == ChestViewStatus::ReadyToClaim ? claimSprite
                                                                   : waitingSprite);
  }
  // The badge marks a chest that could be started: nothing in the pool is opening (-1) and this
  // slot is not empty.
  Show(badge, Model().Pool->OpeningChestIndex.Get() == -1 && !empty);
}

void ChestContainerView::Update() {
  // Opening is the only state polled; once UpdateState yields another, the slot waits for a bind
  // or a holder event.
  if (!IsBound() || status->Get() != ChestViewStatus::Opening) return;
  UpdateState();
  UpdateView();
}

void ChestContainerView::OnAction() {
  if (!LoggedIn()) {
    MenuToast("TXT_ERROR_UNAVALIABLE_AT_OFFLINE_MODE");
    return;
  }
  const ChestViewStatus state = status->Get();
  if (state == ChestViewStatus::Waiting || state == ChestViewStatus::ReadyToOpen || state == ChestViewStatus::Opening) {
    auto* views = Core::View::Views::Current();
    if (views == nullptr) return;
    auto model = std::make_shared<ChestPopupModel>();
    // Sharing the holder, not a copy of its value, lets the popup follow the slot's later changes.
    model->Status = status;
    model->Chest = Model().Chest;
    model->Slot = Model().Index;
    model->Pool = Model().Pool;
    views->Show(ViewType::Popup_ChestOperationsPopup, ViewModel(model), ViewLayer::Popups, true);
  } else if (state == ChestViewStatus::ReadyToClaim) {
    Claim();
  }
}

void ChestContainerView::Claim() {
  const std::int32_t slot = Model().Index;
  // The view may be gone when the reply arrives, so the callback holds a reference it can test
  // instead of `this`.
  Platform::ObjectRef<ChestContainerView> self(this);
  ChestRequests::ClaimChestInSlot(slot, [self, slot](const Api::Wire::ClaimChestInSlotResponse& reply) {
    if (reply.Result != Api::Wire::ClaimChestInSlotResultEnum::Ok) {
      MenuToast(reply.Result == Api::Wire::ClaimChestInSlotResultEnum::None ? "None" : "Ok");
      return;
    }
    auto* pool = ChestRequests::Pool();
    // Read before the profile is synced below, so that the popup gets the chest as it was held
    // before the reply's state is applied.
    const auto opened = pool != nullptr ? pool->GetChestAtIndex(slot) : Chest::EmptyChest();
    // The view may also have been bound to another slot meanwhile; then it is left as it is.
    if (auto* view = self.Get(); view != nullptr && view->IsBound() && view->Model().Index == slot) {
      auto model = view->Model();
      // Only the copied model gets a new pointer, so the chest object that others may share is not
      // altered.
      model.Chest = Chest::EmptyChest();
      view->Bind(model);
    }
    if (auto* views = Core::View::Views::Current()) {
      views->Show(ViewType::Popup_OpenRewardContainerPopup,
                  ViewModel(std::make_shared<Core::View::OpenRewardContainerData>(opened, std::function<void()>())),
                  ViewLayer::Popups, false);
    }
    if (auto* profile = ChestRequests::Profile(); profile != nullptr && reply.ResultValue) profile->Sync(reply.ResultValue);
  });
}

ChestContainerView::ChestContainerView() = default;
ChestContainerView::~ChestContainerView() = default;

}  // namespace Torvane::Quarn::View::Menus
