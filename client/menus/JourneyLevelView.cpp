/*
 * Draws one level's button from the journey adapter and the profile's stored result, and opens the
 * level's popups. Binding draws the state once, attaches the two taps and then listens to the
 * profile's journey events, which draw it again. Refresh works out everything from the current
 * data, so it can be called at any time while the view is bound. The chest's focus follows the
 * last refresh, with one more attempt from Update after a bind.
 */
#include "menus/JourneyLevelView.h"

#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menu::Journey {

using CommonsEntity::MetaGame::JournayEventData;
using CommonsEntity::MetaGame::JournayEventType;
using CommonsEntity::MetaGame::JourneyLevelResult;

namespace {

// Switches the component's whole object, children included; a link left empty is skipped.
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}

}  // namespace

Core::View::ViewModel JourneyLevelView::SampleModel() const { return Core::View::ViewModel::Value(std::string("Chapter0")); }

Popups::JourneyLevelIds JourneyLevelView::Ids() const { return {Model(), levelId, index, levelDescriptionKey}; }

void JourneyLevelView::OnBind() {
  // The refresh below cannot focus an animator that is still inactive, so Update is asked to try
  // again.
  focusPending_ = true;
  Refresh();
  // A locked level opens its popup too: it tells what the level needs.
  BindClick(button, [this] {
    auto* services = Menus::MenuContext::Current();
    if (services == nullptr || services->Journey == nullptr) return;
    // The ids are gathered at the tap, not at the bind, so the popup gets the model the view has
    // then.
    services->Journey->OpenLevelInfoPopup(Model(), levelId, Core::View::ViewModel(std::make_shared<Popups::JourneyLevelIds>(Ids())));
  });
  BindClick(chest, [this] {
    if (auto* views = Core::View::Views::Current()) {
      views->Show(Core::View::ViewType::Popup_JourneyRewardPopup, Core::View::ViewModel(std::make_shared<Popups::JourneyLevelIds>(Ids())),
                  Core::View::ViewLayer::Popups, true);
    }
  });
  const auto* services = Menus::MenuContext::Current();
  // Both taps are already attached here; without a profile the level just stays as drawn, with no
  // events to follow.
  if (services == nullptr || services->Profile == nullptr || services->Profile->Journey == nullptr) return;
  BindEnumEvent(services->Profile->Journey->Events, [this](const JournayEventType& type, const JournayEventData& data) {
    // A level opens when the levels it needs are passed: any result of its chapter may open it.
    if (type == JournayEventType::Sync || data.ChapterId == Model()) Refresh();
  });
}

void JourneyLevelView::Refresh() {
  Popups::SetText(label, std::to_string(index));
  const auto* services = Menus::MenuContext::Current();
  const auto* journey = services != nullptr ? services->Journey : nullptr;
  const auto* profile = services != nullptr ? services->Profile : nullptr;
  // With no journey in the profile an empty result stands in, so the reads below need no separate
  // case.
  result = profile != nullptr && profile->Journey != nullptr ? profile->Journey->GetLevelResult(Model(), levelId) : JourneyLevelResult::Empty();
  available = journey != nullptr && journey->profile != nullptr && journey->IsLevelAvailable(Model(), levelId);
  // A level that is not available shows as locked even when its result has stars. The three
  // backgrounds therefore exclude each other.
  const bool finished = available && result->Star > 0;
  Show(activeBackground, available && !finished);
  Show(label, available && !finished);
  Show(finishedBackground, finished);
  Show(blockedBackground, !available);
  Show(iconBlocked, !available);
  Show(iconActive, available);

  const bool unclaimed = result->ClaimedRewardForStars < 3;
  // Claims are counted in stars: with 2 stars won and 1 claimed a reward waits, and the chest is
  // closed and glows; with 2 claimed it is open without a glow; with 3 claimed it is hidden.
  availableToClaim = result->Passed && result->ClaimedRewardForStars < result->Star;
  Show(chest, unclaimed);
  Show(chestImage, unclaimed);
  Show(chestGlow, unclaimed && availableToClaim);
  if (chestImage != nullptr) {
    chestImage->SetSprite(availableToClaim || result->ClaimedRewardForStars == 0 ? chestClosed : chestOpen);
  }
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Stars light from the first: with 2 won, places 0 and 1 are on and place 2 is off.
    if (stars[i] != nullptr) stars[i]->SetSprite(static_cast<std::int32_t>(i) < result->Star ? starOn : starOff);
  }
  Focus();
}

void JourneyLevelView::Focus() {
  if (animator != nullptr && animator->IsActiveAndEnabled()) animator->SetFocused(availableToClaim);
}

void JourneyLevelView::Update() {
  // The flag stays set until the view is bound, so the attempt is not used up early.
  if (!focusPending_ || !IsBound()) return;
  focusPending_ = false;
  Focus();
}

JourneyLevelView::JourneyLevelView() = default;
JourneyLevelView::~JourneyLevelView() = default;

}  // namespace Torvane::Quarn::View::Menu::Journey
