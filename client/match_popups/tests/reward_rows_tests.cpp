// The reward rows: each kind fills its group, a chest row's signs follow the pending chests while
// it is shown, the inactive state halves the alpha, and a flight copies the reward and ends at
// its counter.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/NumbersScrollView.h"
#include "match_popups/RewardContainerView.h"
#include "match_popups/RewardListItem.h"
#include "model/meta_types/Chest.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform/SceneObject.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
namespace RC = Torvane::CommonsEntity::RewardContainers;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::CoreGame::TribesEnum;

// The reward rows' context: the game's icons, two chests' pictures, a pending list, unit levels 0.
struct RowBench {
  PopupBench m;
  Torvane::Quarn::View::Shared::IconsHolder rewards;
  Torvane::Quarn::View::Shared::ChestIconHolder chests;
  Common::DataKeepers::ObsList<Torvane::CommonsEntity::MetaGame::ChestPool::ChestPtr> pending;
  // The constructor points the static row context at this bench's members, so it must run before a
  // row is bound. CounterPosition is left alone; the flight test sets it itself.
  RowBench() {
    m.icons->FillRewardIcons(rewards);
    // The pair is the closed picture, then the opened one. The two chest kinds swap the same two
    // sprites, so a mix-up of kind or of state would show.
    chests.chests[RC::ChestType::GreatChest] = {m.icons->gems, m.icons->golds};
    chests.chests[RC::ChestType::BattleChest] = {m.icons->golds, m.icons->gems};
    RewardRowContext::Icons = &rewards;
    RewardRowContext::ChestIcons = &chests;
    RewardRowContext::PendingChests = &pending;
    // The lambda captures this bench by pointer, so it may be called only while the bench lives.
    // Level 0 is fixed here, and the tests ask for their expected attributes at the same level.
    RewardRowContext::UnitAttributeOf = [this](UnitTypeEnum type) { return m.b.Settings().Units->GetUnitAttribute(type, 0); };
  }
  // The context is static and outlasts the bench. Clearing it keeps a later test from reading
  // pointers into destroyed members, and covers the CounterPosition that one test adds.
  ~RowBench() {
    RewardRowContext::Icons = nullptr;
    RewardRowContext::ChestIcons = nullptr;
    RewardRowContext::PendingChests = nullptr;
    RewardRowContext::UnitAttributeOf = nullptr;
    RewardRowContext::CounterPosition = nullptr;
  }
  // Binds the item to a pooled row. The cast to a reference throws std::bad_cast if the template
  // carries another view type, so a test stops there instead of working on a null row.
  RewardListItem& Row(const std::shared_ptr<RewardItem>& item, Torvane::Platform::Transform* parent = nullptr) {
    auto& view = m.pool.ObtainView(m.store.Load("Templates/UI/Popup/RewardListItem"), parent, item, false, true);
    return dynamic_cast<RewardListItem&>(view);
  }
  // Sets the kind and the count. What else a kind needs, such as UnitType, ChestType or
  // TribesEnum, is filled in by the caller before the item is bound.
  static std::shared_ptr<RewardItem> Item(RewardType type, int count = 0) {
    auto item = std::make_shared<RewardItem>();
    item->RewardType = type;
    item->Count = count;
    return item;
  }
  // Returns a shared pointer so that a test can keep it and later remove that very chest from the
  // pending list.
  static std::shared_ptr<RC::Chest> Pending(RC::ChestType type) {
    auto chest = std::make_shared<RC::Chest>();
    chest->Type = type;
    return chest;
  }
};

