#pragma once
#include "game_icons/IconsHolder.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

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

}  // namespace Torvane::Quarn::Game::Ui
