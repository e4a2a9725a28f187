/*
 * Builds the panel's object tree under the HUD and then fills the view's record with paths into
 * that tree. Objects are tied to the view by path text alone, so an object's name, its place in
 * the tree and its path below must change together. The parts that depend on the selection start
 * inactive or empty and wait for the view to fill them. The sizes given to the record at the end
 * repeat those used in the layout.
 */
#include "match_hud/actions/SelectedObjectTemplate.h"

#include <string>

#include "match_hud/TemplateKit.h"
#include "match_hud/actions/ActionsBarData.h"
#include "match_hud/actions/SelectedObjectData.h"

namespace Torvane::Quarn::Game::Ui::SelectedObjectTemplate {

using namespace TemplateKit;

void AddSelectedObject(TemplateObject& hud) {
  // Left, between the technology button and the notifications: the object's block (260 wide), the unit switch beside it for an
  // own city, then the action buttons; the panel's width follows what it shows.
  const std::string at = "Hud/SelectedObject/";
  auto& layer = Rect(hud, "SelectedObject", {0, 0}, {0, 0}, {0, 0}, {260, 150}, {14, 300});
  // The shield covers the whole layer with a fill of zero alpha: it can catch taps without being
  // seen, and starts inactive so that it catches none.
  auto& shield = Stretch(layer, "Shield");
  shield.Active = false;
  Fill(shield, {0, 0, 0, 0}, true);
  // With its anchors and pivot on the left edge, the frame grows to the right when its width
  // changes, and the accent line stretches along with it.
  auto& frame = Rect(layer, "Frame", {0, 0}, {0, 1}, {0, 0.5f}, {260, 0});
  frame.Active = false;
  Fill(frame, kPanel);
  auto& accent = Rect(frame, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3});
  Fill(accent, kAmber);

