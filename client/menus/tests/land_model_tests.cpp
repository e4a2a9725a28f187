// What the lands board reads from a land model: the history's facts (a table of histories),
// the destroyer's report as stored, read back and unreadable, the buildings counted and the
// attack's countdown.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "app/Log.h"
#include "menus/LandModelFacts.h"
#include "meta_adapters/LandsHelper.h"
#include "model/state/PlayerId.h"

namespace MenusTests {
namespace {

using Torvane::CommonsEntity::CoreGame::PlayerId;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using Torvane::CommonsEntity::Lands::LandHistoryItem;
using Torvane::CommonsEntity::Lands::TypeLandHistoryEnum;
using Torvane::CommonsEntity::MetaGame::PlayerLand;
using Torvane::Core::Adapters::LandsHelper;
using Torvane::Quarn::View::Menu::Lands::LandModelFacts;
using Position = Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
using Status = Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;
using H = TypeLandHistoryEnum;

// Entries go in oldest first, so the last type listed is the land's latest event. The list may be
// empty, which gives a land with no history.
std::shared_ptr<PlayerLand> LandWith(Status status, std::initializer_list<H> history) {
  auto land = std::make_shared<PlayerLand>();
  land->Status = status;
  for (H type : history) {
    auto item = std::make_shared<LandHistoryItem>();
    item->TypeItem = type;
    // The size is read before the push, so ids number the entries from zero: the first is P0, the
    // second P1. An expected id therefore tells which entry was picked.
    item->PlayerId = "P" + std::to_string(land->LandInfo->History->Items.size());
    land->LandInfo->History->Items.push_back(item);
  }
  return land;
}

TEST(LandModel, HistoryFactsFollowTheLastEntries) {
  // Each initializer_list only points at its values. They live as long as the cases array because
  // the rows are brace-initialized in place; a Case filled from a function's local list would
  // dangle.
  struct Case {
    std::initializer_list<H> history;
    bool revenge;
    bool failedAttack;
    std::string destroyer;
  };
  // Revenge is open only while a destruction is the latest entry, yet the destroyer stays known
  // after a retribution. With two destructions the later one counts: in the fourth row that is
  // index 3, so P3 and not P0. A started attack counts as failed until a retreat follows it.
  const Case cases[] = {
      {{}, false, false, ""},
      {{H::SaveLand, H::DestroyLand}, true, false, "P1"},
      {{H::SaveLand, H::DestroyLand, H::RetributionAttack}, false, false, "P1"},
      {{H::DestroyLand, H::RetributionAttack, H::RestoreLand, H::DestroyLand}, true, false, "P3"},
      {{H::SaveLand, H::StartAttackLand}, false, true, ""},
      {{H::StartAttackLand, H::RetreatLand}, false, false, ""},
  };
  for (const Case& c : cases) {
    const auto model = LandsHelper::GetModelLand(Position::Top, LandWith(Status::Normal, c.history));
    const auto at = ::testing::Message() << "history of " << c.history.size();
    EXPECT_EQ(LandModelFacts::IsAvailableRevenge(*model), c.revenge) << at;
    EXPECT_EQ(LandModelFacts::IsWasFailedAttacked(*model), c.failedAttack) << at;
    EXPECT_EQ(LandModelFacts::GetPlayerIdAttacked(*model), c.destroyer) << at;
  }
  // A null land still yields a model that can be dereferenced. Its report is null, unlike that of
  // a destroyed land whose data is missing, which is an empty object.
  const auto empty = LandsHelper::GetModelLand(Position::Top, nullptr);
  EXPECT_FALSE(LandModelFacts::IsAvailableRevenge(*empty));
  EXPECT_FALSE(LandModelFacts::IsWasFailedAttacked(*empty));
  EXPECT_EQ(LandModelFacts::GetDestroyLandResultData(*empty), nullptr);
}

TEST(LandModel, TheDestroyersReportIsReadBackAndAnUnreadableOneIsEmptyAndLogged) {
  MatchPopupsTests::RecordingLogger log;
  Torvane::Core::Log::InitLogger(&log);
  auto land = LandWith(Status::Destroyed, {H::SaveLand});
  Torvane::CommonsEntity::Lands::ResultAttackRaidRewards rewards;
  rewards.CityDestroyed = 2;
  rewards.UnitKilled = 7;
  rewards.CountReceivedSacks = 3;
  // The entry is added through the history's own call, not by LandWith, because it must carry the
  // stored report as well as the type.
  land->LandInfo->History->DestroyLand(PlayerId("0B0B"), std::string("Raider"), Common::Guid::NewGuid(), rewards);
  const auto model = LandsHelper::GetModelLand(Position::Left, land);
  const auto report = LandModelFacts::GetDestroyLandResultData(*model);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->PlayerName.value_or(""), "Raider");
  EXPECT_EQ(report->CityDestroyed, 2);
  EXPECT_EQ(report->UnitKilled, 7);
  EXPECT_EQ(report->CountReceivedSacks, 3);
  EXPECT_TRUE(log.Warnings.empty());

