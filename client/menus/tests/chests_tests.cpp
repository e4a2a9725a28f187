// The chest slots and the chest operations popup: the slot states and the three prices on the
// game clock (headless), the slot row on the Lands page pressed through the window, a chest
// opened and claimed against the real meta server process, and the offline refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/ChestContainerView.h"
#include "menus/ChestIconHolder.h"
#include "menus/ChestInfoView.h"
#include "menus/ChestOperationsPopupView.h"
#include "menus/ChestPoolView.h"
#include "menus/ChestSlotRules.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "menus/PendingChestPopupView.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_wire/ChestRecords.h"
#include "meta_wire/Endpoints.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace MenusTests {
namespace {

namespace W = Torvane::Api::Wire;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::CommonsEntity::MetaGame::ChestPool;
using Torvane::CommonsEntity::RewardContainers::Chest;
using Torvane::CommonsEntity::RewardContainers::ChestType;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::Menus::ChestContainerView;
using Torvane::Quarn::View::Menus::ChestOperationsPopupView;
using Torvane::Quarn::View::Menus::ChestSlotRules;
using Torvane::Quarn::View::Menus::ChestViewStatus;
using Torvane::Quarn::View::Menus::LandsScreenUiView;
using Torvane::Quarn::View::Menus::PendingChestPopupView;
using MetaGameSettings = Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings;
using Torvane::CommonsEntity::GameSettings::TableRangedAttribute;
using Torvane::CommonsEntity::RankSystem::RankIdEnum;
using Torvane::CommonsEntity::RewardContainers::Crate;
using Torvane::CommonsEntity::RewardContainers::CrateTypeEnum;
using Torvane::Quarn::View::Menus::ChestRewardRanges;
using Torvane::Quarn::View::Shared::RewardItem;
using Torvane::Quarn::View::Shared::RewardType;
using Torvane::Quarn::View::Shared::ShardType;
namespace ContainerRewards = Torvane::CommonsEntity::GameSettings::ContainerRewards;
using ContainerRewardsSettings = Torvane::CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings;

// A fixed moment, so the prices and countdowns worked out from it do not depend on the machine's
// clock. Tests pass time by assigning a later value to the bench's clock, not by waiting.
const Common::DateTime kNow = Common::DateTime(Common::DateTime::UnixEpochTicks) + Common::TimeSpan::FromDays(20000);

// The unlock time is counted from kNow, not from the bench's current time, so moving the bench's
// clock forward shortens the wait. A negative secondsLeft gives a chest whose time has already
// passed, and the default 0 unlocks exactly at kNow.
std::shared_ptr<Chest> MakeChest(ChestType type, double secondsLeft = 0, bool opened = false) {
  auto chest = std::make_shared<Chest>();
  chest->Type = type;
  chest->Openned = opened;
  chest->UnlockTime = kNow + Common::TimeSpan::FromSeconds(secondsLeft);
  return chest;
}

// The settings the prices read: 10 minutes a gem, a battle chest opens in an hour, a great
// chest in two.
struct Prices {
  // Shared pointers, because ChestBench installs these same objects in its presets: a range or
  // timeout a test adds here is what the views then read.
  std::shared_ptr<MetaGameSettings> meta = std::make_shared<MetaGameSettings>();
  std::shared_ptr<ContainerRewardsSettings> rewards = std::make_shared<ContainerRewardsSettings>();
  explicit Prices(float minutesPerGem = 10) {
    meta->MetaGemsConversionRates->GemsForInstanceOpenChest = minutesPerGem;
    // Timeouts are in seconds: 3600 is 60 minutes, which costs 6 gems at 10 minutes a gem, and
    // 7200 costs 12.
    rewards->ChestTimeouts[ChestType::BattleChest] = 3600;
    rewards->ChestTimeouts[ChestType::GreatChest] = 7200;
  }
};

// UpdateState both answers and changes the chest. When the opening slot's time has passed it sets
// Openned but still answers Opening for that call, and an opened chest answers ReadyToClaim, so
// the change to claimable takes two calls. An opening index of -1 means no slot is opening.
TEST(ChestSlotRules, TheStateOfASlotFollowsThePoolTheChestAndTheClock) {
  struct Case {
    const char* what;
    std::int32_t index;
    std::int32_t opening;
    ChestType type;
    double secondsLeft;
    bool opened;
    ChestViewStatus expected;
    bool openedAfter;
  };
  const Case cases[] = {
      {"past the slot count", 4, -1, ChestType::BattleChest, 60, false, ChestViewStatus::Locked, false},
      {"the empty chest", 0, -1, ChestType::EmptyChest, 0, false, ChestViewStatus::Empty, false},
      {"opened", 1, -1, ChestType::BattleChest, -5, true, ChestViewStatus::ReadyToClaim, true},
      {"no slot opening", 1, -1, ChestType::GreatChest, 60, false, ChestViewStatus::ReadyToOpen, false},
      {"another slot opening", 1, 2, ChestType::GreatChest, 60, false, ChestViewStatus::Waiting, false},
      {"this slot opening", 2, 2, ChestType::BattleChest, 60, false, ChestViewStatus::Opening, false},
      {"opening, unlock time passed", 2, 2, ChestType::BattleChest, -1, false, ChestViewStatus::Opening, true},
  };
  for (const auto& c : cases) {
    // A fresh pool has four usable slots, 0 to 3, so index 4 is the first locked one. It is locked
    // even though the case puts a battle chest there.
    ChestPool pool;
    pool.OpeningChestIndex.Set(c.opening);
    auto chest = MakeChest(c.type, c.secondsLeft, c.opened);
    EXPECT_EQ(ChestSlotRules::UpdateState(pool, c.index, *chest, kNow), c.expected) << c.what;
    // Checked after the state, because it is the call in the line above that may set the flag.
    EXPECT_EQ(chest->Openned, c.openedAfter) << c.what;
  }
}

// The price is worked out in steps: the seconds left are rounded to a whole number, cut to whole
// minutes, divided by the minutes a gem buys and cut again, then raised to 1. So 95 minutes at 10
// a gem is 9.5 and costs 9, while 5 minutes gives 0 and costs 1. 119.5 seconds round to 120, two
// minutes, but 118.5 round to 118, one minute. A zero rate and the journey and tutorial kinds cost
// 0, without the raise to 1.
TEST(ChestSlotRules, TheOpenNowPriceIsTheRestOfTheWaitInWholeMinutesAndAtLeastOneGem) {
  struct Case {
    const char* what;
    float minutesPerGem;
    ChestType type;
    double secondsLeft;
    std::int32_t gems;
  };
  const Case cases[] = {
      {"95 minutes at 10 a gem", 10, ChestType::BattleChest, 95 * 60, 9},
      {"5 minutes", 10, ChestType::BattleChest, 5 * 60, 1},
      {"59 seconds: no whole minute", 10, ChestType::GreatChest, 59, 1},
      {"a half second rounds to even, up", 1, ChestType::BattleChest, 119.5, 2},
      {"a half second rounds to even, down", 1, ChestType::BattleChest, 118.5, 1},
      {"a wait past 32 bits counts as none", 1, ChestType::BattleChest, 3e9, 1},
      {"a zero rate", 0, ChestType::BattleChest, 95 * 60, 0},
      {"journey chest", 10, ChestType::JourneyChest, 95 * 60, 0},
      {"tutorial chest", 10, ChestType::TutorialChest1, 95 * 60, 0},
      {"second tutorial chest", 10, ChestType::TutorialChest2, 95 * 60, 0},
  };
  for (const auto& c : cases) {
    Prices p(c.minutesPerGem);
    EXPECT_EQ(ChestSlotRules::GetPriceForSpeedUpOpening(*MakeChest(c.type, c.secondsLeft), kNow, *p.meta), c.gems) << c.what;
  }
}

// The force price comes from the kind's timeout and ignores the chest's own unlock time: these
// chests have 5 seconds left, yet cost the full 6 and 12 gems.
TEST(ChestSlotRules, TheForceOpenAndPendingPricesAreTheFullOpeningTimes) {
  Prices p;
  EXPECT_EQ(ChestSlotRules::GetPriceForForceOpening(*MakeChest(ChestType::BattleChest, 5), *p.meta, *p.rewards), 6);
  EXPECT_EQ(ChestSlotRules::GetPriceForForceOpening(*MakeChest(ChestType::GreatChest, 5), *p.meta, *p.rewards), 12);
  EXPECT_EQ(ChestSlotRules::GetPriceForForceOpening(*MakeChest(ChestType::JourneyChest, 5), *p.meta, *p.rewards), 0);
  // A kind without a timeout opens in no time, which still costs the least price.
  EXPECT_EQ(ChestSlotRules::GetPriceForForceOpening(*MakeChest(ChestType::ArcaneChest, 5), *p.meta, *p.rewards), 1);

  ChestPool pool;
  pool.PendingChests.Add(MakeChest(ChestType::BattleChest));
  pool.PendingChests.Add(MakeChest(ChestType::GreatChest));
  // One hour and two hours are 6 and 12 gems, 18 together.
  EXPECT_EQ(ChestSlotRules::GetPendingChestsCost(pool, *p.meta, *p.rewards), 18);
  // Pending chests are never free.
  p.rewards->ChestTimeouts[ChestType::TutorialChest1] = 600;
  // The 600 seconds set above are 10 minutes, one gem more. The same kind is free in the open-now
  // price, so this shows that the pending cost does not share that exemption.
  pool.PendingChests.Add(MakeChest(ChestType::TutorialChest1));
  EXPECT_EQ(ChestSlotRules::GetPendingChestsCost(pool, *p.meta, *p.rewards), 19);
}

std::shared_ptr<TableRangedAttribute> Range(std::int32_t min, std::int32_t max) { return std::make_shared<TableRangedAttribute>(min, max); }

// A battle chest's ranges at the lowest rank (the empty rank table's): gold 10 to 20, five gems,
// 2 to 7 common shards and one guaranteed rare shard; hammers, experience and epic shards never
// (a maximum of 0 or no range).
void AddBattleChestRanges(ContainerRewards::ContainerRewardsSettings& rewards) {
  auto row = std::make_shared<ContainerRewards::ContainerRewardRankSettings>();
  row->Gold = Range(10, 20);
  row->Gems = Range(5, 5);
  row->Experience = Range(0, 0);
  row->TotalUnitShards = Range(2, 7);
  row->GuaranteedRare = Range(1, 1);
  auto kind = std::make_shared<ContainerRewards::ContainerRewardSettings>();
  // The tests ask for ranges with 0 against settings whose rank table is empty, which resolves to
  // the rank None, so this one row is enough for them.
  kind->Ranks[RankIdEnum::None] = row;
  rewards.ChestSettings[ChestType::BattleChest] = kind;
  // Settings without a rank row, on purpose: this is the case that logs a warning, unlike a kind
  // with no settings entry at all, which is silently empty.
  rewards.CrateSettings[CrateTypeEnum::EpicTrove] = std::make_shared<ContainerRewards::ContainerRewardSettings>();
}

TEST(ChestRewardRanges, TheRowsHoldEveryRangeThatReachesAboveNoneInTheirOrder) {
  Prices p;
  AddBattleChestRanges(*p.rewards);
  // Each item becomes "reward/shard range" with the enums as numbers, so one comparison covers
  // kind, order and text. "7/1 2 - 7" is the common shards from 2 to 7 and "7/2 1" the guaranteed
  // rare one.
  auto kinds = [](const std::vector<RewardItem>& row) {
    std::vector<std::string> out;
    for (const auto& item : row) {
      out.push_back(std::to_string(static_cast<int>(item.RewardType)) + "/" + std::to_string(static_cast<int>(item.ShardType)) + " " +
                    ChestRewardRanges::RangeText(*item.TableRangedAttribute));
    }
    return out;
  };
  const auto ranges = ChestRewardRanges::Of(*MakeChest(ChestType::BattleChest), 0, *p.meta, *p.rewards);
  // A range with equal ends is written as one number, so the gems from 5 to 5 read "5". The
  // experience range from 0 to 0 is left out, and so is the gold to gems order's third place.
  EXPECT_EQ(kinds(ranges.Top), (std::vector<std::string>{"0/0 10 - 20", "1/0 5"}));
  EXPECT_EQ(kinds(ranges.Middle), (std::vector<std::string>{"7/1 2 - 7"}));
  EXPECT_EQ(kinds(ranges.Bottom), (std::vector<std::string>{"7/2 1"}));

  // A kind the settings lack, or a rank its settings lack (logged): nothing to show.
  LoggedWarnings log;
  Crate epic;
  epic.CrateType = CrateTypeEnum::EpicTrove;
  Crate mega;
  mega.CrateType = CrateTypeEnum::MegaTrove;
  const auto great = MakeChest(ChestType::GreatChest);
  // The loop goes through the base class, since chests and crates take the same call. The great
  // chest and the mega trove have no settings entry, and the epic trove has one without ranks.
  for (const auto* container : std::initializer_list<const Torvane::CommonsEntity::RewardContainers::RewardContainer*>{great.get(), &epic, &mega}) {
    const auto none = ChestRewardRanges::Of(*container, 0, *p.meta, *p.rewards);
    EXPECT_TRUE(none.Top.empty() && none.Middle.empty() && none.Bottom.empty());
  }
  // Three empty results but one line: the warning belongs to the missing rank row, not to the
  // missing kinds.
  EXPECT_EQ(log.lines, std::vector<std::string>{"No ContainerRewardRankSettings in crate for None"});
}

TEST(ChestIconHolder, EachKindShowsItsPicturesAndAnUnknownKindTheBattleChestsOrTheSuperTrovesWithAWarning) {
  const auto icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  const auto table = Torvane::Quarn::View::Menus::ChestIconHolder::FromIcons(*icons).Table();
  // Created after the table, so the lines it collects come from the lookups below and not from
  // building the icons.
  LoggedWarnings log;
  // A lookup gives a pair of pictures: the first is the closed container, the second the open one,
  // as the legendary trove's check shows.
  auto chest = [&](ChestType type) { return table.GetChestSprites(type).first->Name; };
  auto crate = [&](CrateTypeEnum type) { return table.GetCrateSprites(type).first->Name; };
  EXPECT_EQ(chest(ChestType::BattleChest), "icons/battleChest");
  EXPECT_EQ(chest(ChestType::JourneyChest), "icons/battleChest");
  EXPECT_EQ(chest(ChestType::GreatChest), "icons/greatChest");
  EXPECT_EQ(chest(ChestType::ArcaneChest), "icons/arcaneChest");
  EXPECT_EQ(chest(ChestType::TutorialChest1), "icons/tutorialChest");
  EXPECT_EQ(chest(ChestType::TutorialChest2), "icons/tutorialChest");
  EXPECT_EQ(crate(CrateTypeEnum::SuperTrove), "icons/superTrove");
  EXPECT_EQ(crate(CrateTypeEnum::EpicTrove), "icons/epicTrove");
  EXPECT_EQ(crate(CrateTypeEnum::RawPvpBattle), "icons/rawPvpBattle");
  EXPECT_EQ(table.GetCrateSprites(CrateTypeEnum::LegendaryTrove).second->Name, "icons/legendaryTroveOpen");
  // Checked before the two unknown kinds are asked for, which proves that the known kinds did not
  // fall back to a default picture.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(chest(ChestType::EmptyChest), "icons/battleChest");
  EXPECT_EQ(crate(CrateTypeEnum::None), "icons/superTrove");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"No container sprites for chest type EmptyChest", "No container sprites for chest type None"}));
  Crate epic;
  epic.CrateType = CrateTypeEnum::EpicTrove;
  // Here the container itself is passed, and the helper picks the crate lookup and the closed
  // picture.
  EXPECT_EQ(Torvane::Quarn::View::Menus::GetContainerSprite(table, epic)->Name, "icons/epicTrove");
}

