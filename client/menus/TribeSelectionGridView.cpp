/*
 * Gives the adapter an empty tile list as its sample model; pairing list entries with tile views
 * is left to the base class.
 */
#include "menus/TribeSelectionGridView.h"

namespace Torvane::Quarn::View {

Core::View::ViewModel TribeSelectionGridView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<TribeSelectionItem>>>());
}

TribeSelectionGridView::TribeSelectionGridView() = default;
TribeSelectionGridView::~TribeSelectionGridView() = default;

}  // namespace Torvane::Quarn::View