  // Info stays 260 wide whatever the frame's width, so the switch and the row, anchored to its
  // right edge, do not drift as the frame grows.
  auto& info = Rect(frame, "Info", {0, 0}, {0, 1}, {0, 0.5f}, {260, 0});
  auto& icon = Rect(info, "Icon", {0, 1}, {0, 1}, {0, 1}, {72, 72}, {10, -12});
  Picture(icon);
  // The icon ends at 10 + 72 = 82. This block starts at 88 and is 260 - 92 = 168 wide, so it ends
  // at 256, 4 short of the edge. The city block shares this column and starts inactive.
  auto& generic = Rect(info, "Generic", {0, 1}, {1, 1}, {0, 1}, {-92, 40}, {88, -14});
  Text(Stretch(generic, "Name"), "", 20, kText, TextAnchor::MiddleLeft);
  Button(generic, "InfoButton", "i", {1, 0}, {1, 1}, {28, 28}, {0, -4}, kPanelLight, kAmber, 17);
  // A tribe city's block: level, food, income, the capital mark and the own-city line.
  auto& city = Rect(info, "City", {0, 1}, {1, 1}, {0, 1}, {-92, 80}, {88, -10});
  city.Active = false;
  Label(city, "Level", "", 18, kText, {60, 26}, {-50, 24}, TextAnchor::MiddleLeft);
  Label(city, "Food", "", 16, kCoin, {80, 24}, {-40, 0}, TextAnchor::MiddleLeft);
  Label(city, "Income", "", 16, kCoin, {60, 24}, {40, 0}, TextAnchor::MiddleLeft);
  auto& capital = Rect(city, "Capital", {1, 1}, {1, 1}, {1, 1}, {24, 24}, {-34, -2});
  Fill(capital, kAmber);
  Label(capital, "Mark", "\u2605", 16, kInk, {24, 24});
  Label(city, "YourCity", "YOUR CITY", 13, kGreen, {140, 20}, {-10, -28}, TextAnchor::MiddleLeft);
  Button(city, "InfoButton", "i", {1, 0}, {1, 0}, {28, 28}, {0, 2}, kPanelLight, kAmber, 17);
  // The unit slots under the icon.
  auto& slots = Rect(info, "Slots", {0, 0}, {1, 0}, {0, 0}, {-20, 22}, {10, 10});
  Row(slots, 4);
  auto& d = layer.With<Data::SelectedObjectInfoViewData>();
  // Six slots of 20 with gaps of 4 take 140 of the 240 available. The name is made once for both
  // the object and its link, and the links are pushed in order, so unitSlots[i] is Slot i.
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    auto& slot = Rect(slots, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 20});
    Picture(slot);
    slot.Active = false;
    d.unitSlots.push_back(At(at + "Frame/Info/Slots/" + name));
  }

  // The switch between the common and the summoned units, right of the block.
  auto& switcher = Rect(info, "Switch", {1, 0}, {1, 1}, {0, 0.5f}, {110, 0});
  switcher.Active = false;
  auto& button = Rect(switcher, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 120});
  Fill(button, kAmber, true);
  button.With<T::ButtonData>();
  auto& switchIcon = Rect(button, "Icon", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {60, 60}, {0, -10});
  Picture(switchIcon);
  ShrinkToFit(Label(button, "Label", "", 13, kInk, {92, 36}, {0, -34}), 10);
  auto& dot = Rect(button, "Notification", {1, 1}, {1, 1}, {0.5f, 0.5f}, {14, 14}, {-4, -4});
  dot.Active = false;
  Fill(dot, {0.95f, 0.35f, 0.3f, 1});

  // The action row: under the block or under the switch, at its right edge.
  // It is as wide as the screen leaves it (the view sets its width) and scrolls sideways.
  auto& actions = Rect(info, "Actions", {1, 0}, {1, 1}, {0, 0.5f}, {8, 0});
  actions.With<Common::Quarn::Templates::RectMaskData>();
  auto& content = Rect(actions, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 128});
  Row(content, 8);
  auto& scroll = actions.With<Common::Quarn::Templates::ScrollRectData>();
  scroll.Content = At(at + "Frame/Info/Actions/Content");
  // The row's object is its own viewport: the mask on it clips the buttons that Content carries
  // past its edges.
  scroll.Viewport = At(at + "Frame/Info/Actions");
  scroll.Vertical = false;
  auto& row = actions.With<Data::UserActionsScrollViewData>();
  row.holder = At(at + "Frame/Info/Actions/Content");
  row.viewPrefab = "Templates/UI/Game/UserAction";
  Button(layer, "Close", "\u2715", {0, 1}, {0, 1}, {30, 30}, {226, -6}, kPanelLight, kText, 18).Active = false;

  // Several links may share a path, each taking the component of its own type: the switch's Button
  // object serves as both a button and an image, and Frame as both an object and a rectangle.
  d.frame = At(at + "Frame");
  d.objectName = At(at + "Frame/Info/Generic/Name");
  d.currentIcon = At(at + "Frame/Info/Icon");
  d.userActionsGridView = At(at + "Frame/Info/Actions");
  d.cityInfoButton = At(at + "Frame/Info/City/InfoButton");
  d.objectInfoButton = At(at + "Frame/Info/Generic/InfoButton");
  d.selectedObjectInfoContainer = At(at + "Frame/Info");
  d.actionsMenuContainer = At(at + "Frame/Info/Actions");
  d.selectedObjectInfo = At(at + "Frame/Info/Generic");
  d.capitalContainer = At(at + "Frame/Info/City/Capital");
  d.cityParametersContainer = At(at + "Frame/Info/City");
  d.cityInfoLevelValue = At(at + "Frame/Info/City/Level");
  d.cityInfoFoodValue = At(at + "Frame/Info/City/Food");
  d.cityInfoCoinIncomeValue = At(at + "Frame/Info/City/Income");
  d.yourCityText = At(at + "Frame/Info/City/YourCity");
  d.unitsTypeSwitchContainer = At(at + "Frame/Info/Switch");
  d.unitsTypeSwitchButton = At(at + "Frame/Info/Switch/Button");
  d.unitsTypeSwitchButtonImage = At(at + "Frame/Info/Switch/Button");
  d.unitsTypeSwitchButtonIcon = At(at + "Frame/Info/Switch/Button/Icon");
  d.unitsTypeSwitchButtonText = At(at + "Frame/Info/Switch/Button/Label");
  d.unitsTypeSwitchButtonNotification = At(at + "Frame/Info/Switch/Button/Notification");
  d.scrollViewContent = At(at + "Frame/Info/Actions/Content");
  d.userActionsDynamicalContainer = At(at + "Frame");
  d.userActionsMenuCloseButton = At(at + "Close");
  d.raycastShield = At(at + "Shield");
  // Width and spacing must match the button template and the gap given to Row above. Three buttons
  // take 3 * 104 + 2 * 8 = 328.
  d.userActionWidth = 104;  // the width of Templates/UI/Game/UserAction
  d.userActionsSpacingValue = 8;
}

}  // namespace Torvane::Quarn::Game::Ui::SelectedObjectTemplate