// The Lands page with the chest row on a clock the test moves.
struct ChestBench {
  // Offline mode is set as the opposite of being signed in, so a test picks one of two consistent
  // states with a single flag.
  explicit ChestBench(bool signedIn = true) {
    m.profile.Logined.Set(signedIn);
    m.login.OfflineMode.Set(!signedIn);
    m.menu.CurrentMenuScreen.Set(MenuScreen::Land);
    presets.MetaGameSettings.Set(prices.meta);
    presets.ContainerRewardsSettings.Set(prices.rewards);
    // The bench has already installed its services by address, so the presets and the clock set
    // here reach the views, provided they are set before Open shows the page.
    m.services.Presets = &presets;
    // The clock reads the member at each call, so assigning b.now is enough to move time for the
    // views.
    m.services.ServerNow = [this] { return now; };
  }
  // Returns an empty list when a part of the page is missing. Tests therefore assert the size of 5
  // before they index a slot.
  std::vector<ChestContainerView*> Open() {
    m.ShowMainMenu();
    auto* main = m.Shown<MainMenuController>();
    if (main == nullptr || main->landsScreenUiView == nullptr || main->landsScreenUiView->chestPoolView == nullptr) return {};
    return main->landsScreenUiView->chestPoolView->chestContainerViews;
  }
  // Reads the text from the toast's model and runs no frame, so it can be used as a wait
  // condition. No toast gives an empty string.
  std::string Toast() {
    auto shown = m.views.GetViewManager().Find(ViewType::Toast_ToastView);
    auto text = shown ? shown->Model.Record<std::string>() : nullptr;
    return text ? *text : std::string();
  }
  ChestPool& Pool() { return *m.profile.ChestPool; }
  Common::DateTime now = kNow;
  Prices prices;
  Torvane::Core::Adapters::PresetsHolder presets;
  // Members are destroyed from the bottom up, so the toasts and the icon scopes below go before
  // the bench, and the bench goes before the presets and prices its services point to. Keep this
  // order when adding members.
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [](std::int32_t) { return nullptr; }, nullptr, nullptr};
  // The game's icons and chest pictures.
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  // This scope and the next one use the icons created above, so both have to stay declared after
  // them.
  Torvane::Quarn::View::Popups::PopupContext::Scope popups{nullptr, icons.get()};
  Torvane::Quarn::View::Menus::RewardIconSet installed{*icons};
};

