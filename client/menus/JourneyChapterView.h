#pragma once
// A chapter's panel on the journey page: its name and, under `content`, the chapter's own
// content template ("Templates/UI/Menu/Journey/Contents/<chapter id>") made at each bind and
// bound to the journey adapter; the panel takes the content's height.
#include <memory>
#include <string>
#include <vector>

#include "menus/JourneyChapterContentView.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Journey {

// One chapter of the page's list: the chapter's id (which names its content template) and
// "Chapter " with its place in the sorted chapter ids.
struct JourneyChapterViewData {
  std::string TemplateName;
  std::string Title;
};

#define TORVANE_JOURNEY_CHAPTER_VIEW_LINKS(L) \
  L(Platform::UI::Label, label)               \
  L(Platform::UI::RectTransform, content)
class JourneyChapterView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyChapterViewData>> {
 public:
  JourneyChapterView();
  ~JourneyChapterView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_CHAPTER_VIEW_LINKS)

  // The content made for the current bind (null before the first).
  JourneyChapterContentView* chapterContent = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The text key of a chapter's name: "Chapter 0" to "Chapter 6" name the seven chapters'
  // names; any other title has none.
  static std::string TitleKey(const std::string& title);
  static std::string ContentTemplate(const std::string& templateName) {
    return "Templates/UI/Menu/Journey/Contents/" + templateName;
  }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void ReleaseContent();
};

}  // namespace Torvane::Quarn::View::Menu::Journey

namespace Torvane::Quarn::View::Menu::Journey::Data {

// Named for the panel: JourneyChapterViewData is the panel's model.
TORVANE_LINK_RECORD(JourneyChapterPanelData, JourneyChapterView, TORVANE_JOURNEY_CHAPTER_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Journey.JourneyChapterPanelData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Journey::Data
