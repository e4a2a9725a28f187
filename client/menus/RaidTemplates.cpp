#include "menus/RaidTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/RaidStartingScreen.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
constexpr Color kIconWell{0.1f, 0.12f, 0.17f, 1};

// One line of the land's card: its caption at the left, its value (set by the view) at the right.
void Row(TemplateObject& card, const std::string& name, const char* key, const char* english, float y) {
  auto& row = Kit::Rect(card, name, {0, 1}, {1, 1}, {0.5f, 1}, {-40, 52}, {0, y});
  Kit::Fill(row, Kit::kPanelLight);
  auto& caption = Kit::Rect(row, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {200, 48}, {16, 0});
  Kit::Text(caption, english, 24, Kit::kMuted, TextAnchor::MiddleLeft).TextKey = key;
  Kit::ShrinkToFit(caption, 14);
  auto& value = Kit::Rect(row, "Value", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {440, 48}, {-16, 0});
  Kit::Text(value, "", 26, Kit::kText, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(value, 12);
}

TemplateObject& KeyedButton(TemplateObject& parent, const std::string& name, const char* key, const char* english, float x,
                            Color fill, Color ink) {
  auto& button = Kit::Button(parent, name, english, {0.5f, 0}, {0.5f, 0}, {240, 64}, {x, 8}, fill, ink, 28);
  auto& caption = button.Children.back();
  for (auto& component : caption.Components)
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = key;
  Kit::ShrinkToFit(caption, 16);
  return button;
}

TemplateObject StartingScreen() {
  auto root = Kit::ScreenRoot("RaidStartingScreen");
  Kit::Fill(root, kBackdrop, true);
  auto& screen = Kit::Stretch(root, "Screen");
  // The room the top bar takes (the bar is a view of its own, over this one).
  Kit::Rect(screen, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72});
  auto& title = Kit::Rect(screen, "Title", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {800, 44}, {0, -80});
  Kit::Text(title, "Raid target", 34, Kit::kAmber).TextKey = "TXT_VIEW_RAID_TARGET";
  Kit::ShrinkToFit(title, 18);

  auto& card = Kit::Rect(screen, "Land", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1040, 312}, {0, -132});
  Kit::Fill(card, Kit::kPanel, true);
  auto& well = Kit::Rect(card, "ImageWell", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {272, 272}, {24, 0});
  Kit::Fill(well, kIconWell);
  Kit::Picture(Kit::Centered(well, "Image", {256, 256})).Color = kIconWell;
  auto& rows = Kit::Rect(card, "Rows", {1, 1}, {1, 1}, {1, 1}, {700, 312}, {0, 0});
  Row(rows, "Owner", "TXT_VIEW_LAND_OWNER", "Owner", -16);
  Row(rows, "Rank", "TXT_VIEW_LAND_RANK", "Rank", -74);
  Row(rows, "Size", "TXT_VIEW_LAND_SIZE", "Size", -132);
  Row(rows, "Difficulty", "TXT_DIFFICULTY", "Difficulty", -190);
  Row(rows, "Loot", "TXT_VIEW_LAND_LOOT", "Loot", -248);

  auto& buttons = Kit::Rect(screen, "Buttons", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1040, 80}, {0, -452});
  KeyedButton(buttons, "NextButton", "TXT_VIEW_NEXT_LAND", "Next", -300, Kit::kPanelLight, Kit::kText);
  KeyedButton(buttons, "ShowButton", "TXT_VIEW_SHOW_LAND", "Show", 0, Kit::kPanelLight, Kit::kText);
  KeyedButton(buttons, "StartButton", "TXT_START", "Start", 300, Kit::kAmber, Kit::kInk);

  auto& v = root.With<View::Data::RaidStartingScreenData>();
  v.nextButton = At("Screen/Buttons/NextButton");
  v.showButton = At("Screen/Buttons/ShowButton");
  v.startButton = At("Screen/Buttons/StartButton");
  v.landImage = At("Screen/Land/ImageWell/Image");
  v.OwnerName = At("Screen/Land/Rows/Owner/Value");
  v.RankVlaue = At("Screen/Land/Rows/Rank/Value");
  v.SizeVlaue = At("Screen/Land/Rows/Size/Value");
  v.DiffVlaue = At("Screen/Land/Rows/Difficulty/Value");
  v.LootVlaue = At("Screen/Land/Rows/Loot/Value");
  return root;
}

}  // namespace

void AddRaidTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/RaidStartingScreen", StartingScreen());
}

}  // namespace Torvane::Quarn::View::Menus
