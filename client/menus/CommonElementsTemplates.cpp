/*
 * Adds one button to a caller's template root, starts it inactive and attaches the record that
 * links its view to it.
 */
#include "menus/CommonElementsTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/RoomsNotificationsButtonView.h"

namespace Torvane::Quarn::View::Menus {

namespace Kit = Game::Ui::TemplateKit;

void CommonElementsTemplates::RoomsNotificationsButton(Platform::Templates::TemplateObject& root, float bottom) {
  // The height is raised by 30: a bottom of 100 puts the button at y 130.
  auto& button = Kit::Button(root, "RoomsNotificationsButton", "Join", {1, 0}, {1, 0}, {200, 56}, {-16, bottom + 30}, Kit::kGreen,
                             Kit::kInk, 26);
  Kit::ShrinkToFit(button.Children.back(), 18);  // its caption
  button.Active = false;
  button.With<CommonElements::Data::RoomsNotificationsButtonViewData>().roomsNotificationsButton = Kit::At("RoomsNotificationsButton");
}

}  // namespace Torvane::Quarn::View::Menus
