/*
 * Declares an ability button bound to a plain flag, with its scene parts listed in a macro.
 */
#pragma once
#include "game_icons/IconsHolder.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

// Each row pairs a part's type with its name, and TORVANE_VIEW_LINKS receives the whole list.
#define TORVANE_UNIT_ABILITY_VIEW_LINKS(L) \
  L(Platform::SceneObject, tint)           \
  L(Platform::UI::Image, actionIcon)       \
  L(Platform::SceneObject, selectionFrame) \
  L(Platform::SceneObject, priceContainer) \
  L(Platform::UI::Label, price)            \
  L(Platform::UI::Button, button)
// The model is the bool itself, not a pointer, so false is a bound value that disables the button.
class UnitAbilityView final : public Common::Quarn::Bind::BindableMono<bool> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_UNIT_ABILITY_VIEW_LINKS)
  const IconsHolder* iconsHolder = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
