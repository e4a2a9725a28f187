#pragma once
// One ability line of the menus' unit popups: the ability's icon and its name (header colour),
// a line break, then its description with its numbers in the value colour and the rest in the
// plain colour; the three colours come from the template.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"

namespace Torvane::Quarn::Game::Ui {
class IconsHolder;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::View::CommonElements {

#define TORVANE_UNIT_ABILITY_INFO_VIEW_LINKS(L)                                \
  L(Platform::UI::Image, icon)                                                 \
  L(Platform::UI::Label, label)                                                \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, headerTextColor) \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, valueTextColor)  \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, plainTextColor)
class UnitAbilityInfoView final : public ::Common::Quarn::Bind::BindableMono<Core::Utils::UnitAbilityInfo> {
 public:
  UnitAbilityInfoView();
  ~UnitAbilityInfoView() override;
  TORVANE_VIEW_LINKS(TORVANE_UNIT_ABILITY_INFO_VIEW_LINKS)
  // The icons; none: the HUD's.
  const Game::Ui::IconsHolder* iconsHolder = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::CommonElements

namespace Torvane::Quarn::View::CommonElements::Data {

TORVANE_LINK_RECORD(UnitAbilityInfoViewData, UnitAbilityInfoView, TORVANE_UNIT_ABILITY_INFO_VIEW_LINKS,
                    "Torvane.Quarn.View.CommonElements.UnitAbilityInfoViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::CommonElements::Data
