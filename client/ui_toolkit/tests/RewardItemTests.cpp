/*
 * Checks how a MetaReward is turned into things to show. MetaRewardItemFactory flattens it into an
 * ordered list of RewardItem values, RewardItemViewExtension finds icon, title and shop event for
 * one item, and MetaRewardRow makes and binds an item view for each item. MetaRewardViewExtension
 * summarises a reward without that list. Lookups that find nothing mostly answer with a fallback
 * and a warning, so a recording logger is part of the checks.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LocaleTestSupport.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ILogger.h"
#include "app/Log.h"
#include "model/meta_types/MetaReward.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"
#include "ui_toolkit/rewards/MetaRewardRow.h"
#include "ui_toolkit/rewards/RewardItemViewExtension.h"

namespace Torvane::Quarn::View::Shared {
namespace {

using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::MetaGame::MetaReward;
using CommonsEntity::UnitInstance;
using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::CrateTypeEnum;

// Installs itself as the logger on construction and removes itself on destruction, so it collects
// warnings exactly while it lives. Other levels are dropped.
class WarningLog : public Core::ILogger {
 public:
  WarningLog() { Core::Log::InitLogger(this); }
  ~WarningLog() override { Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { warnings.push_back(message); }
  void Error(const std::string&) override {}
  void Exception(const std::exception&) override {}
  std::vector<std::string> warnings;
};

// Makes a new object per call, so units can be grouped by their values but not by sharing a
// pointer.
std::shared_ptr<UnitInstance> Unit(UnitTypeEnum type, int level) {
  auto unit = std::make_shared<UnitInstance>();
  unit->TypeUnit = type;
  unit->Level = level;
  return unit;
}

// "Gold 100", "Chest GreatChest", "RaidUnits Archer 2", ...
std::vector<std::string> Describe(const std::vector<RewardItem>& items) {
  using ::Common::IO::Serialize::EnumName;
  std::vector<std::string> out;
  for (const RewardItem& item : items) {
    std::string line = EnumName(item.RewardType);
    // The reward type decides which field of the item carries meaning. Types that hold nothing but
    // an amount add no name.
    switch (item.RewardType) {
      case RewardType::Chest: line += " " + EnumName(item.ChestType); break;
      case RewardType::Crate: line += " " + EnumName(item.CrateType); break;
      case RewardType::Tribe: line += " " + EnumName(item.TribesEnum); break;
      case RewardType::UnitShard:
      case RewardType::RaidUnits: line += " " + EnumName(item.UnitType); break;
      default: break;
    }
    out.push_back(line + " " + std::to_string(item.Count));
  }
  return out;
}
using Lines = std::vector<std::string>;

// Holds the chest sequence and the position in it that stand behind counted chests.
class RewardItems : public ::testing::Test {
 protected:
  std::vector<ChestType> sequence{ChestType::BattleChest, ChestType::GreatChest, ChestType::ArcaneChest, ChestType::EmptyChest};
  std::int32_t index = 3;
  // The callbacks read the members when they are called, so a test can change the sequence or the
  // position after the factory has been built.
  ChestSequenceSource chests{[this] { return &sequence; }, [this] { return index; }};
};

TEST_F(RewardItems, AFullRewardBecomesItemsInTheFixedOrder) {
  MetaReward reward;
  reward.Gold = 100;
  reward.Gems = 5;
  reward.Experience = 7;
  reward.Hammers = -3;  // not above 0: no item
  reward.Fames = 2;
  reward.Scrolls = 1;
  reward.Tribe = TribesEnum::Japanese;
  reward.TribalCoins = 9;
  reward.BattlePoints = 4;
  // A negative rating is a real loss and still makes an item, unlike the negative hammers above.
  reward.EloRating = -12;
  reward.Chests = {ChestType::GreatChest, ChestType::GreatChest};
  // Positions wrap at the end of the four chests: 3, then 4 % 4 = 0, then 1, giving EmptyChest,
  // BattleChest and GreatChest. These follow the two chests that are named directly.
  reward.ChestsCount = 3;  // positions 3, 0 and 1 of the sequence
  reward.FixedCrate = {CrateTypeEnum::MegaTrove};
  // Units are grouped by type and level together: the two archers of level 1 become one item with
  // count 2, and the archer of level 2 stays apart.
  reward.RaidUnits = {Unit(UnitTypeEnum::Archer, 1), Unit(UnitTypeEnum::Archer, 1), Unit(UnitTypeEnum::Archer, 2),
                      Unit(UnitTypeEnum::Spearman, 1)};
  // Shards are grouped by type even when they are not neighbours, so Warrior gets 2 and keeps the
  // place of its first appearance. Champion shards follow as ordinary UnitShard items.
  reward.UnitShards = {UnitTypeEnum::Warrior, UnitTypeEnum::Adept, UnitTypeEnum::Warrior};
  reward.ChampionShards = {UnitTypeEnum::Guard};
  reward.Champion = UnitTypeEnum::Guard;  // champions and technologies make no item
  MetaRewardItemFactory factory(chests);
  EXPECT_EQ(Describe(factory.ParseRewardsList(reward)),
            (Lines{"Gold 100", "Gems 5", "Experience 7", "Fame 2", "Scroll 1", "Tribe Japanese 0", "TribalCoins 9",
                   "BattlePoints 4", "EloRating -12", "Chest GreatChest 1", "Chest GreatChest 1", "Chest EmptyChest 1",
                   "Chest BattleChest 1", "Chest GreatChest 1", "Crate MegaTrove 1", "RaidUnits Archer 2",
                   "RaidUnits Archer 1", "RaidUnits Spearman 1", "UnitShard Warrior 2", "UnitShard Adept 1",
                   "UnitShard Guard 1"}));
  // The debug text belongs to the latest parse. It has one fragment per item, so the total of 21
  // matches the 21 lines above, and its labels differ in places from the enum names, such as Exp
  // and Fames.
  EXPECT_EQ(factory.GetDebugString(),
            "Gold 100; Gems 5; Exp 7; Fames 2; Scrolls 1; Tribes Japanese; TribalCoins 9; BattlePoints 4; "
            "EloRating -12; ChestType   = GreatChest; ChestType   = GreatChest; ChestType   = EmptyChest; "
            "ChestType   = BattleChest; ChestType   = GreatChest; Crates   = 1; RaidUnits Archer = 2; "
            "RaidUnits Archer = 1; RaidUnits Spearman = 1; UnitShard Warrior = 2; UnitShard Adept = 1; "
            "UnitShard Guard = 1; \nTotal rewards count is: 21");

  // The same factory is used again to show that neither the items nor the debug text carry over
  // from the large reward.
  MetaReward small;
  small.Gold = 1;
  EXPECT_EQ(Describe(factory.ParseRewardsList(small)), (Lines{"Gold 1"}));  // the list is emptied
  EXPECT_EQ(factory.GetDebugString(), "Gold 1; \nTotal rewards count is: 1");
}

TEST_F(RewardItems, CountedChestsWithoutASequenceOrWithANegativePositionAreRefused) {
  MetaReward reward;
  reward.Gold = 1;
  reward.ChestsCount = 1;
  // With an empty sequence there is no position to wrap to, so a counted chest is refused.
  sequence.clear();
  MetaRewardItemFactory factory(chests);
  EXPECT_THROW(factory.ParseRewardsList(reward), std::out_of_range);
  sequence = {ChestType::BattleChest};
  // The sequence is filled again here, so the negative position alone causes the refusal. A
  // factory without any source, checked next, fails in the same way.
  index = -1;
  EXPECT_THROW(factory.ParseRewardsList(reward), std::out_of_range);
  EXPECT_THROW(MetaRewardItemFactory().ParseRewardsList(reward), std::out_of_range);
  // With no counted chests the source is not needed, and even a factory without one parses the
  // rest of the reward.
  reward.ChestsCount = 0;
  EXPECT_EQ(Describe(MetaRewardItemFactory().ParseRewardsList(reward)), (Lines{"Gold 1"}));
}

// Sprites are compared by pointer, so each icon slot gets a separate object and a wrong slot shows
// up as a mismatch. The locale is declared before the extension that is given its address, and the
// log records warnings for the length of a test.
class RewardLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    ::Common::Quarn::Api::L10n::Testing::LoadEntries(
        locale, {{"TXT_GOLD_BARS", "Gold bars"}, {"TXT_GEMS", "Gems"}, {"TXT_FAME", "Fame"}, {"TXT_SHARD", "shard"},
                 {"TXT_MERCENARY", "mercenary"}, {"TXT_ARCHER", "Archer"}, {"TXT_GREAT_CHEST", "Great chest"},
                 {"TXT_EUROPEANS", "Europeans"}});
    for (auto* sprite : {&icons.golds, &icons.gems, &icons.exp, &icons.hammer, &icons.tribalCoins, &icons.fames,
                         &icons.scrolls, &icons.battlePoints, &icons.eloRating}) {
      *sprite = Sprite();
    }
    // Archer has a different sprite in each of the two maps, which tells the portrait of a shard
    // from the army icon of a raid unit.
    icons.portraits[UnitTypeEnum::Archer] = Sprite();
    icons.armyIcons[UnitTypeEnum::Archer] = Sprite();
    icons.tribeIcons[TribesEnum::Europeans] = Sprite();
    // Chests and crates hold a pair of sprites, and the icon lookup is expected to return the
    // first.
    chestIcons.chests[ChestType::BattleChest] = {Sprite(), Sprite()};
    chestIcons.chests[ChestType::GreatChest] = {Sprite(), Sprite()};
    chestIcons.crates[CrateTypeEnum::SuperTrove] = {Sprite(), Sprite()};
  }
  static SpriteRef Sprite() { return std::make_shared<Platform::UI::Sprite>(); }
  // Fills the unit, tribe, chest and crate fields whatever the type, so that the type alone
  // decides which of them a lookup uses.
  static RewardItem Item(RewardType type) {
    RewardItem item;
    item.RewardType = type;
    item.UnitType = UnitTypeEnum::Archer;
    item.TribesEnum = TribesEnum::Europeans;
    item.ChestType = ChestType::GreatChest;
    item.CrateType = CrateTypeEnum::EpicTrove;  // no sprites of its own
    return item;
  }

  ::Common::Quarn::Api::L10n::LocaleApi locale;
  RewardItemViewExtension extension{&locale};
  IconsHolder icons;
  ChestIconHolder chestIcons;
  WarningLog log;
};

TEST_F(RewardLookups, EveryKindHasItsIconTitleAndShopEventOrAWarning) {
  struct Case {
    RewardType type;
    SpriteRef icon;
    std::string title;
    ShopEventType event;
  };
  // EpicTrove has no sprites, so the crate case expects those of SuperTrove. ChampionShard finds
  // nothing in any lookup and gets a null icon, an empty title and no event.
  const Case cases[] = {
      {RewardType::Gold, icons.golds, "Gold bars", ShopEventType::GoldBarsPurchased},
      {RewardType::Gems, icons.gems, "Gems", ShopEventType::IAPPurchased},
      {RewardType::Experience, icons.exp, "", ShopEventType::ExperiencePurchased},
      {RewardType::Hammers, icons.hammer, "", ShopEventType::HammersPurchased},
      {RewardType::TribalCoins, icons.tribalCoins, "", ShopEventType::TribalCoinsPurchased},
      {RewardType::Fame, icons.fames, "Fame", ShopEventType::None},
      {RewardType::Scroll, icons.scrolls, "", ShopEventType::None},
      {RewardType::UnitShard, icons.portraits[UnitTypeEnum::Archer], "Archer shard", ShopEventType::UnitShardsPurchased},
      {RewardType::RaidUnits, icons.armyIcons[UnitTypeEnum::Archer], "Archer mercenary", ShopEventType::RaidUnitsPurchased},
      {RewardType::Tribe, icons.tribeIcons[TribesEnum::Europeans], "Europeans", ShopEventType::TribePurchased},
      {RewardType::Chest, chestIcons.chests[ChestType::GreatChest].first, "Great chest", ShopEventType::ChestPurchased},
      {RewardType::BattlePoints, icons.battlePoints, "", ShopEventType::BattlePointsPurchased},
      {RewardType::Crate, chestIcons.crates[CrateTypeEnum::SuperTrove].first, "", ShopEventType::CratePurchased},
      {RewardType::ChampionShard, nullptr, "", ShopEventType::None},
      {RewardType::EloRating, icons.eloRating, "", ShopEventType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::Common::IO::Serialize::EnumName(c.type));
    const RewardItem item = Item(c.type);
    // Icon, title and event are asked for in this order, and the expected warnings below depend on
    // it.
    EXPECT_EQ(extension.GetIcon(icons, chestIcons, item), c.icon);
    EXPECT_EQ(extension.GetTitle(item), c.title);
    EXPECT_EQ(extension.GetShopEventForReward(item), c.event);
  }
  // The warnings come in case order: one each for Fame and Scroll (event), two for Crate (sprites,
  // title), three for ChampionShard (icon, title, event) and two for EloRating (title, event). An
  // empty title does not imply a warning: Experience and Hammers give none.
  EXPECT_EQ(log.warnings,
            (Lines{"No shop event type defined for rewardItem", "No shop event type defined for rewardItem",
                   "No container sprites for chest type EpicTrove", "No localized reward name found for reward item",
                   "No icon found for reward item", "No localized reward name found for reward item",
                   "No shop event type defined for rewardItem", "No localized reward name found for reward item",
                   "No shop event type defined for rewardItem"}));
}

TEST_F(RewardLookups, UnlistedChestsTribesAndUnitItemsGiveEmptyNamesAndAnUnknownTribeIconFails) {
  RewardItem item = Item(RewardType::Chest);
  // JourneyChest has neither a name nor sprites here. The name becomes empty and the icon falls
  // back to the BattleChest sprite, each with a warning.
  item.ChestType = ChestType::JourneyChest;
  EXPECT_EQ(extension.GetChestName(item), "");
  EXPECT_EQ(extension.GetIcon(icons, chestIcons, item), chestIcons.chests[ChestType::BattleChest].first);
  item.TribesEnum = TribesEnum::Non;
  EXPECT_EQ(extension.GetTribeName(item), "");
  EXPECT_EQ(extension.GetUnitName(item), "");  // a chest item has no unit name
  EXPECT_EQ(log.warnings, (Lines{"No localized reward name for chest found", "No container sprites for chest type JourneyChest",
                                 "No localized reward name for tribe found", "No localized reward name for unit found"}));
  // Tribes have no fallback icon. With the type switched to Tribe and the tribe still Non, the
  // lookup throws instead of warning.
  item.RewardType = RewardType::Tribe;
  EXPECT_THROW(extension.GetIcon(icons, chestIcons, item), std::invalid_argument);
}

TEST(MetaRewardViewExtension, TheSummaryListsWhatIsThereAndTheCheckIgnoresFamesScrollsRatingAndCounts) {
  MetaReward reward;
  EXPECT_EQ(MetaRewardViewExtension::GetDescription(reward), "Reward: ");
  EXPECT_FALSE(MetaRewardViewExtension::IsRewardContains(reward));
  // These four fields do not count as content for the check, although the factory does make items
  // from them.
  reward.Scrolls = 3;
  reward.Fames = 2;
  reward.EloRating = 10;
  reward.ChestsCount = 2;
  EXPECT_FALSE(MetaRewardViewExtension::IsRewardContains(reward));
  reward.Gold = 100;
  reward.Hammers = 4;
  reward.UnitShards = {UnitTypeEnum::Archer, UnitTypeEnum::Archer};
  reward.Chests = {ChestType::BattleChest};
  reward.TribalCoins = 6;
  // Scrolls, fames and rating are absent from the summary as well. Unit shards show the length of
  // the list, 2, though both are Archer, and chests show the one listed directly without the two
  // that are merely counted.
  EXPECT_EQ(MetaRewardViewExtension::GetDescription(reward),
            "Reward: Gold Bars 100, Hammers 4, Unit Shards 2, Chests 1, TribalCoins 6");

  // Fills one field of a new reward, so that a true result can come from that field alone.
  const auto only = [](auto&& fill) {
    MetaReward r;
    fill(r);
    return MetaRewardViewExtension::IsRewardContains(r);
  };
  // Technology and champion count as content here, while the factory makes no item for either.
  EXPECT_TRUE(only([](MetaReward& r) { r.Technology = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Farms; }));
  EXPECT_TRUE(only([](MetaReward& r) { r.Champion = UnitTypeEnum::Guard; }));
  EXPECT_TRUE(only([](MetaReward& r) { r.FixedCrate = {CrateTypeEnum::SuperTrove}; }));
  EXPECT_TRUE(only([](MetaReward& r) { r.BattlePoints = 1; }));
}

// An item view that records what it was bound to.
class ItemView : public ::Common::Bind::Bindable<RewardItem> {};

// A second bind without an unbind in between must release the views of the first.
TEST(MetaRewardRow, EachBindReplacesTheItemViewsAndTheyAreUnboundWithTheRow) {
  Platform::Engine engine{::Common::Quarn::Testing::EngineOptionsFor("rewardrow")};
  Platform::SceneObject& content = engine.NewObject("Content");
  // The test owns the views, so it can still inspect those the row has let go. Holding them by
  // pointer keeps the returned references valid when the vector grows. They are declared before
  // the row and therefore outlive it.
  std::vector<std::unique_ptr<ItemView>> views;
  MetaRewardRow row(content.GetTransform(), [&](Platform::Transform& parent) -> ::Common::Bind::IBindable<RewardItem>& {
    engine.NewObject("Item", &parent);
    views.push_back(std::make_unique<ItemView>());
    return *views.back();
  });
  auto first = std::make_shared<MetaReward>();
  first->Gold = 10;
  first->Gems = 2;
  auto second = std::make_shared<MetaReward>();
  second->Experience = 5;
  row.Bind(first);
  row.Bind(second);
  // The child count is read after a frame has run, when just the object of the second reward may
  // be left under the content.
  engine.Frame();
  ASSERT_EQ(content.GetTransform().ChildCount(), 1);
  // Gold and gems of the first reward made two views and the experience of the second made one.
  // The replaced views were not reused, so the third is the live one.
  ASSERT_EQ(views.size(), 3u);
  EXPECT_FALSE(views[0]->IsBound());
  EXPECT_FALSE(views[1]->IsBound());
  ASSERT_TRUE(views[2]->IsBound());
  EXPECT_EQ(views[2]->GetModel().RewardType, RewardType::Experience);
  EXPECT_EQ(views[2]->GetModel().Count, 5);
  row.Unbind();
  EXPECT_FALSE(views[2]->IsBound());
}

}  // namespace
}  // namespace Torvane::Quarn::View::Shared