// Asks for the state in the hierarchy, so an element under a hidden parent counts as hidden even
// if its own flag is on. A null link also counts as not visible.
bool Visible(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
template <class C>
bool Visible(const C* c) {
  return c != nullptr && c->Object().ActiveInHierarchy();
}

// Slot 2 is opening, so the great chest in slot 0 has to wait, slots 1 and 3 stay empty and slot 4
// is past the slot count. The test then moves the clock past slot 2's unlock time and checks that
// slot 0 is released.
TEST(ChestSlots, TheRowShowsEachSlotsStateAndCountsTheOpeningChestDown) {
  ChestBench b;
  b.Pool().SetChestAtIndex(0, MakeChest(ChestType::GreatChest, 7200));
  b.Pool().SetChestAtIndex(2, MakeChest(ChestType::BattleChest, 95 * 60));
  b.Pool().OpeningChestIndex.Set(2);
  auto slots = b.Open();
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_EQ(slots[0]->status->Get(), ChestViewStatus::Waiting);
  EXPECT_EQ(slots[1]->status->Get(), ChestViewStatus::Empty);
  EXPECT_EQ(slots[2]->status->Get(), ChestViewStatus::Opening);
  EXPECT_EQ(slots[4]->status->Get(), ChestViewStatus::Locked);
  EXPECT_TRUE(Visible(slots[4]->lockedContainer));
  EXPECT_FALSE(Visible(slots[4]->baseContainer));
  EXPECT_TRUE(Visible(slots[1]->emptyLabel));
  EXPECT_FALSE(Visible(slots[0]->badge));  // another chest opens
  EXPECT_TRUE(Visible(slots[2]->timerContainer));
  // 95 minutes are shown as one hour and 35 minutes, and cost 9 gems at 10 minutes a gem.
  EXPECT_EQ(slots[2]->timeLabel->Text(), "1h 35m");
  EXPECT_EQ(slots[2]->openNowCostLabel->Text(), "9<sprite name=\"gems\">");
  b.m.ExpectMatchesStored("chests-row");

  // Five minutes left costs one gem; once the unlock time passes the chest waits to be claimed
  // and the other chest may start.
  b.now = kNow + Common::TimeSpan::FromMinutes(90);
  b.m.Frames(1);
  EXPECT_EQ(slots[2]->openNowCostLabel->Text(), "1<sprite name=\"gems\">");
  b.now = kNow + Common::TimeSpan::FromMinutes(96);
  // One minute past the unlock time. The call that notices this still answers Opening, so a second
  // frame is run for the slot to reach ReadyToClaim.
  b.m.Frames(2);
  EXPECT_EQ(slots[2]->status->Get(), ChestViewStatus::ReadyToClaim);
  // The index is freed without a press or a server, and that is what lets slot 0 go from Waiting
  // to ReadyToOpen.
  EXPECT_EQ(b.Pool().OpeningChestIndex.Get(), -1);
  EXPECT_TRUE(Visible(slots[2]->openLabel));
  EXPECT_EQ(slots[0]->status->Get(), ChestViewStatus::ReadyToOpen);
  EXPECT_TRUE(Visible(slots[0]->badge));
  EXPECT_EQ(slots[0]->chestNameLabel->Text(), "Great chest");
  // This is the full opening time, not the wait left until the chest's unlock time, which would be
  // 24 minutes by now.
  EXPECT_EQ(slots[0]->fullOpenTimeLabel->Text(), "2h");
}

// Each slot shows its kind's chest picture (the journey and tutorial chests the battle chest's)
// over the background of its state, and changes the background when the state changes.
TEST(ChestSlots, EachSlotShowsItsChestsPictureOverItsStatesBackground) {
  ChestBench b;
  b.Pool().SetChestAtIndex(0, MakeChest(ChestType::ArcaneChest, 3600));
  b.Pool().SetChestAtIndex(1, MakeChest(ChestType::JourneyChest, 0, true));
  b.Pool().SetChestAtIndex(2, MakeChest(ChestType::GreatChest, 600));
  b.Pool().SetChestAtIndex(3, MakeChest(ChestType::TutorialChest1, 3600));
  b.Pool().OpeningChestIndex.Set(2);
  auto slots = b.Open();
  ASSERT_EQ(slots.size(), 5u);
  using Pick = Torvane::Platform::UI::SpriteRef ChestContainerView::*;
  // The expected pictures are given as pointers to members, so each slot is compared with its own
  // sprite links and the table needs no picture names.
  struct Case {
    int Slot;
    ChestViewStatus Status;
    Pick Chest;
    Pick Background;
  };
  for (const auto& c : std::vector<Case>{{0, ChestViewStatus::Waiting, &ChestContainerView::arcaneSprite, &ChestContainerView::waitingSprite},
                                         {1, ChestViewStatus::ReadyToClaim, &ChestContainerView::battleSprite, &ChestContainerView::claimSprite},
                                         {2, ChestViewStatus::Opening, &ChestContainerView::greatSprite, &ChestContainerView::openingSprite},
                                         {3, ChestViewStatus::Waiting, &ChestContainerView::battleSprite, &ChestContainerView::waitingSprite}}) {
    SCOPED_TRACE(c.Slot);
    const ChestContainerView& slot = *slots[c.Slot];
    EXPECT_EQ(slot.status->Get(), c.Status);
    EXPECT_TRUE(Visible(slot.icon));
    // Asserted first, because an unset link and an icon without a sprite would both be null and
    // compare as equal.
    ASSERT_NE(slot.*c.Chest, nullptr);
    EXPECT_EQ(slot.icon->GetSprite(), slot.*c.Chest);
    EXPECT_EQ(slot.background->GetSprite(), slot.*c.Background);
  }
  // The three backgrounds and the three chests are six different pictures.
  std::set<std::string> names;
  // A set keeps equal names once, so two links sharing a picture would bring the count below 6.
  // Without this the comparisons above could pass with one picture used everywhere.
  for (Pick p : {&ChestContainerView::waitingSprite, &ChestContainerView::openingSprite, &ChestContainerView::claimSprite,
                 &ChestContainerView::arcaneSprite, &ChestContainerView::greatSprite, &ChestContainerView::battleSprite})
    names.insert((slots[0]->*p)->Name);
  EXPECT_EQ(names.size(), 6u);
  EXPECT_TRUE(Visible(slots[2]->timeIcon));
  EXPECT_FALSE(Visible(slots[0]->timeIcon));

  // Once the opening chest's time is up the slot waits to be claimed on the claim background,
  // and the empty slot keeps the waiting one with no chest.
  b.now = kNow + Common::TimeSpan::FromMinutes(11);
  // Eleven minutes are one past the great chest's 600 seconds, and as in the row test a second
  // frame is allowed for the change to ReadyToClaim.
  b.m.Frames(2);
  EXPECT_EQ(slots[2]->status->Get(), ChestViewStatus::ReadyToClaim);
  EXPECT_EQ(slots[2]->background->GetSprite(), slots[2]->claimSprite);
  EXPECT_FALSE(Visible(slots[2]->timeIcon));
  // No press is involved: replacing the chest in the pool is enough for the slot to redraw on the
  // next frame.
  b.Pool().SetChestAtIndex(3, Chest::EmptyChest());
  b.m.Frames(1);
  EXPECT_FALSE(Visible(slots[3]->icon));
  EXPECT_EQ(slots[3]->background->GetSprite(), slots[3]->waitingSprite);
}

TEST(ChestSlots, TheWaitingChestsPopupOffersOnlyTheForceOpeningAndAJourneyChestOpensFree) {
  ChestBench b;
  b.Pool().SetChestAtIndex(0, MakeChest(ChestType::BattleChest, 3600));
  b.Pool().SetChestAtIndex(1, MakeChest(ChestType::JourneyChest, 600));
  // The journey chest holds the opening place, which makes the battle chest in slot 0 wait and
  // leaves forcing it open as its one offer.
  b.Pool().OpeningChestIndex.Set(1);
  auto slots = b.Open();
  ASSERT_EQ(slots.size(), 5u);
  b.m.Press(slots[0]->actionButton);
  b.m.Frames(2);
  auto* popup = b.m.Shown<ChestOperationsPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Visible(popup->forceOpenChestButton));
  EXPECT_TRUE(Visible(popup->anotherOpeningWarningContainer));
  EXPECT_FALSE(Visible(popup->openChestButton));
  EXPECT_FALSE(Visible(popup->speedUpOpenChestButton));
  // The battle chest's timeout of 3600 seconds is 60 minutes, 6 gems at 10 minutes a gem.
  EXPECT_EQ(popup->forceOpenPriceLabel->Text(), "6");
  EXPECT_FALSE(Visible(popup->forceOpenFreeLabel));
  b.m.ExpectMatchesStored("chests-popup-waiting");
  b.m.Press(popup->closeButton);
  b.m.Frames(2);
  // The first popup has to be gone before the next press, or the lookup below could find it again
  // in place of the journey chest's.
  EXPECT_EQ(b.m.Shown<ChestOperationsPopupView>(), nullptr);

  // The journey chest opens for free: no price on the slot, the free text in the popup.
  EXPECT_FALSE(Visible(slots[1]->openNowCostLabel));
  b.m.Press(slots[1]->actionButton);
  b.m.Frames(2);
  // Looked up again, since the earlier pointer belongs to the popup that was closed.
  popup = b.m.Shown<ChestOperationsPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Visible(popup->speedUpOpenChestButton));
  EXPECT_TRUE(Visible(popup->speedUpOpenFreeLabel));
  EXPECT_FALSE(Visible(popup->speedUpOpenCurrencyIcon));
}

