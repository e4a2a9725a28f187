/*
 * Keeps the menu's top bar in step with the player's profile and opens screens from its buttons.
 * OnBind ties currencies, rating, login state and notification marks to their holders, then wires
 * the clicks if there is a Views to show screens in. Each rating change also runs
 * RefreshExperienceProgress, which works out the rank's bar and place. The pulse animations
 * started from outside are kept in animationSequences until they finish or OnUnbind completes
 * them.
 */
#include "menus/TopBarController.h"

#include "menus/MenuContext.h"
#include <algorithm>
#include <optional>
#include <stdexcept>
#include "app/Log.h"
#include "match_popups/RankReachedPopupView.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform_ui/Image.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/Settings.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::View::Common {

using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

// The bar's model is the Views object itself, through which its buttons open screens.
ViewModel TopBarController::SampleModel() const { return Menus::MenuContext::CurrentViews(); }

Platform::Transform* TopBarController::GetExperienceTransform() const {
  return experienceButton != nullptr ? &experienceButton->GetTransform() : nullptr;
}

void TopBarController::OnBind() {
  // The latest bar bound becomes the active one; OnUnbind takes the mark back.
  activeInstance = this;
  Core::View::Views* views = Model().get();
  const auto* services = Menus::MenuContext::Current();
  auto* profile = services != nullptr ? services->Profile : nullptr;
  auto* menu = services != nullptr ? services->Menu : nullptr;
  // The leaderboards and the rank's information are screens still to come in some builds.
  rankInfo = true;
  if (services != nullptr) {
    // The button is hidden altogether when the build has no leaderboards screen.
    if (leaderboardsButton != nullptr) leaderboardsButton->Object().SetActive(services->Has(ViewType::Menu_LeaderboardsScreen));
    // The rank's button shows the rating either way; without its information it is not pressed.
    rankInfo = services->Has(ViewType::Popup_PlayerRankInfoPopup);
  }
  if (profile != nullptr) {
    BindHolderEventNotify(&profile->Logined, [this](auto&, const bool& logined, const bool&) {
      // Needs both a login and the rank popup, which is why rankInfo is settled before this
      // handler is bound.
      if (experienceButton != nullptr) experienceButton->Interactable = logined && rankInfo;
    });
    BindHolderEventNotify(&profile->EloRating, [this](auto&, const std::int32_t& rating, const std::int32_t&) {
      if (experienceValue != nullptr) experienceValue->SetText(std::to_string(rating));
      RefreshExperienceProgress();
    });
    BindText(&profile->Gems, gemsValue);
    BindText(&profile->Gold, goldsValue);
    BindText(&profile->Hammers, hammersValue);
  }
  if (services != nullptr && services->Login != nullptr) BindBindable(services->Login, networkStatusView);
  if (menu != nullptr) {
    BindHolderEventNotify(&menu->IsHallOfFameNotificationShow, [this](auto&, const bool& shown, const bool&) {
      if (hallOfFameNotification != nullptr) hallOfFameNotification->SetActive(shown);
    });
    BindHolderEventNotify(&menu->IsCommunityNotificationShow, [this](auto&, const bool& shown, const bool&) {
      if (communityNotification != nullptr) communityNotification->SetActive(shown);
    });
  }
  // Without views the values above still update; only the button clicks stay unwired.
  if (views == nullptr) return;
  // The settings screen's model is the player's options the game gave (else its default model).
  auto* settings = services != nullptr ? services->Settings : nullptr;
  BindClick(settingsButton, [views, settings] {
    // A second press while the screen is up is ignored, so it is not shown twice.
    if (views->IsShown(ViewType::Menu_SettingsScreen)) return;
    views->Show(ViewType::Menu_SettingsScreen, settings != nullptr ? ViewModel::Value(settings) : nullptr, ViewLayer::Main, true);
  });
  BindClick(leaderboardsButton, [views, menu] {
    if (views->IsShown(ViewType::Menu_LeaderboardsScreen)) return;
    // Opening the screen counts as seeing the news: clearing the flag makes the handler bound
    // above hide the mark.
    if (menu != nullptr) menu->IsHallOfFameNotificationShow.Set(false);
    views->Show(ViewType::Menu_LeaderboardsScreen, nullptr, ViewLayer::Main, true);
  });
  BindClick(experienceButton, [views, menu] {
    views->Show(ViewType::Popup_PlayerRankInfoPopup, ViewModel::Value(menu), ViewLayer::Popups, false);
  });
  BindClick(communityButton, [views, menu, services] {
    // Unlike the screens' buttons, this one gives way to whichever popup is already shown.
    if (views->IsShownPopup()) return;
    if (menu != nullptr) menu->IsCommunityNotificationShow.Set(false);
    views->Show(ViewType::Popup_HelpPopup, ViewModel::Value(services != nullptr ? services->Presets : nullptr), ViewLayer::Popups,
                false);
  });
}

