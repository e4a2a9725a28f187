/*
 * Places the context menu over a deck cell or a collection unit and fits it to the entries the
 * menu builder offers. Both Show overloads fetch the entries and a target object and pass them to
 * ShowOver, which sets the width, positions and activates the menu before Rebuild matches entries
 * to the template's views. The target is kept as an object reference, so scrolling can move the
 * menu along with it.
 */
#include "menus/DeckItemMenuListView.h"

#include "menus/DeckViewController.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"

namespace Torvane::Quarn::View::Menu::Deck {

using Platform::UI::Axis;
using Platform::UI::RectTransform;

void DeckItemMenuListView::OnBind() {
  Hide();
  if (scrollRect == nullptr) return;
  Platform::ObjectRef<Platform::UI::ScrollRect> scroll(scrollRect);
  const auto key = scrollRect->OnValueChanged.AddListener([this](const Platform::Vector2&) { FollowTarget(); });
  // The scroll rect is held through an object reference, so unbinding after its destruction finds
  // null and skips the removal.
  AddUnbind([scroll, key] {
    if (auto* s = scroll.Get()) s->OnValueChanged.RemoveListener(key);
  });
}

void DeckItemMenuListView::Show(UnitTypeEnum unit) {
  Core::Adapters::DeckAdapter* deck = Model();
  if (deck == nullptr || deckViewController == nullptr) return;
  ShowOver(deck->MenuBuilder.GetUnitsListMenuElements(unit), deckViewController->GetItemObject(unit), true);
}

void DeckItemMenuListView::Show(DeckCellType cell) {
  Core::Adapters::DeckAdapter* deck = Model();
  if (deck == nullptr || deckViewController == nullptr) return;
  ShowOver(deck->MenuBuilder.GetDeckCellMenuElements(cell), deckViewController->GetDeckCellObject(cell), false);
}

void DeckItemMenuListView::ShowOver(const std::shared_ptr<Core::Adapters::DeckItemMenuBuilder::Entries>& entries,
                                    Platform::SceneObject& target, bool masked) {
  // An empty list also closes a menu left open from an earlier target, so no empty frame shows.
  if (entries->Count() == 0) {
    Hide();
    return;
  }
  entries_ = entries;
  if (menuMask != nullptr) menuMask->SetEnabled(masked);
  auto* targetRect = target.GetComponent<RectTransform>();
  currentTargetTransform = Platform::ObjectRef<RectTransform>(targetRect);
  auto* menuRect = menuList != nullptr ? menuList->GetComponent<RectTransform>() : nullptr;
  if (menuRect != nullptr && targetRect != nullptr) menuRect->SetSizeWithCurrentAnchors(Axis::Horizontal, targetRect->GetRect().width);
  FollowTarget();
  if (menuList != nullptr) menuList->SetActive(true);
  isMenuShow = true;
  Rebuild(*entries);
}

void DeckItemMenuListView::Rebuild(const Core::Adapters::DeckItemMenuBuilder::Entries& entries) {
  float height = 0;
  for (auto* view : items) {
    if (view == nullptr) continue;
    // Each view takes the first entry of its own type, so the order of the views decides the order
    // shown, not that of the entries.
    std::shared_ptr<Core::Adapters::DeckMenuItem> entry;
    for (int i = 0; i < entries.Count() && !entry; ++i) {
      if (entries[i]->GetDeckItemMenuType() == view->GetDeckItemMenuType()) entry = entries[i];
    }
    view->Object().SetActive(entry != nullptr);
    if (entry == nullptr) {
      // Unbound as well as hidden, so the view keeps no action of an earlier entry.
      view->Unbind();
      continue;
    }
    view->Bind(entry);
    const auto* rect = view->GetItemObjectTransform();
    // Each shown entry adds its height plus one spacing: two entries 40 high with spacing 4 and
    // padding 6 at both ends give 2 * 44 + 12 = 100.
    height += (rect != nullptr ? rect->GetRect().height : 0) + (fastAxisLayoutGroup != nullptr ? fastAxisLayoutGroup->GetSpacingValue() : 0);
  }
  if (fastAxisLayoutGroup == nullptr || menuList == nullptr) return;
  height += fastAxisLayoutGroup->GetTopPadding() + fastAxisLayoutGroup->GetBottomPadding();
  if (auto* menuRect = menuList->GetComponent<RectTransform>()) menuRect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
  fastAxisLayoutGroup->Rebuild();
}

void DeckItemMenuListView::FollowTarget() {
  if (menuList == nullptr) return;
  // The menu's centre on the element's centre, whatever the element's pivot.
  if (auto* target = currentTargetTransform.Get()) {
    // Corners 0 and 2 are diagonal, so half their sum is the centre: (0, 0) and (148, 214) give
    // (74, 107).
    const auto corners = target->WorldCorners();
    menuList->GetTransform().SetPosition((corners[0] + corners[2]) * 0.5f);
  }
}

void DeckItemMenuListView::Hide() {
  isMenuShow = false;
  if (menuList != nullptr) menuList->SetActive(false);
}

std::vector<DeckMenuItemView*> DeckItemMenuListView::ShownItems() const {
  std::vector<DeckMenuItemView*> shown;
  // Hide leaves the entry views' own active flags as they were, so the menu's flag has to be
  // checked first.
  if (!isMenuShow) return shown;
  for (auto* view : items) {
    if (view != nullptr && view->Object().ActiveSelf()) shown.push_back(view);
  }
  return shown;
}

DeckItemMenuListView::DeckItemMenuListView() = default;
DeckItemMenuListView::~DeckItemMenuListView() = default;

}  // namespace Torvane::Quarn::View::Menu::Deck