TEST(RewardListItem, EachKindFillsItsGroupWithItsIconAndCount) {
  RowBench r;
  auto shard = RowBench::Item(RewardType::UnitShard, 12);
  shard->UnitType = UnitTypeEnum::Archer;
  auto& unit = r.Row(shard);
  EXPECT_TRUE(unit.unitGroup->ActiveSelf());
  EXPECT_FALSE(unit.nonUnitGroup->ActiveSelf());
  EXPECT_EQ(unit.shardCountLabel->Text(), "x12");
  // The expected frame and class icon are derived from the same attribute record that the row
  // context hands out, so the test does not depend on the archer's actual tier.
  const auto attribute = r.m.b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Archer, 0);
  EXPECT_EQ(unit.unitIcon->GetSprite(), r.m.icons->GetUnitPortraitIcon(UnitTypeEnum::Archer));
  EXPECT_EQ(unit.unitCardFrame->GetSprite(), r.m.icons->GetUnitCardFrameByTier(attribute->Tier));
  EXPECT_EQ(unit.unitClassIcon->GetSprite(), Common::Quarn::Utils::ViewsUtils::GetUnitClassIcon(r.rewards, *attribute));
  EXPECT_FALSE(unit.backgroundGlow->Object().ActiveSelf());

  struct Case {
    const char* name;
    std::shared_ptr<RewardItem> item;
    const char* count;
    // Null means that the row is expected to show no sprite.
    Torvane::Platform::UI::SpriteRef icon;
  };
  // Built ahead of the array because its TribesEnum has to be set as well. Its count stays at the
  // default 0, which the label still prints as "x0".
  auto tribe = RowBench::Item(RewardType::Tribe);
  tribe->TribesEnum = TribesEnum::Europeans;
  const Case cases[] = {
      {"gems", RowBench::Item(RewardType::Gems, 25), "x25", r.m.icons->gems},
      {"a tribe, no count", tribe, "x0", r.rewards.GetTribeIcon(TribesEnum::Europeans)},
      {"a champion shard has no icon", RowBench::Item(RewardType::ChampionShard, 3), "x3", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& row = r.Row(c.item);
    EXPECT_FALSE(row.unitGroup->ActiveSelf());
    EXPECT_TRUE(row.nonUnitGroup->ActiveSelf());
    EXPECT_EQ(row.countLabel->Text(), c.count);
    EXPECT_EQ(row.icon->GetSprite(), c.icon);
  }
  // The whole warning list is compared: the champion shard must log exactly one line, and the
  // unit, gems and tribe rows must log none.
  EXPECT_EQ(r.m.log.Warnings, std::vector<std::string>{"No icon found for reward item"});
}

TEST(RewardListItem, AChestRowsSignsFollowThePendingChestsOfItsKindWhileShown) {
  RowBench r;
  auto great = RowBench::Item(RewardType::Chest, 1);
  great->ChestType = RC::ChestType::GreatChest;
  auto battle = RowBench::Item(RewardType::Chest, 1);
  battle->ChestType = RC::ChestType::BattleChest;
  auto& greatRow = r.Row(great);
  auto& battleRow = r.Row(battle);
  // A row without a chest serves as a control beside the two chest kinds.
  auto& goldRow = r.Row(RowBench::Item(RewardType::Gold, 5));
  // True when both signs are active together, so a true result proves that the warning picture and
  // the label are both shown.
  const auto signs = [](RewardListItem& row) { return row.warningSign->Object().ActiveSelf() && row.noSlotsLabel->Object().ActiveSelf(); };
  EXPECT_FALSE(signs(greatRow));
  // Kept in a variable because the same pointer is removed below and added again after the row is
  // unbound.
  auto waiting = RowBench::Pending(RC::ChestType::GreatChest);
  r.pending.Add(waiting);
  EXPECT_TRUE(signs(greatRow));
  EXPECT_FALSE(signs(battleRow));  // another kind is not affected
  EXPECT_FALSE(signs(goldRow));    // nor a row that is no chest
  r.pending.Remove(waiting);
  EXPECT_FALSE(signs(greatRow));
  // Unbound, the row no longer follows the list.
  greatRow.Unbind();
  // Adding this chest switched the signs on earlier, so their staying off now comes from the
  // unbinding.
  r.pending.Add(waiting);
  EXPECT_FALSE(signs(greatRow));
}

