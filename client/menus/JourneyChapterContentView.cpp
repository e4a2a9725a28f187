/*
 * Passes its chapter's id on to the level views listed in the template, so the levels are bound
 * whenever the chapter's content is.
 */
#include "menus/JourneyChapterContentView.h"

namespace Torvane::Quarn::View::Menu::Journey {

Core::Adapters::JourneyAdapter* JourneyChapterContentView::IdleJourney() {
  // One adapter shared by the callers, alive until the program ends.
  static Core::Adapters::JourneyAdapter idle;
  return &idle;
}

Core::View::ViewModel JourneyChapterContentView::SampleModel() const { return Core::View::ViewModel::Value(IdleJourney()); }

void JourneyChapterContentView::OnBind() {
  for (auto* level : levels) BindBindable(chapterId, level);
}

JourneyChapterContentView::JourneyChapterContentView() = default;
JourneyChapterContentView::~JourneyChapterContentView() = default;

}  // namespace Torvane::Quarn::View::Menu::Journey
