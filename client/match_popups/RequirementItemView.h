#pragma once
// A requirement row of the buildings' upgrade popups (RequirementsBuilder's `RequirementItem`):
// the text, and a sign and colour for a met or an unmet requirement; and the list view that shows
// one row per item. Rows of any building's upgrade level.
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "match_popups/RequirementsBuilder.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Popups {

// `icon` shows the met or the unmet sign; label and sign take the met or the unmet colour.
#define TORVANE_REQUIREMENT_ITEM_VIEW_LINKS(L)                                          \
  L(Platform::UI::Image, icon)                                                          \
  L(Platform::UI::Label, label)                                                         \
  L(PopupSprite, isAvaliableSign)                                                       \
  L(PopupSprite, isNotAvaliableSign)                                                    \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, isAvaliableColor)    \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, isNotAvaliableColor)
class RequirementItemView final : public ::Common::Quarn::Bind::BindableMono<RequirementItem> {
 public:
  RequirementItemView();
  ~RequirementItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_REQUIREMENT_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// One row per item, in list order (item template Templates/UI/Popup/RequirementItem).
class RequirementItemsListView final : public ::Common::Quarn::Bind::ObsListAdapter<RequirementItem, RequirementItemView> {
 public:
  RequirementItemsListView();
  ~RequirementItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(RequirementItemViewData, RequirementItemView, TORVANE_REQUIREMENT_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.RequirementItemViewData", "Torvane.Client");
class RequirementItemsListViewData
    : public ::Common::Quarn::Generic::ListViewRecord<RequirementItemsListViewData, RequirementItemsListView> {};
TORVANE_RECORD(RequirementItemsListViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Popups.RequirementItemsListViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
