/*
 * Builds the object trees for the unit info block, the ability cell, the ability list and the
 * HUD's selected unit panel. Each builder lays out its objects and fills a view record whose links
 * name them by path, so a name in the layout and the path to it must change together.
 * `AddSelectedUnit` embeds what `Block` returns, while `Abilities` refers to the ability cell by
 * its resource path.
 */
#include "match_hud/units/UnitInfoTemplates.h"

#include <string_view>

#include "match_hud/TemplateKit.h"
#include "match_hud/units/UnitInfoData.h"

namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates {

using namespace TemplateKit;

// `at` is put straight before each object name, so it must be empty or end in a slash:
// "Hud/SelectedUnit/Frame/Info/" gives "Hud/SelectedUnit/Frame/Info/Health/Value".
TemplateObject Block(const std::string& at) {
  // 420 x 290: the portrait at the left, the values in a column of rows at its right, the
  // description under both.
  TemplateObject root = Root("UnitInfo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 290});
  Fill(root, kPanel);
  auto& portrait = Rect(root, "Icon", {0, 1}, {0, 1}, {0, 1}, {110, 110}, {12, -12});
  Picture(portrait);
  struct Row {
    const char* name;
    const char* caption;
  };
  const Row rows[] = {{"Health", "HEALTH"}, {"Melee", "ATTACK"}, {"Range", "RANGE"}, {"Distance", "REACH"}, {"Speed", "SPEED"},
                    {"Power", "TIER"},     {"Level", "LEVEL"}};
  float y = -12;
  for (const Row& r : rows) {
    auto& row = Rect(root, r.name, {0, 1}, {0, 1}, {0, 1}, {280, 26}, {134, y});
    auto& caption = Rect(row, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {130, 26});
    Text(caption, r.caption, 15, kMuted, TextAnchor::MiddleLeft);
    auto& value = Rect(row, "Value", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 26}, {136, 0});
    Text(value, "-", 19, kText, TextAnchor::MiddleLeft);
    if (std::string_view(r.name) == "Melee") {
      auto& strikes = Rect(row, "Strikes", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 26}, {190, 0});
      Text(strikes, "x1", 16, kText, TextAnchor::MiddleLeft);
    }
    // Seven rows 27 apart start at -12, so the last covers -174 to -200. The description's top is
    // 10 + 66 = 76 above the bottom, or -214 from the top, which leaves no room for an eighth row.
    y -= 27;
  }
  auto& description = Rect(root, "Description", {0, 0}, {1, 0}, {0.5f, 0}, {-24, 66}, {0, 10});
  Text(description, "", 14, kText, TextAnchor::UpperLeft).Overflow = Platform::UI::TextOverflow::Wrap;
  auto& d = root.With<Data::UnitInfoViewData>();
  d.icon = At(at + "Icon");
  d.healthValue = At(at + "Health/Value");
  d.meleeValue = At(at + "Melee/Value");
  d.meleeStrikesValue = At(at + "Melee/Strikes");
  d.rangeValue = At(at + "Range/Value");
  d.distanceValue = At(at + "Distance/Value");
  d.speedValue = At(at + "Speed/Value");
  d.powerValue = At(at + "Power/Value");
  d.levelValue = At(at + "Level/Value");
  d.descriptionNotes = At(at + "Description");
  return root;
}

TemplateObject Ability() {
  // 84 x 96: the picture over the price line; the selection frame and the tint stay hidden.
  TemplateObject root = Root("UnitAbility", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {84, 96});
  Fill(root, kPanelLight, true);
  root.With<T::ButtonData>();
  auto& frame = Stretch(root, "Selection", {-3, -3});
  frame.Active = false;
  Fill(frame, kAmber);
  auto& icon = Rect(root, "Icon", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {60, 60}, {0, -6});
  Picture(icon, "icons/TemporaryIcon");  // until a view sets the ability's own
  // Spans 4 to 28 from the bottom, while the 60 high picture hung 6 below the top ends at 30, so
  // the two don't touch.
  auto& priceBox = Rect(root, "Price", {0, 0}, {1, 0}, {0.5f, 0}, {-8, 24}, {0, 4});
  Fill(priceBox, kPanel);
  Text(Stretch(priceBox, "Value"), "", 15, kCoin);
  auto& tint = Stretch(root, "Tint");
  tint.Active = false;
  Fill(tint, {0, 0, 0, 0.45f});
  auto& d = root.With<Data::UnitAbilityViewData>();
  d.tint = At("Tint");
  d.actionIcon = At("Icon");
  d.selectionFrame = At("Selection");
  d.priceContainer = At("Price");
  d.price = At("Price/Value");
  // The button is the root itself, which got its `ButtonData` above.
  d.button = At(".");
  return root;
}

