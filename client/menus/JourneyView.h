#pragma once
// The main menu's Journey page: a vertical scroll of chapter panels, the last chapter at the top
// and the first at the foot. The chapters are the journey settings' chapter ids in text order
// (the list is made once per view, at its first bind with settings); each panel shows its
// chapter's own content template with the level buttons. The page keeps its scroll place in
// the journey adapter (`lastScrollPos`, stored with it; 0 is the foot, where the first chapter
// is) and takes it back once the panels are laid out after each bind.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/JourneyChapterView.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menu::Journey {

// One panel per chapter, in list order (item template Templates/UI/Menu/Journey/ChapterPanel).
class JourneyScrollView final
    : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<JourneyChapterViewData>, JourneyChapterView> {
 public:
  JourneyScrollView();
  ~JourneyScrollView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_JOURNEY_VIEW_LINKS(L) \
  L(JourneyScrollView, scrollView)    \
  L(Platform::UI::ScrollRect, scrollRect)
class JourneyView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using Chapters = ::Common::DataKeepers::ObsList<std::shared_ptr<JourneyChapterViewData>>;

  JourneyView();
  ~JourneyView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_VIEW_LINKS)

  std::shared_ptr<Chapters> chapters = std::make_shared<Chapters>();

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The panels of these chapter ids: sorted, then from the last to the first, each titled
  // "Chapter " and its place in the sorted ids.
  static std::vector<JourneyChapterViewData> ChapterList(std::vector<std::string> chapterIds);
  // The vertical scroll place, 0 (foot) to 1 (top).
  void SetScrollPos(float position);
  // While blocked, drags and the wheel leave the page where it is (a tutorial pointing at a
  // level holds it); SetScrollPos still moves it.
  void BlockScroll(bool block);
  void Update() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  bool restoreScroll_ = false;
};

}  // namespace Torvane::Quarn::View::Menu::Journey

namespace Torvane::Quarn::View::Menu::Journey::Data {

class JourneyScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<JourneyScrollViewData, JourneyScrollView> {};
TORVANE_RECORD(JourneyScrollViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Menu.Journey.JourneyScrollViewData",
               "Torvane.Client");
TORVANE_LINK_RECORD(JourneyViewData, JourneyView, TORVANE_JOURNEY_VIEW_LINKS, "Torvane.Quarn.View.Menu.Journey.JourneyViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Journey::Data
