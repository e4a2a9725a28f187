#pragma once
// A unit ability's button bound to a flag, and its list view. The price line reads the flag
// ("True" or "False") and the button takes taps exactly while the flag is set. No panel of the
// match holds them yet; the template is "Templates/UI/Game/UnitAbility" and the list's
// "Templates/UI/Game/UnitAbilities".
#include <vector>
#include <algorithm>

#include "game_icons/IconsHolder.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

class UnitAbilityView final : public Common::Quarn::Bind::BindableMono<bool> {
 public:
  Platform::SceneObject* tint = nullptr;
  Platform::UI::Image* actionIcon = nullptr;
  Platform::SceneObject* selectionFrame = nullptr;
  Platform::SceneObject* priceContainer = nullptr;
  Platform::UI::Label* price = nullptr;
  Platform::UI::Button* button = nullptr;
  const IconsHolder* iconsHolder = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

 protected:
  void OnBind() override;
};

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
