/*
 * Runs the bound menu entry's action on a tap and gives the menu list the rectangle it measures
 * for its height.
 */
#include "menus/DeckMenuItemView.h"

#include "platform/SceneObject.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Menu::Deck {

Platform::UI::RectTransform* DeckMenuItemView::GetItemObjectTransform() const {
  return item != nullptr ? item->GetComponent<Platform::UI::RectTransform>() : nullptr;
}

void DeckMenuItemView::OnBind() {
  const auto entry = Model();
  // The captured shared pointer keeps the entry alive as long as the click handler exists.
  BindClick(button, [entry] {
    if (entry && entry->GetAction()) entry->GetAction()();
  });
}

DeckMenuItemView::DeckMenuItemView() = default;
DeckMenuItemView::~DeckMenuItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Deck
