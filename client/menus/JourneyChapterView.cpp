/*
 * Fills a chapter's panel when it is bound: it sets the name, takes the chapter's content view
 * from the view pool and stretches the panel to fit it. The content is bound to the installed
 * journey, or to the idle one when there is none. Content from an earlier bind goes back to the
 * pool first, and unbinding returns it as well, so a panel holds one content view at a time.
 */
#include "menus/JourneyChapterView.h"

#include "data_keepers/ValidateCondition.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "platform/SceneObject.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::Quarn::View::Menu::Journey {

using ::Common::Utils::ValidateCondition;

Core::View::ViewModel JourneyChapterView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<JourneyChapterViewData>(JourneyChapterViewData{"Chapter0", "Chapter 0"}));
}

std::string JourneyChapterView::TitleKey(const std::string& title) {
  constexpr std::string_view prefix = "Chapter ";
  // The title must be the prefix and exactly one more character: "Chapter 3" gives
  // "TXT_JOURNEY_CHAPTER_3_NAME", while "Chapter 10" is one character too long and gives an empty
  // key.
  if (title.size() != prefix.size() + 1 || title.compare(0, prefix.size(), prefix) != 0) return {};
  const char digit = title.back();
  if (digit < '0' || digit > '6') return {};
  return std::string("TXT_JOURNEY_CHAPTER_") + digit + "_NAME";
}

void JourneyChapterView::OnBind() {
  const auto& chapter = *Model();
  const auto key = TitleKey(chapter.Title);
  Popups::SetText(label, key.empty() ? std::string() : Menus::MenuText(key));
  // Done before the check of `content`, so a rebind gives back the previous chapter's view even
  // when there is no place for a new one.
  ReleaseContent();
  if (content == nullptr) return;
  auto* pool = ::Common::Quarn::Api::Pools::ViewPoolApi::Current();
  ValidateCondition::ThrowExceptionIfNull(pool, "Something went wrong");
  const auto tmpl = ::Common::Quarn::Generic::ItemTemplates().Load(ContentTemplate(chapter.TemplateName));
  const auto* services = Menus::MenuContext::Current();
  Core::Adapters::JourneyAdapter* journey =
      services != nullptr && services->Journey != nullptr ? services->Journey : JourneyChapterContentView::IdleJourney();
  auto& made = pool->ObtainView(tmpl, &content->GetTransform(), Core::View::ViewModel::Value(journey), false, true);
  chapterContent = dynamic_cast<JourneyChapterContentView*>(&made);
  ValidateCondition::ThrowExceprtionIfTrue(chapterContent == nullptr, "No chapter content in " + ContentTemplate(chapter.TemplateName));
  // The panel reaches from its top to the content's foot (the content hangs from `content`'s
  // top); the page's column stacks the panels.
  const auto* madeRect = made.Object().GetComponent<Platform::UI::RectTransform>();
  auto* rect = Object().GetComponent<Platform::UI::RectTransform>();
  if (madeRect != nullptr && rect != nullptr) {
    // The anchored position is negative below the top, hence the minus: content placed at -56 and
    // 250 tall makes a panel of 56 + 250 = 306. The width is kept.
    rect->SetSizeDelta({rect->SizeDelta().x, -content->AnchoredPosition().y + madeRect->SizeDelta().y});
  }
}

void JourneyChapterView::OnUnbind() { ReleaseContent(); }

void JourneyChapterView::ReleaseContent() {
  if (chapterContent == nullptr) return;
  if (auto* pool = ::Common::Quarn::Api::Pools::ViewPoolApi::Current()) pool->ReleaseView(*chapterContent);
  // Cleared so that an unbind following a release does not return the same view twice.
  chapterContent = nullptr;
}

JourneyChapterView::JourneyChapterView() = default;
JourneyChapterView::~JourneyChapterView() = default;

}  // namespace Torvane::Quarn::View::Menu::Journey
