#pragma once
// The laboratory's tree: one item view per technology of the screen's list, each placed by its
// item at the tree position the screen gave it.
#include <memory>

#include "menus/LaboratoryItemView.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View {

class LaboratoryTreeView final : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<LaboratoryItem>, LaboratoryItemView> {
 public:
  LaboratoryTreeView();
  ~LaboratoryTreeView() override;
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

class LaboratoryTreeViewData : public ::Common::Quarn::Generic::ListViewRecord<LaboratoryTreeViewData, LaboratoryTreeView> {};
TORVANE_RECORD(LaboratoryTreeViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.LaboratoryTreeViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
