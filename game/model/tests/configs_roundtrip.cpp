// The shipped settings files read through the settings records and written back by the JSON
// writer give their own text again, so a misspelt or misplaced member cannot slip into them;
// and the settings root loads them all into a usable match snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "configs_files.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/BattleRewardSettings.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/CoreContainerSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/MapSettings.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/ShopSettings.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace {

using namespace Torvane::CommonsEntity::GameSettings;
using Torvane::Utils::Serializable::JsonSerialization;

std::string ReadText(const std::string& file) {
  // Appended in place: GCC 12 at -O2 takes the chain of temporaries for an overflow.
  std::string path(ConfigsFiles::kConfigDir);
  path.append("/").append(file).append(".json");
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first line where two texts differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string la, lb;
  for (int line = 1;; ++line) {
    bool ea = !std::getline(a, la), eb = !std::getline(b, lb);
    if (ea && eb) return "texts differ only in line ends";
    if (ea || eb || la != lb) {
      return "line " + std::to_string(line) + ": file has [" + (ea ? "<end>" : la) + "], writer gives [" +
             (eb ? "<end>" : lb) + "]";
    }
  }
}

template <class Part>
void ExpectRoundTrip(const std::string& file) {
  SCOPED_TRACE(file);
  std::string text = ReadText(file);
  ASSERT_FALSE(text.empty()) << "missing file";
  std::shared_ptr<Part> part = JsonSerialization::Deserialization<Part>(text);
  ASSERT_NE(part, nullptr);
  std::string again = JsonSerialization::Serialization(part, true, false, true);
  EXPECT_TRUE(again == text) << FirstDifference(text, again);
}

TEST(ConfigsRoundTrip, EveryFileReadsAndWritesBackToItsOwnText) {
  ExpectRoundTrip<BattleReward::BattleRewardSettings>("BattleRewardSettings");
  ExpectRoundTrip<CoreContainerSettings>("CoreContainerSettings");
  ExpectRoundTrip<Land::LandsGameSettings>("LandSettings");
  ExpectRoundTrip<Map::MapSettings>("MapSettings");
  ExpectRoundTrip<Meta::MetaGameSettings>("MetaSettings");
  ExpectRoundTrip<ContainerRewards::ContainerRewardsSettings>("RewardContainerSettings");
  ExpectRoundTrip<Units::UnitsGameSettings>("UnitsSettings");
  ExpectRoundTrip<Journey::JourneyGameSettings>("JourneySettings");
  ExpectRoundTrip<MetaBuildings::MetaBuildingsSettings>("MetaBuildingsSettings");
  ExpectRoundTrip<ConquestSettings>("ConquestSettings");
  ExpectRoundTrip<Shop::ShopSettings>("ShopSettings");
  ExpectRoundTrip<EloRating::EloRatingSettings>("EloRatingSettings");
  ExpectRoundTrip<AdsRewards::AdsRewardsSettings>("AdsRewardsSettings");
}

TEST(ConfigsRoundTrip, TheRootLoadsEveryPartAndMakesTheDefaultSnapshot) {
  std::shared_ptr<TorvaneGameSettings> root = SettingsLoader::LoadFromFolder(ConfigsFiles::kConfigDir);
  ASSERT_NE(root, nullptr);
  std::shared_ptr<GameStateSettings> snapshot = root->GetDefaultGameSettings();
  ASSERT_NE(snapshot, nullptr);
  ASSERT_NE(snapshot->Core, nullptr);
  EXPECT_EQ(snapshot->Units, root->UnitSettings);
  // The rules read unit stats through the lookup: every offered kind answers real stats.
  for (const auto& [kind, unit] : root->UnitSettings->Settings) {
    auto attribute = root->UnitSettings->GetUnitAttribute(kind, 0);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->UnitType, kind);
    EXPECT_GT(attribute->Health, 0);
    EXPECT_NE(attribute->Ability, nullptr);
  }
  // One line per core set under the header, then the twelve part lines.
  std::string report = root->GetVersionSettings();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1 + 1 + 12) << report;
  EXPECT_NE(report.find("Units version: Units-1 DateUpd - 12/27/2026 12:00:00"), std::string::npos) << report;
}

}  // namespace
