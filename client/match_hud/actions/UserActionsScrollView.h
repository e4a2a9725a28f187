#pragma once
#include "match_hud/actions/UserActionView.h"
#include "match_hud/actions/UserActions.h"

namespace Torvane::Quarn::Game::Ui {

// The action row: one pooled button per wrapper of the list, in order.
class UserActionsScrollView final : public Common::Quarn::Bind::ObsListAdapter<UserActionItem, UserActionView> {
 public:
  CorePlay* corePlay = nullptr;
  UserActionView* GetFirstAvailableView() const;
  UserActionView* GetAvailableUnitView(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<UserActionItem>>());
  }

 protected:
  UserActionView& CreateView(const UserActionItem& element, int index) override;
};

}  // namespace Torvane::Quarn::Game::Ui
