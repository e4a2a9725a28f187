#pragma once
// The shop's column inside the main menu's pager: a drag mostly up or down scrolls the column
// with the finger (kept between its top and its foot), a drag mostly sideways goes to the pager, so the pages
// still swipe over the shop; the wheel scrolls the column.
#include <vector>

#include "menus/MenuRecord.h"
#include "platform/Component.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/EventHandlers.h"

namespace Torvane::Platform::UI {
class RectTransform;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View {
class ScreenSwipe;
}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Menu::Shop {

#define TORVANE_SHOP_COLUMN_SCROLL_LINKS(L) L(Platform::UI::RectTransform, content)
class ShopColumnScroll final : public Platform::Component,
                               public Platform::UI::IBeginDragHandler,
                               public Platform::UI::IDragHandler,
                               public Platform::UI::IEndDragHandler,
                               public Platform::UI::IScrollHandler {
 public:
  TORVANE_VIEW_LINKS(TORVANE_SHOP_COLUMN_SCROLL_LINKS)
  // Canvas units per wheel step.
  float wheelStep = 60;

  // The content's height over the viewport's: how far down the column goes (0 when it fits).
  float Limit() const;
  // Sets the column's offset from its top, kept within 0 and Limit.
  void ScrollTo(float y);

  void OnBeginDrag(Platform::UI::PointerEventData& data) override;
  void OnDrag(Platform::UI::PointerEventData& data) override;
  void OnEndDrag(Platform::UI::PointerEventData& data) override;
  void OnScroll(Platform::UI::PointerEventData& data) override;

 private:
  ScreenSwipe* Pager() const;
  // Canvas units of the column per screen point (the canvas is scaled to the screen).
  float UnitsPerPixel() const;
  bool sideways_ = false;
  // The column's offset when the drag began.
  float startY_ = 0;
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

class ShopColumnScrollData : public Platform::Templates::ComponentRecord<ShopColumnScrollData, ShopColumnScroll> {
 public:
  TORVANE_RECORD_LINKS(ShopColumnScrollData, TORVANE_SHOP_COLUMN_SCROLL_LINKS)
  void Connect(ShopColumnScroll& s, const Platform::Templates::TemplateLinks& l) const { ConnectLinks(s, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};
TORVANE_RECORD(ShopColumnScrollData, Platform::Templates::ComponentData, "Torvane.Quarn.View.Menu.Shop.ShopColumnScrollData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
