/*
 * Places the collection's item views in a grid and sizes the scroll area around them. Each add or
 * remove goes through the base adapter first and then lays out the whole grid again, so positions
 * depend only on the order of the holder's children.
 */
#include "menus/DeckUnitsListView.h"

#include <stdexcept>

#include "platform/Transform.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Menu::Deck {

Platform::SceneObject& DeckUnitsListView::GetItemObject(UnitTypeEnum unit) const {
  auto* view = ViewOf(unit);
  if (view == nullptr) throw std::out_of_range("view for unit not found");
  return view->Object();
}

void DeckUnitsListView::OnAdd(const UnitTypeEnum& unit, int index) {
  ObsListAdapter::OnAdd(unit, index);
  Relayout();
}

void DeckUnitsListView::OnRemove(const UnitTypeEnum& unit, int index) {
  ObsListAdapter::OnRemove(unit, index);
  Relayout();
}

void DeckUnitsListView::Relayout() {
  if (Holder == nullptr) return;
  int shown = 0;
  for (int i = 0; i < Holder->ChildCount(); ++i) {
    auto& child = Holder->GetChild(i).Object();
    auto* rect = child.GetComponent<Platform::UI::RectTransform>();
    // Inactive children take no slot, so the grid closes up around them.
    if (rect == nullptr || !child.ActiveSelf()) continue;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    // Y runs downwards as negative. With 7 columns of 156 by 222, the item at index 9 stands in
    // column 2, row 1, at (312, -222). `columns` divides here, so it must not be zero.
    rect->SetAnchoredPosition({static_cast<float>(shown % columns) * cellSize.x, -static_cast<float>(shown / columns) * cellSize.y});
    ++shown;
  }
  auto* holder = Holder->Object().GetComponent<Platform::UI::RectTransform>();
  if (holder == nullptr) return;
  // Rounds up to whole rows: 9 items give (9 + 6) / 7 = 2 rows, 444 high, and none give 0.
  const float height = static_cast<float>((shown + columns - 1) / columns) * cellSize.y;
  holder->SetSizeWithCurrentAnchors(Platform::UI::Axis::Vertical, height);
  auto* parent = Holder->Parent();
  auto* content = parent != nullptr ? parent->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
  // The holder's negative offset counts as the space above it: at y -500 with height 444 and
  // margin 24 the content becomes 968 high.
  if (content != nullptr) content->SetSizeWithCurrentAnchors(Platform::UI::Axis::Vertical, -holder->AnchoredPosition().y + height + bottomMargin);
}

DeckUnitsListView::DeckUnitsListView() = default;
DeckUnitsListView::~DeckUnitsListView() = default;

}  // namespace Torvane::Quarn::View::Menu::Deck
