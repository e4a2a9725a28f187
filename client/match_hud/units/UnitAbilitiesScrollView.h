#pragma once
#include <vector>
#include "game_icons/IconsHolder.h"
#include "match_hud/units/UnitAbilityView.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

// One button per flag of the list, in order. A flag list repeats its values, so the buttons are
// kept by position rather than by value (the toolkit's list keys items by their value and
// refuses a second equal one).
class UnitAbilitiesScrollView final : public Common::Quarn::Bind::ObsListAdapter<bool, UnitAbilityView> {
 public:
  const std::vector<UnitAbilityView*>& Items() const { return items_; }
  Core::View::ViewModel SampleModel() const override {
    auto list = std::make_shared<Common::DataKeepers::ObsList<bool>>();
    list->Add(true);
    list->Add(false);
    return Core::View::ViewModel(list);
  }

 protected:
  void OnAdd(const bool& element, int index) override;
  void OnRemove(const bool& element, int index) override;
  void ClearViews() override;

 private:
  std::vector<UnitAbilityView*> items_;
};

}  // namespace Torvane::Quarn::Game::Ui