// The popup of a chest that may be started: its picture from the game's chest pictures, and
// what it may hold, each range with its icon, name and range.
TEST(ChestSlots, ThePopupShowsTheChestsPictureAndWhatItMayHold) {
  ChestBench b;
  // Added before the popup opens, because the popup reads its ranges from these settings when it
  // is shown.
  AddBattleChestRanges(*b.prices.rewards);
  // No slot is opening in this pool, so the chest is ReadyToOpen and its popup is the one for a
  // chest that can be started.
  b.Pool().SetChestAtIndex(0, MakeChest(ChestType::BattleChest, 3600));
  auto slots = b.Open();
  ASSERT_EQ(slots.size(), 5u);
  b.m.Press(slots[0]->actionButton);
  b.m.Frames(2);
  auto* popup = b.m.Shown<ChestOperationsPopupView>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Visible(popup->chestIcon));
  EXPECT_EQ(popup->chestIcon->GetSprite()->Name, "icons/battleChest");
  ASSERT_NE(popup->chestInfoView, nullptr);
  // Collects the values in list order and checks on the way that each row has a visible icon and a
  // name, so the comparisons below need only the ranges.
  auto shown = [](const auto* list) {
    std::vector<std::string> out;
    for (const auto& [item, view] : list->Views()) {
      EXPECT_TRUE(Visible(view->icon));
      EXPECT_FALSE(view->label->Text().empty());
      out.push_back(view->value->Text());
    }
    return out;
  };
  EXPECT_EQ(shown(popup->chestInfoView->topListView), (std::vector<std::string>{"10 - 20", "5"}));
  EXPECT_EQ(shown(popup->chestInfoView->middleListView), (std::vector<std::string>{"2 - 7"}));
  // The guaranteed shard is shown as a count with an x, unlike the plain range text "1" of the
  // same range.
  EXPECT_EQ(shown(popup->chestInfoView->bottomListView), (std::vector<std::string>{"x1"}));
  b.m.ExpectMatchesStored("chests-popup-info");
}

