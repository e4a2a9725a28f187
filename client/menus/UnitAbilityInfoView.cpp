/*
 * Fills one ability line at each bind: the sprite from an icon set, the text from the description
 * creator with the template's colours. An unset icon or label link just skips that part.
 */
#include "menus/UnitAbilityInfoView.h"

#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"

namespace Torvane::Quarn::View::CommonElements {

void UnitAbilityInfoView::OnBind() {
  const auto& info = Model();
  // The holder is borrowed, not owned: set it before the bind to have it used, and keep it alive.
  const auto& icons = iconsHolder != nullptr ? *iconsHolder : Game::ActionsBar::HudIcons();
  if (icon != nullptr) icon->SetSprite(icons.GetUnitAbilityIcon(info.AbilityType));
  if (label != nullptr) {
    label->SetText(Utils::UnitAbilityDescriptionCreator().CreateDescription(info, headerTextColor.Get(), valueTextColor.Get(),
                                                                            plainTextColor.Get()));
  }
}

UnitAbilityInfoView::UnitAbilityInfoView() = default;
UnitAbilityInfoView::~UnitAbilityInfoView() = default;

}  // namespace Torvane::Quarn::View::CommonElements