TEST(RewardListItem, ATemplateWithoutTheSignsBindsAndTheInactiveStateHalvesOnlyTheAlpha) {
  RowBench r;
  auto great = RowBench::Item(RewardType::Chest, 1);
  great->ChestType = RC::ChestType::GreatChest;
  // A great chest is already pending when the row binds, so the binding meets the case in which
  // signs would be shown while the row has none.
  r.pending.Add(RowBench::Pending(RC::ChestType::GreatChest));
  // The row is first bound as gems and then unbound, so the sign pointers can be cleared before
  // the chest is bound. Clearing them after that bind would miss the case under test.
  auto& row = r.Row(RowBench::Item(RewardType::Gems, 1));
  row.Unbind();
  row.noSlotsLabel = nullptr;
  row.warningSign = nullptr;
  EXPECT_NO_THROW(row.Bind(great));
  // Taken before the state changes and compared exactly at the end, so returning to the active
  // state must restore the alpha as well as leave the colour channels untouched.
  const auto colour = row.icon->GetColor();
  row.ShowState(false);
  EXPECT_FLOAT_EQ(row.icon->GetColor().a, 0.5f);
  EXPECT_FLOAT_EQ(row.countLabel->GetColor().a, 0.5f);
  row.ShowState(true);
  EXPECT_EQ(row.icon->GetColor(), colour);
}

TEST(RewardListItem, AFlightCopiesTheRewardAndEndsAtItsCounterOrAtZeroWithoutOne) {
  RowBench r;
  // Gives gems and scrolls a counter and leaves other kinds without one. The two positions differ,
  // so a flight sent to the wrong counter would be noticed.
  RewardRowContext::CounterPosition = [](RewardType type) -> std::optional<Torvane::Platform::Vector3> {
    if (type == RewardType::Gems) return Torvane::Platform::Vector3{300, 200, 0};
    if (type == RewardType::Scroll) return Torvane::Platform::Vector3{-400, -300, 0};  // the navigation bar
    return std::nullopt;                                                               // no top bar shown
  };
  EXPECT_EQ(RewardListItem::FlyTarget(RewardType::Gems), (Torvane::Platform::Vector3{300, 200, 0}));
  EXPECT_EQ(RewardListItem::FlyTarget(RewardType::Scroll), (Torvane::Platform::Vector3{-400, -300, 0}));
  // Gold gets nullopt from the function above, and FlyTarget then falls back to a default vector.
  EXPECT_EQ(RewardListItem::FlyTarget(RewardType::Gold), (Torvane::Platform::Vector3{}));

  auto& row = r.Row(RowBench::Item(RewardType::Gems, 5));
  // The count doubles as an index: the copy is appended after the existing children, so with 4
  // children before, the copy is child 4.
  const int before = row.parentObject->GetTransform().ChildCount();
  bool landed = false;
  // The callback writes to a local by reference, so the frames that finish the flight have to run
  // before this test returns.
  row.ShowFlyToIndicatorAnimation([&] { landed = true; });
  ASSERT_EQ(row.parentObject->GetTransform().ChildCount(), before + 1);
  const auto& copy = row.parentObject->GetTransform().GetChild(before).Object();
  EXPECT_EQ(copy.GetComponent<Torvane::Platform::UI::Image>()->GetSprite(), r.m.icons->gems);
  // The number of frames follows from the row's own flyTime, so a changed duration needs no change
  // here. A flyTime of 1 would give 10 + 3 = 13 frames; the cast drops a fraction, which the three
  // extra frames cover.
  r.m.Frames(static_cast<int>(row.flyTime / 0.1f) + 3);
  EXPECT_TRUE(landed);
  EXPECT_EQ(row.parentObject->GetTransform().ChildCount(), before);  // the copy is gone
}

