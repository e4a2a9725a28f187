#include "match_hud/units/UnitIndicatorTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/units/UnitIndicatorData.h"

namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates {

using namespace TemplateKit;

TemplateObject Badge() {
  // A compact block beside the unit: the shield with the class mark (the level on its corner)
  // over the health bar. The canvas's middle is the block's right end, so the layer's anchor at
  // the unit's left side keeps the block clear of the figure at every zoom; it shrinks less
  // than the board with the distance.
  constexpr float kBar = UnitIndicatorView::BarLength;
  constexpr float kBlock = kBar + 2;
  TemplateObject root = Root("UnitIndicator", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {2 * (kBlock + 8), 60});
  root.With<Common::Quarn::Templates::CanvasData>();
  auto& world = root.With<Data::WorldCanvasData>();
  world.Scale = 0.018f;
  world.DistanceFactor = 0.7f;
  auto& content = Stretch(root, "Content");
  auto& back = Rect(content, "Back", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kBlock, 15}, {-kBlock / 2, -13});
  Fill(back, {0.08f, 0.09f, 0.12f, 0.9f});
  auto& track = Centered(back, "Track", {kBar, 11});
  auto& bar = Centered(track, "Bar", {kBar, 11});
  Fill(bar, {1, 1, 1, 1});
  auto& barGrey = Centered(track, "BarGrey", {kBar, 11});
  Fill(barGrey, {0.1f, 0.1f, 0.12f, 0.55f});
  Label(back, "Health", "10", 12, kText, {kBlock, 15});
  auto& shield = Rect(content, "Shield", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 26}, {-kBlock / 2, 8});
  Fill(shield, {1, 1, 1, 1});
  auto& rim = Stretch(shield, "Rim", {2, 2});
  Fill(rim, {0, 0, 0, 0.18f});
  Picture(Centered(shield, "Class", {20, 20}, {0, 0}), "hud/class_soldier").Color = kText;
  Label(shield, "Leader", "\u265B", 20, kCoin, {30, 26}, {0, 1});
  auto& grey = Stretch(shield, "Grey");
  Fill(grey, {0.1f, 0.1f, 0.12f, 0.55f});
  auto& level = Rect(content, "Level", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {15, 15}, {-kBlock / 2 - 15, 21});
  Fill(level, kAmber);
  Label(level, "Value", "1", 11, kInk, {15, 15});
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
