/*
 * Builds the template of one city indicator and the HUD layer that holds the indicators. The
 * records are given paths to child objects, which Connect in CityData.h later resolves, so
 * renaming an object here means changing its path as well. Indicator paths start below the
 * indicator's root, while the layer's holder path starts at the HUD template's root.
 */
#include "match_hud/city/CityTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/city/CityData.h"

namespace Torvane::Quarn::Game::Ui {

namespace {

using namespace TemplateKit;


TemplateObject Indicator() {
  TemplateObject root = Root("CityIndicator", {0, 0}, {0, 0}, {0.5f, 0}, {196, 62});
  // The flights' view on an object of its own: the root's view is the indicator.
  Stretch(root, "Flights").With<Data::CityFoodAnimationData>();
  auto& content = Stretch(root, "Content");
  Fill(content, kPanel);
  auto& level = Rect(content, "Level", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {34, 54}, {4, 0});
  Fill(level, kAmber);
  Label(level, "Value", "1", 24, kInk, {34, 34}, {0, -6});
  auto& crown = Label(level, "Capital", "\u2605", 16, kInk, {34, 18}, {0, 17});
  // Starts hidden, like the overflow counters, the owed covers, the reward mark and the enemy mark
  // below.
  crown.Active = false;
  auto& data = root.With<Data::CityIndicatorViewData>();
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Unit" + std::to_string(i);
    // Slots step by their own width of 24: the first spans 42 to 66, just right of the level badge
    // that ends at 38, and the fifth spans 138 to 162.
    auto& slot = Rect(content, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 24}, {42.0f + 24.0f * i, 14});
    Picture(slot, "icons/unitslot");
    data.unitSlots.push_back(At("Content/" + name));
  }
  // Starts at 140, so when shown it shares the place of the fifth slot and does not widen the row.
  auto& moreUnits = Rect(content, "MoreUnits", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 22}, {140, 14});
  moreUnits.Active = false;
  Label(moreUnits, "Value", "", 15, kText, {30, 22});
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Corn" + std::to_string(i);
    // Corn slots are 22 wide on the same step of 24, which leaves gaps of 2 and centres each one
    // under its unit slot.
    auto& slot = Rect(content, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 22}, {43.0f + 24.0f * i, -14});
    Fill(slot, kPanelLight);
    auto& corn = Stretch(slot, "Full", {2, 2});
    Picture(corn, "icons/corn");
    auto& owed = Stretch(slot, "Owed");
    Fill(owed, {0.85f, 0.15f, 0.12f, 0.7f});
    owed.Active = false;
    // The three lists grow together, so for i = 2 they get Content/Corn2, Content/Corn2/Full and
    // Content/Corn2/Owed at the same index.
    data.cornSlots.push_back(At("Content/" + name));
    data.corns.push_back(At("Content/" + name + "/Full"));
    data.cornsRedStroked.push_back(At("Content/" + name + "/Owed"));
  }
  auto& moreFood = Rect(content, "MoreFood", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 22}, {140, -14});
  moreFood.Active = false;
  Label(moreFood, "Value", "", 15, kText, {30, 22});
  // Anchored to the root's top edge with its pivot at the bottom, so it sits 2 units above the 62
  // high panel, from 64 to 88.
  auto& income = Rect(root, "Income", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {70, 24}, {0, 2});
  Fill(income, kPanel);
  Label(income, "Value", "+0", 17, kCoin, {70, 24});
  auto& reward = Rect(root, "Reward", {1, 1}, {1, 1}, {0.5f, 0.5f}, {26, 26}, {-4, -4});
  Fill(reward, kGreen);
  Label(reward, "Mark", "!", 20, kInk, {26, 26});
  reward.Active = false;
  // A sibling of Content, so the mark can stay visible while Content is switched off.
  auto& enemy = Centered(root, "Enemy", {34, 34}, {0, 14});
  Fill(enemy, {0.78f, 0.22f, 0.2f, 1});
  Label(enemy, "Mark", "\u2694", 22, kText, {34, 34});
  enemy.Active = false;
  data.cityFoodAnimation = At("Flights");
  data.capital = At("Content/Level/Capital");
  data.currentCityLevel = At("Content/Level/Value");
  data.levelUpRewardIndicator = At("Reward");
  data.overIndicatorUnitsNumberContainer = At("Content/MoreUnits");
  data.overIndicatorUnitsNumberValueText = At("Content/MoreUnits/Value");
  data.overIndicatorFoodNumberContainer = At("Content/MoreFood");
  data.overIndicatorFoodNumberValueText = At("Content/MoreFood/Value");
  data.incomeValueText = At("Income/Value");
  data.content = At("Content");
  data.enemyIndicator = At("Enemy");
  return root;
}

}  // namespace

void AddCityIndicators(TemplateObject& hud) {
  auto& layer = Stretch(hud, "CityIndicators");
  auto& d = layer.With<Data::CityIndicatorsViewData>();
  // The object passed in therefore has to be the one named Hud directly below the template's root.
  d.holder = At("Hud/CityIndicators");
  // Must match the name given in CityTemplates().
  d.indicatorPrefab = "Templates/UI/Game/CityIndicator";
  layer.With<Data::CitiesLevelUpRewardNotificationsData>();
}

std::vector<std::pair<std::string, TemplateObject>> CityTemplates() {
  std::vector<std::pair<std::string, TemplateObject>> all;
  all.emplace_back("Templates/UI/Game/CityIndicator", Indicator());
  return all;
}

}  // namespace Torvane::Quarn::Game::Ui
