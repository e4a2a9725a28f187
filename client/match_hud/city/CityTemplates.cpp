/*
 * Builds the object trees of the city interface in code: the indicator, the cards of the menu's
 * second ring, and the two layers added to the match screen. Each builder creates named objects
 * and then fills a data record with At paths to them, so a name and the path that spells it must
 * change together. The layers name the card and indicator templates by key, and CityTemplates
 * returns the trees under those same keys. Much starts inactive, such as the menu layer, the locks
 * and the badges, and has to be switched on at run time.
 */
#include "match_hud/city/CityTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/city/CityData.h"
#include "match_hud/city/CityBuildingIcon.h"
#include "match_hud/city/CitySummonIcon.h"
#include "match_hud/city/CityUnitIcon.h"

namespace Torvane::Quarn::Game::Ui {

namespace {

using namespace TemplateKit;


// The paths here start below the root, as in "Content/Level/Value", without the root's own name.
// The capital star, the reward mark, the enemy mark and both overflow counters start hidden, so a
// fresh indicator shows level 1, five unit slots, five corns and an income of +0.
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
  crown.Active = false;
  auto& data = root.With<Data::CityIndicatorViewData>();
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Unit" + std::to_string(i);
    // The pivot is the slot's left edge, so the five slots start at 42, 66, 90, 114 and 138 and
    // the last ends at 162, exactly where MoreUnits begins. MoreUnits ends at 192, inside the
    // root's width of 196. A sixth slot would lie under the counter.
    auto& slot = Rect(content, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 24}, {42.0f + 24.0f * i, 14});
    Picture(slot, "icons/unitslot");
    data.unitSlots.push_back(At("Content/" + name));
  }
  auto& moreUnits = Rect(content, "MoreUnits", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 22}, {162, 14});
  moreUnits.Active = false;
  Label(moreUnits, "Value", "", 15, kText, {30, 22});
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Corn" + std::to_string(i);
    auto& slot = Rect(content, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 22}, {43.0f + 24.0f * i, -14});
    Fill(slot, kPanelLight);
    auto& corn = Stretch(slot, "Full", {2, 2});
    Picture(corn, "icons/corn");
    // Covers the whole slot, while the corn is inset by 2 on each side. The three lists are filled
    // in the same pass, so index i means the same slot in cornSlots, corns and cornsRedStroked.
    auto& owed = Stretch(slot, "Owed");
    Fill(owed, {0.85f, 0.15f, 0.12f, 0.7f});
    owed.Active = false;
    data.cornSlots.push_back(At("Content/" + name));
    data.corns.push_back(At("Content/" + name + "/Full"));
    data.cornsRedStroked.push_back(At("Content/" + name + "/Owed"));
  }
  auto& moreFood = Rect(content, "MoreFood", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 22}, {162, -14});
  moreFood.Active = false;
  Label(moreFood, "Value", "", 15, kText, {30, 22});
  // Anchored to the root's top edge with its pivot at its own bottom, so the income plate stands 2
  // above the panel and not inside it.
  auto& income = Rect(root, "Income", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {70, 24}, {0, 2});
  Fill(income, kPanel);
  Label(income, "Value", "+0", 17, kCoin, {70, 24});
  auto& reward = Rect(root, "Reward", {1, 1}, {1, 1}, {0.5f, 0.5f}, {26, 26}, {-4, -4});
  Fill(reward, kGreen);
  Label(reward, "Mark", "!", 20, kInk, {26, 26});
  reward.Active = false;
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


// A card of the menu's second ring: the icon on a round back, the name, the price, the lock.
TemplateObject RingCard(const char* name, bool unit) {
  // Shared by the building, unit and champion cards, which differ only in the data record their
  // callers attach. The names used below are the ones BuildingCard and UnitCard spell in their
  // paths, so renaming one here breaks the links in both.
  TemplateObject root = Root(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 112});
  auto& card = Stretch(root, "Card");
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  auto& back = Centered(card, "IconBack", {70, 70}, {0, 14});
  Fill(back, kPanel);
  auto& icon = Centered(card, "Icon", {64, 64}, {0, 14});
  Picture(icon);
  Label(card, "Name", "", 13, kText, {94, 18}, {0, -29});
  // The anchors span the card's bottom edge, so the width of 0 means no difference from the card's
  // width; only the height of 20 is a real size.
  auto& price = Rect(card, "Price", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20});
  Fill(price, kPanel);
  Label(price, "Coins", "", 15, kText, {90, 20});
  // Lies in the same place as Coins, so only one of the two may be shown at a time. It starts
  // hidden, and building cards do not get it at all.
  if (unit) Label(price, "Tokens", "", 15, kText, {90, 20}).Active = false;
  // Pinned by its own top right corner and pushed out by 4, so the lock overhangs the corner of
  // the card a little.
  auto& lock = Rect(card, "Lock", {1, 1}, {1, 1}, {1, 1}, {34, 34}, {4, 4});
  lock.Active = false;
  Fill(lock, kPanel);
  auto& reason = Stretch(lock, "Reason", {2, 2});
  Picture(reason, "icons/blockedIcon");
  return root;
}

TemplateObject BuildingCard() {
  TemplateObject root = RingCard("CityBuildingIcon", false);
  auto& d = root.With<Data::CityBuildingIconData>();
  d.coins = At("Card/Price/Coins");
  d.nameLabel = At("Card/Name");
  d.icon = At("Card/Icon");
  d.button = At("Card");
  d.btnDevelopLock = At("Card/Lock");
  d.btnDevelopLockReason = At("Card/Lock/Reason");
  return root;
}

// D must offer the same link fields as the unit card's record, since they are assigned by name.
// The two kinds of card then keep separate record types over one layout. The food link points at
// the Tokens label.
template <class D>
TemplateObject UnitCard(const char* name) {
  TemplateObject root = RingCard(name, true);
  auto& d = root.With<D>();
  d.coins = At("Card/Price/Coins");
  d.food = At("Card/Price/Tokens");
  d.nameLabel = At("Card/Name");
  d.icon = At("Card/Icon");
  d.button = At("Card");
  d.btnDeployLock = At("Card/Lock");
  d.btnDeployLockReason = At("Card/Lock/Reason");
  return root;
}

}  // namespace

// The paths are spelled from "Hud" down, so the object passed in must be the one found under that
// name. The layer starts inactive, which keeps the whole menu hidden until something shows it.
void AddCityMenu(TemplateObject& hud) {
  const std::string at = "Hud/CityMenu";
  auto& layer = Stretch(hud, "CityMenu");
  layer.Active = false;
  auto& d = layer.With<Data::CityMenuViewData>();
  // The centre: placed at the city's screen point.
  auto& base = Rect(layer, "Base", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0});
  const std::string b = at + "/Base";
  d.baseTransform = At(b);
  auto& indicator = Centered(base, "CityIndicator", {64, 64});
  Fill(indicator, {0.85f, 0.6f, 0.15f, 0.35f});
  d.cityIndicator = At(b + "/CityIndicator");
  auto& energy = Centered(base, "Energy", {0, 0});
  d.cityEnergyHolder = At(b + "/Energy");
  (void)energy;
  // The first ring: five buttons round the centre.
  auto& high = Centered(base, "HighLevelMenu", {0, 0});
  d.highLevelMenu = At(b + "/HighLevelMenu");
  // Makes one button with its icon, caption and hidden lock, and returns the button's path. The
  // links below are built from that returned path, so a button's name is written only once.
  const auto button = [&](const char* name, const char* caption, const char* sprite, V2 position) {
    auto& o = Centered(high, name, {80, 92}, position);
    Fill(o, kPanel, true);
    o.With<T::ButtonData>();
    auto& icon = Centered(o, "Icon", {60, 60}, {0, 12});
    Picture(icon, sprite);
    Label(o, "Caption", caption, 14, kText, {80, 20}, {0, -32});
    auto& lock = Rect(o, "Lock", {1, 1}, {1, 1}, {1, 1}, {34, 34}, {6, 6});
    lock.Active = false;
    Fill(lock, kPanelLight);
    auto& reason = Stretch(lock, "Reason", {2, 2});
    Picture(reason, "icons/blockedIcon");
    return b + "/HighLevelMenu/" + name;
  };
  // The offsets put the five buttons at nearly the same distance from the centre: 104 for Deploy,
  // about 108 for Develop and Summon (104 across, 30 up) and about 109 for Tax and Research (64
  // across, 88 down).
  const std::string deploy = button("BtnDeploy", "Deploy", "icons/soldier", {0, 104});
  const std::string develop = button("BtnDevelop", "Develop", "icons/hammer", {-104, 30});
  const std::string summon = button("BtnSummon", "Summon", "icons/summonToken", {104, 30});
  const std::string tax = button("BtnTax", "", "icons/coin", {-64, -88});
  const std::string research = button("BtnResearch", "Research", "icons/scrolls", {64, -88});
  d.btnDeploy = At(deploy);
  d.btnDeployLock = At(deploy + "/Lock");
  d.btnDeployLockReason = At(deploy + "/Lock/Reason");
  d.btnDevelop = At(develop);
  d.btnDevelopLock = At(develop + "/Lock");
  d.btnDevelopLockReason = At(develop + "/Lock/Reason");
  d.btnSummon = At(summon);
  d.btnSummonLock = At(summon + "/Lock");
  d.btnSummonLockReason = At(summon + "/Lock/Reason");
  d.btnTax = At(tax);
  // Tax is created with an empty caption and is the only button whose caption is linked, so its
  // text can be set at run time.
  d.btnTaxLabel = At(tax + "/Caption");
  d.btnTaxLock = At(tax + "/Lock");
  d.btnResearch = At(research);
  d.btnResearchLock = At(research + "/Lock");
  d.btnResearchLockReason = At(research + "/Lock/Reason");
  // Takes the button added last, which is Research. Another button call placed after it would put
  // the badge on that button, while the link below would still name Research.
  auto& badge = Rect(high.Children.back(), "AllResearched", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {-6, 6});
  badge.Active = false;
  Fill(badge, kGreen);
  Label(badge, "Mark", "\u2713", 20, kInk, {30, 30});
  d.btnResearchAllResearchedBadge = At(research + "/AllResearched");
  // The second ring's cards and its back button, at the centre until the ring opens.
  Centered(base, "LowLevelMenu", {0, 0}).Active = false;
  d.lowLevelMenu = At(b + "/LowLevelMenu");
  auto& back = Centered(base, "Back", {64, 64});
  back.Active = false;
  Fill(back, kAmber, true);
  back.With<T::ButtonData>();
  Label(back, "Caption", "\u21A9", 30, kInk, {64, 64});
  d.backMenu = At(b + "/Back");
  // These keys must equal the ones CityTemplates returns; they are plain strings, so the compiler
  // does not notice a mismatch.
  d.prefabBuilding = "Templates/UI/Game/CityBuildingIcon";
  d.prefabUnits = "Templates/UI/Game/CityUnitIcon";
  d.prefabSummons = "Templates/UI/Game/CitySummonIcon";
}

// The holder link points back at the layer itself, so the indicators' parent is the object that
// carries their view's record. The level-up notifications' record sits on the same object.
void AddCityIndicators(TemplateObject& hud) {
  auto& layer = Stretch(hud, "CityIndicators");
  auto& d = layer.With<Data::CityIndicatorsViewData>();
  d.holder = At("Hud/CityIndicators");
  d.indicatorPrefab = "Templates/UI/Game/CityIndicator";
  layer.With<Data::CitiesLevelUpRewardNotificationsData>();
}

// Builds every tree anew on each call and returns them by value, so callers share nothing.
std::vector<std::pair<std::string, TemplateObject>> CityTemplates() {
  std::vector<std::pair<std::string, TemplateObject>> all;
  all.emplace_back("Templates/UI/Game/CityIndicator", Indicator());
  all.emplace_back("Templates/UI/Game/CityBuildingIcon", BuildingCard());
  all.emplace_back("Templates/UI/Game/CityUnitIcon", UnitCard<Data::CityUnitIconData>("CityUnitIcon"));
  all.emplace_back("Templates/UI/Game/CitySummonIcon", UnitCard<Data::CitySummonIconData>("CitySummonIcon"));
  return all;
}

}  // namespace Torvane::Quarn::Game::Ui
