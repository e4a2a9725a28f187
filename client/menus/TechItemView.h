#pragma once
// A technology under research on the fortress screen (`ResearchTechnology`): its tree icon, the
// time left and a bar of the share still to go, recounted once a second on the meta server's
// clock; and the list view of one item per running research.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta/rules/ProgressRules.h"
#include "model/meta_types/ResearchTechnology.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menus {

using ResearchTechnology = CommonsEntity::MetaGame::ResearchTechnology;

#define TORVANE_TECH_ITEM_VIEW_LINKS(L)            \
  L(Platform::UI::Image, icon)                     \
  L(Platform::UI::Label, timeLabel)                \
  L(Platform::UI::Image, researchProgressIndicator) \
  L(Platform::Templates::Stored<float>, intervalUpdatingTimer)
class TechItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<ResearchTechnology>> {
 public:
  TechItemView();
  ~TechItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_TECH_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The last count (seconds to the end, the research's full time).
  const Meta::Rules::TimeToEndResearchEntity& TimeToEnd() const { return timeToEnd; }

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void Tick();

  Meta::Rules::TimeToEndResearchEntity timeToEnd;
  bool ticking_ = false;
  float untilTick_ = 0;
};

// One item per running research, in list order (item template Templates/UI/Menu/FortressTechItem).
class TechsListView final : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<ResearchTechnology>, TechItemView> {
 public:
  TechsListView();
  ~TechsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(TechItemViewData, TechItemView, TORVANE_TECH_ITEM_VIEW_LINKS, "Torvane.Quarn.View.Menus.TechItemViewData",
                    "Torvane.Client");
class TechsListViewData : public ::Common::Quarn::Generic::ListViewRecord<TechsListViewData, TechsListView> {};
TORVANE_RECORD(TechsListViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Menus.TechsListViewData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