TemplateObject Abilities() {
  TemplateObject root = Root("UnitAbilities", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 104});
  Fill(root, kPanel);
  // The row is 8 less than the panel's height of 104, which is exactly the 96 of an ability cell.
  auto& row = Rect(root, "Row", {0, 0}, {0, 1}, {0, 0.5f}, {0, -8}, {8, 0});
  Row(row, 10);
  auto& d = root.With<Data::UnitAbilitiesScrollViewData>();
  d.Holder = At("Row");
  d.ViewPrefab = "Templates/UI/Game/UnitAbility";
  return root;
}

void AddSelectedUnit(TemplateObject& hud) {
  // Where the layer sits in the HUD's tree; the links and the block's prefix are built from it, so
  // it must follow a change of the layer's name.
  const std::string at = "Hud/SelectedUnit";
  auto& layer = Rect(hud, "SelectedUnit", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {444, 400}, {100, 50});
  auto& d = layer.With<Data::SelectedUnitViewData>();
  auto& frame = Stretch(layer, "Frame");
  frame.Active = false;
  Fill(frame, kPanel);
  auto& accent = Rect(frame, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3});
  Fill(accent, kAmber);
  Label(frame, "Name", "", 24, kText, {300, 34}, {-50, 176}, TextAnchor::MiddleLeft);
  Button(frame, "InfoButton", "i", {1, 1}, {1, 1}, {34, 34}, {-48, -8}, kPanelLight, kText, 20);
  TemplateObject block = Block(at + "/Frame/Info/");
  // The name must match the end of the prefix given to `Block`, which calls its root "UnitInfo".
  // Name and position are set before the move, as `block` is moved from afterwards.
  block.Name = "Info";
  // Centred and raised by 4, the 290 high block ends 59 above the bottom of the 400 high frame,
  // clear of the strip from 10 to 54 that the passenger and the line share.
  block.With<T::RectTransformData>().AnchoredPosition = {0, 4};
  frame.Children.push_back(std::move(block));
  // The boat's passenger, beside the line under the block.
  auto& passenger = Rect(frame, "Passenger", {0, 0}, {0, 0}, {0, 0}, {220, 44}, {12, 10});
  passenger.Active = false;
  Fill(passenger, kPanelLight, true);
  passenger.With<T::ButtonData>();
  auto& icon = Rect(passenger, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {38, 38}, {4, 0});
  Picture(icon);
  Label(passenger, "Name", "", 17, kText, {160, 30}, {24, 0}, TextAnchor::MiddleLeft);
  auto& line = Rect(frame, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {-24, 44}, {0, 10});
  Text(line, "", 15, kMuted, TextAnchor::MiddleLeft);
  // A child of the layer rather than of the frame, so it is shown and hidden separately from the
  // frame.
  Button(layer, "Close", "\u2715", {1, 1}, {1, 1}, {34, 34}, {-8, -8}, kPanelLight, kText, 20).Active = false;
  d.frame = At(at + "/Frame");
  d.infoButton = At(at + "/Frame/InfoButton");
  d.unitName = At(at + "/Frame/Name");
  d.unitInfoView = At(at + "/Frame/Info");
  d.closeButton = At(at + "/Close");
  d.containedUnitInfoButton = At(at + "/Frame/Passenger");
  d.unitDescriptionText = At(at + "/Frame/Line");
  d.containdedUnitInfoButtonIcon = At(at + "/Frame/Passenger/Icon");
  d.containdedUnitInfoButtonName = At(at + "/Frame/Passenger/Name");
}

}  // namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates
