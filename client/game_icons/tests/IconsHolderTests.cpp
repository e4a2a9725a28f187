/*
 * These tests hold the shared sprite table to its contract: which sprite, null or exception each
 * key gives, and that the pictures behind the names exist on disk. Most of them turn a look-up
 * into a string, so a sprite name, a missing sprite and a failure can be compared in the same way.
 * Enumeration keys are swept as plain integers, mostly from the none value to just past the last
 * one, to reach keys without an enumerator too. The last checks compare names with files in the
 * built resources folder, so they need the pictures to have been built first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_icons/IconsHolder.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"

namespace Torvane::Quarn::Game::Ui {
namespace {

namespace fs = std::filesystem;
using namespace CommonsEntity::CoreGame::CoreGameEnums;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;
using CommonsEntity::MetaGame::Enums::DeckCellType;
using CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit;
using View::Shared::RewardType;
using View::Shared::ShardType;
using AbilityType = Torvane::Core::Utils::UnitAbilityType;

// Turns a loop counter into an enumeration value, including values no enumerator names:
// `As<UnitModifierType>(14)` is one past `Vision`, which is 13.
template <class E>
E As(int v) {
  return static_cast<E>(v);
}

// The sprite a look-up gave, or the message it failed with.
template <class F>
std::string Outcome(F&& lookUp) {
  // The order of the handlers matters. `std::invalid_argument` derives from `std::logic_error`, so
  // with the broader handler first every bad key would read "not implemented" and its message
  // would be lost. An exception outside this family is not caught here and fails the test.
  try {
    const SpriteRef& sprite = lookUp();
    // A null sprite is a legal answer for some keys, so it gets a text of its own instead of being
    // dereferenced.
    return sprite ? sprite->Name : "(none)";
  } catch (const std::invalid_argument& e) {
    return std::string("error: ") + e.what();
  } catch (const std::logic_error&) {
    return "not implemented";
  }
}

// Dereferences without a null check, so it suits only look-ups that must give a sprite; `Outcome`
// handles the others.
std::string Name(const SpriteRef& s) { return s->Name; }

// GoogleTest builds a new fixture object for each test, so every test starts with a freshly filled
// holder. The `presets` pointer and the technology icons kept by one test never reach another.
class Icons : public ::testing::Test {
 protected:
  std::unique_ptr<IconsHolder> icons = IconsHolder::FromAtlas();
};

// The rules overlap, so the first expectations use keys that match two of them and thereby fix
// which one wins.
TEST_F(Icons, TilesFollowTheirRulesInOrder) {
  // The inner lambda spells out its reference return type; without it the return type would be
  // deduced as a value and the sprite handle would be copied.
  const auto tile = [this](TerrainTypeEnum t, EnviromentResourceTypeEnum r) {
    return Outcome([&]() -> const SpriteRef& { return icons->GetTileIcon(t, r); });
  };
  using T = TerrainTypeEnum;
  using R = EnviromentResourceTypeEnum;
  // Unknown terrain is decided before the resource: even a great tree shows the unknown tile.
  EXPECT_EQ(tile(T::Unknown, R::GreatTree), "icons/unknown");
  EXPECT_EQ(tile(T::Desert, R::GreatTree), "icons/greatTree");
  // The great tree is decided before the terrain group is looked up. Void has no group and throws
  // with no resource, as expected below, yet with a great tree it still gives a sprite.
  EXPECT_EQ(tile(T::Void, R::GreatTree), "icons/greatTree");
  EXPECT_EQ(tile(T::DeepWater, R::Reefs), "icons/reefs");
  EXPECT_EQ(tile(T::DeepWater, R::None), "icons/deepWater");
  // Shallow water gives its one tile even with a resource that has a tile in the land climates.
  EXPECT_EQ(tile(T::ShallowWater, R::Forest), "icons/water");
  EXPECT_EQ(tile(T::Void, R::None), "error: Unknown tilegroup requested");
  EXPECT_EQ(tile(As<T>(9), R::None), "error: Unknown tilegroup requested");
  // The climate is valid here and only the resource has no tile, so the second message must
  // appear, not the tile group one.
  EXPECT_EQ(tile(T::Grassland, As<R>(6)), "error: Unknown tile icon requested");
  // Every climate with each of its four members.
  const std::pair<T, std::string> climates[] = {{T::Winter, "winter"},   {T::Tundra, "tundra"}, {T::Grassland, "grasslands"},
                                                {T::Desert, "desert"}, {T::Rocky, "rocky"}};
  const std::pair<R, std::string> members[] = {{R::None, "plane"}, {R::Forest, "forest"}, {R::Hill, "hill"}, {R::Mountain, "mountain"}};
  for (const auto& [terrain, climate] : climates) {
    // Expected names are joined from both tables, for example "icons/" + "desert" + "_" + "hill"
    // gives "icons/desert_hill". Five climates with four members make 20 look-ups.
    for (const auto& [resource, member] : members) EXPECT_EQ(tile(terrain, resource), "icons/" + climate + "_" + member);
  }
}

TEST_F(Icons, KeyedLookUpsFailLoudlyForAKeyWithoutASprite) {
  // Every value of each enumeration, one past its end, and the none value.
  for (int v = 0; v <= 9; ++v) {
    const auto got = Outcome([&]() -> const SpriteRef& { return icons->GetResourceIcon(As<ResourceTypeEnum>(v)); });
    // Values 1 to 8 must give a sprite. The error text holds no "icons/", so searching for that
    // prefix tells a sprite from a failure.
    if (v == 0 || v == 9) EXPECT_EQ(got, "error: Unknown resource icon requested");
    else EXPECT_NE(got.find("icons/"), std::string::npos) << v;
  }
  // A mine is both a resource and a building, and both look-ups must lead to the same picture.
  EXPECT_EQ(Name(icons->GetResourceIcon(ResourceTypeEnum::Mine)), Name(icons->GetBuildingIcon(BuildingTypeEnum::Mine)));
  std::set<std::string> buildings;
  for (int v = 0; v <= 21; ++v) {
    const auto got = Outcome([&]() -> const SpriteRef& { return icons->GetBuildingIcon(As<BuildingTypeEnum>(v)); });
    if (v == 0 || v == 21) EXPECT_EQ(got, "error: Unknown building icon requested");
    else buildings.insert(got);
  }
  // Values 1 to 20 must give 20 different results, so two buildings sharing a picture would shrink
  // the set and fail. A new building moves both the loop's end and this count.
  EXPECT_EQ(buildings.size(), 20u);
  EXPECT_EQ(Name(icons->GetBuildingIcon(BuildingTypeEnum::TradeHouse)), "icons/tradeHouse");
  EXPECT_EQ(Name(icons->GetBuildingIcon(BuildingTypeEnum::WaterTemple)), "icons/waterTemple");

  std::set<std::string> terraforming;
  for (int v = 0; v <= 9; ++v) {
    const auto got = Outcome([&]() -> const SpriteRef& { return icons->GetTerraformingIcon(As<TerraformingTypeEnum>(v)); });
    if (v == 0 || v == 9) EXPECT_EQ(got, "error: Terraforming element icon not found in holder");
    else terraforming.insert(got);
  }
  // Values 1 to 8 are eight kinds, hence one fewer sprite than kinds.
  EXPECT_EQ(terraforming.size(), 7u);  // both reef kinds share one
  std::set<std::string> gathering;
  for (int v = 0; v <= 12; ++v) {
    const auto got = Outcome([&]() -> const SpriteRef& { return icons->GetResourceGatheringIcon(As<ResourceGatheringTypeEnum>(v)); });
    if (v == 0 || v == 12) EXPECT_EQ(got, "error: Resource gatehring element icon not found in holder");
    else gathering.insert(got);
  }
  EXPECT_EQ(gathering.size(), 11u);
  const std::pair<TribesEnum, std::string> tribes[] = {{TribesEnum::Persians, "icons/persians"}, {TribesEnum::Europeans, "icons/europeans"},
                                                       {TribesEnum::Japanese, "icons/japanese"}, {TribesEnum::Tribal, "icons/tribal"},
                                                       {TribesEnum::Non, "error: Unknown tribe model"}, {As<TribesEnum>(5), "error: Unknown tribe model"}};
  for (const auto& entry : tribes) {
    // The key is copied to a plain local because a lambda may capture a structured binding only
    // from C++20 on.
    const TribesEnum tribe = entry.first;
    EXPECT_EQ(Outcome([&]() -> const SpriteRef& { return icons->GetTribeIcon(tribe); }), entry.second);
  }
  // Two very different pairs of level and tribe, the none tribe among them, must give the same
  // city sprite.
  EXPECT_EQ(icons->GetCityIcon(7, TribesEnum::Japanese), icons->city);
  EXPECT_EQ(icons->GetCityIcon(0, TribesEnum::Non), icons->city);
}

TEST_F(Icons, EveryUnitTypeHasFourSpritesAndTheRestTakeTheBoats) {
  std::set<std::string> sprites;
  for (int v = 0; v <= 44; ++v) {
    const auto type = As<UnitTypeEnum>(v);
    const UnitsIcons& set = icons->GetUnitIcons(type);
    // The assertion stops the test at the first missing sprite, because the name check further
    // down dereferences all four.
    ASSERT_TRUE(set.CoreIcon && set.ArmyIcon && set.ShardIcon && set.PortraitIcon) << v;
    EXPECT_EQ(icons->GetUnitIcon(type), set.CoreIcon);
    EXPECT_EQ(icons->GetUnitArmyIcon(type), set.ArmyIcon);
    EXPECT_EQ(icons->GetUnitShardIcon(type), set.ShardIcon);
    EXPECT_EQ(icons->GetUnitPortraitIcon(type), set.PortraitIcon);
    // Zero, `King`, `Boat` and the values 43 and 44 share the boat set. That leaves 42 - 2 = 40
    // types with a set of their own.
    const bool boat = v == 0 || type == UnitTypeEnum::King || type == UnitTypeEnum::Boat || v > 42;
    if (boat) {
      // Addresses are compared, so the look-up must return the holder's own `boat` member and not
      // an equal copy.
      EXPECT_EQ(&set, &icons->boat) << v;
    } else {
      EXPECT_NE(&set, &icons->boat) << v;
      // `insert` reports false for a name already present, so a sprite reused within a set or
      // between two types fails at once.
      for (const auto* s : {&set.CoreIcon, &set.ArmyIcon, &set.ShardIcon, &set.PortraitIcon}) EXPECT_TRUE(sprites.insert((*s)->Name).second);
    }
  }
  EXPECT_EQ(sprites.size(), 40u * 4);
  EXPECT_EQ(Name(icons->GetUnitIcon(UnitTypeEnum::QueenOfLife)), "icons/queenOfLife_core");
  EXPECT_EQ(Name(icons->GetUnitPortraitIcon(UnitTypeEnum::Catapult)), "icons/catapult_portrait");
}

TEST_F(Icons, MetaAndCardLookUpsFallBackToThePlaceholder) {
  const SpriteRef& temp = icons->TemporaryIcon;
  EXPECT_EQ(icons->GetUnitClassIcon(UnitClassEnum::None), temp);
  EXPECT_EQ(icons->GetUnitClassIcon(As<UnitClassEnum>(9)), temp);
  EXPECT_EQ(icons->GetUnitClassIcon(UnitClassEnum::Sedge), icons->sedge);
  // The table keeps pointers to the holder's fields, so each expectation is the field itself and
  // no sprite name is repeated here.
  const std::pair<RewardType, const SpriteRef*> rewards[] = {
      {RewardType::Gold, &icons->golds},        {RewardType::Gems, &icons->gems},
      {RewardType::Experience, &icons->exp},    {RewardType::Hammers, &icons->hammer},
      {RewardType::TribalCoins, &icons->tribalCoins}, {RewardType::Fame, &icons->fames},
      {RewardType::Scroll, &icons->scrolls},    {RewardType::RaidUnits, &icons->comonChampionShard},
      {RewardType::ChampionShard, &icons->comonChampionShard}, {RewardType::BattlePoints, &icons->battlePoints},
      {RewardType::Tribe, &temp},               {RewardType::Chest, &temp},
      {RewardType::Crate, &temp},               {RewardType::EloRating, &temp}};
  // A rare shard is passed with every type to show that these rewards ignore the shard argument;
  // only the unit shard below depends on it.
  for (const auto& [type, expected] : rewards) EXPECT_EQ(icons->GetMetaRewardIcon(type, ShardType::Rare), *expected) << static_cast<int>(type);
  EXPECT_EQ(icons->GetMetaRewardIcon(RewardType::UnitShard, ShardType::Epic), icons->tierThreeShardCard);
  EXPECT_EQ(icons->GetMetaRewardIcon(RewardType::UnitShard, ShardType::None), temp);
  // The overload taking an item must forward both its reward type and its shard type: a legendary
  // unit shard ends at the tier four card.
  View::Shared::RewardItem item;
  item.RewardType = RewardType::UnitShard;
  item.ShardType = ShardType::Legendary;
  EXPECT_EQ(icons->GetMetaRewardIcon(item), icons->tierFourShardCard);

  const SpriteRef* cards[] = {&icons->tierOneCard, &icons->tierTwoCard, &icons->tierThreeCard, &icons->tierFourCard};
  const SpriteRef* frames[] = {&icons->tierOneFrame, &icons->tierTwoFrame, &icons->tierThreeFrame, &icons->tierFourFrame};
  const SpriteRef* shards[] = {&icons->tierOneShardCard, &icons->tierTwoShardCard, &icons->tierThreeShardCard, &icons->tierFourShardCard};
  for (int tier = 0; tier <= 5; ++tier) {
    // Tiers run from 1 to 4 while the arrays start at 0, so tier 3 reads index 2. For tiers 0 and
    // 5 the conditional never evaluates the array access, which would be out of range.
    const bool known = tier >= 1 && tier <= 4;
    EXPECT_EQ(icons->GetUnitCardByTier(tier), known ? *cards[tier - 1] : temp) << tier;
    EXPECT_EQ(icons->GetUnitCardFrameByTier(tier), known ? *frames[tier - 1] : temp) << tier;
    EXPECT_EQ(icons->GetShardCardIconByTier(tier), known ? *shards[tier - 1] : temp) << tier;
    // A shard type's number is its tier, so value 3 must give the same card as tier 3, and value 0
    // the placeholder.
    if (tier <= 4) EXPECT_EQ(icons->GetShardCardIcon(As<ShardType>(tier)), known ? *shards[tier - 1] : temp);
  }
  const std::pair<DeckCellType, const SpriteRef*> cells[] = {
      {DeckCellType::LightUnits, &icons->lightTypeDeckCellIcon}, {DeckCellType::HeavyUnits, &icons->heavyTypeDeckCellIcon},
      {DeckCellType::FreeUnitType, &icons->freeTypeDeckCellIcon}, {DeckCellType::RangedUnits, &icons->rangedTypeDeckCellIcon},
      {DeckCellType::SiegeUnits, &icons->siegeTypeDeckCellIcon}, {DeckCellType::None, &temp}, {As<DeckCellType>(6), &temp}};
  for (const auto& [cell, expected] : cells) EXPECT_EQ(icons->GetDeckCellTypeIcon(cell), *expected);

  // Abilities and modifiers: each of their own, in enumeration order, and the placeholder around them.
  std::set<std::string> abilities, modifiers;
  for (int v = 0; v <= 18; ++v) {
    const SpriteRef& s = icons->GetUnitAbilityIcon(As<AbilityType>(v));
    if (v == 0 || v == 18) EXPECT_EQ(s, temp);
    else abilities.insert(s->Name);
  }
  // The modifiers run from `Charge` = 1 to `Vision` = 13, which gives the 13 names counted below;
  // 0 and 14 lie on either side. A new modifier moves the loop's end, the check for 14 and the
  // count.
  for (int v = 0; v <= 14; ++v) {
    const SpriteRef& s = icons->GetUnitModifierIcon(As<UnitModifierType>(v));
    if (v == 0 || v == 14) EXPECT_EQ(s, temp);
    else modifiers.insert(s->Name);
  }
  EXPECT_EQ(abilities.size(), 17u);
  EXPECT_EQ(modifiers.size(), 13u);
  // The counts only show that the sprites differ. These two look-ups also pin a particular key to
  // its own field.
  EXPECT_EQ(icons->GetUnitAbilityIcon(AbilityType::AvoidFriendlyFire), icons->unitAbilityAvoidFriendlyFire);
  EXPECT_EQ(icons->GetUnitModifierIcon(UnitModifierType::CityWallFortCoverModifier), icons->cityWallFortCoverModifierIcon);
}

TEST_F(Icons, BlockReasonsNameTheirSpriteOrNone) {
  using B = ActionBlockReasonCreateUnit;
  // The three kinds of answer this look-up has, a sprite, no sprite and an exception, all become
  // text that can be compared.
  const auto reason = [this](B b) { return Outcome([&]() -> const SpriteRef& { return icons->GetActionBLockReasonCreateUnitSprite(b); }); };
  EXPECT_EQ(reason(B::None), "(none)");
  EXPECT_EQ(reason(B::NotEnoughCoin), "icons/NoCoinsIcon");
  EXPECT_EQ(reason(B::CityPopulationLimit), "icons/CityPopulationLimitIcon");
  EXPECT_EQ(reason(B::TileBlockedByOtherUnit), "icons/BlockedByOtherUnitIcon");
  EXPECT_EQ(reason(B::HaveNotTechnology), "icons/haveNotTechnologyIcon");
  EXPECT_EQ(reason(B::WrongTypeUnitForTile), "icons/port");
  EXPECT_EQ(reason(B::NoSummonToken), "icons/NoTokensIcon");
  EXPECT_EQ(reason(B::NotAllowedTypes), "icons/farm");
  EXPECT_EQ(reason(B::NoConfigDataForUnit), "not implemented");
  // These reasons have no picture of their own and share the general blocked icon. The value 17
  // shows that an unlisted number takes the same path instead of throwing.
  for (B b : {B::WrongUnitPath, B::BuildingNotPort, B::NotBuildingInTile, B::OnlyOneTypeChampionAllowed, B::NoAvailableTribe,
              B::WrongTribe, B::ChamptionAlreadySummoned, B::NotPlayerCity, As<B>(17)}) {
    EXPECT_EQ(reason(b), "icons/blockedIcon") << static_cast<int>(b);
  }
}

TEST_F(Icons, ATechnologysIconIsMadeOnceFromItsIconKey) {
  using CommonsEntity::GameSettings::Meta::MetaGameSettings;
  using CommonsEntity::GameSettings::Meta::MetaTechnologySettings;
  const auto tech = [this](TechnologyEnum t) { return Outcome([&]() -> const SpriteRef& { return icons->GetTechnologyTreeElementIcon(t); }); };
  // The failure must not be remembered: the same technology is requested again below, once
  // settings are present, and must then succeed.
  EXPECT_EQ(tech(TechnologyEnum::Farms), "error: Technology icon not found at config in holder");  // no settings
  MetaGameSettings meta;
  auto farms = std::make_shared<MetaTechnologySettings>();
  farms->Id = TechnologyEnum::Farms;
  farms->IconKey = "IconTechFarms";
  meta.Technologies.Add(TechnologyEnum::Farms, farms);
  // The holder stores only a raw pointer, so `meta` has to stay alive for every look-up that
  // follows.
  icons->presets = &meta;
  const SpriteRef& first = icons->GetTechnologyTreeElementIcon(TechnologyEnum::Farms);
  EXPECT_EQ(first->Name, "icons/IconTechFarms");
  // Comparing the raw pointers proves that the same sprite object came back; a second sprite made
  // with the same name would fail here.
  EXPECT_EQ(icons->GetTechnologyTreeElementIcon(TechnologyEnum::Farms).get(), first.get());  // kept, not made again
  // Settings are present now but have no record for this technology, the other way to reach the
  // same message.
  EXPECT_EQ(tech(TechnologyEnum::Mines), "error: Technology icon not found at config in holder");
}

// Every sprite a look-up can give, the four of every climate and unit set and every technology
// of the shipped settings, was drawn by the icon program, and no two share a name.
TEST_F(Icons, EverySpriteOfTheHolderIsInTheBuiltAtlas) {
  std::vector<std::string> names;
// The lists of the icon table are expanded again with macros that collect names instead of
// declaring fields, so a new row is covered without touching this test's loops. A climate or a
// unit set adds four names and a plain icon adds one; the fixed total below has to follow.
#define TORVANE_CLIMATE(field, background) \
  for (const auto* s : {&icons->field.plane, &icons->field.forest, &icons->field.hill, &icons->field.mountain}) names.push_back((*s)->Name);
  TORVANE_CLIMATE_LIST
#undef TORVANE_CLIMATE
#define TORVANE_ICON(field, family, tier, kind, code, badge, background) names.push_back(icons->field->Name);
  TORVANE_ICON_LIST
#undef TORVANE_ICON
#define TORVANE_UNIT_ICONS(field, unit, kind, code) \
  for (const auto* s : {&icons->field.CoreIcon, &icons->field.ArmyIcon, &icons->field.ShardIcon, &icons->field.PortraitIcon}) names.push_back((*s)->Name);
  TORVANE_UNIT_ICONS_LIST
#undef TORVANE_UNIT_ICONS
  EXPECT_EQ(names.size(), 361u);
  // Uniqueness is checked before the technology names are appended, so it covers the sprites held
  // in fields and not the icons named by the settings.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  const auto settings = CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(fs::path(TORVANE_SOURCE_RESOURCES_DIR) / "ConfigFiles");
  // `settings` owns the meta settings and the holder only points at them, so it must outlive the
  // loop below.
  icons->presets = settings->MetaSettings.get();
  int technologies = 0;
  for (const auto& [id, record] : settings->MetaSettings->Technologies) {
    names.push_back(icons->GetTechnologyTreeElementIcon(id)->Name);
    ++technologies;
  }
  // Without a lower bound, settings that loaded empty would pass, since the loop would have
  // nothing to check.
  EXPECT_GT(technologies, 40);
  const fs::path textures = fs::path(TORVANE_BUILT_RESOURCES_DIR) / "textures";
  // The names already carry their folder, so "icons/adept_core" is looked for as
  // icons/adept_core.png under the textures folder.
  for (const std::string& name : names) EXPECT_TRUE(fs::is_regular_file(textures / (name + ".png"))) << name;
  EXPECT_TRUE(fs::is_regular_file(textures / "icons" / "atlas.png"));
}

// One sample is taken from each group that is copied: a currency, the placeholder, a portrait, an
// army icon, a unit class and a tribe. The target needs its qualified name because the plain
// `IconsHolder` here is the game's own table.
TEST_F(Icons, TheRewardViewsGetTheSameSprites) {
  View::Shared::IconsHolder rewards;
  icons->FillRewardIcons(rewards);
  EXPECT_EQ(rewards.gems, icons->gems);
  EXPECT_EQ(rewards.TemporaryIcon, icons->TemporaryIcon);
  EXPECT_EQ(rewards.GetUnitPortraitIcon(UnitTypeEnum::Adept), icons->adept.PortraitIcon);
  EXPECT_EQ(rewards.GetUnitArmyIcon(UnitTypeEnum::Goat), icons->goat.ArmyIcon);
  EXPECT_EQ(rewards.GetUnitClassIcon(UnitClassEnum::Tank), icons->tank);
  EXPECT_EQ(rewards.GetTribeIcon(TribesEnum::Tribal), icons->tribal);
}

// Every picture a stored template names ("Sprite" of an image, a view's sprite fields: the tabs,
// the top bar, the loot sack, the loading splashes, the chests' hourglass, the HUD's notifications,
// phase and class marks, the Lands page's chest slots and PvP button, the popups' signs, rewards and
// header bands)
// was drawn by the icon program: a name with no
// file would show as a blank square.
TEST(TemplatePictures, EveryPictureATemplateNamesWasDrawn) {
  // Both quotes are part of the pattern, so only a complete string of the form folder/name
  // matches; one with an extension or a deeper folder does not. Group 1 is the path without its
  // quotes: "menu/sack" in quotes yields menu/sack. The JSON key beside it plays no part.
  const std::regex picture("\"((icons|menu|hud|popups)/[A-Za-z0-9_]+)\"");
  const fs::path textures = fs::path(TORVANE_BUILT_RESOURCES_DIR) / "textures";
  std::set<std::string> named;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TORVANE_SOURCE_RESOURCES_DIR) / "Templates")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration. The text needs a name because the regex iterators below point into it.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), picture), end; m != end; ++m) named.insert((*m)[1]);
  }
  // These names must be found in the templates, so a pattern or folder that stopped matching
  // cannot leave the file check below with nothing to test.
  for (const char* name : {"menu/tab_shop", "menu/settings", "menu/sack", "menu/splash_landscape", "menu/splash_raid", "hud/redBg", "hud/lostCityIcon", "hud/phase_plan", "hud/phase_combat", "hud/class_soldier",
                           "menu/chest_slot_claim", "menu/chest_arcane", "menu/pvp_invitation", "menu/pvp_button_notified", "menu/hourglass",
                           "menu/journey_chest_open", "menu/arrow_up",
                           "popups/requirement_met", "popups/territory_slot", "popups/reward_workshop", "popups/ship", "popups/header_tech",
                           "popups/header_champion", "popups/header_level_up"})
    EXPECT_EQ(named.count(name), 1u) << name << " is in no template";
  for (const std::string& name : named) EXPECT_TRUE(fs::is_regular_file(textures / (name + ".png"))) << name;
}

}  // namespace
}  // namespace Torvane::Quarn::Game::Ui
