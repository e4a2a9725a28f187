/*
 * Checks the look-ups of ViewsUtils that turn rewards into texts and units into levels, attributes
 * and icons. The reward cases run on a fixture that installs a small locale in ViewsUtils, which
 * the static look-ups then read without being passed it. The unit case builds its own settings and
 * level records and needs no locale.
 */
#include <gtest/gtest.h>

#include "LocaleTestSupport.h"

#include <memory>
#include <stdexcept>

#include "data_keepers/serialize/Record.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/PlayerId.h"
#include "model/state/unit/Unit.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Common::Quarn::Utils {
namespace {

using Torvane::CommonsEntity::CoreGame::UnitAttribute;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::Quarn::View::Shared::RewardItem;
using Torvane::Quarn::View::Shared::RewardType;
using Torvane::Quarn::View::Shared::ShardType;

class RewardTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    Api::L10n::Testing::LoadEntries(locale, {{"TXT_GEMS", "Gems"},
                                             {"TXT_RARES", "Rares"},
                                             {"TXT_ARMY_UNITS", "Army"},
                                             {"TXT_CHAMPION_SHARDS", "Champion shards"},
                                             {"TXT_GOLD_BARS", "Gold bars"}});
    ViewsUtils::SetLocale(&locale);
  }
  // The locale is a member of the fixture, which gtest destroys after each test, so the shared
  // pointer in ViewsUtils has to be cleared before then.
  void TearDown() override { ViewsUtils::SetLocale(nullptr); }
  static RewardItem Item(RewardType type, ShardType shard = ShardType::None) {
    RewardItem item;
    item.RewardType = type;
    item.ShardType = shard;
    return item;
  }
  Api::L10n::LocaleApi locale;
};

TEST_F(RewardTexts, KindsAndRaritiesNameTheirTextsAndContainersHaveNone) {
  struct Case {
    RewardItem item;
    const char* text;
  };
  // A unit shard is named by its rarity and not by its kind, so one without a rarity has an empty
  // text, just like the containers and the rating.
  const Case cases[] = {
      {Item(RewardType::Gems), "Gems"},
      {Item(RewardType::UnitShard, ShardType::Rare), "Rares"},
      {Item(RewardType::UnitShard, ShardType::None), ""},
      {Item(RewardType::RaidUnits), "Army"},
      {Item(RewardType::ChampionShard), "Champion shards"},
      {Item(RewardType::Chest), ""},
      {Item(RewardType::Crate), ""},
      {Item(RewardType::EloRating), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewsUtils::GetLocalizedRewardValue(c.item), c.text);
  // 9 is not a known shard type: it raises an exception, unlike None, which quietly gives the
  // empty text.
  EXPECT_THROW(ViewsUtils::GetLocalizedShardValue(static_cast<ShardType>(9)), std::out_of_range);
  EXPECT_EQ(ViewsUtils::GetRewardTitle(Item(RewardType::Gold)), "Gold bars");  // the shared look-ups
}

TEST(UnitIcons, BoatsCarryTheirUnitAtThePlayersLevelAndShipsShowTheNavalIcon) {
  namespace GSU = Torvane::CommonsEntity::GameSettings::Units;
  GSU::UnitsGameSettings units;
  auto archer = Common::IO::Serialize::MakeRecord<GSU::UnitSettings>();
  archer->MetaSettings->Class = UnitClassEnum::Ranged;
  // Rows are stored in level order, so index 0 has speed 3 and index 1 has speed 7.
  for (int speed : {3, 7}) {
    auto row = Common::IO::Serialize::MakeRecord<GSU::UnitLevelSettings>();
    row->Core->Speed = speed;
    archer->InitSettings.push_back(row);
  }
  units.Settings.Set(UnitTypeEnum::Archer, archer);
  Torvane::CommonsEntity::MetaGame::UnitsLevelEntity levels;
  // Levels count from 0 here. The value 1 selects the second row, hence the speed of 7 expected
  // below, and is displayed as 1 + 1 = 2.
  levels.SetLevelUnit(UnitTypeEnum::Archer, 1);

  Torvane::CommonsEntity::CoreGame::Unit boat;
  boat.UnitType = UnitTypeEnum::Boat;
  boat.OriginType = UnitTypeEnum::Archer;
  const Torvane::CommonsEntity::CoreGame::PlayerId me(std::string("me"), 5);
  // The carried unit is built from the boat's OriginType, with the attribute row of the player's
  // level and the given player as its owner.
  const auto carried = ViewsUtils::GetUnitInBoat(boat, units, levels, me);
  EXPECT_EQ(carried->UnitType, UnitTypeEnum::Archer);
  ASSERT_NE(carried->Attribute, nullptr);
  EXPECT_EQ(carried->Attribute->Speed, 7);
  EXPECT_EQ(carried->RealAttribute, carried->Attribute);
  EXPECT_EQ(carried->PlayerId, me);
  EXPECT_EQ(ViewsUtils::GetDisplayingUnitLevel(UnitTypeEnum::Archer, levels), 2);
  // The spearman has no level set, which counts as level 0 and is displayed as 1.
  EXPECT_EQ(ViewsUtils::GetDisplayingUnitLevel(UnitTypeEnum::Spearman, levels), 1);

  Torvane::Quarn::View::Shared::IconsHolder icons;
  // Each icon is a separate sprite, so comparing pointers tells which one was chosen.
  icons.naval = std::make_shared<Torvane::Platform::UI::Sprite>();
  icons.TemporaryIcon = std::make_shared<Torvane::Platform::UI::Sprite>();
  icons.classIcons[UnitClassEnum::Ranged] = std::make_shared<Torvane::Platform::UI::Sprite>();
  // This overload takes only the unit type and finds the class in the unit settings.
  EXPECT_EQ(ViewsUtils::GetUnitClassIcon(icons, UnitTypeEnum::Archer, units, levels), icons.classIcons[UnitClassEnum::Ranged]);
  UnitAttribute ship;
  ship.UnitGroup = UnitGroupEnum::Ships;
  ship.UnitClass = UnitClassEnum::Ranged;
  // The group is decided before the class: Ranged has an icon in the map, yet a ship gets the
  // naval one.
  EXPECT_EQ(ViewsUtils::GetUnitClassIcon(icons, ship), icons.naval);
  UnitAttribute scout;
  scout.UnitClass = UnitClassEnum::Scout;  // no icon of its own
  EXPECT_EQ(ViewsUtils::GetUnitClassIcon(icons, scout), icons.TemporaryIcon);
}

}  // namespace
}  // namespace Common::Quarn::Utils
