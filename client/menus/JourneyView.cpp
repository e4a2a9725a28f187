/*
 * Shows the chapters as a scroll and keeps the player's place in it between visits. OnBind fills
 * the chapter list from the preset settings when it is still empty, binds it to the scroll and
 * raises restoreScroll_. Update waits on that flag until the content has a height, then applies
 * the stored place through SetScrollPos. OnUnbind reads the place back and marks the adapter
 * dirty.
 */
#include "menus/JourneyView.h"

#include <algorithm>

#include "menus/MenuContext.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "model/settings/JourneyGameSettings.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"

namespace Torvane::Quarn::View::Menu::Journey {

Core::View::ViewModel JourneyScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<std::shared_ptr<JourneyChapterViewData>>>());
}

JourneyScrollView::JourneyScrollView() = default;
JourneyScrollView::~JourneyScrollView() = default;

Core::View::ViewModel JourneyView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

std::vector<JourneyChapterViewData> JourneyView::ChapterList(std::vector<std::string> chapterIds) {
  std::sort(chapterIds.begin(), chapterIds.end());
  std::vector<JourneyChapterViewData> list;
  // Counts down without the unsigned index passing below zero, and an empty list skips the loop.
  // The ids b, a, c are sorted to a, b, c and come out as c "Chapter 2", b "Chapter 1", a "Chapter
  // 0".
  for (std::size_t p = chapterIds.size(); p-- > 0;) list.push_back({chapterIds[p], "Chapter " + std::to_string(p)});
  return list;
}

void JourneyView::OnBind() {
  const auto* services = Menus::MenuContext::Current();
  if (chapters->Count() == 0 && services != nullptr && services->Presets != nullptr) {
    if (const auto& settings = services->Presets->JourneySettings.Get()) {
      std::vector<std::string> ids;
      for (const auto& [id, chapter] : settings->Chapters) ids.push_back(id);
      for (auto& chapter : ChapterList(std::move(ids))) chapters->Add(std::make_shared<JourneyChapterViewData>(std::move(chapter)));
    }
  }
  BindBindable(chapters, scrollView);
  restoreScroll_ = true;
}

void JourneyView::OnUnbind() {
  restoreScroll_ = false;
  const auto* services = Menus::MenuContext::Current();
  if (services == nullptr || services->Journey == nullptr || scrollRect == nullptr) return;
  services->Journey->lastScrollPos = scrollRect->NormalizedPosition().y;
  services->Journey->DirtySet();
}

void JourneyView::SetScrollPos(float position) {
  if (scrollRect == nullptr) return;
  // A glide still running would carry the page off the place set next.
  scrollRect->StopMovement();
  scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, position});
}

void JourneyView::BlockScroll(bool block) {
  if (scrollRect != nullptr) scrollRect->SetEnabled(!block);
}

// The place is taken back once the column has laid the panels out (a frame after the bind):
// before that the content has no height to scroll.
void JourneyView::Update() {
  if (!restoreScroll_ || !IsBound() || scrollRect == nullptr || scrollRect->Content == nullptr) return;
  if (scrollRect->Content->Size().y <= 0) return;
  // Cleared before the services are looked up, so the place is applied at most once per bind and
  // later scrolling is left alone.
  restoreScroll_ = false;
  const auto* services = Menus::MenuContext::Current();
  if (services != nullptr && services->Journey != nullptr) SetScrollPos(services->Journey->lastScrollPos);
}

JourneyView::JourneyView() = default;
JourneyView::~JourneyView() = default;

}  // namespace Torvane::Quarn::View::Menu::Journey
