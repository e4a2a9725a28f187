#pragma once
// The root of a chapter's content template on the journey page: the chapter's id and its level
// buttons come with the template (one template per chapter); each level view is bound to the
// chapter's id while this view is bound to the journey adapter.
#include <string>
#include <vector>

#include "menus/JourneyLevelView.h"
#include "meta_adapters/JourneyAdapter.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Journey {

#define TORVANE_JOURNEY_CHAPTER_CONTENT_VIEW_LINKS(L)     \
  L(Platform::Templates::Stored<std::string>, chapterId) \
  L(Platform::Templates::ListOf<JourneyLevelView>, levels)
class JourneyChapterContentView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::JourneyAdapter*> {
 public:
  JourneyChapterContentView();
  ~JourneyChapterContentView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_CHAPTER_CONTENT_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The model of chapters shown without an installed journey (tools, checks): an adapter with
  // no profile, under which every level shows locked.
  static Core::Adapters::JourneyAdapter* IdleJourney();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menu::Journey

namespace Torvane::Quarn::View::Menu::Journey::Data {

TORVANE_LINK_RECORD(JourneyChapterContentViewData, JourneyChapterContentView, TORVANE_JOURNEY_CHAPTER_CONTENT_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Journey.JourneyChapterContentViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Journey::Data