TEST(ChestSlots, OfflineAPressOnlyToastsAndChangesNothing) {
  ChestBench b(false);
  // An opened chest is the case where a press would normally claim. Its state is still
  // ReadyToClaim offline, but the open label, shown in this state when signed in, is hidden.
  b.Pool().SetChestAtIndex(0, MakeChest(ChestType::BattleChest, 0, true));
  auto slots = b.Open();
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_EQ(slots[0]->status->Get(), ChestViewStatus::ReadyToClaim);
  EXPECT_FALSE(Visible(slots[0]->openLabel));
  b.m.Press(slots[0]->actionButton);
  b.m.Frames(2);
  EXPECT_EQ(b.Toast(), "Not available while offline.");
  EXPECT_EQ(b.m.Shown<ChestOperationsPopupView>(), nullptr);
  // A claimed slot would hold the empty chest, so the kind still being there shows that nothing
  // was claimed.
  EXPECT_EQ(b.Pool().GetChestAtIndex(0)->Type, ChestType::BattleChest);
  EXPECT_EQ(slots[0]->status->Get(), ChestViewStatus::ReadyToClaim);
}

// Two pending chests of one and two hours at 10 minutes a gem cost 18: with 17 gems the
// warning shows and buying cannot be pressed; with 18 the purchase goes to the meta server
// (here none: the failure toast, nothing changed).
TEST(PendingChests, ThePopupPricesEveryPendingChestAndBuysOnlyWithEnoughGems) {
  ChestBench b;
  b.Pool().PendingChests.Add(MakeChest(ChestType::BattleChest));
  b.Pool().PendingChests.Add(MakeChest(ChestType::GreatChest));
  b.m.profile.Gems.Set(17);
  b.m.ShowMainMenu();
  // Shows the popup afresh with the profile as its model and gives it two frames. It is called
  // once for each gem balance, and its result replaces the earlier pointer.
  auto show = [&] {
    b.m.views.Show(ViewType::Popup_PendingChestPopup, Torvane::Core::View::ViewModel::Value(&b.m.profile),
                   Torvane::Core::View::ViewLayer::Popups, true);
    b.m.Frames(2);
    return b.m.Shown<PendingChestPopupView>();
  };
  auto* popup = show();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Cost(), 18);
  ASSERT_TRUE(Visible(popup->chestView));
  EXPECT_EQ(popup->chestView->GetSprite()->Name, "icons/battleChest");
  EXPECT_EQ(popup->gemsCost->Text(), "18");
  EXPECT_TRUE(Visible(popup->notEnoughGemsWarning));
  EXPECT_FALSE(popup->applyButton->Interactable);
  b.m.ExpectMatchesStored("chests-pending-popup");
  // The press goes through the window like a player's. The empty toast is the sign that no
  // purchase was tried, since the same press with enough gems ends in the failure toast below.
  b.m.Press(popup->applyButton);
  EXPECT_EQ(b.Toast(), "");
  b.m.views.HidePopup();
  b.m.Frames(2);

  // Exactly the price, the lowest balance that may buy: 17 was refused and 18 passes.
  b.m.profile.Gems.Set(18);
  popup = show();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Visible(popup->notEnoughGemsWarning));
  EXPECT_TRUE(popup->applyButton->Interactable);
  b.m.Press(popup->applyButton);
  b.m.Frames(1);
  EXPECT_EQ(b.Toast(), "Something went wrong. Try again.");
  // The gems and the pending chests change on a successful answer, so after the failure both are
  // as before.
  EXPECT_EQ(b.Pool().PendingChests.Count(), 2);
  EXPECT_EQ(b.m.profile.Gems.Get(), 18);
}

