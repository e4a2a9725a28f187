/*
 * Runs the choice in two stages held in two scene groups: pick a unit, then claim it. OnBind
 * resets the choice, wires the buttons and starts the countdown, which Tick carries on through the
 * match scheduler. Either pick stores the unit and calls ShowClaim; the claim button then hands
 * the unit to the match and closes the popup. Delayed callbacks share the alive_ flag, which
 * OnUnbind turns false so that late ones do nothing.
 */
#include "match_popups/FirstUnitSelectionPopup.h"

#include "game_icons/IconsHolder.h"
#include "match_client/MatchServices.h"
#include "match_hud/HudView.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "tutorial/ScenarioRecords.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewLayer;
using Core::View::ViewType;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// ---- the first unit ----

void FirstUnitSelectionPopup::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void FirstUnitSelectionPopup::OnBind() {
  selectedAdsUnit = false;
  selectedStartType = UnitTypeEnum::None;
  if (watchButton != nullptr) watchButton->Object().SetActive(true);
  if (transformSelection != nullptr) transformSelection->Object().SetActive(true);
  if (transformClaim != nullptr) transformClaim->Object().SetActive(false);
  BindClick(freeButton, [this] {
    selectedStartType = UnitTypeEnum::Peasant;
    ShowClaim();
  });
  BindClick(watchButton, [this] {
    // Hidden at the first press, so one binding asks for one advertisement at most. The failure
    // callback is empty: the button stays hidden and the free unit remains to be picked.
    watchButton->Object().SetActive(false);
    auto alive = alive_;
    auto success = [this, alive] {
      if (!*alive) return;
      selectedStartType = UnitTypeEnum::Spearman;
      selectedAdsUnit = true;
      ShowClaim();
    };
    if (RewardedAds) {
      RewardedAds(AdsPlacementId, success, [] {});
    }
  });
  BindClick(claimButton, [this] {
    const auto& at = Model()->PopupParameter;
    if (auto* play = LiveMatch()) play->Interaction->SelectFirstUnit(selectedStartType, {at.x, at.y});
    HidePopup(ViewType::Popup_FirstUnitSelectionPopup);
  });
  if (const auto* icons = PopupContext::Icons()) {
    if (freeUnitImage != nullptr) freeUnitImage->SetSprite(icons->GetUnitPortraitIcon(UnitTypeEnum::Peasant));
    if (adsUnitImage != nullptr) adsUnitImage->SetSprite(icons->GetUnitPortraitIcon(UnitTypeEnum::Spearman));
  }
  // A new flag for each binding: a reward arriving late from an earlier one holds that binding's
  // flag, already false, and cannot change this choice.
  alive_ = std::make_shared<bool>(true);
  currentTimer = countDownTimer;
  ticksLeft = countDownTimer;
  SetClickable(freeButton, false);
  Tick();
}

// Lowers the count before showing it: a start of 3 shows (2), then (1), then the bare text with
// the button unlocked, about two seconds after binding.
void FirstUnitSelectionPopup::Tick() {
  --currentTimer;
  std::string text = PopupText("TXT_FREE");
  if (currentTimer > 0) text += "(" + std::to_string(currentTimer) + ")";
  SetText(freeButtonText, text);
  SetClickable(freeButton, currentTimer < 1);
  // A locked button shows at half strength, its colour kept.
  if (auto* image = freeButton != nullptr ? freeButton->Object().GetComponent<Platform::UI::Image>() : nullptr) {
    auto colour = image->GetColor();
    colour.a = currentTimer < 1 ? 1.0f : 0.5f;
    image->SetColor(colour);
  }
  auto* play = PopupContext::Play();
  // The old value is tested before the decrement, so a start of 3 schedules three more ticks; the
  // last finds 0 and ends the chain.
  if (ticksLeft-- <= 0 || play == nullptr || play->Services().Scheduler == nullptr) return;
  auto alive = alive_;
  task_ = play->Services().Scheduler->ScheduleAfterSec([this, alive] {
    if (*alive) Tick();
  }, 1.0f);
}

void FirstUnitSelectionPopup::ShowClaim() {
  auto* source = selectedAdsUnit ? adsUnitImage : freeUnitImage;
  if (claimedImage != nullptr && source != nullptr) {
    claimedImage->SetSprite(source->GetSprite());
    claimedImage->SetColor(source->GetColor());
  }
  if (transformSelection != nullptr) transformSelection->Object().SetActive(false);
  if (transformClaim != nullptr) transformClaim->Object().SetActive(true);
}

void FirstUnitSelectionPopup::OnUnbind() {
  // Pending callbacks hold their own pointers to the flag, so it must be set false before the
  // reset; dropping this pointer alone would leave them reading true.
  if (alive_) *alive_ = false;
  alive_.reset();
  if (task_) {
    if (auto* play = PopupContext::Play(); play != nullptr && play->Services().Scheduler != nullptr) {
      play->Services().Scheduler->Cancel(task_);
    }
    task_.reset();
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
FirstUnitSelectionPopup::FirstUnitSelectionPopup() = default;
FirstUnitSelectionPopup::~FirstUnitSelectionPopup() = default;

}  // namespace Torvane::Quarn::View::Popups
