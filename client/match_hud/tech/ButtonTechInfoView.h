/*
 * Declares the button for one unlocked entry. It can be bound before its two pointers are set, but
 * then shows no icon, the enumeration name and no tribe badge, which is why the list binds it a
 * second time.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "match_client/CorePlay.h"
#include "match_hud/tech/TechDependentEntities.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

class IconsHolder;

// None of these links is marked optional, yet the binding code still tests the images, the label
// and the badge area for null.
#define TORVANE_BUTTON_TECH_INFO_VIEW_LINKS(L) \
  L(Platform::UI::Button, elementButton)       \
  L(Platform::UI::Image, icon)                 \
  L(Platform::SceneObject, tribeBelongingArea) \
  L(Platform::UI::Image, tribeIcon)            \
  L(Platform::UI::Label, elementName)
class ButtonTechInfoView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<TechDependentEntity>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_BUTTON_TECH_INFO_VIEW_LINKS)
  // Set by the list's owner before it binds: the icon table and the match (its texts, its
  // navigation and the player's unit levels).
  const IconsHolder* iconsHolder = nullptr;
  // Not owned. While it is null, OnClick returns without opening a popup.
  const MatchClient::CorePlay* corePlay = nullptr;

  void OnClick();
  // The sample is an entry of a real kind, so it has a name and an icon to look up; a default
  // entry would have neither.
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<TechDependentEntity>(Enums::BuildingTypeEnum::Farm));
  }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  void SetTribe();
};

}  // namespace Torvane::Quarn::Game::Ui
