/*
 * Keeps a strip of pages and its pagination toggles in step, with page p shown when `content`
 * stands at x = -PageWidth() * p. Toggles, GoToScreen and finished drags all meet in SwitchToggle
 * and SlideTo, and Update then moves the strip frame by frame. `dragging_` has two uses: it marks
 * a drag in progress and it mutes the toggle listeners while code switches toggles itself.
 */
#include "menus/ScreenSwipe.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/Toggle.h"

namespace Torvane::Quarn::View {

namespace UI = Platform::UI;

void ScreenSwipe::GoToScreen(MenuScreen screen) {
  // Screen value 3 is page 2; value 0 would give -1 and is refused below.
  const int page = static_cast<int>(screen) - 1;
  if (page < 0 || page >= static_cast<int>(pages.size())) return;
  SwitchToggle(page);
  // Called directly so that the move does not depend on the page having a toggle whose listener
  // starts it.
  SlideTo(page);
}

UI::RectTransform* ScreenSwipe::GetScreen(MenuScreen screen) const {
  const int page = static_cast<int>(screen) - 1;
  return page >= 0 && page < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(page)] : nullptr;
}

float ScreenSwipe::PageWidth() const {
  const auto* rect = Object().GetComponent<UI::RectTransform>();
  return rect != nullptr ? rect->Size().x : 0;
}

float ScreenSwipe::UnitsPerPixel() const {
  const auto* rect = Object().GetComponent<UI::RectTransform>();
  if (rect == nullptr) return 1;
  const auto corners = rect->WorldCorners();
  const float pixels = corners[2].x - corners[0].x;
  // A pager 1080 units wide that covers 540 pixels gives 2, so a 30 pixel drag moves the strip 60
  // units. Without a measurable width, pixels count as units.
  return pixels > 0 ? rect->Size().x / pixels : 1;
}

void ScreenSwipe::LayOut() {
  const float width = PageWidth();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (auto* page = pages[i]) {
      page->SetAnchoredPositionX(width * static_cast<float>(i));
      page->SetSizeDelta({width, page->SizeDelta().y});
    }
  }
}

void ScreenSwipe::Start() {
  if (started_) return;
  started_ = true;
  for (std::size_t i = 0; i < paginationToggles.size(); ++i) {
    auto* toggle = paginationToggles[i];
    if (toggle == nullptr) continue;
    // Switched off before the listener is added, so this reset never reaches OnToggle.
    toggle->SetIsOn(false);
    const int page = static_cast<int>(i);
    toggleKeys_.push_back(toggle->OnValueChanged.AddListener([this, page](bool on) { OnToggle(page, on); }));
  }
  JumpToStart();
}

void ScreenSwipe::JumpToStart() {
  LayOut();
  // The lower bound of 0 keeps the clamp's range valid for an empty page list. With five pages a
  // `startingScreen` of 7 becomes 4.
  const int last = std::max(0, static_cast<int>(pages.size()) - 1);
  currentScreen = std::clamp(startingScreen, 0, last);
  sliding_ = false;
  if (content != nullptr) content->SetAnchoredPositionX(-PageWidth() * static_cast<float>(currentScreen));
  // Switching the toggle on would start a slide: the jump is already there.
  dragging_ = true;
  SwitchToggle(currentScreen);
  dragging_ = false;
  onScreenChanged.Invoke(currentScreen);
}

// The page's toggle on, the others off; the current one cannot be pressed.
void ScreenSwipe::SwitchToggle(int page) {
  for (std::size_t i = 0; i < paginationToggles.size(); ++i) {
    auto* toggle = paginationToggles[i];
    if (toggle == nullptr) continue;
    const bool current = static_cast<int>(i) == page;
    toggle->Interactable = !current;
    if (!current) toggle->SetIsOn(false);
  }
  if (page >= 0 && page < static_cast<int>(paginationToggles.size()) && paginationToggles[static_cast<std::size_t>(page)] != nullptr) {
    paginationToggles[static_cast<std::size_t>(page)]->SetIsOn(true);
  }
}

void ScreenSwipe::OnToggle(int page, bool on) {
  if (!on || dragging_) return;
  SwitchToggle(page);
  SlideTo(page);
}

void ScreenSwipe::SlideTo(int page) {
  // The target becomes current at once, so CurrentMenuScreen already names it while the strip is
  // still moving.
  currentScreen = page;
  if (content == nullptr) {
    onScreenChanged.Invoke(currentScreen);
    return;
  }
  sliding_ = true;
  slideFrom_ = content->AnchoredPosition().x;
  slideTime_ = 0;
}

void ScreenSwipe::Update() {
  if (!sliding_ || dragging_ || content == nullptr) return;
  slideTime_ += Host().DeltaTime();
  const float t = std::min(1.0f, slideTime_ / kSlideSeconds);
  // Cubic ease-out, fast first and slow at the end: halfway through the time, t = 0.5 gives 1 -
  // 0.125 = 0.875 of the distance.
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  // Worked out anew each frame, so a change of the pager's width during a slide still ends on the
  // page.
  const float target = -PageWidth() * static_cast<float>(currentScreen);
  content->SetAnchoredPositionX(slideFrom_ + (target - slideFrom_) * eased);
  if (t < 1) return;
  sliding_ = false;
  onScreenChanged.Invoke(currentScreen);
}

void ScreenSwipe::OnBeginDrag(UI::PointerEventData&) {
  dragging_ = true;
  sliding_ = false;
  dragStart_ = Host().Time();
}

void ScreenSwipe::OnDrag(UI::PointerEventData& data) {
  if (!dragging_ || content == nullptr) return;
  const float width = PageWidth();
  // Five pages of width 1000 give -4000. Raising the count to at least 1 stops the unsigned
  // subtraction from wrapping when there are no pages.
  const float lowest = -width * static_cast<float>(std::max<std::size_t>(pages.size(), 1) - 1);
  const float x = content->AnchoredPosition().x + data.Delta.x * UnitsPerPixel();
  content->SetAnchoredPositionX(std::clamp(x, lowest, 0.0f));
}

void ScreenSwipe::OnEndDrag(UI::PointerEventData& data) {
  if (!dragging_) return;
  const float width = PageWidth();
  const float travel = width > 0 ? (data.Position.x - data.PressPosition.x) * UnitsPerPixel() / width : 0;
  const float seconds = std::max(Host().Time() - dragStart_, 0.001f);
  // Moving -0.2 of a page in 0.25 seconds is 0.8 pages a second and picks the next page; the same
  // travel in 0.5 seconds is 0.4 and does not.
  if (std::abs(travel) >= kSwipeTravel && std::abs(travel) / seconds >= kSwipeSpeed) {
    const int next = currentScreen + (travel < 0 ? 1 : -1);
    if (next >= 0 && next < static_cast<int>(pages.size())) {
      currentScreen = next;
      onScreenChanged.Invoke(currentScreen);
    }
  }
  // Still counted as the swipe: switching the toggle on must not start a second slide.
  SwitchToggle(currentScreen);
  dragging_ = false;
  // Runs whether or not the page changed, so a drag that chose nothing eases back from where it
  // was released.
  SlideTo(currentScreen);
}

}  // namespace Torvane::Quarn::View
