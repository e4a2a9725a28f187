#include "match_hud/units/UnitIndicatorTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/units/UnitIndicatorData.h"

namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates {

using namespace TemplateKit;

TemplateObject Badge() {
  // 100 x 44 canvas units over the unit, shrinking less than the board with the distance.
  TemplateObject root = Root("UnitIndicator", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 44});
  root.With<Common::Quarn::Templates::CanvasData>();
  auto& world = root.With<Data::WorldCanvasData>();
  world.Scale = 0.018f;
  world.DistanceFactor = 0.7f;
  auto& content = Stretch(root, "Content");
  auto& back = Rect(content, "Back", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {78, 18}, {12, -8});
  Fill(back, {0.08f, 0.09f, 0.12f, 0.9f});
  auto& track = Centered(back, "Track", {70, 12});
  auto& bar = Centered(track, "Bar", {70, 12});
  Fill(bar, {1, 1, 1, 1});
  auto& barGrey = Centered(track, "BarGrey", {70, 12});
  Fill(barGrey, {0.1f, 0.1f, 0.12f, 0.55f});
  Label(back, "Health", "10", 14, kText, {70, 18});
  auto& shield = Rect(content, "Shield", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {38, 42}, {-30, 0});
  Fill(shield, {1, 1, 1, 1});
  auto& rim = Stretch(shield, "Rim", {3, 3});
  Fill(rim, {0, 0, 0, 0.18f});
  Label(shield, "Class", "\u2022", 24, kText, {38, 38}, {0, 2});
  Label(shield, "Leader", "\u265B", 26, kCoin, {38, 38}, {0, 2});
  auto& grey = Stretch(shield, "Grey");
  Fill(grey, {0.1f, 0.1f, 0.12f, 0.55f});
  auto& level = Rect(content, "Level", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {-11, 12});
  Fill(level, kAmber);
  Label(level, "Value", "1", 14, kInk, {20, 20});
  auto& d = root.With<Data::UnitIndicatorViewData>();
  d.shield = At("Content/Shield");
  d.shieldGrayscaling = At("Content/Shield/Grey");
  d.type = At("Content/Shield/Class");
  d.leaderIcon = At("Content/Shield/Leader");
  d.healthbar = At("Content/Back/Track/Bar");
  d.healthbarGrayscaling = At("Content/Back/Track/BarGrey");
  d.healthValue = At("Content/Back/Health");
  d.levelValue = At("Content/Level/Value");
  d.indicatorContent = At("Content");
  return root;
}

TemplateObject PotentialDamage() {
  // On a badge, beside its right end: the damage a shot of the selected unit would deal.
  TemplateObject root = Root("PotentialDamage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 24});
  auto& back = Stretch(root, "Back");
  Fill(back, {0.08f, 0.09f, 0.12f, 0.9f});
  Label(root, "Text", "-0", 18, Color{1, 0.35f, 0.3f, 1}, {40, 24});
  root.With<Data::PotentialDamageViewData>().text = At("Text");
  return root;
}

TemplateObject DamageNumber() {
  // A world-space canvas like the badge's; the number is its text, which rises on its own.
  TemplateObject root = Root("DamageIndicator", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 40});
  root.With<Common::Quarn::Templates::CanvasData>();
  auto& world = root.With<Data::WorldCanvasData>();
  world.Scale = 0.02f;
  world.DistanceFactor = 0.7f;
  Label(root, "Text", "-0", 34, Color{1, 0.27f, 0.2f, 1}, {90, 40});
  auto& d = root.With<Data::DamageIndicatorViewData>();
  d.text = At("Text");
  return root;
}

}  // namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates
