/*
 * Scrolls a column by finger or wheel and shares its drags with the pager above it. The direction
 * is settled once, when a drag begins, and holds until it ends: the pager then gets the begin, the
 * moves and the end of a sideways drag, or none of them. Both the finger and the wheel move the
 * column through ScrollTo, which keeps the offset in range.
 */
#include "menus/ShopColumnScroll.h"

#include <algorithm>
#include <cmath>

#include "menus/ScreenSwipe.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/PointerEventData.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Menu::Shop {

// Worked out afresh at each call, so a content that grew or shrank is respected. Content 900 in a
// viewport of 600 gives 300; content 400 gives 0.
float ShopColumnScroll::Limit() const {
  const auto* viewport = Object().GetComponent<Platform::UI::RectTransform>();
  if (content == nullptr || viewport == nullptr) return 0;
  return std::max(0.0f, content->GetRect().height - viewport->GetRect().height);
}

void ShopColumnScroll::ScrollTo(float y) {
  // The clamp needs its upper bound not below 0, which Limit ensures.
  if (content != nullptr) content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(y, 0.0f, Limit())});
}

float ShopColumnScroll::UnitsPerPixel() const {
  const auto* viewport = Object().GetComponent<Platform::UI::RectTransform>();
  if (viewport == nullptr) return 1;
  // The first two corners are the lower and upper left, so their difference is the height on
  // screen. A viewport of 600 units drawn 1200 pixels high gives 0.5. A height of 0 falls back to
  // 1 and avoids the division.
  const auto corners = viewport->WorldCorners();
  const float pixels = corners[1].y - corners[0].y;
  return pixels > 0 ? viewport->GetRect().height / pixels : 1;
}

ScreenSwipe* ShopColumnScroll::Pager() const {
  // The search starts at the parent. With no pager above, a sideways drag simply does nothing.
  auto* parent = Object().GetTransform().Parent();
  return parent != nullptr ? parent->Object().GetComponentInParent<ScreenSwipe>() : nullptr;
}

void ShopColumnScroll::OnBeginDrag(Platform::UI::PointerEventData& data) {
  const Platform::Vector2 moved = data.Position - data.PressPosition;
  // Measured from the press, not from the last move. A tie counts as vertical.
  sideways_ = std::fabs(moved.x) > std::fabs(moved.y);
  // Later moves are added to this offset and not to the current one: from 100, a finger 80 pixels
  // up at 0.5 units each gives 140.
  startY_ = content != nullptr ? content->AnchoredPosition().y : 0;
  if (!sideways_) return;
  if (auto* pager = Pager()) pager->OnBeginDrag(data);
}

void ShopColumnScroll::OnDrag(Platform::UI::PointerEventData& data) {
  if (sideways_) {
    if (auto* pager = Pager()) pager->OnDrag(data);
    return;
  }
  // The column follows the finger from where it went down: screen points and the content's offset
  // both count upwards, so a finger moving up lifts the column and brings its foot into view.
  ScrollTo(startY_ + (data.Position.y - data.PressPosition.y) * UnitsPerPixel());
}

void ShopColumnScroll::OnEndDrag(Platform::UI::PointerEventData& data) {
  if (!sideways_) return;
  sideways_ = false;
  if (auto* pager = Pager()) pager->OnEndDrag(data);
}

void ShopColumnScroll::OnScroll(Platform::UI::PointerEventData& data) {
  // A positive delta goes towards the top; a delta of -1 moves the column 60 units down at the
  // default step.
  if (content != nullptr) ScrollTo(content->AnchoredPosition().y - data.ScrollDelta.y * wheelStep);
}

}  // namespace Torvane::Quarn::View::Menu::Shop
