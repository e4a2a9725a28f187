// The meta tab's quest generation: quest kinds of three rows each and start quests, read from
// the repository's meta tab with rows put in, and the sections after them still in their place.
#include <gtest/gtest.h>

#include "SheetsFixture.h"
#include "settings_sheets/MetaSettingParser.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using namespace Torvane::CommonsEntity::GameQuests;
using Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings;

// The repository's meta tab with `lines` put in before the first line that starts with `before`,
// counting from `after`.
std::string WithLines(const std::string& text, const std::string& after, const std::string& before, const std::string& lines) {
  const std::size_t from = text.find(after);
  const std::size_t at = text.find("\n" + before, from) + 1;
  return text.substr(0, at) + lines + text.substr(at);
}

// The repository's meta tab with the rows after the line that starts with `header` (searched
// from `after`) taken out, up to the section's end row.
std::string WithoutRows(const std::string& text, const std::string& after, const std::string& header) {
  const std::size_t first = text.find('\n', text.find(header, text.find(after))) + 1;
  const std::size_t end = text.find("\n&", first - 1) + 1;
  return text.substr(0, first) + text.substr(end);
}

std::shared_ptr<MetaGameSettings> Read(const std::string& text) {
  return MetaSettingParser::ParseTab(SheetTab("live-common", "1965375736", text));
}

TEST(MetaSheet, ReadsQuestKindsInBlocksOfThreeAndTheStartQuests) {
  // The shipped quest kinds and start quests out, these in.
  std::string shipped = SheetsTest::ReadText("settings-sheets/live-common/1965375736.csv");
  shipped = WithoutRows(WithoutRows(shipped, "Game quests", "Quest,Probability"), "Start quests", "Id,Quest");
  std::string text = WithLines(shipped, "Game quests", "&",
                               "CaptureCity,0.2,Low,1,2,3,4\n,,Medium,\"1,2\",3,4,5\n,,Hard,9,9,9,9\n"
                               "KillUnit,0.3,Low,1,1,1,1\n,,Medium,2,2,2,2\n,,Hard,3,3,3,3\n"
                               "SpendCoins,0.5,Low,1,1,1,1\n,,Medium,2,2,2,2\n,,Hard,3,3,3,3\n");
  text = WithLines(text, "Start quests", "&", "0f8fad5b-d9cb-469f-a165-70867728950e,KillUnit,3600,5,10,20\n");
  const auto meta = Read(text);
  const auto& quests = *meta->GameQuestSettings;
  ASSERT_EQ(quests.Quests.size(), 3u);
  EXPECT_FLOAT_EQ(quests.Quests.At(TypeGameQuestEnum::CaptureCity)->SummProbability, 0.2f);
  EXPECT_FLOAT_EQ(quests.Quests.At(TypeGameQuestEnum::KillUnit)->SummProbability, 0.5f);
  EXPECT_EQ(quests.Quests.At(TypeGameQuestEnum::SpendCoins)->SummProbability, 1.0f);
  const auto& medium = *quests.Quests.At(TypeGameQuestEnum::CaptureCity)->Difficulty.At(TypeDifficultyGameQuest::Medium);
  EXPECT_EQ(medium.HourDuration, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(medium.TargetCountValue, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(medium.GemsRewards, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(medium.GoldRewards, (std::vector<std::int32_t>{5}));
  ASSERT_EQ(quests.StartQuests.size(), 1u);
  const auto& start = *quests.StartQuests[0];
  EXPECT_EQ(start.IdQuest.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(start.TypeGameQuest, TypeGameQuestEnum::KillUnit);
  EXPECT_EQ(start.Duration, Common::TimeSpan::FromHours(1));
  EXPECT_EQ(start.TargetValue, 5);
  EXPECT_EQ(start.Reward->Gems, 10);
  EXPECT_EQ(start.Reward->Gold, 20);
  // The quest refresh times are hours; the sections after the quests read as without them.
  EXPECT_EQ(quests.TimeUpdateCompleteQuest, Common::TimeSpan::FromHours(24));
  const auto plain = Read(shipped);
  EXPECT_EQ(meta->FtueTaskSettings.size(), plain->FtueTaskSettings.size());
  EXPECT_EQ(meta->Ranks->Ranks.size(), plain->Ranks->Ranks.size());
  EXPECT_EQ(meta->MetaGemsConversionRates->GemsForInstanceOpenChest, plain->MetaGemsConversionRates->GemsForInstanceOpenChest);
}

TEST(MetaSheet, AQuestKindTwiceFails) {
  const std::string shipped = SheetsTest::ReadText("settings-sheets/live-common/1965375736.csv");
  const std::string block = "KillUnit,0.5,Low,1,1,1,1\n,,Medium,2,2,2,2\n,,Hard,3,3,3,3\n";
  EXPECT_THROW(Read(WithLines(shipped, "Game quests", "&", block + block)), std::runtime_error);
}

}  // namespace