  // The model is not rebuilt after this edit, so the facts must read the land's current history at
  // each call. Absent data gives default counts and no warning.
  land->LandInfo->History->Items.back()->Data.reset();
  ASSERT_NE(LandModelFacts::GetDestroyLandResultData(*model), nullptr);
  EXPECT_EQ(LandModelFacts::GetDestroyLandResultData(*model)->UnitKilled, 0);
  EXPECT_TRUE(log.Warnings.empty());

  land->LandInfo->History->Items.back()->Data = "{not json";
  // Read once and kept, so the single warning counted below belongs to one read of the bad text.
  const auto broken = LandModelFacts::GetDestroyLandResultData(*model);
  ASSERT_NE(broken, nullptr);
  EXPECT_FALSE(broken->PlayerName.has_value());
  EXPECT_EQ(log.Warnings.size(), 1u);
  Torvane::Core::Log::ResetLogger(&log);
}

TEST(LandModel, BuildingsAndTheAttacksCountdown) {
  auto land = LandWith(Status::Attacked, {});
  // The armory count is read back by GetArmyCamp and the fort count by GetCastles. The two differ
  // so that a swapped mapping would fail.
  land->LandInfo->StateStatistic->Buildings.Set(BuildingTypeEnum::Armory, 2);
  land->LandInfo->StateStatistic->Buildings.Set(BuildingTypeEnum::Fort, 1);
  // The rank sits in CoreData's statistics, while the buildings sit in LandInfo's. The cast takes
  // the field's own type, whatever that is.
  land->CoreData->StateStatistic->PlayerRank = static_cast<decltype(land->CoreData->StateStatistic->PlayerRank)>(4);
  const Common::DateTime start(2026, 12, 1, 10, 0, 0);
  land->LandInfo->DateStartAttack = start;
  Torvane::CommonsEntity::GameSettings::Land::LandsGameSettings settings;
  settings.Parameters = std::make_shared<Torvane::CommonsEntity::GameSettings::Land::LandRaidsParametersSettings>();
  settings.Parameters->TimeDelayAttacked = Common::TimeSpan::FromHours(2);
  const auto model = LandsHelper::GetModelLand(Position::Right, land);
  EXPECT_EQ(LandModelFacts::GetArmyCamp(*model), 2);
  EXPECT_EQ(LandModelFacts::GetCastles(*model), 1);
  EXPECT_EQ(LandModelFacts::GetRankInt(*model), 4);
  EXPECT_TRUE(LandModelFacts::IsAttackedState(*model));
  // The current time is passed in, so no clock is involved: the attack runs from 10:00 to 12:00,
  // and at 10:30 there are 90 minutes left.
  const auto left = LandModelFacts::GetTimeToEndAttack(*model, settings, start + Common::TimeSpan::FromMinutes(30));
  EXPECT_EQ(left, Common::TimeSpan::FromMinutes(90));
  // Asked at the very start, an attacked land would have the full two hours left, so the zero can
  // come only from the status.
  land->Status = Status::Destroyed;
  EXPECT_EQ(LandModelFacts::GetTimeToEndAttack(*model, settings, start), Common::TimeSpan());
  // With the counts emptied, a building type that has no entry reads as zero.
  land->LandInfo->StateStatistic->Buildings = {};
  EXPECT_EQ(LandModelFacts::GetArmyCamp(*model), 0);
}

}  // namespace
}  // namespace MenusTests