// A container shows the closed and the opened picture of its own kind: a chest by its type, a
// crate by its crate type; a list of numbers one element per number, in decimal.
TEST(RewardContainerView, AChestAndACrateShowTheirKindsPicturesAndNumbersShowInDecimal) {
  RowBench r;
  // The bench fills in chests only, so the crate's pictures are added here. They differ from the
  // great chest's pair, so a lookup in the wrong table would fail.
  r.chests.crates[RC::CrateTypeEnum::MegaTrove] = {r.m.icons->village, r.m.icons->city};
  auto chest = std::make_shared<RC::Chest>();
  chest->Type = RC::ChestType::GreatChest;
  auto crate = std::make_shared<RC::Crate>();
  crate->CrateType = RC::CrateTypeEnum::MegaTrove;
  struct Case {
    const char* name;
    std::shared_ptr<RC::RewardContainer> container;
    Torvane::Platform::UI::SpriteRef closed, opened;
  };
  for (const Case& c : {Case{"chest", chest, r.m.icons->gems, r.m.icons->golds},
                        Case{"crate", crate, r.m.icons->village, r.m.icons->city}}) {
    SCOPED_TRACE(c.name);
    auto& view = dynamic_cast<RewardContainerView&>(
        r.m.pool.ObtainView(r.m.store.Load("Templates/UI/Popup/RewardContainer"), nullptr, c.container, false, true));
    EXPECT_EQ(view.closedImage->GetSprite(), c.closed);
    EXPECT_EQ(view.openedImage->GetSprite(), c.opened);
  }

  // A negative number also checks that the sign is kept in the text.
  auto& number = dynamic_cast<NumbersScrollElementView&>(r.m.pool.ObtainView(
      r.m.store.Load("Templates/UI/Popup/NumbersScrollElement"), nullptr, Torvane::Core::View::ViewModel::Value(std::int32_t{-15}), false, true));
  EXPECT_EQ(number.text->Text(), "-15");
}

// The rows as a chest's contents show them on the screen: a currency, a unit's shards, a chest
// of a kind that waits for a slot (its signs), a tribe, and a row in its inactive state.
TEST(RewardListItem, TheRowsOfEachKindAsTheScreenShowsThem) {
  RowBench r;
  auto& canvas = r.m.engine.CreateObject<Torvane::Platform::UI::Canvas>("Rows");
  auto shard = RowBench::Item(RewardType::UnitShard, 12);
  shard->UnitType = UnitTypeEnum::Archer;
  auto great = RowBench::Item(RewardType::Chest, 1);
  great->ChestType = RC::ChestType::GreatChest;
  auto tribe = RowBench::Item(RewardType::Tribe);
  tribe->TribesEnum = TribesEnum::Europeans;
  // Filled before the rows are bound, so the chest row takes its signs from the list as it stands
  // at binding.
  r.pending.Add(RowBench::Pending(RC::ChestType::GreatChest));
  const std::shared_ptr<RewardItem> items[] = {RowBench::Item(RewardType::Gold, 120), shard, great, tribe,
                                              RowBench::Item(RewardType::Gems, 25)};
  std::vector<RewardListItem*> rows;
  // Five rows, 170 apart, land at -340, -170, 0, 170 and 340, centred on the canvas.
  float x = -340;
  for (const auto& item : items) {
    auto& row = r.Row(item, &canvas.GetTransform());
    row.Object().GetComponent<Torvane::Platform::UI::RectTransform>()->SetAnchoredPosition({x, 0});
    rows.push_back(&row);
    x += 170;
  }
  // The rows keep the order of the items: the last is the gems row shown inactive, and index 2 is
  // the great chest.
  rows.back()->ShowState(false);
  EXPECT_TRUE(rows[2]->warningSign->Object().ActiveSelf());
  r.m.Frames(2);
  r.m.ExpectMatchesStored("reward_rows");
}

}  // namespace
}  // namespace MatchPopupsTests
