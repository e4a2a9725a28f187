#pragma once
// The main menu's pager: pages side by side in a strip (`content`) that slides sideways inside
// the pager's rectangle, one page a screen. The page table is `pages` in page order (Shop, Deck,
// Lobby, Journey, Land: page index = MenuScreen value - 1); the pagination toggles are the
// navigation bar's tabs in the same order.
//
// When it starts it lays the pages out, switches every toggle off, jumps to `startingScreen`
// with that page's toggle on, and from then on: a toggle switched on slides to its page (unless
// a swipe is in progress); the current page's toggle is not interactable, the others are; a
// quick swipe chooses the neighbouring page in its direction, a slow drag slides back.
// `onScreenChanged` reports the page index when a move has finished (at once for a jump, at the
// end of a slide) and also as soon as a swipe has chosen its page.
#include <vector>

#include "meta_adapters/Menu.h"
#include "platform/Component.h"
#include "menus/MenuRecord.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/EventHandlers.h"
#include "platform_ui/UiEvent.h"

namespace Torvane::Platform::UI {
class RectTransform;
class Toggle;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View {

#define TORVANE_SCREEN_SWIPE_LINKS(L)                             \
  L(Platform::UI::RectTransform, content)                         \
  L(Platform::Templates::ListOf<Platform::UI::RectTransform>, pages) \
  L(Platform::Templates::ListOf<Platform::UI::Toggle>, paginationToggles)
class ScreenSwipe final : public Platform::Component,
                          public Platform::UI::IBeginDragHandler,
                          public Platform::UI::IDragHandler,
                          public Platform::UI::IEndDragHandler {
 public:
  using MenuScreen = Core::Adapters::MenuScreen;
  // A swipe counts when it travels at least this share of a page at this many pages a second.
  static constexpr float kSwipeTravel = 0.05f;
  static constexpr float kSwipeSpeed = 0.5f;
  static constexpr float kSlideSeconds = 0.3f;

  TORVANE_VIEW_LINKS(TORVANE_SCREEN_SWIPE_LINKS)
  int startingScreen = 0;
  int currentScreen = 0;
  Platform::UI::UiEvent<int> onScreenChanged;

  // Slides to the screen's page with its toggle on; nothing for a screen without a page.
  void GoToScreen(MenuScreen screen);
  MenuScreen CurrentMenuScreen() const { return static_cast<MenuScreen>(currentScreen + 1); }
  // The screen's page, or null.
  Platform::UI::RectTransform* GetScreen(MenuScreen screen) const;
  bool IsSliding() const { return sliding_; }
  bool Started() const { return started_; }
  // Jumps to `startingScreen` as at the start (the main menu calls it when shown again).
  void JumpToStart();

  void Start() override;
  void Update() override;
  void OnBeginDrag(Platform::UI::PointerEventData& data) override;
  void OnDrag(Platform::UI::PointerEventData& data) override;
  void OnEndDrag(Platform::UI::PointerEventData& data) override;

 private:
  float PageWidth() const;
  // Canvas units per screen pixel along the pager.
  float UnitsPerPixel() const;
  void LayOut();
  void SwitchToggle(int page);
  void SlideTo(int page);
  void OnToggle(int page, bool on);

  bool started_ = false;
  bool dragging_ = false;
  bool sliding_ = false;
  float dragStart_ = 0;
  float slideFrom_ = 0, slideTime_ = 0;
  std::vector<Platform::UI::UiEvent<bool>::Key> toggleKeys_;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

class ScreenSwipeData : public Platform::Templates::ComponentRecord<ScreenSwipeData, ScreenSwipe> {
 public:
  TORVANE_RECORD_LINKS(ScreenSwipeData, TORVANE_SCREEN_SWIPE_LINKS)
  std::int32_t startingScreen = 0;
  void Apply(ScreenSwipe& s) const { s.startingScreen = startingScreen; }
  void Connect(ScreenSwipe& s, const Platform::Templates::TemplateLinks& l) const { ConnectLinks(s, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("startingScreen", &ScreenSwipeData::startingScreen);
  }
};
TORVANE_RECORD(ScreenSwipeData, Platform::Templates::ComponentData, "Torvane.Quarn.View.ScreenSwipeData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
