#pragma once
#include "match_hud/Rails.h"
#include "match_hud/RailsCityView.h"
#include "match_hud/RailsUnitView.h"

namespace Torvane::Quarn::Game::RailsBar {

// A chain's item list: every item gets the match before it binds.
template <class T, class V>
class RailsChainView : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V> {
 public:
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<T>>>());
  }

 protected:
  V& CreateView(const std::shared_ptr<T>& element, int index) override {
    // The item needs the match: bound once more now that it knows it.
    V& view = Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::CreateView(element, index);
    view.corePlay = corePlay;
    view.Bind(element);
    return view;
  }
  // An empty chain takes no room in the bar.
  void OnAdd(const std::shared_ptr<T>& element, int index) override {
    Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::OnAdd(element, index);
    this->Object().SetActive(true);
  }
  void OnRemove(const std::shared_ptr<T>& element, int index) override {
    Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::OnRemove(element, index);
    this->Object().SetActive(!this->Views().empty());
  }
  void ClearViews() override {
    Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::ClearViews();
    this->Object().SetActive(false);
  }
};
using RailsUnitsView = RailsChainView<CommonsEntity::CoreGame::Unit, RailsUnitView>;
using RailsCitiesView = RailsChainView<CommonsEntity::CoreGame::City, RailsCityView>;

}  // namespace Torvane::Quarn::Game::RailsBar
