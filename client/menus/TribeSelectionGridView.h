#pragma once
// The tribe selection grid: one tile view per tile of the screen's list, in list order.
#include <memory>

#include "menus/TribeSelectionItemView.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View {

class TribeSelectionGridView final
    : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<TribeSelectionItem>, TribeSelectionItemView> {
 public:
  TribeSelectionGridView();
  ~TribeSelectionGridView() override;
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

class TribeSelectionGridViewData : public ::Common::Quarn::Generic::ListViewRecord<TribeSelectionGridViewData, TribeSelectionGridView> {};
TORVANE_RECORD(TribeSelectionGridViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.TribeSelectionGridViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
