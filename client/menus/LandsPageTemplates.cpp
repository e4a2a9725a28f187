#include "menus/LandsPageTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/LandsScreenUiView.h"
#include "platform_templates/ButtonData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;

constexpr Color kBadge{0.86f, 0.24f, 0.2f, 1};

}  // namespace

void LandsPageTemplates::Fill(T::TemplateObject& page, const std::string& at) {
  // The quests button at the top right: its icon, caption and badge.
  auto& quests = Kit::Centered(page, "QuestsButton", {150, 120}, {520, 150});
  Kit::Fill(quests, Kit::kPanelLight, true);
  quests.With<T::ButtonData>();
  auto& questsIcon = Kit::Centered(quests, "Icon", {60, 60}, {0, 18});
  Kit::Text(questsIcon, "\u2605", 44, Kit::kAmber);
  Kit::ShrinkToFit(Kit::Label(quests, "Label", "Quests", 22, Kit::kText, {140, 30}, {0, -36}), 16);
  auto& questsBadge = Kit::Centered(quests, "Badge", {22, 22}, {62, 48});
  Kit::Fill(questsBadge, kBadge);
  questsBadge.Active = false;

  // The laboratory's button at the top left, shown only where the game gives the research.
  auto& laboratory = Kit::Centered(page, "LaboratoryButton", {150, 120}, {-520, 150});
  Kit::Fill(laboratory, Kit::kPanelLight, true);
  laboratory.With<T::ButtonData>();
  Kit::Text(Kit::Centered(laboratory, "Icon", {60, 60}, {0, 18}), "\u2697", 44, Kit::kAmber);
  Kit::ShrinkToFit(Kit::Label(laboratory, "Label", "Laboratory", 22, Kit::kText, {140, 30}, {0, -36}), 14);
  laboratory.Active = false;

  // The two roads into a match, side by side in the lower half.
  auto& single = Kit::Button(page, "SinglePlayerButton", "Single player", {0.5f, 0.5f}, {0.5f, 0.5f}, {340, 120}, {-200, -90},
                             Kit::kPanelLight, Kit::kText, 30);
  Kit::ShrinkToFit(single.Children.back(), 20);  // its caption

  auto& pvp = Kit::Centered(page, "Pvp", {340, 170}, {200, -115});
  auto& button = Kit::Rect(pvp, "PvpButton", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {340, 120});
  Kit::Fill(button, Kit::kAmber, true);
  button.With<T::ButtonData>();
  auto& icon = Kit::Centered(button, "Icon", {110, 90}, {-105, 0});
  Kit::Text(icon, "\u2694", 56, Kit::kInk);
  Kit::Label(button, "Caption", "PvP", 36, Kit::kInk, {200, 60}, {55, 0});
  auto& badge = Kit::Centered(button, "Badge", {26, 26}, {156, 46});
  Kit::Fill(badge, kBadge);
  badge.Active = false;
  auto& toggle = Kit::Rect(pvp, "SwitchButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {220, 44});
  Kit::Fill(toggle, Kit::kPanelLight, true);
  toggle.With<T::ButtonData>();
  Kit::ShrinkToFit(Kit::Label(toggle, "Text", "2 players", 22, Kit::kText, {200, 40}), 16);

  const std::string p = at + "/Pvp/";
  auto& v = pvp.With<Data::LandsScreenPvPButtonViewData>();
  v.pvpButton = At(p + "PvpButton");
  v.icon = At(p + "PvpButton/Icon");
  v.background = At(p + "PvpButton");
  v.badge = At(p + "PvpButton/Badge");
  v.pvpSwitchButton = At(p + "SwitchButton");
  v.pvpSwitchText = At(p + "SwitchButton/Text");
  v.normal2PvpIcon = "\u2694";
  v.normal4PvpIcon = "\u2694\u2694";
  v.normalPvpBackground = Kit::kAmber;
  v.notificatedPvpIcon = "\u2709";
  v.notificatedPvpBackground = Kit::kGreen;
  v.switchAnimationDuration = 0.5f;
  v.scaleValue = 1.3f;

  auto& lands = page.With<Data::LandsScreenUiViewData>();
  lands.singlePlayerButton = At(at + "/SinglePlayerButton");
  lands.questsButton = At(at + "/QuestsButton");
  lands.questsIcon = At(at + "/QuestsButton/Icon");
  lands.questsBadge = At(at + "/QuestsButton/Badge");
  lands.pvpGameButtonView = At(at + "/Pvp");
  lands.laboratoryButton = At(at + "/LaboratoryButton");
}

}  // namespace Torvane::Quarn::View::Menus