// Against the real meta server: a chest the server gives (its developer call), started from the
// popup, an open-now the server refuses, then opened on the server's clock and claimed from the
// slot; the profile takes the answers.
TEST(ChestSlots, OnTheRealServerAChestStartsARefusedOpenNowChangesNothingAndTheOpenedChestIsClaimed) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("chests-claim");
  // The server is told this path at its start, and the test writes the offset into it later to
  // move the server's clock without a restart.
  const fs::path clock = dir / "clock-offset";
  Torvane::MetaTests::ServerProcess process(dir / "data", {"--clock-offset-file", clock.string()});
  {
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    // AddChest is a developer call, so the account gets that right before the request is sent.
    ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    auto add = std::make_shared<W::AddChestRequest>();
    add->Type = ChestType::BattleChest;
    ASSERT_EQ(client.Call<W::AddChestResponse>("AddChest", add).reply->Result, W::AddNextChestResultEnum::Ok);
    // Asks the server for its own copy of the player. The bench's profile is not touched unless
    // the result is handed to its Sync, so the two can be compared.
    auto sync = [&] {
      return client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    };
    ChestBench b;
    // The services keep the address of the client's api, so the client is declared before the
    // bench and outlives it.
    b.m.services.MetaServer = &client.api;
    // The unlock times now come from the server, so the bench leaves kNow and starts from the real
    // time.
    b.now = Common::DateTime::UtcNow();
    b.m.profile.Sync(sync());
    auto slots = b.Open();
    ASSERT_EQ(slots.size(), 5u);
    ASSERT_EQ(slots[0]->status->Get(), ChestViewStatus::ReadyToOpen);

    b.m.Press(slots[0]->actionButton);
    b.m.Frames(2);
    auto* popup = b.m.Shown<ChestOperationsPopupView>();
    ASSERT_NE(popup, nullptr);
    b.m.Press(popup->openChestButton);
    // The answer arrives while the client's threads are pumped, and the index changes with it. The
    // frames after that let the popup close and the slot redraw.
    ASSERT_TRUE(client.threads.PumpUntil([&] { return b.Pool().OpeningChestIndex.Get() == 0; }));
    b.m.Frames(2);
    EXPECT_EQ(b.m.Shown<ChestOperationsPopupView>(), nullptr);
    EXPECT_EQ(slots[0]->status->Get(), ChestViewStatus::Opening);

    // An open-now the server refuses (it holds no gems, the screen thought it had plenty) is
    // not taken as done: its toast, no claim, no reward, the chest still opening.
    const auto held = sync();
    // Brings the server's balance to zero. The subtraction is skipped when there is nothing to
    // take.
    if (held->Gems > 0) {
      auto sub = std::make_shared<W::SubGemsRequest>();
      sub->Value = held->Gems;
      ASSERT_TRUE(client.Call<W::SubGemsResponse>("SubGems", sub).reply);
    }
    // Changes the local balance alone, so the popup lets the press through and the refusal comes
    // from the server.
    b.m.profile.Gems.Set(1000);
    b.m.Press(slots[0]->actionButton);
    b.m.Frames(2);
    popup = b.m.Shown<ChestOperationsPopupView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Visible(popup->speedUpOpenChestButton));
    b.m.Press(popup->speedUpOpenChestButton);
    // The toast marks the arrival of the refusal. Waiting for the slot would not work, because its
    // state must not change.
    ASSERT_TRUE(client.threads.PumpUntil([&] { return !b.Toast().empty(); }));
    b.m.Frames(2);
    EXPECT_EQ(b.Toast(), "Not enough gems.");
    EXPECT_EQ(slots[0]->status->Get(), ChestViewStatus::Opening);
    EXPECT_EQ(b.Pool().OpeningChestIndex.Get(), 0);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_OpenRewardContainerPopup));
    // The local 1000 stays, so a refused price is not taken from the profile.
    EXPECT_EQ(b.m.profile.Gems.Get(), 1000);
    b.m.views.HidePopup();
    b.m.Frames(2);

    // Three hours later on both clocks the slot waits to be claimed.
    const std::int32_t goldBefore = b.m.profile.Gold.Get();
    // The temporary stream closes at the end of the statement, so the offset is fully written
    // before the bench's clock moves. The 5 extra seconds keep the time from landing exactly on
    // the limit.
    std::ofstream(clock) << 3 * 3600 + 5 << "\n";
    // The same offset is applied here, because the slot goes by the bench's clock and the claim by
    // the server's. The bench's clock stands still after this.
    b.now = Common::DateTime::UtcNow() + Common::TimeSpan::FromSeconds(3 * 3600 + 5);
    b.m.Frames(2);
    ASSERT_EQ(slots[0]->status->Get(), ChestViewStatus::ReadyToClaim);
    // Kept before the claim, because the slot then holds the empty chest and the reward is still
    // needed for the gold check.
    const auto chest = b.Pool().GetChestAtIndex(0);
    b.m.Press(slots[0]->actionButton);
    // The empty chest appears in the slot when the claim's answer is taken in, so it serves as the
    // end of the wait.
    ASSERT_TRUE(client.threads.PumpUntil([&] { return b.Pool().GetChestAtIndex(0)->Type == ChestType::EmptyChest; }));
    b.m.Frames(2);
    EXPECT_EQ(slots[0]->status->Get(), ChestViewStatus::Empty);
    EXPECT_EQ(b.m.profile.Gold.Get(), goldBefore + chest->Reward->Gold);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_OpenRewardContainerPopup));
    // The first gold check covers what the profile added, and this one that the server holds the
    // same total.
    EXPECT_EQ(sync()->Gold, b.m.profile.Gold.Get());
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
