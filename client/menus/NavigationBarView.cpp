/*
 * Ties each main menu tab to its page and keeps the tab's look in step with its toggle. A toggle
 * change recolours the tab and writes isSelected; the handler bound to that holder then changes
 * the width, icon, label and sound. The bar gives the tabs their pages and holds the shared
 * activeInstance pointer while bound, so that effects can ask it for the lands and deck positions
 * or pulse those tabs.
 */
#include "menus/NavigationBarView.h"

#include "menus/MenuContext.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/ShopAdapter.h"
#include "platform/Transform.h"
#include "ui_toolkit/ISounds.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/Toggle.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"

namespace Torvane::Quarn::View::Menu::MainMenu {

using Core::Adapters::MenuScreen;

void NavigationBarItemView::OnBind() {
  // Bound before the toggle is read, so that the Set(true) at the end of OnBind for a toggle
  // already on also goes through OnSelectionChanged.
  BindHolderEvent(&isSelected, [this](auto&, const bool& now, const bool& before) { OnSelectionChanged(now, before); });
  if (item != nullptr) {
    BindToggle(item, [this](bool on) {
      if (background != nullptr) background->SetColor(on ? activeSelectionBack.Get() : inActiveSelectionBack.Get());
      isSelected.Set(on);
    });
  }
  if (label != nullptr) label->Object().SetActive(false);
  if (badge != nullptr) badge->SetActive(false);
  // Comes after the badge is hidden: BindBadge may turn it on at once, and hiding it later would
  // undo that.
  BindBadge();
  if (background != nullptr) background->SetColor(inActiveSelectionBack.Get());
  if (item != nullptr && item->IsOn()) {
    if (background != nullptr) background->SetColor(activeSelectionBack.Get());
    isSelected.Set(true);
  }
}

// The shop's tab shows its badge while the shop says there is something new; the deck's while
// a unit can be upgraded, once the deck has been introduced. Other tabs have none.
void NavigationBarItemView::BindBadge() {
  auto* services = Menus::MenuContext::Current();
  if (badge == nullptr || services == nullptr) return;
  if (Model() == MenuScreen::Shop && services->Shop != nullptr) {
    // The value is a number, not a flag: 0 hides the badge, 1 or 3 shows it.
    BindHolderEventNotify<int>(&services->Shop->ShopBadgeEnabled,
                               [this](auto&, const int& now, const int&) { badge->SetActive(now > 0); });
  } else if (Model() == MenuScreen::Deck && services->Deck != nullptr) {
    auto* deck = services->Deck;
    auto* profile = services->Profile;
    // Captures by value because the event handler keeps a copy after BindBadge has returned; deck
    // and profile are plain pointers and must outlive the binding. Without a profile the badge
    // stays off and the deck is not asked.
    const auto evaluate = [this, deck, profile] {
      const bool introduced =
          profile != nullptr && profile->CompletedTutorial.Contains(CommonsEntity::MetaGame::Tutorial::TutorialType::DeckIntro);
      badge->SetActive(introduced && deck->IsCanUpgradeUnitPresent());
    };
    // Run once by hand, since the event below only tells of later changes.
    evaluate();
    BindEnumEvent(deck->DeckEvent, [evaluate](const Core::Adapters::DeckEventType& type, const std::any&) {
      if (type == Core::Adapters::DeckEventType::CanUpgradeUnitsListUpdated ||
          type == Core::Adapters::DeckEventType::CanUpgradeUnitsListItemChanged)
        evaluate();
    });
  }
}

// A pooled tab comes back unselected: its width, icon and label as in the template.
void NavigationBarItemView::OnUnbind() {
  // Undone by the same step that applied it, and only for a selected tab: the width is divided on
  // the way back, so a tab that was never widened would shrink.
  if (isSelected.Get()) OnSelectionChanged(false, true);
  isSelected.Set(false);
}

// Works on the current size and position, not on stored originals, so selecting and deselecting
// must alternate. With a multiplier of 1.5 a width of 100 becomes 150 and then 100 again; two
// selections in a row would make it 225. The multiplier must not be zero, as deselecting divides
// by it.
void NavigationBarItemView::OnSelectionChanged(bool now, bool before) {
  if (now == before) return;
  if (auto* rect = Object().GetComponent<Platform::UI::RectTransform>()) {
    const auto size = rect->SizeDelta();
    rect->SetSizeDelta({now ? size.x * itemWidthMultiplier : size.x / itemWidthMultiplier, size.y});
  }
  if (icon != nullptr) icon->SetAnchoredPositionY(icon->AnchoredPosition().y + (now ? iconYPositionMovingValue : -iconYPositionMovingValue));
  if (label != nullptr) label->Object().SetActive(now);
  // After the width is set, so that the row is laid out with the new size.
  if (itemsGroup != nullptr) itemsGroup->Rebuild();
  // Deselecting ends here, so a switch from one tab to another plays one sound, not two.
  if (!now) return;
  if (const auto* services = Menus::MenuContext::Current(); services != nullptr && services->Sounds != nullptr)
    services->Sounds->PlaySound(Core::Audio::SoundType::MenuSwoosh);
}

NavigationBarItemView::NavigationBarItemView() = default;
NavigationBarItemView::~NavigationBarItemView() = default;

Core::View::ViewModel NavigationBarView::SampleModel() const {
  // Static because the view model carries only a pointer to it.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void NavigationBarView::OnBind() {
  activeInstance = this;
  // The field names differ from the pages: tribes is the shop's tab, champs the deck's and
  // multiplayer the lobby's.
  BindBindable(MenuScreen::Shop, tribes);
  BindBindable(MenuScreen::Deck, champs);
  BindBindable(MenuScreen::Land, lands);
  BindBindable(MenuScreen::Journey, journey);
  BindBindable(MenuScreen::Lobby, multiplayer);
}

void NavigationBarView::OnUnbind() {
  // Cleared only by its owner: if another bar was bound in the meantime, that one stays active.
  if (activeInstance == this) activeInstance = nullptr;
}

Platform::Vector3 NavigationBarView::GetLandsTargetPosition() const {
  // Without the tab the result is the zero vector, which a caller can't tell from a real position
  // there.
  return lands != nullptr ? lands->GetTransform().Position() : Platform::Vector3{};
}

Platform::Vector3 NavigationBarView::GetDeckTargetPosition() const {
  return champs != nullptr ? champs->GetTransform().Position() : Platform::Vector3{};
}

void NavigationBarView::RebuildLayoutGroup() {
  if (fastAxisLayoutGroup != nullptr) fastAxisLayoutGroup->Rebuild();
}

void NavigationBarView::PulseTab(NavigationBarItemView* tab) {
  if (tab == nullptr) return;
  namespace Tw = Platform::Tweening;
  auto& target = tab->GetTransform();
  auto sequence = Host().System<Tw::TweenManager>().NewSequence();
  // The steps run one after the other. With the defaults the tab goes to 2 in 0.5 s and back in
  // 0.5 s, one second per loop; the end scale is a fixed 1, not the scale it had before.
  sequence->Append(Tw::Tweens::ScaleTo(target, scaleUpValue, scaleUpTime)).Append(Tw::Tweens::ScaleTo(target, 1.0f, scaleDownTime));
  sequence->SetEase(ease);
  sequence->SetLoops(loops);
  sequence->SetLink(tab->Object());
}

void NavigationBarView::ShowLandsButtonAnimation() { PulseTab(lands); }
void NavigationBarView::ShowDeckButtonAnimation() { PulseTab(champs); }

NavigationBarView::NavigationBarView() = default;
NavigationBarView::~NavigationBarView() = default;

}  // namespace Torvane::Quarn::View::Menu::MainMenu
