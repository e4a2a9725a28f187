/*
 * Gives the tree's list adapter an empty observable list as its sample model; creation and
 * destruction stay at their defaults.
 */
#include "menus/LaboratoryTreeView.h"

namespace Torvane::Quarn::View {

Core::View::ViewModel LaboratoryTreeView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<LaboratoryItem>>>());
}

LaboratoryTreeView::LaboratoryTreeView() = default;
LaboratoryTreeView::~LaboratoryTreeView() = default;

}  // namespace Torvane::Quarn::View