void TopBarController::OnUnbind() {
  // Killed with completion, so a pulse cut short still reaches its last step and leaves the button
  // at scale 1 instead of part-way.
  for (auto& sequence : animationSequences) sequence->Kill(true);
  animationSequences.clear();
  // Another bar may have been bound in the meantime; its mark must not be wiped.
  if (activeInstance == this) activeInstance = nullptr;
}

// Grows the target to maximum, shrinks it to minimum, then returns it to scale 1, with a pause
// after each of the two moves. One loop takes twice the duration plus twice the interval: 0.2 and
// 0.1 seconds make 0.6.
void TopBarController::ShowScaleAnimation(Platform::Transform* target, float minimum, float maximum, float duration, float interval,
                                          int loops) {
  if (target == nullptr) return;
  namespace Tw = Platform::Tweening;
  auto sequence = Host().System<Tw::TweenManager>().NewSequence();
  sequence->Append(Tw::Tweens::ScaleTo(*target, Platform::Vector3{maximum, maximum, 1}, duration))
      .AppendInterval(interval)
      .Append(Tw::Tweens::ScaleTo(*target, Platform::Vector3{minimum, minimum, 1}, duration))
      .AppendInterval(interval)
      // A step of no length, not a callback: completing the sequence applies it too.
      .Append(Tw::Tweens::ScaleTo(*target, Platform::Vector3{1, 1, 1}, 0));
  sequence->SetLoops(loops);
  sequence->SetLink(Object());
  // Finished pulses are let go as new ones come.
  std::erase_if(animationSequences, [](const auto& s) { return s->IsComplete(); });
  // Kept so that OnUnbind can complete whatever is still running.
  animationSequences.push_back(std::move(sequence));
}

void TopBarController::Pulse(Platform::UI::Button* button) {
  // One loop without pauses, so the whole pulse lasts twice scaleMaxDuration.
  if (button != nullptr) ShowScaleAnimation(&button->GetTransform(), scaleMinValue, scaleMaxValue, scaleMaxDuration, 0, 1);
}

void TopBarController::ShowGoldAnimation() { Pulse(goldsButton); }
void TopBarController::ShowHammerAnimation() { Pulse(hammersButton); }
void TopBarController::ShowGemAnimation() { Pulse(gemsButton); }
void TopBarController::ShowExperienceAnimation() { Pulse(experienceButton); }

// Fills the bar with the rating's progress through its current rank and writes the player's place.
// It runs inside the rating's change handler, so missing services or settings end it quietly, with
// the old display kept.
void TopBarController::RefreshExperienceProgress() {
  const auto* services = Menus::MenuContext::Current();
  if (services == nullptr || services->Presets == nullptr || services->Profile == nullptr) return;
  const auto meta = services->Presets->MetaGameSettings.Get();
  // No rank table (or one with no rank in it): nothing to show.
  if (meta == nullptr || meta->Ranks == nullptr || meta->Ranks->Ranks.empty()) return;
  // Left empty when CurrentRank throws, so the failure ends in a warning below and does not escape
  // into the code that changed the rating.
  std::optional<Meta::Rules::RankPlace> rank;
  try {
    rank = Popups::RankReachedPopupView::CurrentRank(services->Profile, services->Presets);
  } catch (const std::exception&) {
  }
  if (!rank) {
    Core::Log::Warn("No currentRank and place");
    return;
  }
  if (const auto& settings = rank->RankSettings; settings != nullptr && experienceProgress != nullptr) {
    // For a rank from 1000 to 1200, a rating of 1050 gives 50 / 200, a bar filled to 0.25. Ratings
    // outside the rank are clamped to an empty or full bar, and a rank whose maximum is not above
    // its start shows full.
    const float span = static_cast<float>(settings->ExperienceMax - settings->Experience);
    const float done = static_cast<float>(services->Profile->EloRating.Get() - settings->Experience);
    experienceProgress->SetFillAmount(span > 0 ? std::clamp(done / span, 0.0f, 1.0f) : 1.0f);
  }
  // Outside the settings check: the place is written even when the rank has no settings to draw a
  // bar from.
  if (rankPlace != nullptr) rankPlace->SetText(std::to_string(rank->Place));
}

TopBarController::TopBarController() = default;
TopBarController::~TopBarController() = default;

}  // namespace Torvane::Quarn::View::Common
